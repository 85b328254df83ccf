#pragma once

#include <QString>

class QApplication;

// The range of "fontBase" in points: below it the smallest classes vanish (and a column with
// them); above it the window no longer fits on the screen.
constexpr double DefaultFontBase = 10;
constexpr double MinFontBase = 6;
constexpr double MaxFontBase = 30;

// The base font size in points ("fontBase"), read on every call. A value outside the range is
// logged and replaced by the default.
double fontBase();
// The size of a font-size class ("fsSmallest" ... "fsHero"; any other name is the base).
double fontSizeForClass(const QString &name);

// Collects the "/*@name:value;*/" variables of a sheet into ThemeVariables and replaces its
// «fsClass» and «@variable» placeholders; returns the finished sheet.
QString expandStyleSheet(const QString &sheet);
// Loads the theme's sheets (":/main/<theme>.qss" and "_desktop.qss"), expands them and
// installs the result; false (nothing applied) when the main sheet is missing.
bool applyTheme(QApplication &app);
bool applyTheme(QApplication &app, const QString &theme);

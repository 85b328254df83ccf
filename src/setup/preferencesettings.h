#pragma once

#include "main/startup.h"
#include "main/theme.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The general settings of the "Tercihler" page as one value, with the range each accepts.
// Most of them are read once at start-up; logLevel and tillNumber take effect at once.
class PreferenceSettings
{
    Q_DECLARE_TR_FUNCTIONS(PreferenceSettings)

public:
    // The same ranges start-up applies, so the page never stores what start-up would replace.
    static constexpr double FontBaseMin = MinFontBase;
    static constexpr double FontBaseMax = MaxFontBase;
    // "highDpiAndScale": automatic, or a fixed factor within the range.
    static constexpr double AutomaticScale = Startup::AutomaticScaling;
    static constexpr double ScaleMin = Startup::MinScaleFactor;
    static constexpr double ScaleMax = Startup::MaxScaleFactor;
    static constexpr int LogLevelMin = 0; // trace
    static constexpr int LogLevelMax = 6; // off
    static constexpr int TillNumberMin = 1;
    static constexpr int TillNumberMax = 999;

    QString language = QStringLiteral("tr");
    QString theme = QStringLiteral("dark");
    double fontBase = DefaultFontBase;
    double highDpiAndScale = AutomaticScale;
    bool osdKeyboardEnabled = true;
    int navProductItemDisplayMode = 0; // 0 name, price and picture; 1 the name only
    int logLevel = 1;
    int tillNumber = 1;

    static PreferenceSettings load();
    // Writes the values; a changed logLevel also applies to the running logger.
    void save() const;
    // Clear Turkish messages, one per value out of its range; empty when it may be saved.
    QStringList validate() const;
    // The values that differ from other and take effect only at the next start, by their names.
    QStringList startUpChanges(const PreferenceSettings &other) const;

    // "tr", "az", "ru", "en" and "" (no locale change, no translation).
    static QStringList languages();
    // The style-sheet themes built into the program.
    static QStringList themes();

    bool operator==(const PreferenceSettings &other) const;
    bool operator!=(const PreferenceSettings &other) const { return !(*this == other); }
};

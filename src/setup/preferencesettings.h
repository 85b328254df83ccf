#pragma once

#include <QString>
#include <QStringList>

// The general settings of the "Tercihler" page as one value, with the range each accepts.
// Most of them are read once at start-up; logLevel and tillNumber take effect at once.
class PreferenceSettings
{
public:
    static constexpr double FontBaseMin = 6;
    static constexpr double FontBaseMax = 30;
    // "highDpiAndScale": automatic, or a fixed factor within the range.
    static constexpr double AutomaticScale = -1;
    static constexpr double ScaleMin = 0.5;
    static constexpr double ScaleMax = 4;
    static constexpr int LogLevelMin = 0; // trace
    static constexpr int LogLevelMax = 6; // off
    static constexpr int TillNumberMin = 1;
    static constexpr int TillNumberMax = 999;

    QString language = QStringLiteral("tr");
    QString theme = QStringLiteral("dark");
    double fontBase = 10;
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

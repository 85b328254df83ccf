/*
 * Reads, writes, checks and compares the preference values as one unit. load starts from the
 * member defaults and overlays each key stored in AppSettings. save writes every key back, flushes
 * with sync and then brings the running logger's level in line. validate and startUpChanges each
 * build a list of translated phrases, one per offending or changed field, so an empty list means
 * there is nothing to report. themes lists the style sheets found in the :/main resource folder.
 */
#include "setup/preferencesettings.h"

#include "logging/log.h"
#include "main/appsettings.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Accepts the automatic marker exactly, or any factor in the inclusive range [ScaleMin, ScaleMax];
// a NaN fails both tests and is rejected.
bool isScale(double value)
{
    return value == PreferenceSettings::AutomaticScale
           || (value >= PreferenceSettings::ScaleMin && value <= PreferenceSettings::ScaleMax);
}

} // namespace

PreferenceSettings PreferenceSettings::load()
{
    const AppSettings *s = AppSettings::instance();
    PreferenceSettings value;
    // Each read passes the field's own default as the fallback, so a missing key leaves that
    // default in place.
    value.language = s->textValue(QStringLiteral("language"), value.language);
    value.theme = s->textValue(QStringLiteral("theme"), value.theme);
    value.fontBase = s->realValue(QStringLiteral("fontBase"), value.fontBase);
    value.highDpiAndScale = s->realValue(QStringLiteral("highDpiAndScale"), value.highDpiAndScale);
    value.osdKeyboardEnabled = s->boolValue(QStringLiteral("osdKeyboardEnabled"), value.osdKeyboardEnabled);
    // The fallback here is the literal 0, which is the same as the member default.
    value.navProductItemDisplayMode = s->intValue(QStringLiteral("navProductItemDisplayMode"), 0);
    value.logLevel = s->intValue(QStringLiteral("logLevel"), value.logLevel);
    value.tillNumber = s->intValue(QStringLiteral("tillNumber"), value.tillNumber);
    return value;
}

void PreferenceSettings::save() const
{
    AppSettings *s = AppSettings::instance();
    s->setValue(QStringLiteral("language"), language);
    s->setValue(QStringLiteral("theme"), theme);
    s->setValue(QStringLiteral("fontBase"), fontBase);
    s->setValue(QStringLiteral("highDpiAndScale"), highDpiAndScale);
    s->setValue(QStringLiteral("osdKeyboardEnabled"), osdKeyboardEnabled);
    s->setValue(QStringLiteral("navProductItemDisplayMode"), navProductItemDisplayMode);
    s->setValue(QStringLiteral("logLevel"), logLevel);
    s->setValue(QStringLiteral("tillNumber"), tillNumber);
    // Flushes the stored values before the running logger is updated below.
    s->sync();
    // Only a real change is logged and applied, so saving unchanged settings leaves the logger
    // alone.
    if (vxlog::LogCore::instance().level() != logLevel) {
        VX_INFO << "Log level changed to" << logLevel;
        vxlog::LogCore::instance().setLevel(logLevel);
    }
}

QStringList PreferenceSettings::validate() const
{
    QStringList problems;
    // languages() includes the empty string, so an empty language passes; any unlisted code, such
    // as "de", is reported.
    if (!languages().contains(language))
        problems << tr("Dil tr, az, ru, en ya da boş olmalı, \"%1\" değil.").arg(language);
    if (theme.trimmed().isEmpty())
        problems << tr("Tema seçilmedi.");
    // Written as a negated range test so that a NaN font size is reported too.
    if (!(fontBase >= FontBaseMin && fontBase <= FontBaseMax))
        problems << tr("Yazı boyu %1 ile %2 punto arasında olmalı, %3 değil.")
                        .arg(FontBaseMin)
                        .arg(FontBaseMax)
                        .arg(fontBase);
    if (!isScale(highDpiAndScale))
        problems << tr("Ekran ölçeği otomatik (-1) ya da %1 ile %2 arasında olmalı, %3 değil.")
                        .arg(ScaleMin)
                        .arg(ScaleMax)
                        .arg(highDpiAndScale);
    // Only the two modes the page offers are accepted; 2 or -1 are refused.
    if (navProductItemDisplayMode != 0 && navProductItemDisplayMode != 1)
        problems << tr("Ürün kutusu görünümü 0 ya da 1 olmalı, %1 değil.").arg(navProductItemDisplayMode);
    if (logLevel < LogLevelMin || logLevel > LogLevelMax)
        problems << tr("Günlük düzeyi %1 ile %2 arasında olmalı, %3 değil.").arg(LogLevelMin).arg(LogLevelMax).arg(logLevel);
    if (tillNumber < TillNumberMin || tillNumber > TillNumberMax)
        problems << tr("Kasa numarası %1 ile %2 arasında olmalı, %3 değil.")
                        .arg(TillNumberMin)
                        .arg(TillNumberMax)
                        .arg(tillNumber);
    return problems;
}

QStringList PreferenceSettings::startUpChanges(const PreferenceSettings &other) const
{
    // logLevel and tillNumber are not compared, so changing only those gives an empty list and the
    // page reports a plain save.
    QStringList names;
    if (language != other.language)
        names << tr("dil");
    if (theme != other.theme)
        names << tr("tema");
    if (fontBase != other.fontBase)
        names << tr("yazı boyu");
    if (highDpiAndScale != other.highDpiAndScale)
        names << tr("ekran ölçeği");
    if (osdKeyboardEnabled != other.osdKeyboardEnabled)
        names << tr("ekran klavyesi");
    if (navProductItemDisplayMode != other.navProductItemDisplayMode)
        names << tr("ürün kutuları");
    return names;
}

QStringList PreferenceSettings::languages()
{
    return {QStringLiteral("tr"), QStringLiteral("az"), QStringLiteral("ru"), QStringLiteral("en"), QString()};
}

QStringList PreferenceSettings::themes()
{
    QStringList names;
    // Lists the .qss files of the :/main resource folder, sorted by name; only regular files are
    // returned.
    const QStringList files = QDir(QStringLiteral(":/main")).entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // chopped(4) removes ".qss", so "dark.qss" becomes "dark"; names ending in _desktop or
        // _mobile are not offered as themes of their own.
        const QString name = file.chopped(4);
        if (!name.endsWith(QLatin1String("_desktop")) && !name.endsWith(QLatin1String("_mobile")))
            names << name;
    }
    return names;
}

bool PreferenceSettings::operator==(const PreferenceSettings &other) const
{
    // Compares every field, including the two that startUpChanges ignores, so restart can tell
    // whether the page holds any unsaved edit.
    return language == other.language && theme == other.theme && fontBase == other.fontBase
           && highDpiAndScale == other.highDpiAndScale && osdKeyboardEnabled == other.osdKeyboardEnabled
           && navProductItemDisplayMode == other.navProductItemDisplayMode && logLevel == other.logLevel
           && tillNumber == other.tillNumber;
}

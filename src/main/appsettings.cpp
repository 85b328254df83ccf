/*
 * Keeps one process-wide QSettings store and reads each value through its text. A typed read
 * therefore accepts a value stored either as a string or as a number. A missing or unparsable
 * value falls back to the caller's default. storeComboText writes a combo box's current text back
 * with setValue.
 */
#include "main/appsettings.h"

#include <QComboBox>

AppSettings::AppSettings()
    : QSettings(QSettings::NativeFormat, QSettings::UserScope,
                QStringLiteral("voxenta"), QStringLiteral("morvane"))
{
}

AppSettings *AppSettings::instance()
{
    // Created on the first call and never deleted; a function-local static is constructed only
    // once, even when two threads make that first call.
    static AppSettings *store = new AppSettings; // lives until exit
    return store;
}

double AppSettings::realValue(const QString &key, double defaultValue) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    // Going through toString makes a stored number and a stored string parse alike, and trimming
    // lets " 2.5 " read as 2.5.
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : defaultValue;
}

int AppSettings::intValue(const QString &key, int defaultValue) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    const int i = v.toString().trimmed().toInt(&ok);
    return ok ? i : defaultValue;
}

bool AppSettings::boolValue(const QString &key, bool defaultValue) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return defaultValue;
    // Only true/1 and false/0, in any letter case, are recognised, so "yes" reads as the default.
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return defaultValue;
}

QString AppSettings::textValue(const QString &key, const QString &defaultValue) const
{
    return value(key, defaultValue).toString();
}

bool AppSettings::storeComboText(const QString &key, const QComboBox *comboBox, bool force)
{
    if (!comboBox || (!force && comboBox->currentIndex() < 0))
        return false;
    setValue(key, comboBox->currentText());
    return true;
}

#pragma once

#include <QSettings>
#include <QStringList>

class QComboBox;

// The process-wide settings store: native format, user scope, "voxenta"/"morvane".
// Keys are flat; a missing key, or a value of the wrong type, reads as the caller's default.
class AppSettings : public QSettings
{
    Q_OBJECT
public:
    // Created on first use when start-up has not created it yet.
    static AppSettings *instance();

    // Typed reads that fall back to the default when the stored text is not of that type
    // ("fontBase" = "abc" reads as the default).
    double realValue(const QString &key, double defaultValue) const;
    int intValue(const QString &key, int defaultValue) const;
    bool boolValue(const QString &key, bool defaultValue) const;
    QString textValue(const QString &key, const QString &defaultValue = QString()) const;

    // Stores the combo box's current text when forced or when it has a current item.
    bool storeComboText(const QString &key, const QComboBox *comboBox, bool force);

private:
    AppSettings();
};

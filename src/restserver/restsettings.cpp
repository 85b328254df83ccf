/*
 * Opens the REST settings as an INI file. When no name is given, the user-scope default name is
 * taken from a temporary QSettings.
 */
#include "restserver/restsettings.h"

RestSettings::RestSettings(const QString &fileName, QObject *parent)
    : QSettings(fileName.isEmpty() ? QSettings(QSettings::IniFormat, QSettings::UserScope,
                                               QStringLiteral("Morvane"), QStringLiteral("Voxenta"))
                                         .fileName()
                                   : fileName,
                QSettings::IniFormat, parent)
{
}

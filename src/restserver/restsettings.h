#pragma once

#include <QSettings>

// The REST server's own settings file: INI, user scope, "Morvane"/"Voxenta", apart from the
// application's settings. A file name given explicitly is used instead (service runs, tests).
class RestSettings : public QSettings
{
    Q_OBJECT
public:
    explicit RestSettings(const QString &fileName = QString(), QObject *parent = nullptr);
};

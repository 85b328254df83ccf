/*
 * Builds an HttpServerConfig from the settings group currently in use, and keeps each integer
 * field's default when its key is missing or holds no integer.
 */
#include "httpserver/httpserverconfig.h"

#include <QSettings>

namespace httpcore {

// Falls back when conversion fails, so "abc" yields defaultValue rather than the 0 that toInt
// returns on failure.
static int intSetting(const QSettings &settings, const char *key, int defaultValue)
{
    bool ok = false;
    const int value = settings.value(QLatin1String(key), defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

HttpServerConfig HttpServerConfig::fromSettings(const QSettings &settings)
{
    HttpServerConfig config;
    config.host = settings.value(QStringLiteral("host")).toString();
    const int port = intSetting(settings, "port", 0);
    // A port outside 0..65535 becomes 0, for example 70000 or -1. A missing or non-numeric port is
    // also 0.
    config.port = port >= 0 && port <= 65535 ? quint16(port) : 0;
    config.minThreads = intSetting(settings, "minThreads", config.minThreads);
    config.maxThreads = intSetting(settings, "maxThreads", config.maxThreads);
    config.cleanupInterval = intSetting(settings, "cleanupInterval", config.cleanupInterval);
    config.readTimeout = intSetting(settings, "readTimeout", config.readTimeout);
    config.sslKeyFile = settings.value(QStringLiteral("sslKeyFile")).toString();
    config.sslCertFile = settings.value(QStringLiteral("sslCertFile")).toString();
    config.maxRequestSize = intSetting(settings, "maxRequestSize", config.maxRequestSize);
    config.maxMultiPartSize = intSetting(settings, "maxMultiPartSize", config.maxMultiPartSize);
    return config;
}

} // namespace httpcore

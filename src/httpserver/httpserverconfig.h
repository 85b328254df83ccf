#pragma once

#include <QByteArray>
#include <QString>

class QSettings;

namespace httpcore {

// The listener's settings, read once in the listener's thread: the handler threads then never
// touch the settings store, which is not safe to share between threads.
struct HttpServerConfig {
    QString host;                    // empty: all interfaces
    quint16 port = 0;
    int minThreads = 1;
    int maxThreads = 100;
    int cleanupInterval = 1000;      // ms
    int readTimeout = 10000;         // ms
    QString sslKeyFile;
    QString sslCertFile;
    int maxRequestSize = 16000;      // bytes
    int maxMultiPartSize = 1000000;  // bytes

    // Reads the keys of the group that is currently selected in the store.
    static HttpServerConfig fromSettings(const QSettings &settings);
};

} // namespace httpcore

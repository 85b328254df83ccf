#pragma once

#include "httpserver/httpserverconfig.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <mutex>

class QSettings;
class QSslConfiguration;

namespace httpcore {

class HttpConnectionHandler;
class HttpRequestHandler;

// The connection handlers: created on demand up to maxThreads, reused, and trimmed back to
// minThreads idle ones, one per cleanup tick.
class HttpConnectionHandlerPool : public QObject
{
    Q_OBJECT
public:
    HttpConnectionHandlerPool(const QSettings *settings, HttpRequestHandler *requestHandler,
                              QObject *parent = nullptr);
    ~HttpConnectionHandlerPool() override;

    // A free handler, already marked busy; else a new one while there are fewer than maxThreads;
    // else the one whose kept-alive connection has been idle longest (that connection is
    // closed); null when every handler is inside a request.
    HttpConnectionHandler *acquireHandler();
    int size() const;
    bool sslEnabled() const { return m_sslConfiguration != nullptr; }

public slots:
    void cleanup();

private:
    void loadSslConfig(const QSettings *settings);
    HttpConnectionHandler *reclaimIdleHandler();

    HttpServerConfig m_config;
    HttpRequestHandler *m_requestHandler;
    QList<HttpConnectionHandler *> m_pool;
    QTimer m_cleanupTimer;
    mutable std::mutex m_mutex; // a standard lock, so ThreadSanitizer sees it
    QSslConfiguration *m_sslConfiguration = nullptr;
};

} // namespace httpcore

#pragma once

#include "httpserver/httpserverconfig.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <mutex>

class QSslConfiguration;
class QTcpSocket;
class QThread;

namespace httpcore {

typedef qintptr tSocketDescriptor;

class HttpRequest;
class HttpRequestHandler;

// Serves one connection at a time in a thread of its own: reads requests, hands each to the
// request handler and keeps the connection alive or closes it.
class HttpConnectionHandler : public QObject
{
    Q_OBJECT
public:
    HttpConnectionHandler(const HttpServerConfig &config, HttpRequestHandler *requestHandler,
                          const QSslConfiguration *sslConfiguration);
    ~HttpConnectionHandler() override;

    bool isBusy() const { return m_inUse.load(); }
    void setBusy() { m_inUse.store(true); }

    // When the kept-alive connection started waiting for its next request (steady clock, ms);
    // 0 while a request is on its way or being served, or before the first one.
    qint64 idleSince() const;
    // Takes the handler off its idle connection, for the pool to hand it a new one: the idle
    // connection is closed when the new one arrives. False when a request came in meanwhile
    // (idleSince no longer what the pool saw).
    bool reclaim(qint64 idleSince);

public slots:
    void handleConnection(httpcore::tSocketDescriptor socketDescriptor);

private slots:
    void read();
    void readTimeout();
    void disconnected();
    void thread_done();

private:
    void createSocket();
    void flushAndClose();
    bool process(const char *data, int size);
    bool serve();
    void restartReadTimer();
    void connectionGone();
    void markIdle();
    bool markActive();
    const char *tag() const;

    QByteArray m_tag;
    HttpServerConfig m_config;
    HttpRequestHandler *m_requestHandler;
    const QSslConfiguration *m_sslConfiguration;
    QThread *m_thread;
    QTcpSocket *m_socket = nullptr;
    // The read timer is not restarted for every request: each request only moves the deadline,
    // and a timer that fires before it is set again for the rest.
    QTimer m_readTimer;
    QElapsedTimer m_clock;
    qint64 m_readDeadline = 0;
    bool m_serving = false;
    bool m_connected = false;
    QHostAddress m_peerAddress;
    QByteArray m_input;
    HttpRequest *m_currentRequest = nullptr;
    std::atomic<bool> m_inUse{false};
    // The idle state shared with the pool: 0, the moment the connection became idle, or
    // Reclaimed once the pool has taken the handler for a new connection.
    static const qint64 Reclaimed = -1;
    std::atomic<qint64> m_idleSince{0};
    bool m_servedOnConnection = false;
    // Explicit hand-overs between the owning thread and the handler's thread (set-up, first
    // connection, thread end), which ThreadSanitizer can see through Qt's own synchronisation.
    std::mutex m_handoff;
};

} // namespace httpcore

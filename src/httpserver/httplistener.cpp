/*
 * Listens on the configured host and port and hands each accepted socket descriptor to a handler
 * from its pool, or to RefusedConnection when the pool has none to give. stopListening closes the
 * server and deletes the pool; startListening creates a pool again when there is none, so the two
 * can alternate.
 */
#include "httpserver/httplistener.h"

#include "httpserver/httpconnectionhandler.h"
#include "httpserver/httpconnectionhandlerpool.h"
#include "httpserver/httpserverconfig.h"
#include "httpserver/refusedconnection.h"
#include "logging/log.h"

#include <QSettings>

namespace httpcore {

HttpListener::HttpListener(const QSettings *settings, HttpRequestHandler *requestHandler, QObject *parent)
    : QTcpServer(parent), m_settings(settings), m_requestHandler(requestHandler)
{
    // Needed for queued calls that carry a tSocketDescriptor.
    qRegisterMetaType<tSocketDescriptor>("tSocketDescriptor");
    startListening();
}

HttpListener::~HttpListener()
{
    stopListening();
}

void HttpListener::startListening()
{
    if (!m_pool)
        m_pool = new HttpConnectionHandlerPool(m_settings, m_requestHandler, this);
    const HttpServerConfig config = m_settings ? HttpServerConfig::fromSettings(*m_settings) : HttpServerConfig();
    // An empty host binds to every interface.
    const QHostAddress address = config.host.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(config.host);
    if (!listen(address, config.port)) {
        VX_ERROR.noquote() << QStringLiteral("HttpListener: Cannot bind on port %1: %2").arg(config.port).arg(errorString());
        return;
    }
    VX_DEBUG.noquote() << QStringLiteral("HttpListener: Listening on port %1").arg(serverPort());
}

void HttpListener::stopListening()
{
    close();
    VX_DEBUG << "HttpListener: closed";
    // Deleting the pool also deletes all its handlers.
    delete m_pool;
    m_pool = nullptr;
}

void HttpListener::incomingConnection(qintptr socketDescriptor)
{
    // acquireHandler returns the handler already marked busy; the queued call runs
    // handleConnection in the handler object's thread, not the listener's.
    HttpConnectionHandler *handler = m_pool ? m_pool->acquireHandler() : nullptr;
    if (handler) {
        // The handler stays busy, and so alive, until it has served this connection.
        QMetaObject::invokeMethod(
            handler, [handler, socketDescriptor]() { handler->handleConnection(socketDescriptor); },
            Qt::QueuedConnection);
        return;
    }
    VX_DEBUG << "HttpListener: Too many incoming connections";
    RefusedConnection::refuse(socketDescriptor, this);
}

} // namespace httpcore

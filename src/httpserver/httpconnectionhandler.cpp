#include "httpserver/httpconnectionhandler.h"

#include "httpserver/httprequest.h"
#include "httpserver/httprequesthandler.h"
#include "httpserver/responsewriter.h"
#include "logging/log.h"

#include <QTcpSocket>
#include <QThread>
#include <chrono>
#ifndef QT_NO_SSL
#include <QSslConfiguration>
#include <QSslSocket>
#endif

namespace httpcore {

// "HttpConnectionHandler (0x...):", the start of this handler's log lines.
const char *HttpConnectionHandler::tag() const
{
    return m_tag.constData();
}

static const char *const kEntityTooLarge =
    "HTTP/1.1 413 entity too large\r\nConnection: close\r\n\r\n413 Entity too large\r\n";

// Bytes taken off the socket per read call; a request spans several reads only when it is large.
static const int kReadChunk = 16384;

HttpConnectionHandler::HttpConnectionHandler(const HttpServerConfig &config,
                                             HttpRequestHandler *requestHandler,
                                             const QSslConfiguration *sslConfiguration)
    : m_config(config), m_requestHandler(requestHandler), m_sslConfiguration(sslConfiguration),
      m_thread(new QThread), m_readTimer(this)
{
    m_tag = QByteArray("HttpConnectionHandler (0x") + QByteArray::number(quintptr(this), 16) + "):";
    std::lock_guard<std::mutex> handoff(m_handoff);
    m_thread->start();
    VX_DEBUG << tag() << "thread started";
    moveToThread(m_thread);
    m_readTimer.setSingleShot(true);
    m_clock.start();
    m_input.resize(kReadChunk);
    createSocket();
    m_socket->moveToThread(m_thread);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnectionHandler::read);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnectionHandler::disconnected);
    connect(&m_readTimer, &QTimer::timeout, this, &HttpConnectionHandler::readTimeout);
    // finished is emitted in the handler's own thread, where its socket and timer may be touched.
    connect(m_thread, &QThread::finished, this, &HttpConnectionHandler::thread_done, Qt::DirectConnection);
    VX_DEBUG << tag() << "constructed";
}

HttpConnectionHandler::~HttpConnectionHandler()
{
    m_thread->quit();
    m_thread->wait();
    { std::lock_guard<std::mutex> handoff(m_handoff); } // pairs with the end of thread_done
    delete m_thread;
    VX_DEBUG << tag() << "destroyed";
}

void HttpConnectionHandler::createSocket()
{
#ifndef QT_NO_SSL
    if (m_sslConfiguration) {
        VX_DEBUG << tag() << "SSL is enabled";
        auto *sslSocket = new QSslSocket;
        sslSocket->setSslConfiguration(*m_sslConfiguration);
        m_socket = sslSocket;
        return;
    }
#endif
    m_socket = new QTcpSocket;
}

void HttpConnectionHandler::thread_done()
{
    m_readTimer.stop();
    if (m_socket) {
        m_socket->abort();
        delete m_socket;
        m_socket = nullptr;
    }
    delete m_currentRequest;
    m_currentRequest = nullptr;
    VX_DEBUG << tag() << "thread stopped";
    std::lock_guard<std::mutex> handoff(m_handoff); // hands the handler back to its owner
}

void HttpConnectionHandler::handleConnection(tSocketDescriptor socketDescriptor)
{
    { std::lock_guard<std::mutex> handoff(m_handoff); }
    VX_DEBUG << tag() << "handle new connection";
    if (m_connected && m_idleSince.load() == Reclaimed)
        VX_DEBUG << tag() << "closing idle connection for a new one";
    // The socket object is reused; whatever the last connection left in it goes first. A
    // reclaimed idle connection ends here, without passing through connectionGone.
    m_connected = false;
    m_servedOnConnection = false;
    m_idleSince.store(0);
    m_inUse.store(true);
    m_socket->abort();
    if (!m_socket->setSocketDescriptor(socketDescriptor)) {
        VX_ERROR << tag() << "cannot initialize socket:" << m_socket->errorString();
        // The descriptor is ours now; without a socket to own it, close it here.
        QTcpSocket orphan;
        orphan.setSocketDescriptor(socketDescriptor);
        orphan.abort();
        m_inUse.store(false);
        return;
    }
    m_connected = true;
    m_peerAddress = m_socket->peerAddress();
    // Answers that still leave in pieces (large bodies) must not wait for the peer's delayed
    // acknowledgement.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
#ifndef QT_NO_SSL
    if (m_sslConfiguration) {
        VX_DEBUG << tag() << "Starting encryption";
        static_cast<QSslSocket *>(m_socket)->startServerEncryption();
    }
#endif
    m_serving = false;
    m_readTimer.stop();
    restartReadTimer();
    delete m_currentRequest;
    m_currentRequest = nullptr;
}

// Moves the read deadline to readTimeout from now. The timer runs on and is only started when it
// is idle; it fires no later than the deadline.
void HttpConnectionHandler::restartReadTimer()
{
    m_readDeadline = m_clock.elapsed() + m_config.readTimeout;
    if (!m_readTimer.isActive())
        m_readTimer.start(m_config.readTimeout);
}

// Sends what is still queued (waiting up to 30 s per round while the peer drains it), then
// closes; a peer that stops reading is cut off instead of holding the handler.
void HttpConnectionHandler::flushAndClose()
{
    while (m_socket->bytesToWrite() > 0 && m_socket->state() == QAbstractSocket::ConnectedState) {
        if (!m_socket->waitForBytesWritten(30000))
            break;
    }
    if (m_socket->bytesToWrite() > 0)
        m_socket->abort();
    else
        m_socket->disconnectFromHost();
}

void HttpConnectionHandler::readTimeout()
{
    if (!m_connected)
        return;
    if (m_serving) {
        // The request handler runs an event loop of its own: its time is not read time.
        m_readTimer.start(m_config.readTimeout);
        return;
    }
    const qint64 remaining = m_readDeadline - m_clock.elapsed();
    if (remaining > 0) {
        m_readTimer.start(int(remaining));
        return;
    }
    VX_DEBUG << tag() << "read timeout occured";
    flushAndClose();
    delete m_currentRequest;
    m_currentRequest = nullptr;
}

void HttpConnectionHandler::disconnected()
{
    if (m_connected)
        connectionGone();
}

void HttpConnectionHandler::connectionGone()
{
    m_connected = false;
    VX_DEBUG << tag() << "disconnected";
    m_socket->close();
    m_readTimer.stop();
    if (!m_serving) { // else the request handler still reads it; serve() deletes it
        delete m_currentRequest;
        m_currentRequest = nullptr;
    }
    // A handler the pool has reclaimed stays busy: its new connection is on its way.
    if (markActive())
        m_inUse.store(false);
}

static qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return qMax<qint64>(1, duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

qint64 HttpConnectionHandler::idleSince() const
{
    const qint64 since = m_idleSince.load();
    return since > 0 ? since : 0;
}

bool HttpConnectionHandler::reclaim(qint64 idleSince)
{
    return idleSince > 0 && m_idleSince.compare_exchange_strong(idleSince, Reclaimed);
}

// Between two requests of a kept-alive connection: the pool may take the handler from here.
void HttpConnectionHandler::markIdle()
{
    qint64 notIdle = 0;
    m_idleSince.compare_exchange_strong(notIdle, steadyMilliseconds());
}

// Bytes arrived or the connection ended: no longer idle. False when the pool has already
// reclaimed the handler, which then belongs to the next connection.
bool HttpConnectionHandler::markActive()
{
    qint64 since = m_idleSince.load();
    while (since > 0 && !m_idleSince.compare_exchange_weak(since, 0)) {
    }
    return since != Reclaimed;
}

static QByteArray headerIgnoringCase(const QMap<QByteArray, QByteArray> &headers, const char *name)
{
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return QByteArray();
}

// Takes what the socket holds into this handler's buffer with one call and parses it there,
// rather than line by line through the socket.
void HttpConnectionHandler::read()
{
    // Waiting for a large answer to drain may report new bytes; they stay in the socket and are
    // taken by the loop below once the current request is answered, in order.
    if (m_serving)
        return;
    // A reclaimed connection is about to be closed; what it sends now is not read.
    if (!markActive())
        return;
    while (m_connected && m_socket->state() == QAbstractSocket::ConnectedState && m_socket->bytesAvailable() > 0) {
        const qint64 n = m_socket->read(m_input.data(), m_input.size());
        if (n < 0) {
            if (m_connected)
                connectionGone();
            return;
        }
        if (n == 0 || !process(m_input.constData(), int(n)))
            return;
    }
    if (m_connected && !m_currentRequest && m_servedOnConnection)
        markIdle();
}

// Feeds the bytes to the requests they belong to and serves each complete one. False when the
// connection was closed.
bool HttpConnectionHandler::process(const char *data, int size)
{
    int at = 0;
    while (at < size) {
        if (!m_currentRequest) {
            m_currentRequest = new HttpRequest(m_config);
            m_currentRequest->setPeerAddress(m_peerAddress);
        }
        while (at < size && m_currentRequest->state() != HttpRequest::Complete
               && m_currentRequest->state() != HttpRequest::Abort) {
            const HttpRequest::RequestState stateBefore = m_currentRequest->state();
            const int taken = m_currentRequest->consume(data + at, size - at);
            at += taken;
            if (taken == 0 && m_currentRequest->state() == stateBefore)
                break; // cannot happen with bytes at hand; never spin on it
            if (m_currentRequest->state() == HttpRequest::WaitingForBody)
                restartReadTimer(); // a slow body keeps the connection while it progresses
        }

        if (m_currentRequest->state() == HttpRequest::Abort) {
            m_readTimer.stop();
            m_socket->write(kEntityTooLarge);
            flushAndClose();
            delete m_currentRequest;
            m_currentRequest = nullptr;
            return false;
        }
        if (m_currentRequest->state() != HttpRequest::Complete)
            return true; // the rest of the request is still on its way
        if (!serve())
            return false;
    }
    return true;
}

// Answers the complete request; false when the connection was closed after it.
bool HttpConnectionHandler::serve()
{
    m_serving = true;
    m_servedOnConnection = true;
    VX_TRACE << tag() << "received request";
    bool closeConnection;
    {
        ResponseWriter response(m_socket);
        static const QByteArray connectionKey("connection");
        closeConnection = m_currentRequest->header(connectionKey).compare("close", Qt::CaseInsensitive) == 0;
        if (!closeConnection)
            closeConnection = m_currentRequest->version().compare("HTTP/1.0", Qt::CaseInsensitive) == 0;
        if (closeConnection) {
            static const QByteArray connectionName("Connection");
            static const QByteArray close("close");
            response.setHeader(connectionName, close);
        }

        response.setHoldBack(true);
        try {
            m_requestHandler->service(*m_currentRequest, response);
        } catch (...) {
            VX_ERROR << tag() << "An uncatched exception occured in the request handler";
        }
        if (!response.isFinished())
            response.write(QByteArray(), true);
        response.setHoldBack(false);
        VX_TRACE << tag() << "finished request";

        if (!closeConnection) {
            const QMap<QByteArray, QByteArray> &headers = response.headers();
            if (headerIgnoringCase(headers, "Connection").compare("close", Qt::CaseInsensitive) == 0)
                closeConnection = true;
            else if (headerIgnoringCase(headers, "Content-Length").isNull()
                     && headerIgnoringCase(headers, "Transfer-Encoding").compare("chunked", Qt::CaseInsensitive) != 0)
                closeConnection = true; // only the end of the connection marks the end of the body
        }
    }
    delete m_currentRequest;
    m_currentRequest = nullptr;
    m_serving = false;
    if (closeConnection || !m_connected) {
        if (m_connected)
            flushAndClose();
        return false;
    }
    restartReadTimer();
    return true;
}

} // namespace httpcore

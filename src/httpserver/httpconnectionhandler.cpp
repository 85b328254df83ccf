#include "httpserver/httpconnectionhandler.h"

#include "httpserver/httprequest.h"
#include "httpserver/httprequesthandler.h"
#include "httpserver/responsewriter.h"
#include "logging/log.h"

#include <QTcpSocket>
#include <QThread>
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
    m_inUse.store(true);
    // The socket object is reused; whatever the last connection left in it goes first.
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
    // Responses often leave in two small sends (body, then the closing chunk); without this the
    // second waits for the peer's delayed acknowledgement.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
#ifndef QT_NO_SSL
    if (m_sslConfiguration) {
        VX_DEBUG << tag() << "Starting encryption";
        static_cast<QSslSocket *>(m_socket)->startServerEncryption();
    }
#endif
    m_readTimer.start(m_config.readTimeout);
    delete m_currentRequest;
    m_currentRequest = nullptr;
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
    VX_DEBUG << tag() << "read timeout occured";
    flushAndClose();
    delete m_currentRequest;
    m_currentRequest = nullptr;
}

void HttpConnectionHandler::disconnected()
{
    VX_DEBUG << tag() << "disconnected";
    m_socket->close();
    m_readTimer.stop();
    delete m_currentRequest;
    m_currentRequest = nullptr;
    m_inUse.store(false);
}

static QByteArray headerIgnoringCase(const QMap<QByteArray, QByteArray> &headers, const QByteArray &name)
{
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return QByteArray();
}

void HttpConnectionHandler::read()
{
    while (m_socket->bytesAvailable() > 0 && m_socket->state() == QAbstractSocket::ConnectedState) {
        if (!m_currentRequest)
            m_currentRequest = new HttpRequest(m_config);

        while (m_socket->bytesAvailable() > 0 && m_currentRequest->state() != HttpRequest::Complete
               && m_currentRequest->state() != HttpRequest::Abort) {
            const qint64 before = m_socket->bytesAvailable();
            const HttpRequest::RequestState stateBefore = m_currentRequest->state();
            m_currentRequest->consumeFrom(m_socket);
            if (m_socket->bytesAvailable() == before && m_currentRequest->state() == stateBefore)
                break; // nothing taken: wait for the next readyRead rather than spin
            if (m_currentRequest->state() == HttpRequest::WaitingForBody)
                m_readTimer.start(m_config.readTimeout);
        }

        if (m_currentRequest->state() == HttpRequest::Abort) {
            m_readTimer.stop();
            m_socket->write(kEntityTooLarge);
            flushAndClose();
            delete m_currentRequest;
            m_currentRequest = nullptr;
            return;
        }
        if (m_currentRequest->state() != HttpRequest::Complete)
            return; // the rest of the request is still on its way

        m_readTimer.stop();
        VX_DEBUG << tag() << "received request";
        ResponseWriter response(m_socket);
        bool closeConnection = m_currentRequest->header("connection").compare("close", Qt::CaseInsensitive) == 0;
        if (!closeConnection)
            closeConnection = m_currentRequest->version().compare("HTTP/1.0", Qt::CaseInsensitive) == 0;
        if (closeConnection)
            response.setHeader("Connection", QByteArrayLiteral("close"));

        try {
            m_requestHandler->service(*m_currentRequest, response);
        } catch (...) {
            VX_ERROR << tag() << "An uncatched exception occured in the request handler";
        }
        if (!response.isFinished())
            response.write(QByteArray(), true);
        VX_DEBUG << tag() << "finished request";

        if (!closeConnection) {
            const QMap<QByteArray, QByteArray> &headers = response.headers();
            if (headerIgnoringCase(headers, "Connection").compare("close", Qt::CaseInsensitive) == 0)
                closeConnection = true;
            else if (headerIgnoringCase(headers, "Content-Length").isNull()
                     && headerIgnoringCase(headers, "Transfer-Encoding").compare("chunked", Qt::CaseInsensitive) != 0)
                closeConnection = true; // only the end of the connection marks the end of the body
        }
        delete m_currentRequest;
        m_currentRequest = nullptr;
        if (closeConnection) {
            flushAndClose();
            return;
        }
        m_readTimer.start(m_config.readTimeout);
    }
}

} // namespace httpcore

#include "support/tcppeer.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <chrono>

// Lives on the peer's thread; every call from the test arrives as a blocking queued call.
class TcpPeerWorker : public QObject
{
    Q_OBJECT
public:
    explicit TcpPeerWorker(TcpPeer *owner) : m_owner(owner) {}

public slots:
    quint16 listen(quint16 port)
    {
        if (!m_server) {
            m_server = new QTcpServer(this);
            connect(m_server, &QTcpServer::newConnection, this, &TcpPeerWorker::accept);
        }
        if (m_server->isListening())
            m_server->close();
        if (!m_server->listen(QHostAddress::LocalHost, port))
            return 0;
        return m_server->serverPort();
    }
    void stop()
    {
        if (m_server)
            m_server->close();
        dropConnections();
    }
    void dropConnections()
    {
        const auto sockets = m_sockets;
        m_sockets.clear();
        for (QTcpSocket *s : sockets) {
            if (s) {
                s->abort();
                s->deleteLater();
            }
        }
    }
    void send(const QByteArray &bytes)
    {
        for (QTcpSocket *s : qAsConst(m_sockets)) {
            if (s && s->state() == QAbstractSocket::ConnectedState) {
                s->write(bytes);
                s->flush();
            }
        }
    }
    void shutdown()
    {
        stop();
        delete m_server;
        m_server = nullptr;
    }

private slots:
    void accept()
    {
        while (QTcpSocket *s = m_server->nextPendingConnection()) {
            m_sockets.append(s);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { readFrom(s); });
            m_owner->onConnection();
            if (s->bytesAvailable() > 0)
                readFrom(s);
        }
    }

private:
    void readFrom(QTcpSocket *s)
    {
        const QByteArray bytes = s->readAll();
        if (bytes.isEmpty())
            return;
        QByteArray answer;
        bool hangUp = false;
        m_owner->onBytes(bytes, &answer, &hangUp);
        if (!answer.isEmpty()) {
            s->write(answer);
            s->flush();
        }
        if (hangUp)
            dropConnections();
    }

    TcpPeer *m_owner;
    QTcpServer *m_server = nullptr;
    QList<QPointer<QTcpSocket>> m_sockets;
};

TcpPeer::TcpPeer(bool listenNow) : m_thread(new QThread), m_worker(new TcpPeerWorker(this))
{
    m_worker->moveToThread(m_thread);
    m_thread->start();
    if (listenNow)
        listen();
}

TcpPeer::~TcpPeer()
{
    QMetaObject::invokeMethod(m_worker, "shutdown", Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

bool TcpPeer::listen(quint16 port)
{
    quint16 bound = 0;
    QMetaObject::invokeMethod(m_worker, "listen", Qt::BlockingQueuedConnection,
                              Q_RETURN_ARG(quint16, bound), Q_ARG(quint16, port));
    if (bound != 0)
        m_port = bound;
    return bound != 0;
}

void TcpPeer::stop() { QMetaObject::invokeMethod(m_worker, "stop", Qt::BlockingQueuedConnection); }

void TcpPeer::dropConnections()
{
    QMetaObject::invokeMethod(m_worker, "dropConnections", Qt::BlockingQueuedConnection);
}

void TcpPeer::send(const QByteArray &bytes)
{
    QMetaObject::invokeMethod(m_worker, "send", Qt::BlockingQueuedConnection, Q_ARG(QByteArray, bytes));
}

void TcpPeer::onConnection()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_connections;
    m_changed.notify_all();
}

void TcpPeer::onBytes(const QByteArray &bytes, QByteArray *answer, bool *hangUp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.append(bytes);
    for (bool matched = true; matched;) {
        matched = false;
        for (const auto &reply : m_replies) {
            const int at = m_received.indexOf(reply.first, m_replyScan);
            if (at >= 0) {
                m_replyScan = at + reply.first.size();
                answer->append(reply.second);
                matched = true;
                break;
            }
        }
    }
    if (m_closeAfter > 0 && m_received.size() >= m_closeAfter) {
        *hangUp = true;
        m_closeAfter = 0;
    }
    m_changed.notify_all();
}

int TcpPeer::connectionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

bool TcpPeer::waitForConnections(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_connections >= count; });
}

QByteArray TcpPeer::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

QByteArray TcpPeer::waitForBytes(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_received.size() >= count; });
    return m_received;
}

QByteArray TcpPeer::waitForQuiet(int quietMs, int timeoutMs) const
{
    QElapsedTimer total;
    total.start();
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const int before = m_received.size();
        m_changed.wait_for(lock, std::chrono::milliseconds(quietMs));
        if (m_received.size() == before || total.elapsed() > timeoutMs)
            return m_received;
    }
}

void TcpPeer::clearReceived()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
    m_replyScan = 0;
}

void TcpPeer::addReply(const QByteArray &request, const QByteArray &answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.emplace_back(request, answer);
}

void TcpPeer::clearReplies()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.clear();
}

void TcpPeer::closeAfter(int byteCount)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closeAfter = byteCount;
}

#include "tcppeer.moc"

/*
 * A TCP peer for tests: a worker object lives on its own QThread and owns the listening server and
 * the accepted sockets, while TcpPeer calls into it with blocking queued invocations, so each call
 * returns only after the worker has done it. The worker reports connections, received bytes and
 * hang-ups through onConnection, onBytes and onHangUps, which update counters under m_mutex and
 * wake waiters on m_changed. Each answer onBytes returns is written back on the socket the bytes
 * came from.
 */
#include "support/tcppeer.h"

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
        // Closing before listening again lets a later listen() move to another port; port 0 picks
        // a free one, and failure returns 0.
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
        // The list is copied and cleared first, so m_sockets is already empty while sockets are
        // aborted; deleteLater is needed because this can run from inside a socket's own
        // readyRead. Sockets already destroyed (null pointers) are skipped and not counted.
        const auto sockets = m_sockets;
        m_sockets.clear();
        int dropped = 0;
        for (QTcpSocket *s : sockets) {
            if (s) {
                s->abort();
                s->deleteLater();
                ++dropped;
            }
        }
        if (dropped > 0)
            m_owner->onHangUps(dropped);
    }
    void send(const QByteArray &bytes)
    {
        for (QTcpSocket *s : qAsConst(m_sockets)) {
            // Only connected sockets get the bytes; flush pushes them out at once.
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
            // Bytes that arrived before the readyRead connection existed would otherwise wait for
            // the next signal, so they are read now.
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
        // A hang-up drops every connection, not only the socket that received the bytes.
        if (hangUp)
            dropConnections();
    }

    TcpPeer *m_owner;
    QTcpServer *m_server = nullptr;
    QList<QPointer<QTcpSocket>> m_sockets;
};

// The worker is created without a parent, as moveToThread requires, and moved before the thread
// starts.
TcpPeer::TcpPeer(bool listenNow) : m_thread(new QThread), m_worker(new TcpPeerWorker(this))
{
    m_worker->moveToThread(m_thread);
    m_thread->start();
    if (listenNow)
        listen();
}

TcpPeer::~TcpPeer()
{
    // Shutdown runs on the worker's thread so the server and sockets are destroyed where they
    // live; the worker itself is deleted only after the thread has stopped.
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
    // A failed listen keeps the previous m_port.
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
    *answer = recordLocked(bytes);
    // The hang-up fires once: when the received count reaches the threshold, m_closeAfter is reset
    // to 0. E.g. after closeAfter(5), a count of 3 does nothing and a count of 7 hangs up.
    if (m_closeAfter > 0 && receivedCountLocked() >= m_closeAfter) {
        *hangUp = true;
        m_closeAfter = 0;
    }
}

void TcpPeer::onHangUps(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hangUps += count;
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
    // The predicate is checked before waiting, so a count already reached returns true at once;
    // false means the timeout passed first.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_connections >= count; });
}

bool TcpPeer::waitForHangUps(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_hangUps >= count; });
}

void TcpPeer::closeAfter(int byteCount)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A value of 0 or less disables the automatic hang-up.
    m_closeAfter = byteCount;
}

#include "tcppeer.moc"

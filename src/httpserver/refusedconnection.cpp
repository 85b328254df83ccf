/*
 * Answers a refused connection with a fixed 503 and then winds it down. start() writes the answer
 * and tries to shut the sending side, and bytesWritten retries that until nothing is left to
 * write. readyRead discards incoming bytes. A disconnect, the deadline or the byte cap ends the
 * connection through finish().
 */
#include "httpserver/refusedconnection.h"

#include "logging/log.h"

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace httpcore {

static const char kTooManyConnections[] =
    "HTTP/1.1 503 too many connections\r\nConnection: close\r\n\r\nToo many connections\r\n";
static const int kDrainMilliseconds = 2000;
static const qint64 kDrainBytes = 64 * 1024;

static void closeDescriptor(qintptr descriptor)
{
#ifdef Q_OS_WIN
    ::closesocket(SOCKET(descriptor));
#else
    ::close(int(descriptor));
#endif
}

void RefusedConnection::refuse(qintptr socketDescriptor, QObject *parent)
{
    auto *connection = new RefusedConnection(parent);
    // When start() fails it has already closed the descriptor, so only the object is left to
    // delete.
    if (!connection->start(socketDescriptor))
        delete connection;
}

RefusedConnection::RefusedConnection(QObject *parent)
    : QObject(parent), m_socket(this), m_deadline(this)
{
}

bool RefusedConnection::start(qintptr socketDescriptor)
{
    if (!m_socket.setSocketDescriptor(socketDescriptor)) {
        VX_ERROR << "HttpListener: cannot refuse connection:" << m_socket.errorString();
        // The socket did not take the descriptor over, so it is closed here to keep it from
        // leaking.
        closeDescriptor(socketDescriptor);
        return false;
    }
    m_socket.setReadBufferSize(16384);
    connect(&m_socket, &QTcpSocket::bytesWritten, this, &RefusedConnection::shutDownSending);
    connect(&m_socket, &QTcpSocket::readyRead, this, &RefusedConnection::drain);
    connect(&m_socket, &QTcpSocket::disconnected, this, &RefusedConnection::finish);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &RefusedConnection::finish);
    m_deadline.start(kDrainMilliseconds);
    // sizeof counts the string's terminating zero, which is not sent.
    m_socket.write(kTooManyConnections, qint64(sizeof kTooManyConnections - 1));
    m_socket.flush();
    shutDownSending();
    return true;
}

// Once the answer has left, the client sees its end, reads it and closes its side.
void RefusedConnection::shutDownSending()
{
    if (m_sendingShut || m_socket.bytesToWrite() > 0 || m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    m_sendingShut = true;
#ifdef Q_OS_WIN
    ::shutdown(SOCKET(m_socket.socketDescriptor()), SD_SEND);
#else
    ::shutdown(int(m_socket.socketDescriptor()), SHUT_WR);
#endif
}

void RefusedConnection::drain()
{
    char bytes[4096];
    for (;;) {
        const qint64 n = m_socket.read(bytes, sizeof bytes);
        if (n <= 0)
            break;
        m_dropped += n;
        // With 4096-byte reads, the 64 KB cap is reached after 16 full reads.
        if (m_dropped >= kDrainBytes) {
            finish();
            return;
        }
    }
}

void RefusedConnection::finish()
{
    // Disconnection, the deadline and drain() may each call this; the flag makes the teardown run
    // only once.
    if (m_finished)
        return;
    m_finished = true;
    m_deadline.stop();
    m_socket.abort();
    deleteLater();
}

} // namespace httpcore

/*
 * Implements IPort over TCP with a QTcpSocket. setup() parses a host-and-port spec and connects
 * within the timeout, and open() reconnects when the link is down. Before open and write, a
 * non-blocking peek on the socket descriptor spots a peer that has closed and aborts the socket,
 * so the next open() reconnects instead of using a dead link. Bytes that arrive outside a
 * synchronous read() are emitted through port_read. The m_readingSync flag keeps read()'s own wait
 * from losing its bytes to that path.
 */
#include "device/ipport.h"

#include "logging/log.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include <sys/socket.h>
#include <cerrno>

IpPort::IpPort(QObject *parent) : IPort(parent), m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QTcpSocket::readyRead, this, &IpPort::onRead);
}

IpPort::~IpPort()
{
    disconnect(m_socket, &QTcpSocket::readyRead, this, &IpPort::onRead);
    m_socket->abort();
}

// Closes first, and stores the spec before parsing, so a later open() retries the same text.
// hwFlow has no meaning for TCP and is ignored.
bool IpPort::setup(const QString &spec, int timeoutMs, bool /*hwFlow*/)
{
    close();
    m_spec = spec;
    QString host;
    quint16 port = 80;
    if (!parseSpec(spec, &host, &port))
        return false;
    m_host = host;
    m_tcpPort = port;
    m_timeout = timeoutMs;
    m_socket->connectToHost(m_host, m_tcpPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    return m_socket->waitForConnected(m_timeout);
}

// Accepts "host;port", "[v6]", "[v6]:port", "host:port", a bare host, and a bare IPv6 address,
// which has two or more colons; a form without a port gets port 80. Example: "host:9100" has one
// colon, giving host "host" and port 9100, while "fe80::1" has several colons and becomes the
// whole host on port 80.
bool IpPort::parseSpec(const QString &spec, QString *host, quint16 *port)
{
    QString hostText = spec;
    QString portText;
    const int semicolon = spec.indexOf(QLatin1Char(';'));
    const int colon = spec.lastIndexOf(QLatin1Char(':'));
    if (semicolon >= 0) {
        hostText = spec.left(semicolon);
        portText = spec.mid(semicolon + 1);
    } else if (spec.startsWith(QLatin1Char('['))) {
        // "[IPv6 address]" or "[IPv6 address]:port"
        const int close = spec.indexOf(QLatin1Char(']'));
        // A closing bracket followed by anything but ':' is rejected, e.g. "[::1]x".
        if (close < 0 || (close + 1 < spec.size() && spec.at(close + 1) != QLatin1Char(':')))
            return false;
        hostText = spec.mid(1, close - 1);
        if (close + 1 < spec.size())
            portText = spec.mid(close + 2);
    } else if (colon >= 0 && spec.indexOf(QLatin1Char(':')) == colon) {
        // One colon: "host:port". Several are a bare IPv6 address on the default port.
        hostText = spec.left(colon);
        portText = spec.mid(colon + 1);
    }
    hostText = hostText.trimmed();
    if (hostText.isEmpty())
        return false;
    *port = 80;
    // A semicolon always demands a valid port, so "host;" fails. Otherwise only a port text taken
    // from the spec is checked. Port 0 and values above 65535 are rejected.
    if (semicolon >= 0 || !portText.isNull()) {
        bool ok = false;
        const uint value = portText.trimmed().toUInt(&ok, 10);
        if (!ok || value == 0 || value > 65535)
            return false;
        *port = quint16(value);
    }
    *host = hostText;
    return true;
}

QString IpPort::errorString() const { return m_socket->errorString(); }

bool IpPort::isConnected() const { return m_socket->state() == QAbstractSocket::ConnectedState; }

// The socket learns of a peer's close only when events run; a peek finds it at once.
bool IpPort::peerHasClosed() const
{
    if (!isConnected())
        return false;
    const qintptr fd = m_socket->socketDescriptor();
    if (fd < 0)
        return false;
    char byte;
    // MSG_PEEK leaves the byte for the socket and MSG_DONTWAIT keeps the call from blocking. A
    // return of 0 is an orderly close by the peer. Any error other than would-block or an
    // interrupt also counts as closed.
    const ssize_t n = ::recv(int(fd), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0)
        return true;
    return n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
}

void IpPort::dropDeadConnection()
{
    if (peerHasClosed()) {
        VX_DEBUG << "Peer closed the connection" << m_spec;
        m_socket->abort();
    }
}

// Reconnects through setup() with hwFlow false when not connected. A connection with no peer name,
// or one that cannot be opened, fails with port_error.
bool IpPort::open()
{
    dropDeadConnection();
    if (!isConnected()) {
        if (!setup(m_spec, m_timeout, false))
            return false;
    }
    if (m_socket->peerName().isEmpty()
        || (!m_socket->isOpen() && !m_socket->open(QIODevice::ReadWrite))) {
        emit port_error(QCoreApplication::translate("IpPort", "Can't open %1, error code %2")
                            .arg(m_socket->peerName(), m_socket->errorString()));
        return false;
    }
    return true;
}

// Always returns true. A disconnect that does not finish within the timeout is aborted, which
// drops any unsent bytes.
bool IpPort::close()
{
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        m_socket->close();
        return true;
    }
    m_socket->disconnectFromHost();
    if (m_socket->state() != QAbstractSocket::UnconnectedState
        && !m_socket->waitForDisconnected(m_timeout))
        m_socket->abort();
    m_socket->close();
    return true;
}

// Empty writes succeed without touching the socket. Success means the bytes were queued in the
// socket, not sent; writeWait waits for them. A failure is logged and signalled with the socket's
// error, or with a not-connected text when the link is down.
bool IpPort::write(const QByteArray &bytes, const QString & /*label*/)
{
    if (bytes.isEmpty())
        return true;
    dropDeadConnection();
    if (isConnected() && m_socket->write(bytes) >= bytes.size())
        return true;
    const QString text = isConnected() ? m_socket->errorString()
                                       : QCoreApplication::translate("IpPort", "Not connected");
    VX_ERROR << text;
    emit port_error(text);
    return false;
}

bool IpPort::writeWait(const QByteArray &bytes, const QString &label)
{
    if (!write(bytes, label))
        return false;
    // Waits in timeout-sized steps until the socket's buffer is empty. Any step that times out or
    // finds the link gone fails the whole call.
    while (m_socket->bytesToWrite() > 0) {
        if (!isConnected() || !m_socket->waitForBytesWritten(m_timeout)) {
            const QString text = m_socket->errorString();
            VX_ERROR << text;
            // Whatever is left must not reach the peer after it reconnects.
            m_socket->abort();
            emit port_error(text);
            return false;
        }
    }
    return true;
}

// Returns at once when data is already buffered; otherwise it waits up to the timeout.
// m_readingSync stops onRead() from taking the bytes that arrive during that wait, so they come
// back here. A socket that is not open gives an empty array.
QByteArray IpPort::read()
{
    if (!m_socket->isOpen())
        return QByteArray();
    if (m_socket->bytesAvailable() == 0 && isConnected()) {
        m_readingSync = true;
        m_socket->waitForReadyRead(m_timeout);
        m_readingSync = false;
    }
    return m_socket->readAll();
}

void IpPort::onRead()
{
    if (m_readingSync)
        return;
    QByteArray bytes = m_socket->readAll();
    if (!bytes.isEmpty())
        emit port_read(bytes);
}

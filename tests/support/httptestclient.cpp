/*
 * A blocking HTTP/1.1 client over a QTcpSocket or QSslSocket. fill pulls whatever the socket has
 * into m_buffer, readLine and readBytes consume CRLF lines and fixed counts from it, and readReply
 * builds an HttpReply from those. Bytes read but not consumed stay buffered for the next reply,
 * except that readUntilClosed empties the buffer. A read that runs out of time returns what it
 * has, and the reply stays incomplete.
 */
#include "support/httptestclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>

QList<QByteArray> HttpReply::setCookies() const
{
    return headers.values("set-cookie");
}

HttpTestClient::HttpTestClient() : m_socket(new QTcpSocket) {}
HttpTestClient::~HttpTestClient() = default;

bool HttpTestClient::connectTo(quint16 port, int timeoutMs)
{
    m_socket->connectToHost(QHostAddress::LocalHost, port);
    return m_socket->waitForConnected(timeoutMs);
}

bool HttpTestClient::connectEncrypted(quint16 port, int timeoutMs)
{
    auto *ssl = new QSslSocket;
    // Replacing the socket deletes the plain one made in the constructor; m_buffer is kept.
    m_socket.reset(ssl);
    ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
    ssl->connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    return ssl->waitForEncrypted(timeoutMs);
}

bool HttpTestClient::send(const QByteArray &bytes)
{
    if (m_socket->write(bytes) != bytes.size())
        return false;
    // write only queues the bytes. This loop pushes them out and fails after 5 s without progress.
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(5000))
            return false;
    }
    return true;
}

bool HttpTestClient::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

bool HttpTestClient::fill(int timeoutMs)
{
    // It takes already buffered bytes without waiting; otherwise a timeout or a closed socket
    // makes it return false.
    if (m_socket->bytesAvailable() == 0 && !m_socket->waitForReadyRead(timeoutMs))
        return false;
    m_buffer += m_socket->readAll();
    return true;
}

bool HttpTestClient::readLine(QByteArray *line, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const int end = m_buffer.indexOf("\r\n");
        if (end >= 0) {
            *line = m_buffer.left(end);
            m_buffer.remove(0, end + 2);
            return true;
        }
        // Each fill gets the time left, at least 1 ms, because a negative wait would mean no
        // timeout at all.
        if (!fill(int(qMax<qint64>(1, timeoutMs - timer.elapsed()))))
            return false;
    }
}

bool HttpTestClient::readBytes(int count, QByteArray *out, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_buffer.size() < count) {
        if (!fill(int(qMax<qint64>(1, timeoutMs - timer.elapsed()))))
            return false;
    }
    *out += m_buffer.left(count);
    m_buffer.remove(0, count);
    return true;
}

HttpReply HttpTestClient::readReply(int timeoutMs)
{
    HttpReply reply;
    QByteArray line;
    if (!readLine(&line, timeoutMs))
        return reply;
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() < 2 || !parts.at(0).startsWith("HTTP/"))
        return reply;
    reply.status = parts.at(1).toInt();
    // The status text is whatever follows the second space. For "HTTP/1.1 404 Not Found" it starts
    // at 8+3+2=13, giving "Not Found".
    reply.statusText = line.mid(parts.at(0).size() + parts.at(1).size() + 2);
    for (;;) {
        if (!readLine(&line, timeoutMs))
            return reply;
        if (line.isEmpty())
            break;
        const int colon = line.indexOf(':');
        // A line without a colon has colon -1, so the whole line becomes both name and value.
        // Names are lower-cased so header() finds them in any case.
        reply.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    if (reply.header("transfer-encoding") == "chunked") {
        reply.chunked = true;
        for (;;) {
            if (!readLine(&line, timeoutMs))
                return reply;
            bool ok = false;
            // Chunk sizes are hexadecimal, so "1a" means 26 bytes. A size line with extensions
            // fails toInt and leaves the reply incomplete.
            const int size = line.toInt(&ok, 16);
            if (!ok)
                return reply;
            if (size == 0) {
                // After the last chunk only an empty line is accepted; trailers leave the reply
                // incomplete.
                if (!readLine(&line, timeoutMs) || !line.isEmpty())
                    return reply;
                break;
            }
            QByteArray crlf;
            if (!readBytes(size, &reply.body, timeoutMs) || !readBytes(2, &crlf, timeoutMs) || crlf != "\r\n")
                return reply;
        }
    } else if (reply.headers.contains("content-length")) {
        // A Content-Length that does not parse gives 0, which makes a complete reply with an empty
        // body.
        if (!readBytes(reply.header("content-length").toInt(), &reply.body, timeoutMs))
            return reply;
    } else {
        // With neither length nor chunking the body runs to the close, and only a real close marks
        // it complete.
        bool closed = false;
        reply.body = readUntilClosed(timeoutMs, &closed);
        if (!closed)
            return reply;
    }
    reply.complete = true;
    return reply;
}

QByteArray HttpTestClient::readUntilClosed(int timeoutMs, bool *closed)
{
    QElapsedTimer timer;
    timer.start();
    bool done = false;
    while (timer.elapsed() < timeoutMs) {
        if (m_socket->state() != QAbstractSocket::ConnectedState) {
            m_buffer += m_socket->readAll();
            done = true;
            break;
        }
        // After a failed wait the state is checked again. A disconnect loops back to take the last
        // bytes, a timeout stops, and other errors retry until the deadline.
        if (m_socket->waitForReadyRead(int(qMax<qint64>(1, timeoutMs - timer.elapsed()))))
            m_buffer += m_socket->readAll();
        else if (m_socket->state() != QAbstractSocket::ConnectedState)
            continue;
        else if (m_socket->error() == QAbstractSocket::SocketTimeoutError)
            break;
    }
    if (closed)
        *closed = done;
    // All buffered bytes are returned whether or not the peer closed, and the buffer is left
    // empty.
    QByteArray all = m_buffer;
    m_buffer.clear();
    return all;
}

bool HttpTestClient::waitClosed(int timeoutMs)
{
    bool closed = false;
    readUntilClosed(timeoutMs, &closed);
    return closed;
}

bool runBeside(const std::function<void()> &work, int timeoutMs)
{
    std::atomic<bool> done{false};
    // The thread captures locals by reference, so this function must not return before join.
    std::thread thread([&]() {
        work();
        done.store(true);
    });
    QElapsedTimer timer;
    timer.start();
    QTimer tick; // wakes the waiting loop to look at the flag
    tick.start(5);
    // The work must end before its captures go; a hung one ends the test by ctest's timeout.
    while (!done.load())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    thread.join();
    // Time is only judged afterwards: work that runs long is still waited for, then reported as
    // false.
    return timer.elapsed() < timeoutMs;
}

QByteArray httpRequestText(const QByteArray &method, const QByteArray &path, const QByteArray &extraHeaders,
                           const QByteArray &body)
{
    // extraHeaders is placed between Host and the blank line, so each of its lines must end in
    // CRLF.
    QByteArray text = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders;
    if (!body.isEmpty())
        text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return text + "\r\n" + body;
}

/*
 * Builds an HTTP/1.1 response in a pending buffer and pushes it to the socket. The first write()
 * picks the framing: a write marked last gets a Content-Length, and an earlier one switches to
 * chunked encoding unless the Connection header says close. Status, headers and cookies must be
 * set before that first write, because writeHeaders() emits them only once. With hold-back on,
 * bytes wait in m_pending until the last part, until 16384 bytes have piled up, or until
 * setHoldBack(false); writeToSocket() then paces itself on the socket's own buffer.
 */
#include "httpserver/responsewriter.h"

#include <QTcpSocket>

namespace httpcore {

static const int kHoldBackLimit = 16384;

ResponseWriter::ResponseWriter(QTcpSocket *socket) : m_socket(socket)
{
}

ResponseWriter::~ResponseWriter()
{
    // Sends whatever hold-back kept, even if the last part was never written.
    sendPending();
}

void ResponseWriter::setHoldBack(bool holdBack)
{
    m_holdBack = holdBack;
    // Turning hold-back off releases the bytes it kept.
    if (!holdBack)
        sendPending();
}

void ResponseWriter::sendPending()
{
    if (m_pending.isEmpty())
        return;
    writeToSocket(m_pending);
    m_pending.clear();
}

void ResponseWriter::setStatus(int code, const QByteArray &text)
{
    m_statusCode = code;
    m_statusText = text;
}

void ResponseWriter::setHeader(const QByteArray &name, const QByteArray &value)
{
    // QMap keeps one value per name, so the same name set again replaces the old value; the names
    // are compared byte for byte, so case matters.
    m_headers.insert(name, value);
}

void ResponseWriter::setHeader(const QByteArray &name, int value)
{
    m_headers.insert(name, QByteArray::number(value));
}

void ResponseWriter::setCookie(const HttpCookie &cookie)
{
    if (!cookie.name().isEmpty())
        m_cookies.insert(cookie.name(), cookie);
}

void ResponseWriter::writeHeaders(QByteArray *out)
{
    *out += "HTTP/1.1 ";
    *out += QByteArray::number(m_statusCode);
    *out += ' ';
    *out += m_statusText;
    *out += "\r\n";
    // Headers come out in the map's sorted key order, not in the order they were set.
    for (auto it = m_headers.cbegin(); it != m_headers.cend(); ++it) {
        *out += it.key();
        *out += ": ";
        *out += it.value();
        *out += "\r\n";
    }
    for (const HttpCookie &cookie : qAsConst(m_cookies)) {
        *out += "Set-Cookie: ";
        cookie.appendTo(*out);
        *out += "\r\n";
    }
    *out += "\r\n";
    // From here on, headers and cookies changed through the setters never reach the peer.
    m_sentHeaders = true;
}

// Queues the bytes on the socket, waiting while much is still unsent so that a large body does
// not pile up in memory. A peer that takes nothing for 30 s is cut off, so it cannot hold the
// handler thread for ever.
void ResponseWriter::writeToSocket(const QByteArray &data)
{
    qint64 written = 0;
    while (written < data.size() && m_socket->state() == QAbstractSocket::ConnectedState) {
        // Waits while more than 16384 bytes are still queued on the socket.
        while (m_socket->bytesToWrite() > 16384 && m_socket->state() == QAbstractSocket::ConnectedState) {
            if (!m_socket->waitForBytesWritten(30000)) {
                if (m_socket->error() == QAbstractSocket::SocketTimeoutError)
                    m_socket->abort();
                // Leaves only the waiting loop; after an abort the outer loop ends because the
                // socket is no longer connected.
                break;
            }
        }
        // The socket may take fewer bytes than offered; the rest goes in the next round.
        const qint64 n = m_socket->write(data.constData() + written, data.size() - written);
        if (n == -1)
            break;
        written += n;
    }
}

void ResponseWriter::write(const QByteArray &data, bool isLast)
{
    // Once the last part has gone out, later writes are dropped.
    if (m_sentLastPart)
        return;
    // Headers, framing and body are assembled in one buffer, so a small response is one send.
    QByteArray &out = m_pending;
    if (!m_sentHeaders) {
        static const QByteArray contentLength("Content-Length");
        // Only a single final write knows the whole body, so only then can Content-Length be set.
        if (isLast) {
            m_headers.insert(contentLength, QByteArray::number(data.size()));
        } else {
            static const QByteArray lowerConnection("connection");
            static const QByteArray connectionName("Connection");
            static const QByteArray transferEncoding("Transfer-Encoding");
            static const QByteArray chunked("chunked");
            // Both spellings of the name are checked, lower case first.
            QByteArray connection = m_headers.value(lowerConnection);
            if (connection.isNull())
                connection = m_headers.value(connectionName);
            // With "close" no framing header is added and m_chunkedMode stays false, so data is
            // appended raw.
            if (connection.compare("close", Qt::CaseInsensitive) != 0) {
                m_headers.insert(transferEncoding, chunked);
                m_chunkedMode = true;
            }
        }
        out.reserve(out.size() + 256 + data.size());
        writeHeaders(&out);
    }
    // Empty data is skipped, because a zero-size chunk would end a chunked body.
    if (!data.isEmpty()) {
        if (m_chunkedMode) {
            // The chunk size is in hex: 300 bytes gives "12c".
            out += QByteArray::number(data.size(), 16);
            out += "\r\n";
            out += data;
            out += "\r\n";
        } else {
            out += data;
        }
    }
    if (isLast) {
        // The zero-size chunk followed by a blank line ends a chunked body.
        if (m_chunkedMode)
            out += "0\r\n\r\n";
        m_sentLastPart = true;
    }
    // The last part and a full buffer always go out; otherwise they wait only while hold-back is
    // on.
    if (isLast || !m_holdBack || m_pending.size() >= kHoldBackLimit)
        sendPending();
    if (isLast)
        m_socket->flush();
}

void ResponseWriter::redirect(const QByteArray &url)
{
    setStatus(303, "See Other");
    setHeader("Location", url);
    // The short text goes as the whole body, so its Content-Length is 8.
    write("Redirect", true);
}

void ResponseWriter::flush()
{
    if (m_holdBack)
        return; // the last part follows and takes everything with it
    sendPending();
    m_socket->flush();
}

} // namespace httpcore

#pragma once

#include "httpserver/httpcookie.h"

#include <QByteArray>
#include <QMap>

class QTcpSocket;

namespace httpcore {

// Writes one response on the connection's socket: status line, headers and cookies before the
// first body bytes, then the body with Content-Length (one final write) or chunked framing.
class ResponseWriter
{
public:
    explicit ResponseWriter(QTcpSocket *socket);
    ~ResponseWriter();

    ResponseWriter(const ResponseWriter &) = delete;
    ResponseWriter &operator=(const ResponseWriter &) = delete;

    void setStatus(int code, const QByteArray &text = QByteArray());
    void setHeader(const QByteArray &name, const QByteArray &value);
    void setHeader(const QByteArray &name, int value);
    // Ignored for a cookie without a name; replaces an earlier cookie of the same name.
    void setCookie(const HttpCookie &cookie);

    void write(const QByteArray &data, bool isLast = false);
    void redirect(const QByteArray &url);
    void flush();
    bool isFinished() const { return m_sentLastPart; }
    bool hasSentHeaders() const { return m_sentHeaders; }

    // While set, written bytes are held back until the last part, or until 16384 of them wait,
    // and flush() leaves the sending to the last part. The connection handler sets it around the
    // request handler, which it completes at once afterwards: a small answer and its closing
    // chunk then leave in one send instead of two.
    void setHoldBack(bool holdBack);

    int statusCode() const { return m_statusCode; }
    QByteArray statusText() const { return m_statusText; }
    QMap<QByteArray, QByteArray> &headers() { return m_headers; }
    QMap<QByteArray, HttpCookie> &cookies() { return m_cookies; }

private:
    void writeHeaders(QByteArray *out);
    void sendPending();
    void writeToSocket(const QByteArray &data);

    QTcpSocket *m_socket;
    int m_statusCode = 200;
    QByteArray m_statusText = "OK";
    QMap<QByteArray, QByteArray> m_headers;
    QMap<QByteArray, HttpCookie> m_cookies;
    QByteArray m_pending;
    bool m_sentHeaders = false;
    bool m_sentLastPart = false;
    bool m_chunkedMode = false;
    bool m_holdBack = false;
};

} // namespace httpcore

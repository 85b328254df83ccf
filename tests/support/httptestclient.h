#pragma once

#include <QByteArray>
#include <QMultiMap>
#include <QTcpSocket>
#include <functional>
#include <memory>

// One parsed HTTP response as a client saw it.
struct HttpReply {
    bool complete = false; // status line, headers and the whole body arrived
    int status = 0;
    QByteArray statusText;
    QMultiMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    bool chunked = false;
    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    QList<QByteArray> setCookies() const;
};

// A blocking HTTP/1.1 client on a loopback socket, for use in worker threads (see runBeside).
class HttpTestClient
{
public:
    HttpTestClient();
    ~HttpTestClient();
    bool connectTo(quint16 port, int timeoutMs = 5000);
    // TLS without certificate checks (the test server's certificate is self-signed).
    bool connectEncrypted(quint16 port, int timeoutMs = 10000);
    bool send(const QByteArray &bytes);
    // Reads one response: Content-Length, chunked, or up to the close.
    HttpReply readReply(int timeoutMs = 5000);
    // Everything until the server closes (empty when it does not close in time).
    QByteArray readUntilClosed(int timeoutMs = 5000, bool *closed = nullptr);
    bool waitClosed(int timeoutMs);
    bool isConnected() const;
    QTcpSocket *socket() { return m_socket.get(); }

private:
    bool fill(int timeoutMs);
    bool readLine(QByteArray *line, int timeoutMs);
    bool readBytes(int count, QByteArray *out, int timeoutMs);

    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_buffer;
};

// Runs work in a thread of its own while this thread keeps processing events (the server under
// test lives in this thread's event loop). Returns false when work did not end in time.
bool runBeside(const std::function<void()> &work, int timeoutMs = 60000);

// A plain request text: "GET /p HTTP/1.1" with Host and the given extra header lines.
QByteArray httpRequestText(const QByteArray &method, const QByteArray &path,
                           const QByteArray &extraHeaders = QByteArray(), const QByteArray &body = QByteArray());

#pragma once

#include "httpserver/httpserverconfig.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QMultiMap>

class QIODevice;
class QSettings;
class QTemporaryFile;

namespace httpcore {

// One HTTP/1.x request, parsed incrementally as its bytes arrive, within size limits.
class HttpRequest
{
public:
    enum RequestState { WaitingForRequest = 0, WaitingForHeader, WaitingForBody, Complete, Abort };
    // File parts of one multipart request; each keeps a temporary file open, so more abort it.
    static const int MaxFileParts = 32;

    // The limits come from the keys "maxRequestSize" and "maxMultiPartSize" of the settings group.
    explicit HttpRequest(const QSettings *settings);
    explicit HttpRequest(const HttpServerConfig &config);
    ~HttpRequest();

    HttpRequest(const HttpRequest &) = delete;
    HttpRequest &operator=(const HttpRequest &) = delete;

    // Reads what the device has for the current state (one line, or a piece of the body).
    void consumeFrom(QIODevice *device);
    // The same step on bytes the caller has already read: takes what belongs to this request
    // (never past its end, so a pipelined request stays with the caller) and returns the count.
    int consume(const char *data, int size);
    // The connection's peer, for requests fed through consume().
    void setPeerAddress(const QHostAddress &address) { m_peerAddress = address; }

    RequestState state() const { return m_state; }
    QByteArray method() const { return m_method; }
    QByteArray path() const { return m_path; }
    QByteArray version() const { return m_version; }
    // Names are matched in lower case; the first value given when there are several.
    QByteArray header(const QByteArray &name) const;
    QList<QByteArray> headers(const QByteArray &name) const;
    QMultiMap<QByteArray, QByteArray> headerMap() const { return m_headers; }
    QByteArray parameter(const QByteArray &name) const;
    QList<QByteArray> parameters(const QByteArray &name) const;
    QMultiMap<QByteArray, QByteArray> parameterMap() const { return m_parameters; }
    QByteArray body() const { return m_body; }
    QByteArray cookie(const QByteArray &name) const { return m_cookies.value(name); }
    QMap<QByteArray, QByteArray> cookieMap() const { return m_cookies; }
    // An uploaded multipart file, open and positioned at its start; null when absent.
    QTemporaryFile *uploadedFile(const QByteArray &fieldName) const;
    QHostAddress peerAddress() const { return m_peerAddress; }
    int currentSize() const { return m_currentSize; }

    // "a+b%21" -> "a b!"
    static QByteArray urlDecode(const QByteArray &text);

private:
    int takeLine(const char *data, int size);
    void requestLine(const char *line, int size);
    void headerLine(const char *line, int size);
    void finishHeaders();
    int takeBody(const char *data, int size);
    int takeMultipartBody(const char *data, int size);
    void finishStep();
    void parseMultipart();
    void extractCookies();
    void decodeParameters(const QByteArray &text);
    void abort(const char *reason);

    RequestState m_state = WaitingForRequest;
    QMultiMap<QByteArray, QByteArray> m_headers;
    QMultiMap<QByteArray, QByteArray> m_parameters;
    QMap<QByteArray, QTemporaryFile *> m_uploadedFiles;
    QMap<QByteArray, QByteArray> m_cookies;
    QByteArray m_body;
    QByteArray m_method;
    QByteArray m_path;
    QByteArray m_version;
    int m_maxSize = 16000;
    int m_maxMultiPartSize = 1000000;
    int m_currentSize = 0;
    int m_expectedBodySize = 0;
    QByteArray m_currentHeader;
    QByteArray m_boundary;
    QTemporaryFile *m_tempFile = nullptr;
    qint64 m_tempFileSize = 0;
    QByteArray m_lineBuffer;
    QHostAddress m_peerAddress;
};

} // namespace httpcore

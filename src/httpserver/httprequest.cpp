#include "httpserver/httprequest.h"

#include "httpserver/httpcookie.h"
#include "logging/log.h"

#include <QAbstractSocket>
#include <QIODevice>
#include <QSettings>
#include <QTemporaryFile>

#include <climits>

namespace httpcore {

HttpRequest::HttpRequest(const QSettings *settings)
    : HttpRequest(settings ? HttpServerConfig::fromSettings(*settings) : HttpServerConfig())
{
}

HttpRequest::HttpRequest(const HttpServerConfig &config)
    : m_maxSize(config.maxRequestSize), m_maxMultiPartSize(config.maxMultiPartSize)
{
}

HttpRequest::~HttpRequest()
{
    qDeleteAll(m_uploadedFiles);
    delete m_tempFile;
}

QByteArray HttpRequest::header(const QByteArray &name) const
{
    return m_headers.value(name.toLower());
}

QList<QByteArray> HttpRequest::headers(const QByteArray &name) const
{
    return m_headers.values(name.toLower());
}

QByteArray HttpRequest::parameter(const QByteArray &name) const
{
    return m_parameters.value(name);
}

QList<QByteArray> HttpRequest::parameters(const QByteArray &name) const
{
    return m_parameters.values(name);
}

QTemporaryFile *HttpRequest::uploadedFile(const QByteArray &fieldName) const
{
    return m_uploadedFiles.value(fieldName);
}

void HttpRequest::abort(const char *reason)
{
    VX_WARN << reason;
    m_state = Abort;
}

void HttpRequest::consumeFrom(QIODevice *device)
{
    switch (m_state) {
    case WaitingForRequest: readRequestLine(device); break;
    case WaitingForHeader: readHeaderLine(device); break;
    case WaitingForBody:
        if (m_boundary.isEmpty())
            readBody(device);
        else
            readMultipartBody(device);
        break;
    case Complete:
    case Abort:
        return;
    }
    if (m_state == Abort)
        return;
    const int limit = m_boundary.isEmpty() ? m_maxSize : m_maxMultiPartSize;
    if (m_currentSize > limit) {
        abort("HttpRequest: received too many bytes");
        return;
    }
    if (m_state == Complete) {
        extractCookies();
        const int query = m_path.indexOf('?');
        if (query >= 0) {
            const QByteArray text = m_path.mid(query + 1);
            m_path.truncate(query);
            decodeParameters(text);
        }
        if (header("content-type").startsWith("application/x-www-form-urlencoded"))
            decodeParameters(m_body);
    }
}

// Reads up to a line end, never more than the size limit allows: a peer that sends no line end
// is stopped by the limit, not by memory.
bool HttpRequest::readLine(QIODevice *device)
{
    const qint64 room = qint64(m_maxSize) - m_currentSize + 1;
    if (room <= 0) {
        m_currentSize = m_maxSize + 1;
        return false;
    }
    // readLine(n) takes at most n - 1 bytes.
    const QByteArray piece = device->readLine(room + 1);
    m_currentSize += piece.size();
    m_lineBuffer += piece;
    return m_lineBuffer.endsWith('\n');
}

void HttpRequest::readRequestLine(QIODevice *device)
{
    if (!readLine(device))
        return;
    const QByteArray line = m_lineBuffer.trimmed();
    m_lineBuffer.clear();
    if (line.isEmpty())
        return;
    if (auto *socket = qobject_cast<QAbstractSocket *>(device))
        m_peerAddress = socket->peerAddress();
    VX_DEBUG << "HttpRequest: from" << m_peerAddress.toString() << ":" << line;
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3 || !parts.at(2).contains("HTTP")) {
        abort("HttpRequest: received broken HTTP request, invalid first line");
        return;
    }
    m_method = parts.at(0).trimmed();
    m_path = parts.at(1);
    m_version = parts.at(2);
    m_state = WaitingForHeader;
}

void HttpRequest::readHeaderLine(QIODevice *device)
{
    if (!readLine(device))
        return;
    const QByteArray line = m_lineBuffer.trimmed();
    m_lineBuffer.clear();
    const int colon = line.indexOf(':');
    if (colon > 0) {
        m_currentHeader = line.left(colon).trimmed().toLower();
        m_headers.insert(m_currentHeader, line.mid(colon + 1).trimmed());
    } else if (!line.isEmpty()) {
        // A folded line continues the header before it.
        auto it = m_headers.find(m_currentHeader);
        if (it != m_headers.end())
            it.value() = it.value() + ' ' + line;
    } else {
        finishHeaders();
    }
}

// A length is a plain decimal number that fits an int; anything else is refused rather than
// guessed at (a negative length would slip past the size check).
static bool parseContentLength(const QByteArray &text, int *length)
{
    const QByteArray digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 10)
        return false;
    qint64 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value > INT_MAX)
        return false;
    *length = int(value);
    return true;
}

void HttpRequest::finishHeaders()
{
    const QByteArray contentType = header("content-type");
    const int boundaryAt = contentType.indexOf("boundary=");
    if (contentType.startsWith("multipart/form-data") && boundaryAt >= 0) {
        QByteArray boundary = contentType.mid(boundaryAt + 9);
        const int semicolon = boundary.indexOf(';');
        if (semicolon >= 0)
            boundary.truncate(semicolon);
        boundary = boundary.trimmed();
        if (boundary.size() >= 2 && boundary.startsWith('"') && boundary.endsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        m_boundary = boundary;
    }

    // Chunked (or any coded) request bodies are not decoded; reading on after one would take its
    // bytes for the next request.
    for (const QByteArray &coding : headers("transfer-encoding")) {
        if (coding.trimmed().toLower() != "identity") {
            abort("HttpRequest: unsupported transfer-encoding");
            return;
        }
    }
    const QList<QByteArray> lengths = headers("content-length");
    m_expectedBodySize = 0;
    for (int i = 0; i < lengths.size(); ++i) {
        int length = 0;
        if (!parseContentLength(lengths.at(i), &length) || (i > 0 && length != m_expectedBodySize)) {
            abort("HttpRequest: invalid content-length");
            return;
        }
        m_expectedBodySize = length;
    }

    if (m_expectedBodySize == 0) {
        m_state = Complete;
    } else if (m_boundary.isEmpty()) {
        if (qint64(m_expectedBodySize) + m_currentSize <= m_maxSize)
            m_state = WaitingForBody;
        else
            abort("HttpRequest: expected body is too large");
    } else {
        if (m_expectedBodySize > m_maxMultiPartSize)
            abort("HttpRequest: expected multipart body is too large");
        else
            m_state = WaitingForBody;
    }
}

void HttpRequest::readBody(QIODevice *device)
{
    const QByteArray piece = device->read(m_expectedBodySize - m_body.size());
    m_currentSize += piece.size();
    m_body += piece;
    if (m_body.size() == m_expectedBodySize)
        m_state = Complete;
}

void HttpRequest::readMultipartBody(QIODevice *device)
{
    if (!m_tempFile) {
        m_tempFile = new QTemporaryFile;
        if (!m_tempFile->open()) {
            VX_ERROR << "HttpRequest: cannot open temp file for multipart body" << m_tempFile->errorString();
            m_state = Abort;
            return;
        }
    }
    const qint64 toRead = qMin<qint64>(65536, m_expectedBodySize - m_tempFileSize);
    const QByteArray piece = device->read(toRead);
    m_currentSize += piece.size();
    if (m_tempFileSize + piece.size() > m_maxMultiPartSize) {
        abort("HttpRequest: received too many multipart bytes");
        return;
    }
    if (m_tempFile->write(piece) != piece.size()) {
        VX_ERROR << "HttpRequest: Error writing temp file for multipart body";
        m_state = Abort;
        return;
    }
    m_tempFileSize += piece.size();
    if (m_tempFileSize == m_expectedBodySize) {
        if (!m_tempFile->flush()) {
            VX_ERROR << "HttpRequest: Error writing temp file for multipart body";
        }
        parseMultipart();
        delete m_tempFile;
        m_tempFile = nullptr;
        m_state = Complete;
    }
}

// The value of a parameter of a header line such as `form-data; name="a"; filename="b"`.
static bool headerAttribute(const QByteArray &line, const QByteArray &key, QByteArray *value)
{
    const QList<QByteArray> items = HttpCookie::splitOutsideQuotes(line, ';');
    for (const QByteArray &item : items) {
        const int eq = item.indexOf('=');
        if (eq < 0 || item.left(eq).trimmed().toLower() != key)
            continue;
        QByteArray text = item.mid(eq + 1).trimmed();
        if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
            text = text.mid(1, text.size() - 2);
        *value = text;
        return true;
    }
    return false;
}

void HttpRequest::parseMultipart()
{
    VX_DEBUG << "HttpRequest: parsing multipart temp file";
    if (!m_tempFile->seek(0)) {
        VX_ERROR << "HttpRequest: cannot read temp file," << m_tempFile->errorString();
        return;
    }
    const QByteArray delimiter = "--" + m_boundary;
    enum Phase { Preamble, PartHeaders, PartContent } phase = Preamble;
    QByteArray fieldName, fileName, disposition, fieldValue, pendingLineEnd;
    bool isFile = false;
    bool closed = false;
    bool atLineStart = true;
    QTemporaryFile *upload = nullptr;

    auto finishPart = [&]() {
        if (fieldName.isEmpty()) {
            VX_DEBUG << "HttpRequest: ignoring unsupported content part" << disposition;
        } else if (isFile) {
            if (!upload) {
                return;
            }
            upload->flush();
            upload->seek(0);
            VX_DEBUG << "HttpRequest: uploaded file size is" << upload->size();
            delete m_uploadedFiles.value(fieldName);
            m_uploadedFiles.insert(fieldName, upload);
            upload = nullptr;
            m_parameters.insert(fieldName, fileName);
        } else {
            VX_DEBUG << "HttpRequest: set parameter" << fieldName + "=" + fieldValue;
            m_parameters.insert(fieldName, fieldValue);
        }
    };

    while (!m_tempFile->atEnd()) {
        const QByteArray line = m_tempFile->readLine(65536);
        if (line.isEmpty()) {
            VX_ERROR << "HttpRequest: cannot read temp file," << m_tempFile->errorString();
            break;
        }
        const bool lineStart = atLineStart;
        atLineStart = line.endsWith('\n');
        if (lineStart && line.startsWith(delimiter)) {
            const QByteArray rest = line.mid(delimiter.size()).trimmed();
            if (rest.isEmpty() || rest == "--") {
                if (phase == PartContent)
                    finishPart();
                delete upload;
                upload = nullptr;
                if (rest == "--") {
                    closed = true;
                    break;
                }
                phase = PartHeaders;
                fieldName.clear();
                fileName.clear();
                disposition.clear();
                fieldValue.clear();
                isFile = false;
                continue;
            }
        }
        switch (phase) {
        case Preamble:
            break;
        case PartHeaders: {
            const QByteArray text = line.trimmed();
            if (text.isEmpty()) {
                phase = PartContent;
                pendingLineEnd.clear();
                if (isFile) {
                    upload = new QTemporaryFile;
                    if (!upload->open()) {
                        VX_ERROR << "HttpRequest: error writing temp file," << upload->errorString();
                        delete upload;
                        upload = nullptr;
                    }
                }
            } else if (text.toLower().startsWith("content-disposition:")) {
                disposition = text;
                const QByteArray value = text.mid(20);
                if (value.contains("form-data")) {
                    headerAttribute(value, "name", &fieldName);
                    isFile = headerAttribute(value, "filename", &fileName);
                }
            }
            break;
        }
        case PartContent: {
            // The line end before a delimiter belongs to the delimiter, so each line end is held
            // back until the next line shows it to be content.
            QByteArray data = pendingLineEnd;
            pendingLineEnd.clear();
            if (line.endsWith("\r\n")) {
                data += line.left(line.size() - 2);
                pendingLineEnd = "\r\n";
            } else {
                data += line;
            }
            if (!isFile) {
                fieldValue += data;
            } else if (upload && upload->write(data) != data.size()) {
                VX_ERROR << "HttpRequest: error writing temp file," << upload->errorString();
                delete upload;
                upload = nullptr;
            }
            break;
        }
        }
    }
    delete upload;
    if (!closed && phase != Preamble) {
        VX_WARN << "HttpRequest: format error, unexpected end of file data";
    }
}

void HttpRequest::extractCookies()
{
    const QList<QByteArray> cookieHeaders = m_headers.values("cookie");
    for (const QByteArray &cookieHeader : cookieHeaders) {
        const QList<QByteArray> parts = HttpCookie::splitOutsideQuotes(cookieHeader, ';');
        for (const QByteArray &part : parts) {
            const int eq = part.indexOf('=');
            const QByteArray name = (eq < 0 ? part : part.left(eq)).trimmed();
            if (name.isEmpty())
                continue;
            m_cookies.insert(name, eq < 0 ? QByteArray() : part.mid(eq + 1).trimmed());
        }
    }
    m_headers.remove("cookie");
}

void HttpRequest::decodeParameters(const QByteArray &text)
{
    const QList<QByteArray> items = text.split('&');
    for (const QByteArray &item : items) {
        if (item.isEmpty())
            continue;
        const int eq = item.indexOf('=');
        if (eq < 0)
            m_parameters.insert(urlDecode(item), QByteArray());
        else
            m_parameters.insert(urlDecode(item.left(eq)), urlDecode(item.mid(eq + 1)));
    }
}

static int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QByteArray HttpRequest::urlDecode(const QByteArray &text)
{
    QByteArray result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '+') {
            result += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text.at(i + 1)) >= 0
                   && hexValue(text.at(i + 2)) >= 0) {
            result += char(hexValue(text.at(i + 1)) * 16 + hexValue(text.at(i + 2)));
            i += 2;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace httpcore

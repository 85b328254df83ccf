/*
 * Builds one HTTP request from socket bytes as a state machine: WaitingForRequest,
 * WaitingForHeader and WaitingForBody lead to Complete, or to Abort on a malformed line or
 * exceeded limit. consumeFrom peeks at the device and consume hands the bytes to takeLine,
 * takeBody or takeMultipartBody by state; only what they accept is read, so bytes of a following
 * request stay in the device. Each accepted byte adds to m_currentSize, checked by finishStep
 * after every step. A multipart body is spooled to a temporary file and split into parameters and
 * uploads once whole; completion also decodes cookies, query and form parameters.
 */
#include "httpserver/httprequest.h"

#include "httpserver/httpcookie.h"
#include "logging/log.h"

#include <QAbstractSocket>
#include <QIODevice>
#include <QSettings>
#include <QTemporaryFile>
#include <QVarLengthArray>

#include <climits>
#include <cstring>

namespace httpcore {

// A null settings pointer gives the default configuration.
HttpRequest::HttpRequest(const QSettings *settings)
    : HttpRequest(settings ? HttpServerConfig::fromSettings(*settings) : HttpServerConfig())
{
}

HttpRequest::HttpRequest(const HttpServerConfig &config)
    : m_maxSize(config.maxRequestSize), m_maxMultiPartSize(config.maxMultiPartSize)
{
}

// The request owns its uploaded files and any multipart spool file still open.
HttpRequest::~HttpRequest()
{
    qDeleteAll(m_uploadedFiles);
    delete m_tempFile;
}

// Header names are stored in lower case; most callers already ask in lower case, so the copy
// is made only when needed.
static QByteArray lowerName(const QByteArray &name)
{
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z')
            return name.toLower();
    }
    return name;
}

QByteArray HttpRequest::header(const QByteArray &name) const
{
    // headerLine stores names lower-cased, so lookups ignore letter case.
    return m_headers.value(lowerName(name));
}

QList<QByteArray> HttpRequest::headers(const QByteArray &name) const
{
    return m_headers.values(lowerName(name));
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

// Once Abort is set, consume and consumeFrom take nothing more.
void HttpRequest::abort(const char *reason)
{
    VX_WARN << reason;
    m_state = Abort;
}

// The address as text, for the request line's log entry: a connection sends many requests from
// the same peer, so each thread keeps the text of the last one.
static QString peerText(const QHostAddress &address)
{
    // The isNull test forces a conversion on each thread's first call, where a null address would
    // otherwise equal the default cachedAddress.
    thread_local QHostAddress cachedAddress;
    thread_local QString cachedText;
    if (cachedText.isNull() || !(address == cachedAddress)) {
        cachedAddress = address;
        cachedText = address.toString();
    }
    return cachedText;
}

static bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Narrows [*begin, *end) to the text without leading and trailing white space.
static void trimSpan(const char **begin, const char **end)
{
    while (*begin < *end && isBlank(**begin))
        ++*begin;
    while (*end > *begin && isBlank(*(*end - 1)))
        --*end;
}

static QByteArray trimmedBytes(const char *begin, const char *end)
{
    trimSpan(&begin, &end);
    return QByteArray(begin, int(end - begin));
}

void HttpRequest::consumeFrom(QIODevice *device)
{
    if (m_state == Complete || m_state == Abort)
        return;
    // The peer is recorded while waiting for the request line, so each request logs its own
    // connection's address.
    if (m_state == WaitingForRequest) {
        if (auto *socket = qobject_cast<QAbstractSocket *>(device))
            m_peerAddress = socket->peerAddress();
    }
    // Look at what the device holds, let the parser take its share, then read exactly that much.
    qint64 want = 4096;
    // In the body only the bytes still needed are asked for, at most 65536 at a time: with 100000
    // expected and 60000 held, want is 40000. Multipart progress is counted by the spool file's
    // size.
    if (m_state == WaitingForBody) {
        const qint64 have = m_boundary.isEmpty() ? m_body.size() : m_tempFileSize;
        want = qBound<qint64>(0, qint64(m_expectedBodySize) - have, 65536);
    }
    // At least one element keeps the buffer valid when want is 0; then nothing is peeked and
    // consume sees 0 bytes.
    QVarLengthArray<char, 4096> bytes(int(qMax<qint64>(want, 1)));
    const qint64 peeked = want > 0 ? device->peek(bytes.data(), want) : 0;
    const int taken = consume(bytes.constData(), int(qMax<qint64>(peeked, 0)));
    // Bytes not accepted stay in the device for the next call or the next request on the
    // connection.
    if (taken > 0)
        device->read(bytes.data(), taken);
}

int HttpRequest::consume(const char *data, int size)
{
    int taken = 0;
    switch (m_state) {
    case WaitingForRequest:
    case WaitingForHeader:
        taken = takeLine(data, size);
        break;
    case WaitingForBody:
        taken = m_boundary.isEmpty() ? takeBody(data, size) : takeMultipartBody(data, size);
        break;
    case Complete:
    case Abort:
        return 0;
    }
    // Complete and Abort return before this, so the completion work in finishStep runs only on the
    // step that reached Complete.
    finishStep();
    return taken;
}

void HttpRequest::finishStep()
{
    if (m_state == Abort)
        return;
    // m_currentSize counts request line, headers and body together; a multipart request is held to
    // m_maxMultiPartSize instead of m_maxSize.
    const int limit = m_boundary.isEmpty() ? m_maxSize : m_maxMultiPartSize;
    if (m_currentSize > limit) {
        abort("HttpRequest: received too many bytes");
        return;
    }
    if (m_state == Complete) {
        extractCookies();
        // Only the first '?' splits: /a?x=1&y leaves path /a with x=1 and y empty.
        const int query = m_path.indexOf('?');
        if (query >= 0) {
            const QByteArray text = m_path.mid(query + 1);
            m_path.truncate(query);
            decodeParameters(text);
        }
        static const QByteArray contentType("content-type");
        // A case-sensitive prefix match, so a parameter such as a charset may follow the type.
        if (m_headers.value(contentType).startsWith("application/x-www-form-urlencoded"))
            decodeParameters(m_body);
    }
}

// Takes bytes up to a line end, never more than the size limit allows: a peer that sends no line
// end is stopped by the limit, not by memory. A whole line is handled at once.
int HttpRequest::takeLine(const char *data, int size)
{
    // One byte more than the limit is allowed, so a line that never ends pushes m_currentSize past
    // m_maxSize and finishStep aborts: with limit 100 and 95 used, room is 6, six bytes are taken
    // and the total of 101 trips the check.
    const qint64 room = qint64(m_maxSize) - m_currentSize + 1;
    if (room <= 0) {
        // When the limit is already used up the same excess is recorded, and finishStep aborts.
        m_currentSize = m_maxSize + 1;
        return 0;
    }
    const int window = int(qMin<qint64>(room, size));
    // The line end is searched only inside the window, so one lying beyond the limit is never
    // accepted.
    const char *lineEnd = window > 0 ? static_cast<const char *>(memchr(data, '\n', size_t(window))) : nullptr;
    const int take = lineEnd ? int(lineEnd - data) + 1 : window;
    m_currentSize += take;
    // A partial line is buffered for later calls; its bytes already count toward the limit.
    if (!lineEnd) {
        m_lineBuffer.append(data, take);
        return take;
    }
    const char *line = data;
    int length = take;
    // The line is copied only when earlier pieces were buffered; a line in one piece is parsed
    // straight from the peeked data.
    if (!m_lineBuffer.isEmpty()) {
        m_lineBuffer.append(data, take);
        line = m_lineBuffer.constData();
        length = m_lineBuffer.size();
    }
    if (m_state == WaitingForRequest)
        requestLine(line, length);
    else
        headerLine(line, length);
    m_lineBuffer.clear();
    return take;
}

void HttpRequest::requestLine(const char *begin, int size)
{
    const char *end = begin + size;
    trimSpan(&begin, &end);
    if (begin == end)
        return; // empty lines before a request are skipped
    VX_DEBUG << "HttpRequest: from" << peerText(m_peerAddress) << ":" << QByteArray(begin, int(end - begin));
    // Exactly three parts between single blanks, the last naming the protocol.
    const char *firstBlank = static_cast<const char *>(memchr(begin, ' ', size_t(end - begin)));
    const char *secondBlank = firstBlank
        ? static_cast<const char *>(memchr(firstBlank + 1, ' ', size_t(end - firstBlank - 1))) : nullptr;
    // Example: GET /x HTTP/1.1 gives method GET, path /x, version HTTP/1.1. With two blanks after
    // GET the second blank is found right after the first, the last part still holds a blank, and
    // the line is refused.
    const bool threeParts = secondBlank && !memchr(secondBlank + 1, ' ', size_t(end - secondBlank - 1));
    const QByteArray version = threeParts ? QByteArray(secondBlank + 1, int(end - secondBlank - 1)) : QByteArray();
    // The version only has to contain HTTP somewhere and is stored as given.
    if (!threeParts || !version.contains("HTTP")) {
        abort("HttpRequest: received broken HTTP request, invalid first line");
        return;
    }
    m_method = trimmedBytes(begin, firstBlank);
    m_path = QByteArray(firstBlank + 1, int(secondBlank - firstBlank - 1));
    m_version = version;
    m_state = WaitingForHeader;
}

void HttpRequest::headerLine(const char *begin, int size)
{
    const char *end = begin + size;
    trimSpan(&begin, &end);
    const char *colon = static_cast<const char *>(memchr(begin, ':', size_t(end - begin)));
    // A colon at the very start does not begin a header; such a line, like any other non-empty
    // line without a colon, is taken as a continuation.
    if (colon && colon > begin) {
        QByteArray name = trimmedBytes(begin, colon);
        for (char &c : name) {
            if (c >= 'A' && c <= 'Z')
                c = char(c + ('a' - 'A'));
        }
        m_currentHeader = name;
        // Repeated names are all kept; m_currentHeader records which one a continuation extends.
        m_headers.insert(name, trimmedBytes(colon + 1, end));
    } else if (begin != end) {
        // A folded line continues the header before it.
        auto it = m_headers.find(m_currentHeader);
        // A continuation before any header has nothing to extend and is dropped.
        if (it != m_headers.end())
            it.value() = it.value() + ' ' + QByteArray(begin, int(end - begin));
    } else {
        // The blank line ends the header block and decides how the body is read.
        finishHeaders();
    }
}

// A length is a plain decimal number that fits an int; anything else is refused rather than
// guessed at (a negative length would slip past the size check).
static bool parseContentLength(const QByteArray &text, int *length)
{
    const QByteArray digits = text.trimmed();
    // Ten digits at most keep the sum within qint64 before the INT_MAX test: 2147483648 has ten
    // digits and is refused there. Signs, inner blanks and empty values are refused too.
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
    static const QByteArray contentTypeKey("content-type");
    static const QByteArray transferEncodingKey("transfer-encoding");
    static const QByteArray contentLengthKey("content-length");
    const QByteArray contentType = m_headers.value(contentTypeKey);
    const int boundaryAt = contentType.indexOf("boundary=");
    // Example: multipart/form-data; boundary="abc"; charset=x gives abc. The type and the
    // boundary= prefix are matched case-sensitively.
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
    for (auto it = m_headers.constFind(transferEncodingKey); it != m_headers.cend() && it.key() == transferEncodingKey; ++it) {
        // Each transfer-encoding header must be identity, in any letter case.
        if (it.value().trimmed().toLower() != "identity") {
            abort("HttpRequest: unsupported transfer-encoding");
            return;
        }
    }
    const QList<QByteArray> lengths = m_headers.values(contentLengthKey);
    m_expectedBodySize = 0;
    for (int i = 0; i < lengths.size(); ++i) {
        int length = 0;
        // Every content-length header must parse and all must agree: 10 and 10 pass, 10 and 12
        // abort.
        if (!parseContentLength(lengths.at(i), &length) || (i > 0 && length != m_expectedBodySize)) {
            abort("HttpRequest: invalid content-length");
            return;
        }
        m_expectedBodySize = length;
    }

    // No content-length, or a zero one, means the request ends with its headers.
    if (m_expectedBodySize == 0) {
        m_state = Complete;
    } else if (m_boundary.isEmpty()) {
        // The body plus bytes already counted must fit m_maxSize, so the reserve here is bounded
        // by that limit.
        if (qint64(m_expectedBodySize) + m_currentSize <= m_maxSize) {
            m_body.reserve(m_expectedBodySize);
            m_state = WaitingForBody;
        } else {
            abort("HttpRequest: expected body is too large");
        }
    } else {
        // Checked here by body size alone; finishStep still counts the header bytes toward the
        // same limit.
        if (m_expectedBodySize > m_maxMultiPartSize)
            abort("HttpRequest: expected multipart body is too large");
        else
            m_state = WaitingForBody;
    }
}

int HttpRequest::takeBody(const char *data, int size)
{
    // Takes at most what the body still needs, so bytes beyond it remain unread.
    const int take = qMin(size, m_expectedBodySize - m_body.size());
    m_currentSize += take;
    m_body.append(data, take);
    if (m_body.size() == m_expectedBodySize)
        m_state = Complete;
    return take;
}

int HttpRequest::takeMultipartBody(const char *data, int size)
{
    // The spool file is created on the first body bytes and kept across calls; failing to open it
    // aborts the request.
    if (!m_tempFile) {
        m_tempFile = new QTemporaryFile;
        if (!m_tempFile->open()) {
            VX_ERROR << "HttpRequest: cannot open temp file for multipart body" << m_tempFile->errorString();
            m_state = Abort;
            return 0;
        }
    }
    // At most 65536 bytes, and no more than the body still needs.
    const int take = int(qMin<qint64>(qMin<qint64>(65536, m_expectedBodySize - m_tempFileSize), size));
    m_currentSize += take;
    // The bytes count as taken even when the request aborts, so the device drops them.
    if (m_tempFileSize + take > m_maxMultiPartSize) {
        abort("HttpRequest: received too many multipart bytes");
        return take;
    }
    if (m_tempFile->write(data, take) != take) {
        VX_ERROR << "HttpRequest: Error writing temp file for multipart body";
        m_state = Abort;
        return take;
    }
    m_tempFileSize += take;
    // Once the whole body is spooled it is parsed and the spool file deleted; uploads live in
    // their own temporary files.
    if (m_tempFileSize == m_expectedBodySize) {
        if (!m_tempFile->flush()) {
            VX_ERROR << "HttpRequest: Error writing temp file for multipart body";
        }
        parseMultipart();
        delete m_tempFile;
        m_tempFile = nullptr;
        // parseMultipart can abort on too many file parts, and that state must not turn into
        // Complete.
        if (m_state != Abort)
            m_state = Complete;
    }
    return take;
}

// The value of a parameter of a header line such as `form-data; name="a"; filename="b"`.
static bool headerAttribute(const QByteArray &line, const QByteArray &key, QByteArray *value)
{
    // Keys are compared trimmed and lower-cased, so callers pass a lower-case key; one pair of
    // enclosing quotes is removed. In form-data; name="a"; filename="b" the key name finds only a,
    // since filename does not equal it.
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
    // A line is a delimiter only when it starts a line with --boundary followed by nothing (a new
    // part) or by -- (the end).
    const QByteArray delimiter = "--" + m_boundary;
    enum Phase { Preamble, PartHeaders, PartContent } phase = Preamble;
    QByteArray fieldName, fileName, disposition, fieldValue, pendingLineEnd;
    bool isFile = false;
    int fileParts = 0;
    bool closed = false;
    // readLine returns at most 65536 bytes, so a long line arrives in pieces; atLineStart tells
    // whether a piece begins a line, so delimiter-like text inside a long line is not taken for
    // one.
    bool atLineStart = true;
    QTemporaryFile *upload = nullptr;

    // A part without a name is only logged; a file part whose spool file failed is dropped;
    // otherwise the value, or for a file its file name, becomes a parameter.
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
            // An earlier upload stored under the same field name is deleted before the new one is
            // inserted.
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
                // After finishPart has handed the upload over this deletes nothing; it frees the
                // upload of a part that was not stored, such as one without a name.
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
                // Only parts with a filename attribute count toward MaxFileParts; going past it
                // deletes every upload so far and aborts.
                if (isFile && ++fileParts > MaxFileParts) {
                    // Every file part holds a temporary file open until the request is done.
                    delete upload;
                    qDeleteAll(m_uploadedFiles);
                    m_uploadedFiles.clear();
                    abort("HttpRequest: too many file parts");
                    return;
                }
                if (isFile) {
                    upload = new QTemporaryFile;
                    // If the file cannot be opened, the part's content is skipped and finishPart
                    // drops it.
                    if (!upload->open()) {
                        VX_ERROR << "HttpRequest: error writing temp file," << upload->errorString();
                        delete upload;
                        upload = nullptr;
                    }
                }
            } else if (text.toLower().startsWith("content-disposition:")) {
                disposition = text;
                // 20 is the length of "content-disposition:" with its colon. A filename attribute,
                // even an empty one, makes the part a file.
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
            // Only a CRLF is held back; a bare LF stays in the content. Example: abc CRLF followed
            // by the delimiter gives abc, while followed by def CRLF it gives abc, CRLF, def.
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
    // The upload of a part cut off by the end of the data is deleted, not stored.
    delete upload;
    // Reaching the end without the closing delimiter keeps the parts finished so far and only
    // logs.
    if (!closed && phase != Preamble) {
        VX_WARN << "HttpRequest: format error, unexpected end of file data";
    }
}

// Each "cookie" header holds name=value pairs split at semicolons outside double quotes.
void HttpRequest::extractCookies()
{
    static const QByteArray cookieKey("cookie");
    for (auto it = m_headers.constFind(cookieKey); it != m_headers.cend() && it.key() == cookieKey; ++it) {
        const QByteArray &text = it.value();
        const char *data = text.constData();
        const int size = text.size();
        bool inQuotes = false;
        int start = 0;
        // i runs up to size so the piece after the last semicolon is handled too. Example: a=1;
        // b="x;y"; c gives a=1, b with its quotes kept, and c with an empty value.
        for (int i = 0; i <= size; ++i) {
            if (i < size) {
                if (data[i] == '"')
                    inQuotes = !inQuotes;
                if (data[i] != ';' || inQuotes)
                    continue;
            }
            const char *pieceEnd = data + i;
            const char *eq = static_cast<const char *>(memchr(data + start, '=', size_t(i - start)));
            const QByteArray name = trimmedBytes(data + start, eq ? eq : pieceEnd);
            if (!name.isEmpty())
                m_cookies.insert(name, eq ? trimmedBytes(eq + 1, pieceEnd) : QByteArray());
            start = i + 1;
        }
    }
    // The cookie headers are dropped once parsed, so header("cookie") is empty for a complete
    // request.
    m_headers.remove(cookieKey);
}

void HttpRequest::decodeParameters(const QByteArray &text)
{
    // Names and values are decoded after splitting, so an encoded & or = stays inside them:
    // a=1&&b=%26 gives a=1 and b=&, with the empty item skipped.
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
    // -1 marks a non-hex character, which urlDecode uses to leave a malformed escape as it is.
    return -1;
}

QByteArray HttpRequest::urlDecode(const QByteArray &text)
{
    QByteArray result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        // Example: a%2Bb+c decodes to a+b c; %zz, and a % with fewer than two characters after it,
        // are copied literally.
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

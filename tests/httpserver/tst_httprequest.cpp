// The request parser, the response writer and cookies, without a server around them.
#include "httpserver/httpcookie.h"
#include "httpserver/httprequest.h"
#include "httpserver/responsewriter.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QtTest>

using namespace httpcore;

// Registers HttpCookie with the meta-type system so that cookieRendering_data can put HttpCookie
// values into QTest data rows and cookieRendering can fetch them back.
Q_DECLARE_METATYPE(httpcore::HttpCookie)

namespace {

// Sets only the two size limits and leaves the rest of the config at its defaults. The default
// 16000 and 1000000 are the bounds the abort rows are measured against: a 17000-byte header passes
// the first, and a declared multipart length of 1000001 passes the second by one byte.
HttpServerConfig limits(int maxRequestSize = 16000, int maxMultiPartSize = 1000000)
{
    HttpServerConfig config;
    config.maxRequestSize = maxRequestSize;
    config.maxMultiPartSize = maxMultiPartSize;
    return config;
}

// Feeds the bytes in pieces of chunkSize as they would arrive from a socket; returns the bytes
// the request left unread.
QByteArray feed(HttpRequest &request, const QByteArray &data, int chunkSize = 0)
{
    // A chunk size of zero or less hands the whole input over as one piece.
    if (chunkSize <= 0)
        chunkSize = data.size();
    QByteArray unread;
    for (int at = 0; at < data.size(); at += chunkSize) {
        // A fresh QBuffer per piece stands in for one socket read, so the request sees only the
        // bytes of that piece.
        QBuffer buffer;
        buffer.setData(data.mid(at, chunkSize));
        buffer.open(QIODevice::ReadOnly);
        // consumeFrom is called until the piece is drained, because one call may take only part of
        // it. The loop stops at Complete or Abort, so bytes after the request stay in the buffer.
        while (buffer.bytesAvailable() > 0 && request.state() != HttpRequest::Complete
               && request.state() != HttpRequest::Abort)
            request.consumeFrom(&buffer);
        // Once the request is Complete or Abort, later pieces skip the inner loop, so unread ends
        // up with every byte after the point where parsing stopped.
        unread += buffer.readAll();
    }
    return unread;
}

// A connected pair of loopback sockets: the writer writes on server-side, the test reads client-side.
struct SocketPair {
    QTcpServer server;
    QTcpSocket client;
    QTcpSocket *serverSide = nullptr;
    SocketPair()
    {
        // Port 0 lets the system pick a free loopback port. Each wait below gives up after 5
        // seconds.
        server.listen(QHostAddress::LocalHost, 0);
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        client.waitForConnected(5000);
        server.waitForNewConnection(5000);
        // nextPendingConnection returns null if no connection was accepted in time, so serverSide
        // is null in that case.
        serverSide = server.nextPendingConnection();
    }
    // Always waits the full ms before returning, so an empty result means nothing arrived in that
    // window. waitForBytesWritten pushes the writer's pending bytes out, which nothing else does
    // here without an event loop.
    QByteArray readFor(int ms)
    {
        QByteArray all;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            serverSide->waitForBytesWritten(10);
            if (client.waitForReadyRead(20))
                all += client.readAll();
        }
        // A last readAll picks up bytes that arrived after the final wait.
        return all + client.readAll();
    }
};

} // namespace

// Qt Test runs each private slot as a test case. A slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class TestHttpRequest : public QObject
{
    Q_OBJECT

private slots:
    void parsesWholeRequestInAnyChunking_data();
    void parsesWholeRequestInAnyChunking();
    void consumeTakesOnlyItsOwnBytes_data();
    void consumeTakesOnlyItsOwnBytes();
    void abortsMalformedOrOversized_data();
    void abortsMalformedOrOversized();
    void declaredBodyOverLimitAbortsBeforeBody();
    void lineWithoutEndIsCutOffAtLimit();
    void acceptsRepeatedEqualContentLength();
    void decodesFormBodyAndQuery();
    void urlDecoding_data();
    void urlDecoding();
    void cookiesKeepQuotedSemicolons();
    void foldedHeaderContinues();
    void parsesMultipartFieldsAndFiles();
    void truncatedMultipartKeepsCompleteParts();
    void fileUploadsAreCapped_data();
    void fileUploadsAreCapped();

    void cookieRendering_data();
    void cookieRendering();
    void cookieParsesSetCookieText();

    void singleLastWriteHasContentLength();
    void partialWritesAreChunked();
    void heldBackResponseLeavesWithItsLastPart();
    void connectionCloseWritesUnframedBody();
    void cookiesReplacedByName();
    void redirectAnswers303();
};

void TestHttpRequest::parsesWholeRequestInAnyChunking_data()
{
    QTest::addColumn<int>("chunkSize");
    // Zero feeds everything at once. Sizes 1, 3 and 17 cut the request line, the headers and the
    // body at different offsets.
    QTest::newRow("whole") << 0;
    QTest::newRow("one byte") << 1;
    QTest::newRow("three bytes") << 3;
    QTest::newRow("seventeen bytes") << 17;
}

void TestHttpRequest::parsesWholeRequestInAnyChunking()
{
    QFETCH(int, chunkSize);
    const QByteArray body = "{\"u\":\"x\"}";
    // X-Multi appears twice with different case, and Content-Length is 9 from the body. The text
    // ends with the start of a second, pipelined request.
    const QByteArray text = "DELETE /login?x=1 HTTP/1.1\r\nHost: h\r\nX-Multi: a\r\nX-MULTI: b\r\n"
                            "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body
                            + "GET /next HTTP/1.1\r\n";
    HttpRequest request(limits());
    const QByteArray unread = feed(request, text, chunkSize);
    QCOMPARE(request.state(), HttpRequest::Complete);
    QCOMPARE(request.method(), QByteArray("DELETE"));
    QCOMPARE(request.path(), QByteArray("/login"));
    QCOMPARE(request.version(), QByteArray("HTTP/1.1"));
    // Header names match regardless of case, and a repeated header keeps both of its values.
    QCOMPARE(request.header("HOST"), QByteArray("h"));
    QCOMPARE(request.headers("x-multi").size(), 2);
    QCOMPARE(request.parameter("x"), QByteArray("1"));
    QCOMPARE(request.body(), body);
    // The next pipelined request stays on the socket for the next HttpRequest.
    QCOMPARE(unread, QByteArray("GET /next HTTP/1.1\r\n"));
}

void TestHttpRequest::consumeTakesOnlyItsOwnBytes_data()
{
    // Reuses the same chunk sizes, so both parsing paths are tried with identical piece
    // boundaries.
    parsesWholeRequestInAnyChunking_data();
}

// The connection handler feeds its read buffer through consume(): whatever the pieces, a request
// takes exactly its own bytes and leaves the next pipelined one alone.
void TestHttpRequest::consumeTakesOnlyItsOwnBytes()
{
    QFETCH(int, chunkSize);
    // The cookie value holds a quoted semicolon. The body is exactly 3 bytes, so the request ends
    // right before the "GET" of the second one.
    const QByteArray first = "POST /a?p=1 HTTP/1.1\r\nCookie: s=\"x;y\"; t=2\r\nContent-Length: 3\r\n\r\nabc";
    const QByteArray second = "GET /b HTTP/1.0\r\n\r\n";
    const QByteArray text = first + second;
    const int piece = chunkSize > 0 ? chunkSize : text.size();

    QList<QByteArray> paths;
    HttpRequest *request = new HttpRequest(limits());
    int firstTook = -1;
    for (int at = 0; at < text.size();) {
        const int end = qMin(text.size(), at + piece);
        while (at < end) {
            // consume returns how many bytes it took from the given span.
            const int taken = request->consume(text.constData() + at, end - at);
            // A zero return is only acceptable once the request is Complete; the branch below then
            // swaps in a new request, so the loop still moves forward.
            QVERIFY(taken > 0 || request->state() == HttpRequest::Complete);
            at += taken;
            // Like a connection handler, each completed request is replaced by a fresh one.
            // firstTook records the offset where the first request ended, which must equal
            // first.size().
            if (request->state() == HttpRequest::Complete) {
                if (paths.isEmpty()) {
                    firstTook = at;
                    QCOMPARE(request->body(), QByteArray("abc"));
                    QCOMPARE(request->cookie("s"), QByteArray("\"x;y\""));
                    QCOMPARE(request->cookie("t"), QByteArray("2"));
                    QCOMPARE(request->parameter("p"), QByteArray("1"));
                }
                paths.append(request->path());
                delete request;
                request = new HttpRequest(limits());
            }
        }
    }
    // The request created after "/b" completed never received bytes and is deleted here.
    delete request;
    QCOMPARE(firstTook, first.size());
    QCOMPARE(paths, QList<QByteArray>({"/a", "/b"}));
}

void TestHttpRequest::abortsMalformedOrOversized_data()
{
    QTest::addColumn<QByteArray>("text");
    // The first three rows require the request line to have exactly three parts ending in an HTTP
    // version.
    QTest::newRow("request line of two parts") << QByteArray("GET /\r\n\r\n");
    QTest::newRow("request line of four parts") << QByteArray("GET / x HTTP/1.1\r\n\r\n");
    QTest::newRow("no HTTP version") << QByteArray("GET / FTP/1.1\r\n\r\n");
    // Content-Length must be plain digits within int range, and repeated copies must agree.
    QTest::newRow("negative content-length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: -5\r\n\r\nabc");
    QTest::newRow("content-length not a number") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\na");
    QTest::newRow("content-length with sign") << QByteArray("POST / HTTP/1.1\r\nContent-Length: +1\r\n\r\na");
    QTest::newRow("content-length empty") << QByteArray("POST / HTTP/1.1\r\nContent-Length:\r\n\r\n");
    QTest::newRow("content-length over int") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 4294967297\r\n\r\na");
    QTest::newRow("two different content-lengths")
        << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab");
    // Both chunked and gzip transfer codings abort. identity is accepted in
    // acceptsRepeatedEqualContentLength.
    QTest::newRow("chunked request body")
        << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n");
    QTest::newRow("gzip transfer coding")
        << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\nContent-Length: 1\r\n\r\na");
    QTest::newRow("headers over limit")
        << QByteArray("GET / HTTP/1.1\r\nX-Big: " + QByteArray(17000, 'a') + "\r\n\r\n");
    // The limit covers the headers as a whole: 2100 lines of 8 bytes make 16800 bytes, over 16000,
    // although each line is tiny.
    QTest::newRow("many small headers over limit")
        << QByteArray("GET / HTTP/1.1\r\n" + QByteArray("X-A: b\r\n").repeated(2100) + "\r\n");
    // The multipart limit is checked against the declared length, before any body byte arrives.
    QTest::newRow("multipart declared over its limit")
        << QByteArray("POST / HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=xx\r\n"
                      "Content-Length: 1000001\r\n\r\n");
}

void TestHttpRequest::abortsMalformedOrOversized()
{
    QFETCH(QByteArray, text);
    HttpRequest request(limits());
    // 7-byte pieces make the limits be passed in the middle of a line.
    feed(request, text, 7);
    QCOMPARE(request.state(), HttpRequest::Abort);
}

void TestHttpRequest::declaredBodyOverLimitAbortsBeforeBody()
{
    // 200 bytes of request line and headers, then a declared body that would pass 16000.
    QByteArray head = "POST /x HTTP/1.1\r\nContent-Length: 16000\r\nX-Pad: ";
    // The fixed text is 48 bytes, so 148 padding bytes plus the 4 bytes of the two line ends give
    // exactly 200.
    head += QByteArray(200 - head.size() - 4, 'p') + "\r\n\r\n";
    QCOMPARE(head.size(), 200);
    HttpRequest request(limits(16000));
    const QByteArray unread = feed(request, head + "BODY");
    QCOMPARE(request.state(), HttpRequest::Abort);
    // The abort happens as soon as the header's 200 bytes plus the declared 16000 exceed the
    // limit. currentSize stays 200 and "BODY" is left unread.
    QCOMPARE(request.currentSize(), 200);
    QCOMPARE(unread, QByteArray("BODY"));

    HttpRequest fits(limits(16000));
    // A 43-byte head plus 15950 body bytes makes 15993, which is within 16000.
    feed(fits, "POST /x HTTP/1.1\r\nContent-Length: 15950\r\n\r\n" + QByteArray(15950, 'b'));
    QCOMPARE(fits.state(), HttpRequest::Complete);
}

void TestHttpRequest::lineWithoutEndIsCutOffAtLimit()
{
    HttpRequest request(limits(16000));
    QBuffer endless;
    // A megabyte with no line end at all. The request reads straight from the device, so pos()
    // shows how much it took.
    endless.setData(QByteArray(1000000, 'A'));
    endless.open(QIODevice::ReadOnly);
    while (endless.bytesAvailable() > 0 && request.state() != HttpRequest::Abort)
        request.consumeFrom(&endless);
    QCOMPARE(request.state(), HttpRequest::Abort);
    // Never more than the limit (and the one byte that shows it is passed) was taken in.
    QVERIFY(endless.pos() <= 16001);
}

void TestHttpRequest::acceptsRepeatedEqualContentLength()
{
    HttpRequest request(limits());
    // The second copy has extra spaces around the same value, and identity coding counts as no
    // coding.
    feed(request, "POST / HTTP/1.1\r\nContent-Length: 2\r\nContent-Length:  2 \r\n"
                  "Transfer-Encoding: identity\r\n\r\nab");
    QCOMPARE(request.state(), HttpRequest::Complete);
    QCOMPARE(request.body(), QByteArray("ab"));
}

void TestHttpRequest::decodesFormBodyAndQuery()
{
    HttpRequest request(limits());
    // "flag" has no '=', the "&&" forms an empty pair, and "c=" has an empty value. "a" appears in
    // both the query and the body.
    const QByteArray body = "a=1&b=x+y%21&flag&&c=";
    feed(request, "POST /f?q=%41%42&a=0 HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                  "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body, 5);
    QCOMPARE(request.state(), HttpRequest::Complete);
    QCOMPARE(request.path(), QByteArray("/f"));
    QCOMPARE(request.parameter("b"), QByteArray("x y!"));
    QCOMPARE(request.parameter("q"), QByteArray("AB"));
    // Query and body parameters are merged, so "a" holds both "0" and "1".
    QCOMPARE(request.parameters("a").size(), 2);
    QVERIFY(request.parameters("a").contains("1"));
    // A name without '=' is still present in the map.
    QVERIFY(request.parameterMap().contains("flag"));
    QCOMPARE(request.parameter("c"), QByteArray(""));
}

void TestHttpRequest::urlDecoding_data()
{
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("decoded");
    QTest::newRow("plus and percent") << QByteArray("x+y%21") << QByteArray("x y!");
    QTest::newRow("lower-case hex") << QByteArray("%c3%bc") << QByteArray("\xc3\xbc");
    // Invalid or incomplete percent escapes are kept literally rather than dropped.
    QTest::newRow("not hex stays") << QByteArray("%zz%4") << QByteArray("%zz%4");
    QTest::newRow("percent at end") << QByteArray("a%") << QByteArray("a%");
    // %2B decodes to '+' and is not turned into a space, so plus-to-space only applies to literal
    // '+' characters.
    QTest::newRow("encoded plus") << QByteArray("1%2B1") << QByteArray("1+1");
}

void TestHttpRequest::urlDecoding()
{
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, decoded);
    QCOMPARE(HttpRequest::urlDecode(encoded), decoded);
}

void TestHttpRequest::cookiesKeepQuotedSemicolons()
{
    HttpRequest request(limits());
    // Two Cookie headers are merged. The spaces in "u = 3 " are trimmed, and "novalue" has no '='.
    feed(request, "GET / HTTP/1.1\r\nCookie: s=\"a;b c\"; t=2\r\nCookie: u = 3 ;novalue\r\n\r\n");
    QCOMPARE(request.state(), HttpRequest::Complete);
    // Quotes stay part of the value, and the semicolon inside them does not split the cookie.
    QCOMPARE(request.cookie("s"), QByteArray("\"a;b c\""));
    QCOMPARE(request.cookie("t"), QByteArray("2"));
    QCOMPARE(request.cookie("u"), QByteArray("3"));
    QVERIFY(request.cookieMap().contains("novalue"));
    // Cookie headers are consumed into the cookie map and are not returned by header().
    QVERIFY(request.header("cookie").isEmpty());
}

void TestHttpRequest::foldedHeaderContinues()
{
    HttpRequest request(limits());
    // A line starting with spaces continues the previous header. The 4-byte pieces make the folded
    // line arrive separately.
    feed(request, "GET / HTTP/1.1\r\nX-Long: first\r\n   second\r\nHost: h\r\n\r\n", 4);
    QCOMPARE(request.state(), HttpRequest::Complete);
    QCOMPARE(request.header("x-long"), QByteArray("first second"));
    QCOMPARE(request.header("host"), QByteArray("h"));
}

static QByteArray multipartRequest(const QByteArray &body)
{
    // The boundary is quoted in Content-Type, while the parts use it bare as "--XyZ".
    return "POST /up HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=\"XyZ\"\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void TestHttpRequest::parsesMultipartFieldsAndFiles()
{
    QByteArray fileData;
    // 153600 bytes cycling through every byte value, so the file data also contains CR, LF and
    // '-'.
    for (int i = 0; i < 256 * 600; ++i)
        fileData += char(i % 256); // binary, with line ends and "--" inside, longer than a read
    // The preamble before the first boundary is not a part. The "note" value has a CRLF inside it
    // that must survive.
    const QByteArray body = "preamble\r\n--XyZ\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\n"
                            "two\r\nlines\r\n--XyZ\r\nContent-Disposition: form-data; name=\"doc\"; filename=\"a b.bin\"\r\n"
                            "Content-Type: application/octet-stream\r\n\r\n" + fileData + "\r\n--XyZ\r\n"
                            "Content-Type: text/plain\r\n\r\nno disposition\r\n--XyZ--\r\n";
    HttpRequest request(limits());
    feed(request, multipartRequest(body), 4000);
    QCOMPARE(request.state(), HttpRequest::Complete);
    QCOMPARE(request.parameter("note"), QByteArray("two\r\nlines"));
    // For a file part, the field's parameter holds the file name, and the content goes to the
    // temporary file.
    QCOMPARE(request.parameter("doc"), QByteArray("a b.bin"));
    QTemporaryFile *file = request.uploadedFile("doc");
    QVERIFY(file);
    // The returned file is readable from its start and matches the upload byte for byte.
    QCOMPARE(file->readAll(), fileData);
    // A multipart body is split into parameters and files; body() stays empty.
    QVERIFY(request.body().isEmpty());
}

void TestHttpRequest::truncatedMultipartKeepsCompleteParts()
{
    // Content-Length matches this text, so the request completes. However, part "b" never reaches
    // a closing boundary.
    const QByteArray body = "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--XyZ\r\n"
                            "Content-Disposition: form-data; name=\"b\"\r\n\r\ncut off";
    HttpRequest request(limits());
    feed(request, multipartRequest(body));
    QCOMPARE(request.state(), HttpRequest::Complete);
    QCOMPARE(request.parameter("a"), QByteArray("1"));
    // Only parts closed by a boundary are kept, so "a" exists and the cut-off "b" does not.
    QVERIFY(!request.parameterMap().contains("b"));
}

void TestHttpRequest::fileUploadsAreCapped_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("thirty-two files") << 32 << true;
    QTest::newRow("thirty-three files") << 33 << false;
    // A negative count means 33 file parts that all share the field name "f", so the cap counts
    // files, not distinct names.
    QTest::newRow("thirty-three parts of one field") << -33 << false;
}

// Each uploaded file stays open while the request lives: one request may not hold more than 32.
void TestHttpRequest::fileUploadsAreCapped()
{
    QFETCH(int, files);
    QFETCH(bool, accepted);
    const bool oneField = files < 0;
    QByteArray body = "--XyZ\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhi\r\n";
    for (int i = 0; i < qAbs(files); ++i) {
        // Every file part except "note" carries a filename, so each one creates an uploaded file.
        const QByteArray field = oneField ? QByteArray("f") : "f" + QByteArray::number(i);
        body += "--XyZ\r\nContent-Disposition: form-data; name=\"" + field + "\"; filename=\"" + field
                + ".txt\"\r\n\r\ncontent " + QByteArray::number(i) + "\r\n";
    }
    body += "--XyZ--\r\n";
    HttpRequest request(limits());
    feed(request, multipartRequest(body));
    QCOMPARE(request.state(), accepted ? HttpRequest::Complete : HttpRequest::Abort);
    if (accepted) {
        QCOMPARE(request.parameter("note"), QByteArray("hi"));
        // "f31" is the 32nd file, the last one under the cap.
        QTemporaryFile *last = request.uploadedFile("f31");
        QVERIFY(last);
        QCOMPARE(last->readAll(), QByteArray("content 31"));
    } else {
        // After an abort, no uploaded file is reachable, neither under distinct names nor under
        // the shared name.
        QVERIFY(!request.uploadedFile("f0") && !request.uploadedFile("f"));
    }
}

void TestHttpRequest::cookieRendering_data()
{
    QTest::addColumn<HttpCookie>("cookie");
    QTest::addColumn<QByteArray>("text");
    // A max age of 0 leaves out Max-Age. Version=1 is always appended last.
    QTest::newRow("name and value only") << HttpCookie("name", "value", 0) << QByteArray("name=value; Version=1");
    QTest::newRow("all attributes")
        << HttpCookie("s", "1", 1800, "/", "c", "example.org", true, true, "Lax")
        << QByteArray("s=1; Comment=c; Domain=example.org; Max-Age=1800; Path=/; Secure; HttpOnly; SameSite=Lax; Version=1");
    // A negative max age is written as is, together with an empty value.
    QTest::newRow("expired") << HttpCookie("s", "", -1, "/") << QByteArray("s=; Max-Age=-1; Path=/; Version=1");
}

void TestHttpRequest::cookieRendering()
{
    QFETCH(HttpCookie, cookie);
    QFETCH(QByteArray, text);
    QCOMPARE(cookie.toByteArray(), text);
}

void TestHttpRequest::cookieParsesSetCookieText()
{
    // Unknown attributes are skipped, and the quoted semicolon stays inside the value.
    const HttpCookie cookie("s=\"x;y\"; Max-Age=60; Path=/a; Secure; HttpOnly; SameSite=Strict; Unknown=1; Version=1");
    QCOMPARE(cookie.name(), QByteArray("s"));
    QCOMPARE(cookie.value(), QByteArray("\"x;y\""));
    QCOMPARE(cookie.maxAge(), 60);
    QCOMPARE(cookie.path(), QByteArray("/a"));
    QVERIFY(cookie.secure());
    QVERIFY(cookie.httpOnly());
    QCOMPARE(cookie.sameSite(), QByteArray("Strict"));
    // Rendering a parsed cookie and parsing it again yields the same text.
    QCOMPARE(HttpCookie(cookie.toByteArray()).toByteArray(), cookie.toByteArray());
}

void TestHttpRequest::singleLastWriteHasContentLength()
{
    SocketPair pair;
    ResponseWriter response(pair.serverSide);
    // When the first write is also the last, the full length is known, so the writer sends
    // Content-Length: 2 and no chunking.
    response.write("ok", true);
    QVERIFY(response.isFinished());
    response.write("late", true); // ignored: the response is over
    QCOMPARE(pair.readFor(200), QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"));
}

void TestHttpRequest::partialWritesAreChunked()
{
    SocketPair pair;
    ResponseWriter response(pair.serverSide);
    response.setStatus(451, "No session");
    // A first write that is not the last cannot know the total length, so the response switches to
    // chunked coding. The chunk sizes are in hex: 11 bytes is "b" and 20 bytes is "14".
    response.write("No session.");
    response.write(QByteArray(20, 'x'), true);
    QCOMPARE(pair.readFor(200), QByteArray("HTTP/1.1 451 No session\r\nTransfer-Encoding: chunked\r\n\r\n"
                                            "b\r\nNo session.\r\n14\r\nxxxxxxxxxxxxxxxxxxxx\r\n0\r\n\r\n"));
}

// Inside the connection handler small answers are held back, so the body and the closing chunk
// leave together; the bytes on the wire are the same as without holding back.
void TestHttpRequest::heldBackResponseLeavesWithItsLastPart()
{
    SocketPair pair;
    ResponseWriter response(pair.serverSide);
    response.setHoldBack(true);
    response.setStatus(451, "No session");
    response.write("No session.");
    response.flush();
    // With hold back on, even flush() sends nothing while fewer than 16384 bytes are pending.
    QCOMPARE(pair.readFor(100), QByteArray());
    // The empty last write releases the held bytes and the closing zero chunk together.
    response.write(QByteArray(), true);
    QCOMPARE(pair.readFor(200), QByteArray("HTTP/1.1 451 No session\r\nTransfer-Encoding: chunked\r\n\r\n"
                                            "b\r\nNo session.\r\n0\r\n\r\n"));

    // Past 16384 bytes held back they go out without waiting for the last part.
    SocketPair large;
    ResponseWriter streamed(large.serverSide);
    streamed.setHoldBack(true);
    streamed.write(QByteArray(20000, 'z'));
    // 20000 bytes is over 16384, so the chunk is sent without waiting. No closing chunk follows,
    // because the last write never happened.
    QVERIFY(large.readFor(200).endsWith(QByteArray(20000, 'z') + "\r\n"));
}

void TestHttpRequest::connectionCloseWritesUnframedBody()
{
    SocketPair pair;
    ResponseWriter response(pair.serverSide);
    // With Connection: close there is neither Content-Length nor chunking. The body bytes are
    // written raw, and closing the connection marks the end.
    response.setHeader("Connection", QByteArray("close"));
    response.write("a");
    response.write("b", true);
    QCOMPARE(pair.readFor(200), QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nab"));
}

void TestHttpRequest::cookiesReplacedByName()
{
    SocketPair pair;
    ResponseWriter response(pair.serverSide);
    response.setCookie(HttpCookie("a", "1", 0));
    // A cookie with the same name replaces the earlier one, and one with an empty name is dropped.
    response.setCookie(HttpCookie("a", "2", 0));
    response.setCookie(HttpCookie("", "ignored", 0));
    // An integer header value is written in decimal.
    response.setHeader("X-Count", 7);
    response.write(QByteArray(), true);
    // Content-Length comes before the other headers, and Set-Cookie lines come after them.
    QCOMPARE(pair.readFor(200), QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nX-Count: 7\r\n"
                                            "Set-Cookie: a=2; Version=1\r\n\r\n"));
}

void TestHttpRequest::redirectAnswers303()
{
    SocketPair pair;
    ResponseWriter response(pair.serverSide);
    // redirect alone completes the response: status 303, a Location header and the 8-byte body
    // "Redirect".
    response.redirect("/there");
    QCOMPARE(pair.readFor(200), QByteArray("HTTP/1.1 303 See Other\r\nContent-Length: 8\r\nLocation: /there\r\n\r\nRedirect"));
}

// Builds main() with a QCoreApplication and no GUI. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestHttpRequest)
#include "tst_httprequest.moc"

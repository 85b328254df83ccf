// The listener, the handler pool and connection handling, over real loopback connections.
#include "httpserver/httpconnectionhandlerpool.h"
#include "httpserver/httplistener.h"
#include "httpserver/httprequesthandler.h"
#include "support/httptestclient.h"

#include <QProcess>
#include <QSettings>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>
#include <vector>

using namespace httpcore;

namespace {

// One handler serves every connection thread, so its counters are atomic. served counts each call
// to service, holding counts requests parked in /hold, and release lets them go. Each path
// exercises one way of writing: a single last write, several writes, an explicit close, large
// bodies, a blocking handler, and an echo of method, parameter n and body.
class TestHandler : public HttpRequestHandler
{
public:
    void service(HttpRequest &request, ResponseWriter &response) override
    {
        served.fetch_add(1);
        const QByteArray path = request.path();
        if (path == "/one") {
            // One write flagged last, so the reply is expected with Content-Length and without
            // chunking.
            response.write("hi", true);
        } else if (path == "/parts") {
            // Two writes and none flagged last, so the reply is expected chunked.
            response.write("a");
            response.write("b");
        } else if (path == "/close") {
            // With Connection: close and no last write, the test expects the body unframed and
            // ended by the server closing.
            response.setHeader("Connection", QByteArray("close"));
            response.write("until the end");
        } else if (path == "/big") {
            for (int i = 0; i < 16; ++i)
                response.write(QByteArray(65536, char('a' + i)));
            // An empty last write ends a body of 16 × 65536 = 1048576 bytes.
            response.write(QByteArray(), true);
        } else if (path == "/huge") {
            // 64 × 262144 bytes, 16 MiB, with no last write. That is large enough that a client
            // which stops reading makes the server's sends back up.
            for (int i = 0; i < 64; ++i)
                response.write(QByteArray(262144, char('a' + i % 26)));
        } else if (path == "/hold") {
            // Stays in the handler until the test lets it go: the connection is busy, not idle.
            holding.fetch_add(1);
            // Gives up after 60 seconds, so a test that never calls release cannot hold the
            // handler forever.
            release.tryAcquire(1, 60000);
            response.write("held", true);
        } else if (path == "/echo") {
            response.write(request.method() + ' ' + request.parameter("n") + ' ' + request.body(), true);
        }
        // any other path: nothing written, completed by the handler
    }
    std::atomic<int> served{0};
    std::atomic<int> holding{0};
    QSemaphore release;
};

} // namespace

class TestHttpListener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void singleLastWriteKeepsConnection();
    void partsGoChunkedAndConnectionStays();
    void responseWithoutLengthClosesConnection();
    void http10AndConnectionCloseClose_data();
    void http10AndConnectionCloseClose();
    void pipelinedRequestsAnsweredInOrder();
    void largeBodyArrivesWhole();
    void requestArrivingDuringLargeAnswerWaitsItsTurn();
    void servesOverTls();
    void refusedRequestsGet413AndClose_data();
    void refusedRequestsGet413AndClose();
    void fullPoolAnswers503();
    void refusedClientReadsThe503();
    void longestIdleKeptAliveConnectionMakesRoom();
    void idleKeptAliveConnectionTimesOut();
    void stalledClientDroppedWhileOthersServed();
    void cleanupTrimsIdleHandlers();
    void baseHandlerAnswers501();
    void bindFailureLeavesServerDown();

private:
    // Port 0 lets the system choose a free port, read back through port(). cleanupInterval sets
    // how often idle handlers are trimmed.
    void startServer(int maxThreads = 100, int readTimeout = 10000, int minThreads = 1, int cleanupInterval = 60000);
    quint16 port() const { return m_listener->serverPort(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<TestHandler> m_handler;
    std::unique_ptr<HttpListener> m_listener;
};

// A fresh temporary directory, settings file and handler for every test function. The listener is
// created only in startServer or by the test itself.
void TestHttpListener::init()
{
    m_dir.reset(new QTemporaryDir);
    m_settings.reset(new QSettings(m_dir->filePath("http.ini"), QSettings::IniFormat));
    m_settings->beginGroup("listener");
    m_handler.reset(new TestHandler);
}

// The listener is reset first, because it was given raw pointers to the handler and the settings.
void TestHttpListener::cleanup()
{
    m_listener.reset();
    m_handler.reset();
    m_settings.reset();
}

void TestHttpListener::startServer(int maxThreads, int readTimeout, int minThreads, int cleanupInterval)
{
    m_settings->setValue("host", "127.0.0.1");
    m_settings->setValue("port", 0);
    m_settings->setValue("maxThreads", maxThreads);
    m_settings->setValue("minThreads", minThreads);
    m_settings->setValue("readTimeout", readTimeout);
    m_settings->setValue("cleanupInterval", cleanupInterval);
    m_listener.reset(new HttpListener(m_settings.get(), m_handler.get()));
    QVERIFY(m_listener->isListening());
}

// Two requests on one connection. The first must carry Content-Length 2 without chunking, and the
// socket must still be open after the second.
void TestHttpListener::singleLastWriteKeepsConnection()
{
    startServer();
    HttpReply first, second;
    bool open = false;
    QVERIFY(runBeside([&]() {
        HttpTestClient client;
        client.connectTo(port());
        client.send(httpRequestText("GET", "/one"));
        first = client.readReply();
        client.send(httpRequestText("POST", "/echo?n=7", "", "body"));
        second = client.readReply();
        open = client.isConnected();
    }));
    QVERIFY(first.complete);
    QCOMPARE(first.status, 200);
    QCOMPARE(first.header("content-length"), QByteArray("2"));
    QVERIFY(!first.chunked);
    QCOMPARE(first.body, QByteArray("hi"));
    QCOMPARE(second.body, QByteArray("POST 7 body"));
    QVERIFY(open);
}

// /nothing writes nothing, so the reply is expected with Content-Length 0. It is sent after the
// chunked reply, which shows the connection outlives chunking.
void TestHttpListener::partsGoChunkedAndConnectionStays()
{
    startServer();
    HttpReply parts, empty;
    QVERIFY(runBeside([&]() {
        HttpTestClient client;
        client.connectTo(port());
        client.send(httpRequestText("GET", "/parts"));
        parts = client.readReply();
        client.send(httpRequestText("GET", "/nothing"));
        empty = client.readReply();
    }));
    QVERIFY(parts.complete);
    QVERIFY(parts.chunked);
    QCOMPARE(parts.body, QByteArray("ab"));
    QVERIFY(empty.complete);
    QCOMPARE(empty.header("content-length"), QByteArray("0"));
}

void TestHttpListener::responseWithoutLengthClosesConnection()
{
    startServer();
    QByteArray raw;
    bool closed = false;
    QVERIFY(runBeside([&]() {
        HttpTestClient client;
        client.connectTo(port());
        client.send(httpRequestText("GET", "/close"));
        raw = client.readUntilClosed(5000, &closed);
    }));
    QVERIFY(closed);
    // Raw bytes are compared, so neither a Content-Length nor chunk framing may appear.
    QCOMPARE(raw, QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nuntil the end"));
}

// An HTTP/1.0 request and a Connection header with upper-case CLOSE are each expected to turn
// /parts's two writes into an unchunked body ended by close.
void TestHttpListener::http10AndConnectionCloseClose_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("HTTP/1.0") << QByteArray("GET /parts HTTP/1.0\r\n\r\n");
    QTest::newRow("Connection: close") << QByteArray("GET /parts HTTP/1.1\r\nConnection: CLOSE\r\n\r\n");
}

void TestHttpListener::http10AndConnectionCloseClose()
{
    QFETCH(QByteArray, request);
    startServer();
    QByteArray raw;
    bool closed = false;
    QVERIFY(runBeside([&]() {
        HttpTestClient client;
        client.connectTo(port());
        client.send(request);
        raw = client.readUntilClosed(5000, &closed);
    }));
    QVERIFY(closed);
    QCOMPARE(raw, QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nab"));
}

void TestHttpListener::pipelinedRequestsAnsweredInOrder()
{
    startServer();
    QList<HttpReply> replies;
    QVERIFY(runBeside([&]() {
        HttpTestClient client;
        client.connectTo(port());
        // All three requests go out in one send, and the replies must come back in request order.
        client.send(httpRequestText("POST", "/echo?n=1", "", "x") + httpRequestText("POST", "/echo?n=2", "", "y")
                    + httpRequestText("GET", "/one"));
        for (int i = 0; i < 3; ++i)
            replies.append(client.readReply());
    }));
    QCOMPARE(replies.at(0).body, QByteArray("POST 1 x"));
    QCOMPARE(replies.at(1).body, QByteArray("POST 2 y"));
    QCOMPARE(replies.at(2).body, QByteArray("hi"));
}

void TestHttpListener::largeBodyArrivesWhole()
{
    startServer();
    HttpReply reply;
    QVERIFY(runBeside([&]() {
        HttpTestClient client;
        client.connectTo(port());
        client.send(httpRequestText("GET", "/big"));
        reply = client.readReply(20000);
    }));
    QVERIFY(reply.complete);
    QCOMPARE(reply.body.size(), 16 * 65536);
    // Offset 15 × 65536 starts the 16th block, written with 'a' + 15 = 'p'.
    QCOMPARE(reply.body.at(15 * 65536), 'p');
}

// The next request comes while the handler waits for a large answer to drain; it is answered
// once, after that answer, on the same connection.
void TestHttpListener::requestArrivingDuringLargeAnswerWaitsItsTurn()
{
    startServer();
    HttpReply large, small;
    QVERIFY(runBeside([&]() {
        HttpTestClient client;
        client.connectTo(port());
        client.send(httpRequestText("GET", "/huge"));
        QThread::msleep(300); // not reading: the server's sends back up
        client.send(httpRequestText("GET", "/one"));
        large = client.readReply(30000);
        small = client.readReply(10000);
    }));
    QVERIFY(large.complete);
    QVERIFY(large.chunked);
    QCOMPARE(large.body.size(), 64 * 262144);
    // Start of the last block: 'a' + 63 % 26 = 'a' + 11 = 'l'.
    QCOMPARE(large.body.at(63 * 262144), char('a' + 63 % 26));
    QVERIFY(small.complete);
    QCOMPARE(small.body, QByteArray("hi"));
    // Two calls to service: one for /huge and one for the request sent while it drained.
    QCOMPARE(m_handler->served.load(), 2);
}

void TestHttpListener::servesOverTls()
{
    if (!QSslSocket::supportsSsl() || QStandardPaths::findExecutable("openssl").isEmpty())
        QSKIP("no TLS support here");
    QProcess openssl;
    openssl.setWorkingDirectory(m_dir->path());
    // Generates a self-signed key and certificate, without a passphrase, into the temporary
    // directory that also holds http.ini.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-days", "2",
                              "-keyout", "key.pem", "-out", "cert.pem"});
    QVERIFY(openssl.waitForFinished(60000));
    QCOMPARE(openssl.exitCode(), 0);
    // Relative to the settings file's directory.
    m_settings->setValue("sslKeyFile", "key.pem");
    m_settings->setValue("sslCertFile", "cert.pem");
    startServer();
    QVERIFY(m_listener->pool()->sslEnabled());
    HttpReply reply;
    bool encrypted = false;
    QVERIFY(runBeside([&]() {
        HttpTestClient client;
        encrypted = client.connectEncrypted(port());
        client.send(httpRequestText("GET", "/one"));
        reply = client.readReply(10000);
    }));
    QVERIFY(encrypted);
    QCOMPARE(reply.body, QByteArray("hi"));

    // A missing key file leaves TLS off.
    m_listener.reset();
    m_settings->setValue("sslKeyFile", "missing.pem");
    startServer();
    QVERIFY(!m_listener->pool()->sslEnabled());
}

void TestHttpListener::refusedRequestsGet413AndClose_data()
{
    QTest::addColumn<QByteArray>("request");
    // Every row must end in 413 and a close before the handler runs, since served has to stay 0.
    QTest::newRow("broken request line") << QByteArray("GET /\r\n\r\n");
    QTest::newRow("declared body over limit")
        << QByteArray("POST /echo HTTP/1.1\r\nContent-Length: 16000\r\n\r\n");
    // A request following a negative length must not be served either.
    QTest::newRow("negative length") << QByteArray("POST /echo HTTP/1.1\r\nContent-Length: -1\r\n\r\nGET /one HTTP/1.1\r\n\r\n");
    // A chunked request body is expected to be refused outright, so the request inside it never
    // reaches the handler.
    QTest::newRow("chunked body smuggling a request")
        << QByteArray("POST /echo HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "1a\r\nGET /one HTTP/1.1\r\nX: y\r\n\r\n0\r\n\r\n");
    // 20000 bytes with no line end at all.
    QTest::newRow("line without end") << QByteArray(20000, 'G');
    QByteArray files;
    // 33 parts that are each tiny and well formed, so the number of file parts alone must cause
    // the refusal.
    for (int i = 0; i < 33; ++i)
        files += "--b\r\nContent-Disposition: form-data; name=\"f" + QByteArray::number(i) + "\"; filename=\"x\"\r\n\r\nx\r\n";
    files += "--b--\r\n";
    QTest::newRow("too many file parts")
        << QByteArray("POST /echo HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: "
                      + QByteArray::number(files.size()) + "\r\n\r\n" + files);
}

void TestHttpListener::refusedRequestsGet413AndClose()
{
    QFETCH(QByteArray, request);
    startServer();
    QByteArray raw;
    bool closed = false;
    QVERIFY(runBeside([&]() {
        HttpTestClient client;
        client.connectTo(port());
        client.send(request);
        raw = client.readUntilClosed(5000, &closed);
    }));
    QVERIFY(closed);
    QCOMPARE(raw, QByteArray("HTTP/1.1 413 entity too large\r\nConnection: close\r\n\r\n413 Entity too large\r\n"));
    QCOMPARE(m_handler->served.load(), 0);
}

void TestHttpListener::fullPoolAnswers503()
{
    startServer(100);
    QByteArray refused;
    bool refusedClosed = false;
    QList<HttpReply> heldReplies;
    QVERIFY(runBeside([&]() {
        std::vector<std::unique_ptr<HttpTestClient>> held;
        // 100 clients park in /hold to take all 100 handlers.
        for (int i = 0; i < 100; ++i) {
            held.emplace_back(new HttpTestClient);
            held.back()->connectTo(port());
            held.back()->send(httpRequestText("GET", "/hold"));
        }
        // Every handler is inside a request: none of them is idle.
        QElapsedTimer waited;
        waited.start();
        // Waits, at most 60 s, until all 100 requests are inside service.
        while (m_handler->holding.load() < 100 && waited.elapsed() < 60000)
            QThread::msleep(10);
        HttpTestClient extra;
        extra.connectTo(port());
        refused = extra.readUntilClosed(5000, &refusedClosed);
        // The held connections are still served.
        m_handler->release.release(100);
        // Reads clients 0, 33, 66 and 99 after the release.
        for (int i = 0; i < 100; i += 33)
            heldReplies.append(held.at(i)->readReply(30000));
    }, 120000));
    QCOMPARE(m_handler->holding.load(), 100);
    QVERIFY(refusedClosed);
    QCOMPARE(refused, QByteArray("HTTP/1.1 503 too many connections\r\nConnection: close\r\n\r\nToo many connections\r\n"));
    // The pool holds exactly 100, so the refused connection added no handler.
    QCOMPARE(m_listener->pool()->size(), 100);
    for (const HttpReply &reply : heldReplies)
        QCOMPARE(reply.body, QByteArray("held"));
}

// A client that sends its request at once, as curl does: the 503 must reach it rather than a
// reset of the connection.
void TestHttpListener::refusedClientReadsThe503()
{
    if (QStandardPaths::findExecutable("curl").isEmpty())
        QSKIP("curl is not installed");
    // A single handler, taken by a half-sent request, so every curl connection must be refused.
    startServer(1);
    HttpTestClient busy;
    QVERIFY(busy.connectTo(port()));
    QVERIFY(busy.send("GET /one HT")); // half a request: its handler is busy, not idle
    // Waits until the busy connection has its handler before curl starts.
    QTRY_COMPARE_WITH_TIMEOUT(m_listener->pool()->size(), 1, 10000);
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess curl;
        curl.start("curl", {"--silent", "--show-error", "--max-time", "20", "--write-out", "%{http_code}",
                            QStringLiteral("http://127.0.0.1:%1/one").arg(port())});
        QTRY_VERIFY_WITH_TIMEOUT(curl.state() == QProcess::NotRunning, 30000);
        QVERIFY2(curl.exitCode() == 0, curl.readAllStandardError().constData());
        // --write-out appends the status code after the body, so the body "Too many
        // connections\r\n" is followed by "503".
        QCOMPARE(curl.readAllStandardOutput(), QByteArray("Too many connections\r\n503"));
    }
    QCOMPARE(m_handler->served.load(), 0);
}

// With every handler taken, the one whose kept-alive connection has waited longest for its next
// request serves the newcomer; that connection is closed, the others stay.
void TestHttpListener::longestIdleKeptAliveConnectionMakesRoom()
{
    // Two handlers, both held by kept-alive connections after a finished request, so the newcomer
    // can only be served if one of them is taken back.
    startServer(2);
    HttpReply newcomerReply, stillOpenReply;
    bool oldestClosed = false;
    QVERIFY(runBeside([&]() {
        HttpTestClient oldest, younger;
        oldest.connectTo(port());
        oldest.send(httpRequestText("GET", "/one"));
        oldest.readReply();
        // The 50 ms gap makes oldest clearly the longest idle of the two.
        QThread::msleep(50);
        younger.connectTo(port());
        younger.send(httpRequestText("GET", "/one"));
        younger.readReply();

        HttpTestClient newcomer;
        newcomer.connectTo(port());
        newcomer.send(httpRequestText("GET", "/one"));
        newcomerReply = newcomer.readReply(10000);
        oldestClosed = oldest.waitClosed(5000);
        younger.send(httpRequestText("GET", "/one"));
        stillOpenReply = younger.readReply(10000);
    }));
    QCOMPARE(newcomerReply.status, 200);
    QCOMPARE(newcomerReply.body, QByteArray("hi"));
    QVERIFY(oldestClosed);
    QCOMPARE(stillOpenReply.body, QByteArray("hi"));
    // The pool did not grow past its limit of 2.
    QCOMPARE(m_listener->pool()->size(), 2);
}

void TestHttpListener::idleKeptAliveConnectionTimesOut()
{
    // Read timeout of 300 ms. The close is expected no sooner than 200 ms after the reply.
    startServer(100, 300);
    HttpReply reply;
    bool closed = false;
    qint64 closedAfter = 0;
    QVERIFY(runBeside([&]() {
        HttpTestClient client;
        client.connectTo(port());
        client.send(httpRequestText("GET", "/one"));
        reply = client.readReply();
        QElapsedTimer timer;
        timer.start();
        closed = client.waitClosed(5000);
        closedAfter = timer.elapsed();
    }));
    QCOMPARE(reply.body, QByteArray("hi"));
    QVERIFY(closed);
    QVERIFY2(closedAfter >= 200, QByteArray::number(closedAfter));
}

void TestHttpListener::stalledClientDroppedWhileOthersServed()
{
    // 500 ms read timeout. Two clients stall, mid-body and mid-request-line, on their own threads
    // while 20 clients in a row must each get "hi".
    startServer(100, 500);
    bool stalledClosed = false;
    QByteArray stalledGot;
    std::atomic<int> goodReplies{0};
    QVERIFY(runBeside([&]() {
        std::thread stalled([&]() {
            HttpTestClient client;
            client.connectTo(port());
            client.send("POST /echo HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc"); // stops mid-body
            stalledGot = client.readUntilClosed(5000, &stalledClosed);
        });
        std::thread dripping([&]() {
            HttpTestClient client;
            client.connectTo(port());
            client.send("GET /one HT"); // stops mid-request-line
            client.waitClosed(5000);
        });
        for (int i = 0; i < 20; ++i) {
            HttpTestClient client;
            client.connectTo(port());
            client.send(httpRequestText("GET", "/one"));
            if (client.readReply().body == "hi")
                goodReplies.fetch_add(1);
        }
        stalled.join();
        dripping.join();
    }));
    QVERIFY(stalledClosed);
    QVERIFY(stalledGot.isEmpty()); // dropped without an answer
    QCOMPARE(goodReplies.load(), 20);
}

void TestHttpListener::cleanupTrimsIdleHandlers()
{
    // Cleanup runs every 50 ms with a minimum of 1. The four clients hold their connections
    // together, so the pool grows, and once they are destroyed it must shrink back to 1.
    startServer(100, 10000, 1, 50);
    QVERIFY(runBeside([&]() {
        std::vector<std::unique_ptr<HttpTestClient>> clients;
        for (int i = 0; i < 4; ++i) {
            clients.emplace_back(new HttpTestClient);
            clients.back()->connectTo(port());
            clients.back()->send(httpRequestText("GET", "/one"));
            clients.back()->readReply();
        }
    }));
    QTRY_COMPARE_WITH_TIMEOUT(m_listener->pool()->size(), 1, 5000);
    // The handler that is left serves the next connection.
    HttpReply reply;
    QVERIFY(runBeside([&]() {
        HttpTestClient client;
        client.connectTo(port());
        client.send(httpRequestText("GET", "/one"));
        reply = client.readReply();
    }));
    QCOMPARE(reply.body, QByteArray("hi"));
}

void TestHttpListener::baseHandlerAnswers501()
{
    // Only port is set here, without startServer, so the listener uses the plain
    // HttpRequestHandler, which must answer 501.
    m_settings->setValue("port", 0);
    HttpRequestHandler base;
    HttpListener listener(m_settings.get(), &base);
    HttpReply reply;
    QVERIFY(runBeside([&]() {
        HttpTestClient client;
        client.connectTo(listener.serverPort());
        client.send(httpRequestText("GET", "/"));
        reply = client.readReply();
    }));
    QCOMPARE(reply.status, 501);
    QCOMPARE(reply.statusText, QByteArray("not implemented"));
    QCOMPARE(reply.body, QByteArray("501 not implemented"));
}

void TestHttpListener::bindFailureLeavesServerDown()
{
    startServer();
    // A second listener given the port the first has already bound must report that it is not
    // listening.
    m_settings->setValue("port", port());
    HttpListener second(m_settings.get(), m_handler.get());
    QVERIFY(!second.isListening());
}

QTEST_GUILESS_MAIN(TestHttpListener)
#include "tst_httplistener.moc"

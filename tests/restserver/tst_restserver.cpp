// The REST interface over loopback: raw sockets for exact bytes, curl as a real client, and the
// voxenta-restd program.
#include "httpserver/httplistener.h"
#include "httpserver/httpsessionstore.h"
#include "restserver/rprestserver.h"
#include "restserver/restsettings.h"
#include "support/httptestclient.h"

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// The login request body that /login accepts with DELETE; the login cases vary it.
const QByteArray kLoginBody = "{\"u\":\"kvtoper\",\"p\":\"qzmtwr482!\"}";
// The body of a 200 answer to /emenu.
const QByteArray kEmenuText = "GOOD! Emenu json will be found here!";

// finished stays false when curl is still running after the wait; the exit code and both output
// streams are read either way.
struct CurlResult {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// curl runs beside the event loop that serves it.
CurlResult curl(const QStringList &args)
{
    CurlResult result;
    QProcess process;
    // -s hides curl's progress, -S still prints its errors on stderr, and --max-time 20 ends curl
    // before the 30 s wait gives up.
    process.start(QStringLiteral("curl"), QStringList{"-s", "-S", "--max-time", "20"} + args);
    // qWaitFor keeps processing events while it polls, so the server living in this process can go
    // on answering curl.
    result.finished = QTest::qWaitFor([&]() { return process.state() == QProcess::NotRunning; }, 30000);
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QByteArray cookieValue(const QByteArray &setCookie)
{
    // Takes the text between the first '=' and the first ';': for "sessionid=ab12; Path=/", eq is
    // 9 and end is 14, so mid(10, 4) gives "ab12".
    const int eq = setCookie.indexOf('=');
    const int end = setCookie.indexOf(';');
    return setCookie.mid(eq + 1, end - eq - 1);
}

QByteArray cookieFrom(const HttpReply &reply, const QByteArray &name)
{
    // The name must be followed by '=', so a cookie whose name only begins with the given name
    // does not match; no match returns an empty array, which the tests check with isEmpty.
    for (const QByteArray &cookie : reply.setCookies()) {
        if (cookie.startsWith(name + '='))
            return cookieValue(cookie);
    }
    return QByteArray();
}

} // namespace

// init gives each test a fresh temporary directory and a server reading rest.ini in it, and
// cleanup drops the server.
class TestRestServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesItsSettingsAndKeepsStoredPort();
    void login_data();
    void login();
    void repeatedFailedLoginsAreAnswered429();
    void loginGivesNewSessionId();
    void noSessionWithoutCookies();
    void userCookieAloneStartsNewSession();
    void otherPathsAnswerEmpty();
    void logoutForgetsUserOfOldSession();
    void logoutWithoutSession();
    void curlLogsInKeepsAliveAndSpeaksHttp10();
    void parallelClientsWithSessions();
    void restdServesAsProgram();
    void restartListenerTakesStoredPort();

private:
    // Read from the listener on each call, since restartListener can move it to another port.
    quint16 port() const { return m_server->listener()->serverPort(); }
    HttpReply request(const QByteArray &text);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RPRestServer> m_server;
};

void TestRestServer::init()
{
    m_dir.reset(new QTemporaryDir);
    QSettings preset(m_dir->filePath("rest.ini"), QSettings::IniFormat);
    // Port 0 lets the system pick any free port; the readTimeout of 5 is a preset that the server
    // writes over, as writesItsSettingsAndKeepsStoredPort shows.
    preset.setValue("listener/port", 0); // any free port
    preset.setValue("listener/readTimeout", 5);
    preset.sync();
    m_server.reset(new RPRestServer(nullptr, m_dir->filePath("rest.ini")));
    QVERIFY(m_server->listener()->isListening());
}

void TestRestServer::cleanup()
{
    m_server.reset();
}

HttpReply TestRestServer::request(const QByteArray &text)
{
    HttpReply reply;
    // The client blocks on its socket, so it runs inside the lambda given to runBeside; the reply
    // is captured by reference and returned afterwards.
    runBeside([&]() {
        HttpTestClient client;
        client.connectTo(port());
        client.send(text);
        reply = client.readReply();
    });
    return reply;
}

void TestRestServer::writesItsSettingsAndKeepsStoredPort()
{
    QSettings file(m_dir->filePath("rest.ini"), QSettings::IniFormat);
    // Defaults the server wrote for keys that were missing: 1800000 ms is a 30-minute session.
    QCOMPARE(file.value("sessions/expirationTime").toInt(), 1800000);
    QCOMPARE(file.value("sessions/cookieName").toString(), QStringLiteral("sessionid"));
    QCOMPARE(file.value("sessions/cookiePath").toString(), QStringLiteral("/"));
    QCOMPARE(file.value("sessions/maxSessions").toInt(), 10000);
    QCOMPARE(m_server->sessionStore()->maxSessions(), 10000);
    const QString cookieKey = file.value("sessions/userCookieKey").toString();
    // The user cookie key is stored as 64 lowercase hex digits.
    QVERIFY2(QRegularExpression("^[0-9a-f]{64}$").match(cookieKey).hasMatch(), qPrintable(cookieKey));
    QCOMPARE(file.value("listener/port").toInt(), 0);
    QCOMPARE(file.value("listener/minThreads").toInt(), 2);
    QCOMPARE(file.value("listener/maxThreads").toInt(), 100);
    QCOMPARE(file.value("listener/cleanupInterval").toInt(), 60000);
    QCOMPARE(file.value("listener/readTimeout").toInt(), 60000); // written over the preset
    QCOMPARE(file.value("listener/maxRequestSize").toInt(), 16000);
    QCOMPARE(file.value("listener/maxMultiPartSize").toInt(), 10000000);
    QVERIFY(!file.contains("listener/host"));
    // With no listener/host key, the server listens on every address.
    QCOMPARE(m_server->listener()->serverAddress(), QHostAddress(QHostAddress::Any));
    QCOMPARE(m_server->sessionStore()->expirationTime(), 1800000);

    // Without a usable stored port the server takes 1299.
    m_server.reset();
    // A port that is not a number is unusable, so 1299 is found in its place below.
    file.setValue("listener/port", "abc");
    file.setValue("sessions/maxSessions", 50); // an installation's own cap is kept
    file.sync();
    // Opened before the new server writes; the sync afterwards rereads the file.
    RestSettings defaults(m_dir->filePath("rest.ini"));
    {
        // The scoped server writes its settings when it starts and is gone before the file is
        // read.
        RPRestServer server(nullptr, m_dir->filePath("rest.ini"));
        QCOMPARE(server.sessionStore()->maxSessions(), 50);
    }
    defaults.sync();
    QCOMPARE(defaults.value("listener/port").toInt(), 1299);
    QCOMPARE(defaults.value("sessions/maxSessions").toInt(), 50);
    QCOMPARE(defaults.value("sessions/userCookieKey").toString(), cookieKey); // kept across starts

    // The user-scope file when none is given.
    QVERIFY(RestSettings().fileName().endsWith("Morvane/Voxenta.ini"));
}

void TestRestServer::login_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // Only DELETE with the exact body logs in; every other method, method case, account case,
    // password, missing field or body shape answers 400.
    QTest::newRow("DELETE with the account") << QByteArray("DELETE") << kLoginBody << 200;
    QTest::newRow("POST with the account") << QByteArray("POST") << kLoginBody << 400;
    QTest::newRow("lower-case method") << QByteArray("delete") << kLoginBody << 400;
    QTest::newRow("user in other letter case")
        << QByteArray("DELETE") << QByteArray("{\"u\":\"KVTOPER\",\"p\":\"qzmtwr482!\"}") << 400;
    QTest::newRow("wrong password") << QByteArray("DELETE") << QByteArray("{\"u\":\"kvtoper\",\"p\":\"qzmtwr482\"}") << 400;
    QTest::newRow("password missing") << QByteArray("DELETE") << QByteArray("{\"u\":\"kvtoper\"}") << 400;
    QTest::newRow("empty body") << QByteArray("DELETE") << QByteArray() << 400;
    QTest::newRow("not JSON") << QByteArray("DELETE") << QByteArray("u=kvtoper&p=qzmtwr482!") << 400;
    QTest::newRow("empty object") << QByteArray("DELETE") << QByteArray("{}") << 400;
    QTest::newRow("array") << QByteArray("DELETE") << QByteArray("[\"kvtoper\",\"qzmtwr482!\"]") << 400;
}

void TestRestServer::login()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    const HttpReply reply = request(httpRequestText(method, "/login", "Content-Type: application/json\r\n", body));
    QVERIFY(reply.complete);
    QCOMPARE(reply.status, status);
    if (status == 200) {
        QCOMPARE(reply.body, QByteArray("OK"));
        // Two bytes, for "OK".
        QCOMPARE(reply.header("content-length"), QByteArray("2"));
        const QList<QByteArray> cookies = reply.setCookies();
        QCOMPARE(cookies.size(), 2);
        const QByteArray user = cookieFrom(reply, "kqvxrckie");
        // The user cookie value is the account name, a dot and 64 hex digits.
        QVERIFY2(QRegularExpression("^kvtoper\\.[0-9a-f]{64}$").match(QString::fromLatin1(user)).hasMatch(), user.constData());
        // The user cookie lasts 18000000 s; the session cookie's 1800 s below is the 1800000 ms
        // expiration time divided by 1000.
        QVERIFY(cookies.contains("kqvxrckie=" + user + "; Max-Age=18000000; Path=/; HttpOnly; Version=1"));
        const QByteArray session = cookieFrom(reply, "sessionid");
        QVERIFY(!session.isEmpty());
        QVERIFY(cookies.contains("sessionid=" + session + "; Max-Age=1800; Path=/; HttpOnly; SameSite=Lax; Version=1"));
    } else {
        // A refused login has no status text and the body "Bad request", sets no cookie and leaves
        // no session.
        QCOMPARE(reply.statusText, QByteArray());
        QCOMPARE(reply.body, QByteArray("Bad request"));
        QVERIFY(reply.setCookies().isEmpty());
        QCOMPARE(m_server->sessionStore()->count(), 0);
    }
}

// Five failed logins from one address within a minute: the sixth attempt is refused before its
// password is even looked at, so guessing goes no faster than five tries a minute.
void TestRestServer::repeatedFailedLoginsAreAnswered429()
{
    const QByteArray wrong = "{\"u\":\"kvtoper\",\"p\":\"guess\"}";
    // Five failures from the loopback address within the minute, each answered 400.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(request(httpRequestText("DELETE", "/login", "", wrong)).status, 400);
    // The next tries, wrong and right alike, are refused with 429.
    for (const QByteArray &body : {wrong, kLoginBody}) {
        const HttpReply refused = request(httpRequestText("DELETE", "/login", "", body));
        QVERIFY(refused.complete);
        QCOMPARE(refused.status, 429);
        QCOMPARE(refused.body, QByteArray("Too many attempts."));
        QVERIFY(refused.setCookies().isEmpty());
    }
    // The refused correct login created no session.
    QCOMPARE(m_server->sessionStore()->count(), 0);
    // Other routes are not affected.
    QCOMPARE(request(httpRequestText("GET", "/logout")).status, 200);
}

void TestRestServer::loginGivesNewSessionId()
{
    const QByteArray before = cookieFrom(request(httpRequestText("DELETE", "/login", "", kLoginBody)), "sessionid");
    QVERIFY(!before.isEmpty());
    // Logging in again while sending that session's cookie yields a different id.
    const HttpReply login = request(httpRequestText("DELETE", "/login", "Cookie: sessionid=" + before + "\r\n", kLoginBody));
    QCOMPARE(login.status, 200);
    const QByteArray after = cookieFrom(login, "sessionid");
    QVERIFY(!after.isEmpty());
    QVERIFY(after != before);
    // The old id no longer opens /emenu, and one session remains, so the old session was removed.
    QCOMPARE(request(httpRequestText("GET", "/emenu", "Cookie: sessionid=" + before + "\r\n")).status, 451);
    QCOMPARE(request(httpRequestText("GET", "/emenu", "Cookie: sessionid=" + after + "\r\n")).status, 200);
    QCOMPARE(m_server->sessionStore()->count(), 1);
}

void TestRestServer::noSessionWithoutCookies()
{
    // A session id the store does not know answers 451 with its own status text and body, sent
    // chunked.
    const HttpReply reply = request(httpRequestText("GET", "/emenu", "Cookie: sessionid={gone}\r\n"));
    QVERIFY(reply.complete);
    QCOMPARE(reply.status, 451);
    QCOMPARE(reply.statusText, QByteArray("No session"));
    QCOMPARE(reply.body, QByteArray("No session."));
    QVERIFY(reply.chunked);
}

void TestRestServer::userCookieAloneStartsNewSession()
{
    // The user cookie from a login, later sent without any session cookie.
    const QByteArray signedUser = cookieFrom(request(httpRequestText("DELETE", "/login", "", kLoginBody)), "kqvxrckie");
    const HttpReply recovered = request(httpRequestText("GET", "/emenu", "Cookie: kqvxrckie=" + signedUser + "\r\n"));
    QCOMPARE(recovered.status, 200);
    QCOMPARE(recovered.body, kEmenuText);
    const QByteArray session = cookieFrom(recovered, "sessionid");
    QVERIFY(!session.isEmpty());
    // The new session carries the user from then on.
    const HttpReply next = request(httpRequestText("GET", "/emenu", "Cookie: sessionid=" + session + "\r\n"));
    QCOMPARE(next.status, 200);
    QCOMPARE(next.body, kEmenuText);
    QCOMPARE(m_server->sessionStore()->count(), 2); // the login's and the recovered one

    // Only a cookie this installation signed lets anyone in.
    const QByteArray signature = signedUser.mid(signedUser.indexOf('.') + 1);
    QByteArray flipped = signedUser;
    // The last character becomes '1' if it was '0' and '0' otherwise, so it always differs.
    flipped[flipped.size() - 1] = flipped.endsWith('0') ? '1' : '0';
    const QList<QByteArray> forgeries = {
        "kvtoper",                      // the bare account name
        "admin",                        // no account
        "admin." + signature,           // another name under the account's signature
        flipped,                        // a signature off by one character
        "kvtoper.",                     // an empty signature
        signedUser + "0",               // a signature too long
    };
    // Each forgery answers 451 and creates no session, so the count stays at 2.
    for (const QByteArray &forged : forgeries) {
        const HttpReply reply = request(httpRequestText("GET", "/emenu", "Cookie: kqvxrckie=" + forged + "\r\n"));
        QVERIFY2(reply.status == 451, forged.constData());
    }
    QCOMPARE(m_server->sessionStore()->count(), 2);

    // The key stays in the settings: after a restart the cookie still works, while a server
    // with settings of its own does not take it.
    m_server.reset(new RPRestServer(nullptr, m_dir->filePath("rest.ini")));
    QCOMPARE(request(httpRequestText("GET", "/emenu", "Cookie: kqvxrckie=" + signedUser + "\r\n")).status, 200);
    QTemporaryDir otherDir;
    QSettings other(otherDir.filePath("rest.ini"), QSettings::IniFormat);
    other.setValue("listener/port", 0);
    other.sync();
    // A fresh settings file gets a key of its own, which the old cookie's signature does not
    // match.
    m_server.reset(new RPRestServer(nullptr, otherDir.filePath("rest.ini")));
    QCOMPARE(request(httpRequestText("GET", "/emenu", "Cookie: kqvxrckie=" + signedUser + "\r\n")).status, 451);
    // Dropped here, before otherDir goes out of scope, so the server is gone while its settings
    // directory still exists.
    m_server.reset();
}

void TestRestServer::otherPathsAnswerEmpty()
{
    const QByteArray signedUser = cookieFrom(request(httpRequestText("DELETE", "/login", "", kLoginBody)), "kqvxrckie");
    // A logged-in user cookie on a path with no handler answers 200 with no status text,
    // content-length 0 and an empty body.
    const HttpReply reply = request(httpRequestText("GET", "/products?x=1", "Cookie: kqvxrckie=" + signedUser + "\r\n"));
    QVERIFY(reply.complete);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.statusText, QByteArray());
    QCOMPARE(reply.header("content-length"), QByteArray("0"));
    QVERIFY(reply.body.isEmpty());
}

void TestRestServer::logoutForgetsUserOfOldSession()
{
    const HttpReply login = request(httpRequestText("DELETE", "/login", "", kLoginBody));
    // Both cookies are sent together on every request below.
    const QByteArray cookies = "Cookie: sessionid=" + cookieFrom(login, "sessionid") + "; kqvxrckie="
                               + cookieFrom(login, "kqvxrckie") + "\r\n";
    QCOMPARE(request(httpRequestText("GET", "/emenu", cookies)).status, 200);

    const HttpReply logout = request(httpRequestText("GET", "/logout", cookies));
    QCOMPARE(logout.status, 200);
    QCOMPARE(logout.body, QByteArray("logout"));
    // Logout expires both cookies with Max-Age=-1.
    QVERIFY(logout.setCookies().contains("kqvxrckie=; Max-Age=-1; Path=/; Version=1"));
    QVERIFY(logout.setCookies().contains("sessionid=; Max-Age=-1; Path=/; Version=1"));

    // The session still exists, so the user cookie sent beside it is not consulted.
    const HttpReply after = request(httpRequestText("GET", "/emenu", cookies));
    // After logout, /emenu answers 451 even though the signed user cookie is sent along.
    QCOMPARE(after.status, 451);
    QCOMPARE(after.body, QByteArray("No session."));
}

void TestRestServer::logoutWithoutSession()
{
    // Logout answers 200 even with POST and no cookie at all.
    const HttpReply logout = request(httpRequestText("POST", "/logout"));
    QVERIFY(logout.complete);
    QCOMPARE(logout.status, 200);
    QCOMPARE(logout.body, QByteArray("logout"));
}

void TestRestServer::curlLogsInKeepsAliveAndSpeaksHttp10()
{
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port());
    const QString jar = m_dir->filePath("jar.txt");
    // -c stores the cookies in a jar file that -b sends back on the following calls.
    const CurlResult login = curl({"-c", jar, "-X", "DELETE", "--data-binary", QString::fromUtf8(kLoginBody), base + "/login"});
    QVERIFY(login.finished);
    QCOMPARE(login.exitCode, 0);
    QCOMPARE(login.out, QByteArray("OK"));

    // Two requests over one connection.
    const CurlResult twice = curl({"-v", "-b", jar, base + "/emenu", base + "/emenu"});
    QCOMPARE(twice.exitCode, 0);
    QCOMPARE(twice.out, kEmenuText + kEmenuText);
    QVERIFY2(twice.err.contains("Re-using existing connection"), twice.err.constData());

    // An HTTP/1.0 request is answered with Connection: close, after which curl closes the
    // connection.
    const CurlResult old = curl({"-v", "--http1.0", "-b", jar, base + "/emenu"});
    QCOMPARE(old.exitCode, 0);
    QCOMPARE(old.out, kEmenuText);
    QVERIFY(old.err.contains("< Connection: close"));
    QVERIFY(old.err.contains("Closing connection"));
}

void TestRestServer::parallelClientsWithSessions()
{
    // 64 clients × 500 requests = 32000 /emenu answers expected, each client on its own connection
    // with its own login.
    const int clients = 64;
    const int requestsEach = 500;
    std::atomic<int> good{0};
    std::atomic<int> bad{0};
    // runBeside gets 280000 ms for all the threads and must report success.
    QVERIFY(runBeside([&]() {
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&]() {
                HttpTestClient client;
                // A client that cannot connect counts all 500 of its requests as bad.
                if (!client.connectTo(port())) {
                    bad.fetch_add(requestsEach);
                    return;
                }
                client.send(httpRequestText("DELETE", "/login", "", kLoginBody));
                const HttpReply login = client.readReply(20000);
                const QByteArray cookie = "Cookie: sessionid=" + cookieFrom(login, "sessionid") + "\r\n";
                for (int i = 0; i < requestsEach; ++i) {
                    client.send(httpRequestText("GET", "/emenu", cookie));
                    const HttpReply reply = client.readReply(20000);
                    // Anything but a complete 200 with the /emenu body counts as bad.
                    if (reply.complete && reply.status == 200 && reply.body == kEmenuText)
                        good.fetch_add(1);
                    else
                        bad.fetch_add(1);
                }
            });
        }
        for (auto &thread : threads)
            thread.join();
    }, 280000));
    QCOMPARE(bad.load(), 0);
    QCOMPARE(good.load(), clients * requestsEach);
    // Exactly one session per client.
    QCOMPARE(m_server->sessionStore()->count(), clients);
}

void TestRestServer::restdServesAsProgram()
{
    const QString program = qEnvironmentVariable("VX_BINARY_DIR") + "/voxenta-restd";
    // The test skips when the program is not found under VX_BINARY_DIR.
    if (!QFileInfo::exists(program))
        QSKIP("voxenta-restd is not built");
    // The program gets its own settings file with port 0, so it picks any free port.
    QSettings preset(m_dir->filePath("restd.ini"), QSettings::IniFormat);
    preset.setValue("listener/port", 0);
    preset.sync();
    QProcess restd;
    restd.start(program, {"--settings", m_dir->filePath("restd.ini"), "--log", m_dir->filePath("restd.log")});
    QVERIFY(restd.waitForStarted());
    // Waits for the first output line, or for the program to exit, so a failed start does not wait
    // the full 20 s.
    QVERIFY(QTest::qWaitFor([&]() { return restd.canReadLine() || restd.state() == QProcess::NotRunning; }, 20000));
    const QByteArray line = restd.readLine();
    QVERIFY2(line.startsWith("voxenta-restd: listening on port "), line.constData());
    // 33 is the length of the prefix checked above; the port is the text after it up to the next
    // space.
    const int restdPort = line.mid(33).split(' ').first().toInt();
    QVERIFY(restdPort > 0);

    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(restdPort);
    const QString jar = m_dir->filePath("restd-jar.txt");
    QCOMPARE(curl({"-c", jar, "-X", "DELETE", "-d", QString::fromUtf8(kLoginBody), base + "/login"}).out, QByteArray("OK"));
    QCOMPARE(curl({"-b", jar, base + "/emenu"}).out, kEmenuText);

    // terminate asks the program to stop, and it must then exit normally with code 0.
    restd.terminate();
    QVERIFY(restd.waitForFinished(20000));
    QCOMPARE(restd.exitStatus(), QProcess::NormalExit);
    QCOMPARE(restd.exitCode(), 0);
    QFile log(m_dir->filePath("restd.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The log file named by --log must record the /emenu request.
    QVERIFY(log.readAll().contains("REST Invoking method for \"/emenu\""));
}

void TestRestServer::restartListenerTakesStoredPort()
{
    const QByteArray session = cookieFrom(request(httpRequestText("DELETE", "/login", "", kLoginBody)), "sessionid");
    QVERIFY(!session.isEmpty());
    const quint16 before = port();

    // An installer moves the port in the settings file; a restart takes it and keeps the sessions.
    quint16 moved = 0;
    {
        // Listening on port 0 finds a free port; the probe closes at the end of the block so the
        // server can take the port.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::Any, 0));
        moved = probe.serverPort();
    }
    QSettings file(m_dir->filePath("rest.ini"), QSettings::IniFormat);
    file.setValue("listener/port", moved);
    file.sync();
    // restartListener rereads the port from the file.
    QVERIFY(m_server->restartListener());
    QCOMPARE(port(), moved);
    // Sessions survive the restart.
    QCOMPARE(request(httpRequestText("GET", "/emenu", "Cookie: sessionid=" + session + "\r\n")).status, 200);
    QTcpSocket old;
    old.connectToHost(QHostAddress::LocalHost, before);
    // Nothing listens on the old port any more.
    QVERIFY(!old.waitForConnected(5000));

    // A port that another program holds: the listener says it does not listen.
    QTcpServer holder;
    // holder keeps the port busy, so the restart fails and the listener stays down.
    QVERIFY(holder.listen(QHostAddress::Any, 0));
    file.setValue("listener/port", holder.serverPort());
    file.sync();
    QVERIFY(!m_server->restartListener());
    QVERIFY(!m_server->listener()->isListening());
    holder.close();
    // Once the port is free, the same restart succeeds and the earlier session still works.
    QVERIFY(m_server->restartListener());
    QCOMPARE(request(httpRequestText("GET", "/emenu", "Cookie: sessionid=" + session + "\r\n")).status, 200);
}

QTEST_GUILESS_MAIN(TestRestServer)
#include "tst_restserver.moc"

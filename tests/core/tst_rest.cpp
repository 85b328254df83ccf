/*
 * Tests the RestClient calls against a local HttpPeer that serves a temporary folder and writes
 * each request it gets to a log file. Most tests call the peer's echo path and use echoOf to turn
 * its JSON answer back into the method, headers and body the peer received; multipartOf then
 * splits an uploaded form body into its parts. The JSON and SOAP calls block until an answer or
 * their time limit and return null when none comes, downloadFile reports a bool and must leave
 * either the complete file or nothing new under the target name, and uploadFile returns a reply
 * still in flight. initTestCase must run first: it writes the 300000-byte package the download
 * tests compare against, and starts the shared peer with its request log.
 */
#include "core/rest.h"
#include "support/httppeer.h"
#include "support/testsettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// What the peer's /echo saw of a request.
struct Echo {
    QString method;
    QVariantMap headers;
    QByteArray body;
    // Set only when the answer parsed as a non-empty JSON object; when false, method, headers and
    // body are left empty.
    bool valid = false;
    QString problem; // why it is not valid, for the failure message
};

// A null reply means the call gave up before any answer, so only problem is filled in. Otherwise
// the whole answer is read, which drains the reply: a later readAll on the same reply returns
// nothing.
Echo echoOf(QNetworkReply *reply)
{
    Echo echo;
    if (!reply) {
        echo.problem = QStringLiteral("no answer in time");
        return echo;
    }
    const QByteArray answer = reply->readAll();
    const QJsonObject o = QJsonDocument::fromJson(answer).object();
    // An answer that is not JSON, such as an error page or a cut stream, parses to an empty object
    // and so gives an invalid echo.
    echo.valid = !o.isEmpty();
    if (!echo.valid)
        echo.problem = reply->errorString() + QStringLiteral(": ") + QString::fromUtf8(answer.left(200));
    echo.method = o.value(QStringLiteral("method")).toString();
    echo.headers = o.value(QStringLiteral("headers")).toObject().toVariantMap();
    // The body is carried base64-encoded so binary bytes survive inside JSON; a missing body
    // decodes to an empty array, which the GET tests rely on.
    echo.body = QByteArray::fromBase64(o.value(QStringLiteral("body")).toString().toLatin1());
    return echo;
}

struct Part {
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
};

// Splits a multipart body at the boundary named in the content type. Each part runs from the CRLF
// after a boundary to the CRLF just before the next one, and a boundary followed by two dashes
// ends the body. Example with boundary b: "--b\r\nH: v\r\n\r\nx\r\n--b--" gives at 5 after the
// first boundary and its CRLF, a raw part "H: v\r\n\r\nx", split at 4, and so one part with header
// h set to v and body x.
QList<Part> multipartOf(const QByteArray &contentType, const QByteArray &body)
{
    // Accepts the boundary with or without quotes and stops at a quote or a semicolon, so later
    // parameters are not taken into it.
    static const QRegularExpression boundaryRx(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const QByteArray boundary = "--" + boundaryRx.match(QString::fromLatin1(contentType)).captured(1).toLatin1();
    QList<Part> parts;
    int at = body.indexOf(boundary);
    while (at >= 0) {
        at += boundary.size();
        if (body.mid(at, 2) == "--")
            break;
        at += 2; // CRLF after the boundary
        const int next = body.indexOf("\r\n" + boundary, at);
        if (next < 0)
            break;
        const QByteArray raw = body.mid(at, next - at);
        const int split = raw.indexOf("\r\n\r\n");
        Part part;
        // Header lines are split on LF only; trimmed() drops the CR each line still ends with.
        for (const QByteArray &line : raw.left(split).split('\n')) {
            const int colon = line.indexOf(':');
            part.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        part.body = raw.mid(split + 4);
        parts.append(part);
        // Stepping over the CRLF puts at on the next boundary itself, which the loop head then
        // checks for the closing dashes.
        at = next + 2;
    }
    return parts;
}

} // namespace

// The peer and both temporary folders are shared by all tests: served holds what the peer hands
// out, work holds the request log and the files to upload.
class TestRest : public QObject
{
    Q_OBJECT

    QTemporaryDir served;
    QTemporaryDir work;
    HttpPeer peer;
    // File in work where the peer logs one line per request, such as "GET /empty".
    QString requestLog;

    QString url(const QString &path) const { return peer.baseUrl() + path; }
    // A missing log, as right after jsonPostWithoutBodySendsNothing removes it, reads as no
    // requests at all.
    QStringList loggedRequests() const
    {
        QFile f(requestLog);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                           : QStringList();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(served.isValid() && work.isValid());
        QFile pkg(served.filePath(QStringLiteral("pkg.bin")));
        QVERIFY(pkg.open(QIODevice::WriteOnly));
        QByteArray bytes;
        // char(i * 7) wraps around, giving varied bytes, so a truncated or misordered download
        // cannot compare equal to the original.
        for (int i = 0; i < 300000; ++i)
            bytes.append(char(i * 7));
        pkg.write(bytes);
        pkg.close();
        requestLog = work.filePath(QStringLiteral("requests.log"));
        // The --log option points the peer at requestLog, which loggedRequests reads back.
        QVERIFY(peer.startScripted(served.path(), {QStringLiteral("--log"), requestLog}));
    }

    // A GET must not send the JSON document it is given, yet still announces the JSON content
    // type.
    void jsonGetReturnsTheAnsweredReply()
    {
        QNetworkReply *reply = RestClient::jsonRequest(false, peer.baseUrl(), QStringLiteral("echo"), QString(),
                                                       QString(), QJsonObject{{"ignored", 1}}, 10000);
        QVERIFY(reply);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        const Echo echo = echoOf(reply);
        QCOMPARE(echo.method, QStringLiteral("GET"));
        QCOMPARE(echo.headers.value(QStringLiteral("content-type")).toString(), QStringLiteral("application/json"));
        QVERIFY(echo.body.isEmpty());
    }

    void jsonPostSendsTheIndentedDocument()
    {
        const QJsonObject body{{"sale", 12}, {"lines", QJsonArray{1, 2}}};
        QNetworkReply *reply = RestClient::jsonRequest(true, peer.baseUrl(), QStringLiteral("echo"), QString(),
                                                       QString(), body, 10000);
        QVERIFY(reply);
        const Echo echo = echoOf(reply);
        QCOMPARE(echo.method, QStringLiteral("POST"));
        // Compared byte for byte with Qt's indented form, so the call must serialise the document
        // exactly that way.
        QCOMPARE(echo.body, QJsonDocument(body).toJson(QJsonDocument::Indented));
    }

    // A POST with no document is refused before anything is sent, so the call returns null.
    void jsonPostWithoutBodySendsNothing()
    {
        // Removing the log first means only requests made from here on are listed.
        QFile::remove(requestLog);
        QVERIFY(!RestClient::jsonRequest(true, peer.baseUrl(), QStringLiteral("echo"), QString(), QString(),
                                         std::nullopt, 10000));
        // A request that goes out would be logged by now; one round trip proves the log is live.
        QVERIFY(RestClient::jsonRequest(false, peer.baseUrl(), QStringLiteral("empty"), QString(), QString(),
                                        std::nullopt, 10000));
        QCOMPARE(loggedRequests(), QStringList{QStringLiteral("GET /empty")});
    }

    // An HTTP error status still yields the reply, with Qt's error mapped from the status, rather
    // than null.
    void jsonAnswerWithErrorStatusIsReturned()
    {
        QNetworkReply *reply = RestClient::jsonRequest(false, peer.baseUrl(), QStringLiteral("status/404"), QString(),
                                                       QString(), std::nullopt, 10000);
        QVERIFY(reply);
        QCOMPARE(reply->error(), QNetworkReply::ContentNotFoundError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    }

    void unansweredCallsReturnNullAfterTheLimit_data()
    {
        QTest::addColumn<bool>("soap");
        QTest::addColumn<int>("timeout");
        // A silent peer, a zero limit and a negative limit must all end in null for both the JSON
        // and the SOAP call.
        QTest::newRow("json, silent peer") << false << 800;
        QTest::newRow("json, zero limit") << false << 0;
        QTest::newRow("soap, silent peer") << true << 800;
        QTest::newRow("soap, negative limit") << true << -1;
    }
    void unansweredCallsReturnNullAfterTheLimit()
    {
        QFETCH(bool, soap);
        QFETCH(int, timeout);
        QNetworkReply *reply = soap ? RestClient::soapRequest(false, url(QStringLiteral("silent")), QStringLiteral("a"),
                                                              QString(), QString(), QString(), timeout)
                                    : RestClient::jsonRequest(false, peer.baseUrl(), QStringLiteral("silent"), QString(),
                                                              QString(), std::nullopt, timeout);
        QVERIFY(!reply);
        // The next call still gets through: the abandoned connection is not reused.
        QVERIFY(RestClient::jsonRequest(false, peer.baseUrl(), QStringLiteral("empty"), QString(), QString(),
                                        std::nullopt, 10000));
    }

    // A delayed answer that comes inside the limit must be returned whole, not abandoned.
    void slowAnswerWithinTheLimitArrives()
    {
        QNetworkReply *reply = RestClient::jsonRequest(false, peer.baseUrl(), QStringLiteral("slow/300"), QString(),
                                                       QString(), std::nullopt, 10000);
        QVERIFY(reply);
        QCOMPARE(reply->readAll(), QByteArray("late"));
    }

    // The last argument caps the answer at 1 << 20 bytes (1 MiB); a longer answer is cancelled,
    // and the reply is still returned, carrying the cancel error.
    void oversizedJsonAnswerIsCancelled()
    {
        QNetworkReply *reply = RestClient::jsonRequest(false, peer.baseUrl(), QStringLiteral("endless"), QString(),
                                                       QString(), std::nullopt, 10000, 1 << 20);
        QVERIFY(reply);
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    }

    // A cancelled answer must not leave a connection behind that swallows the next request.
    void requestAfterCancelledAnswerGoesOut()
    {
        // Ten rounds, so a connection left in a bad state by a cancelled answer shows up as an
        // invalid echo in some round.
        for (int round = 0; round < 10; ++round) {
            QNetworkReply *cancelled = RestClient::jsonRequest(false, peer.baseUrl(), QStringLiteral("endless"), QString(),
                                                               QString(), std::nullopt, 10000, 1 << 20);
            QVERIFY2(cancelled, qPrintable(QStringLiteral("round %1: the large answer was not cut short").arg(round)));
            const Echo echo = echoOf(RestClient::jsonRequest(false, peer.baseUrl(), QStringLiteral("echo"), QString(),
                                                             QString(), std::nullopt, 10000));
            QVERIFY2(echo.valid, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(echo.problem)));
        }
    }

    // The expected header is the whole Authorization value. An empty user suppresses it even with
    // a password, while an empty password still sends one.
    void authorization_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("header"); // empty: no header at all
        QTest::newRow("user and password") << "kasa" << "1234" << "Basic a2FzYToxMjM0";
        QTest::newRow("empty password keeps the colon") << "kasa" << "" << "Basic a2FzYTo=";
        QTest::newRow("empty user sends nothing") << "" << "secret" << "";
        // Non-ASCII letters check which byte encoding the credentials get before base64.
        QTest::newRow("Turkish letters") << QStringLiteral("şef") << QStringLiteral("ğ") << "Basic xZ9lZjrEnw==";
    }
    void authorization()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, header);
        // Each reply is read before the next call, as the calls require.
        const QList<Echo> echoes{
            echoOf(RestClient::jsonRequest(false, peer.baseUrl(), QStringLiteral("echo"), user, password, std::nullopt, 10000)),
            echoOf(RestClient::soapRequest(true, url(QStringLiteral("echo")), QStringLiteral("x"), user, password,
                                           QStringLiteral("<a/>"), 10000))};
        for (const Echo &echo : echoes) {
            QVERIFY2(echo.valid, qPrintable(echo.problem));
            // Presence is checked on its own, because value() of a missing header is also an empty
            // string and would let the empty-header row pass either way.
            QCOMPARE(echo.headers.contains(QStringLiteral("authorization")), !header.isEmpty());
            QCOMPARE(echo.headers.value(QStringLiteral("authorization")).toString(), header);
        }
    }

    // A SOAP POST sends the envelope as its body with the XML content type and the action as the
    // SOAPAction header.
    void soapCarriesActionTypeAndBody()
    {
        const QString envelope = QStringLiteral("<soap:Envelope><soap:Body><Satis no=\"1\"/></soap:Body></soap:Envelope>");
        QNetworkReply *reply = RestClient::soapRequest(true, url(QStringLiteral("echo")), QStringLiteral("urn:Satis"),
                                                       QString(), QString(), envelope, 10000);
        const Echo echo = echoOf(reply);
        QCOMPARE(echo.method, QStringLiteral("POST"));
        QCOMPARE(echo.headers.value(QStringLiteral("content-type")).toString(), QStringLiteral("text/xml;charset=UTF-8"));
        QCOMPARE(echo.headers.value(QStringLiteral("soapaction")).toString(), QStringLiteral("urn:Satis"));
        // The envelope is plain ASCII, so its local 8-bit bytes are the bytes on the wire.
        QCOMPARE(echo.body, envelope.toLocal8Bit());
        // A SOAP GET goes out without the envelope.
        const Echo get = echoOf(RestClient::soapRequest(false, url(QStringLiteral("echo")), QStringLiteral("urn:A"),
                                                        QString(), QString(), envelope, 10000));
        QCOMPARE(get.method, QStringLiteral("GET"));
        QVERIFY(get.body.isEmpty());
    }

    // Only a complete successful answer whose announced length is met counts; empty, error,
    // no-content, short, chunked, cut chunked and unanswered downloads all fail, redirects are
    // followed.
    void download_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<bool>("ok");
        QTest::newRow("complete file") << "pkg.bin" << RestClient::DownloadTimeoutMs << true;
        QTest::newRow("redirected") << "redirect/pkg.bin" << RestClient::DownloadTimeoutMs << true;
        QTest::newRow("empty body") << "empty" << RestClient::DownloadTimeoutMs << false;
        QTest::newRow("not found page") << "status/404" << RestClient::DownloadTimeoutMs << false;
        QTest::newRow("server error page") << "status/500" << RestClient::DownloadTimeoutMs << false;
        QTest::newRow("no content") << "status/204" << RestClient::DownloadTimeoutMs << false;
        QTest::newRow("body shorter than announced") << "cut" << RestClient::DownloadTimeoutMs << false;
        QTest::newRow("chunked body, length unknown") << "chunked" << RestClient::DownloadTimeoutMs << false;
        QTest::newRow("chunked body cut off") << "chunkcut" << RestClient::DownloadTimeoutMs << false;
        // 800 ms instead of DownloadTimeoutMs keeps the silent case short.
        QTest::newRow("no answer in time") << "silent" << 800 << false;
    }
    void download()
    {
        QFETCH(QString, path);
        QFETCH(int, timeout);
        QFETCH(bool, ok);
        // A fresh folder per row, so the final file listing shows only what this download left.
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Voxenta-1.0.24"));
        QCOMPARE(RestClient::downloadFile(url(path), QString(), QString(), target, timeout), ok);
        QStringList expected;
        if (ok) {
            QFile got(target), original(served.filePath(QStringLiteral("pkg.bin")));
            QVERIFY(got.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
            QCOMPARE(got.readAll(), original.readAll());
            expected << QStringLiteral("Voxenta-1.0.24");
        }
        // No partial file under the final name, and no temporary left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expected);
    }

    // A failed download must leave an existing file at the target untouched; a later good download
    // then replaces it.
    void failedDownloadKeepsTheOlderFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Voxenta-1.0.24"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older package");
        old.close();
        QVERIFY(!RestClient::downloadFile(url(QStringLiteral("cut")), QString(), QString(), target));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("older package"));
        old.close();
        QVERIFY(RestClient::downloadFile(url(QStringLiteral("pkg.bin")), QString(), QString(), target));
        // Matching size shows the new package replaced the shorter older content rather than being
        // appended to it.
        QCOMPARE(QFileInfo(target).size(), QFileInfo(served.filePath(QStringLiteral("pkg.bin"))).size());
    }

    // Neither a peer that is gone nor a missing parent folder may leave any entry behind, hidden
    // ones included.
    void downloadFailsWithoutPeerOrFolder()
    {
        QTemporaryDir dir;
        HttpPeer gone;
        // Starting and stopping a second peer gives an address where nothing listens any more.
        QVERIFY(gone.startScripted());
        const QString closedUrl = gone.baseUrl() + QStringLiteral("pkg.bin");
        gone.stop();
        QVERIFY(!RestClient::downloadFile(closedUrl, QString(), QString(), dir.filePath(QStringLiteral("a"))));
        QVERIFY(!RestClient::downloadFile(url(QStringLiteral("pkg.bin")), QString(), QString(),
                                          dir.filePath(QStringLiteral("missing/folder/a"))));
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    // Only a lower-case .mp4 suffix gets video/mp4; everything else goes as
    // application/octet-stream.
    void upload_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("type");
        QTest::newRow("mp4 video") << "clip.mp4" << "video/mp4";
        QTest::newRow("capital .MP4 is not matched") << "clip.MP4" << "application/octet-stream";
        QTest::newRow("other file") << "menu.json" << "application/octet-stream";
        QTest::newRow("quote in the name") << "a\"b.mp4" << "video/mp4";
    }
    void upload()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, type);
        const QString path = work.filePath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Binary content with a zero byte, CRLF, a line that looks like a boundary and 0xff, so
        // the file part must be carried as raw bytes; the explicit length keeps the leading zero
        // byte from ending the array.
        const QByteArray content("\x00\x01 binary \r\n--not a boundary\xff", 30);
        file.write(content);
        file.close();

        // QMap keeps its keys sorted, so the field starting with a comes before terminal, which
        // sets the part order checked below.
        const QMap<QString, QString> fields{{QStringLiteral("terminal"), QStringLiteral("kasa 2")},
                                            {QStringLiteral("açıklama"), QStringLiteral("öğle menüsü")}};
        // The caller owns the reply; deleting it takes its access manager along.
        const std::unique_ptr<QNetworkReply> reply(RestClient::uploadFile(
            peer.baseUrl(), QStringLiteral("echo"), QStringLiteral("kasa"), QString(), fields, QStringLiteral("media"), path));
        // A null reply here would mean the file could not be read.
        QVERIFY(reply);
        QVERIFY(!reply->isFinished()); // returned without waiting
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // The spy waits in the event loop, which the reply needs to complete.
        QVERIFY(finished.wait(10000));
        const Echo echo = echoOf(reply.get());
        QCOMPARE(echo.method, QStringLiteral("POST"));
        // User with an empty password, which still yields a Basic header as in the authorization
        // rows.
        QCOMPARE(echo.headers.value(QStringLiteral("authorization")).toString(), QStringLiteral("Basic a2FzYTo="));
        const QList<Part> parts = multipartOf(echo.headers.value(QStringLiteral("content-type")).toByteArray(), echo.body);
        // Two form fields plus the one file.
        QCOMPARE(parts.size(), 3);
        // Fields in the map's key order, values in UTF-8, then the file.
        QCOMPARE(QString::fromUtf8(parts[0].headers.value("content-disposition")), QStringLiteral("form-data; name=\"açıklama\""));
        QCOMPARE(QString::fromUtf8(parts[0].body), QStringLiteral("öğle menüsü"));
        QCOMPARE(parts[1].headers.value("content-disposition"), QByteArray("form-data; name=\"terminal\""));
        QCOMPARE(parts[1].body, QByteArray("kasa 2"));
        QCOMPARE(parts[2].headers.value("content-type"), type.toLatin1());
        QCOMPARE(QString::fromUtf8(parts[2].headers.value("content-disposition")),
                 QStringLiteral("form-data; name=\"media\"; filename=\"%1\"").arg(QString(path).replace(QLatin1Char('"'), QLatin1String("%22"))));
        QCOMPARE(parts[2].body, content);
    }

    // A file that cannot be opened means no request is made and null is returned.
    void uploadOfUnreadableFileSendsNothing()
    {
        QVERIFY(!RestClient::uploadFile(peer.baseUrl(), QStringLiteral("echo"), QString(), QString(), {},
                                        QStringLiteral("media"), work.filePath(QStringLiteral("no-such.mp4"))));
    }

    // A peer started with the loopback certificate and key. Without trust both the JSON call and
    // downloadFile must refuse it; after the certificate file is named in trustedCertificates,
    // both must succeed.
    void tlsPeerIsVerified()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("No TLS support in this Qt build");
        TestSettings settings;
        HttpPeer tls;
        const QString cert = HttpPeer::sourcePath(QStringLiteral("tests/core/data/loopback-cert.pem"));
        QVERIFY(tls.startScripted(served.path(), {QStringLiteral("--cert"), cert, QStringLiteral("--key"),
                                                  HttpPeer::sourcePath(QStringLiteral("tests/core/data/loopback-key.pem"))}));
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("pkg"));

        // A self-signed peer is refused...
        QNetworkReply *refused = RestClient::jsonRequest(false, tls.baseUrl(true), QStringLiteral("echo"), QString(),
                                                         QString(), std::nullopt, 10000);
        QVERIFY(refused);
        // A refused handshake still returns the reply, carrying the handshake error, rather than
        // null.
        QCOMPARE(refused->error(), QNetworkReply::SslHandshakeFailedError);
        QVERIFY(!RestClient::downloadFile(tls.baseUrl(true) + QStringLiteral("pkg.bin"), QString(), QString(), target));
        // A refused download creates no file at the target.
        QVERIFY(!QFile::exists(target));

        // ...until its certificate is trusted.
        settings.set(QStringLiteral("trustedCertificates"), cert);
        QNetworkReply *trusted = RestClient::jsonRequest(false, tls.baseUrl(true), QStringLiteral("echo"), QString(),
                                                         QString(), std::nullopt, 10000);
        QVERIFY(trusted);
        QCOMPARE(trusted->error(), QNetworkReply::NoError);
        QVERIFY(echoOf(trusted).valid);
        QVERIFY(RestClient::downloadFile(tls.baseUrl(true) + QStringLiteral("pkg.bin"), QString(), QString(), target));
    }
};

QTEST_MAIN(TestRest)
#include "tst_rest.moc"

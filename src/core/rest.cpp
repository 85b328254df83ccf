/*
 * Blocking HTTP helpers built on one shared QNetworkAccessManager. Each request gets the TLS
 * settings and optional Basic authorization from prepare(), is sent, and is then waited for by
 * waitForReply(), which keeps the caller's event processing running instead of starting a nested
 * loop. jsonRequest and soapRequest hand back a finished reply scheduled for deletion, or null
 * after a timeout. downloadFile streams into a QSaveFile and keeps the file only when the whole
 * body arrived with a 2xx status. uploadFile does not wait: it returns the running reply, on a
 * manager of its own.
 */
#include "core/rest.h"

#include "logging/log.h"
#include "main/appsettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

// Lets pending events run until the reply has finished or limitMs have passed. No nested event
// loop: replies handed out earlier (scheduled for deletion) stay readable as they would with the
// caller's own processEvents().
bool waitForReply(QNetworkReply *reply, int limitMs)
{
    if (reply->isFinished())
        return true;
    // No time to wait means an unfinished reply counts as timed out; soapRequest passes 0 for a
    // negative limit.
    if (limitMs <= 0)
        return false;
    QTimer tick; // wakes the wait below at least every 50 ms
    tick.start(50);
    QElapsedTimer clock;
    clock.start();
    // The timer wakes the wait, so the limit is overrun by at most about one tick: a limit of 3000
    // ms ends by about 3050 ms.
    while (!reply->isFinished() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return reply->isFinished();
}

QString printable(const QUrl &url)
{
    // Keeps credentials embedded in the URL out of the log.
    return url.toString(QUrl::RemoveUserInfo);
}

// Quotes and line breaks would end the Content-Disposition value early.
QString dispositionValue(QString text)
{
    text.replace(QLatin1Char('"'), QLatin1String("%22"));
    text.replace(QLatin1Char('\r'), QLatin1String("%0D"));
    text.replace(QLatin1Char('\n'), QLatin1String("%0A"));
    return text;
}

// Times out, or hands back the finished reply scheduled for deletion.
QNetworkReply *finishWait(QNetworkReply *reply, int limitMs)
{
    if (waitForReply(reply, limitMs)) {
        // The caller must read the reply before control returns to the event loop and must not
        // delete it.
        reply->deleteLater();
        return reply;
    }
    VX_WARN << "No answer in time from" << printable(reply->url());
    reply->abort();
    delete reply;
    // Drops the cached connections, so the next request opens a new one instead of reusing the one
    // that hung.
    RestClient::networkManager()->clearConnectionCache();
    return nullptr;
}

} // namespace

QByteArray RestClient::basicAuthorization(const QString &user, const QString &password)
{
    if (user.isEmpty())
        return QByteArray();
    // Example: user "a", password "b" gives "a:b" and then "Basic YTpi". An empty user means no
    // header, even when a password is given.
    return "Basic " + (user.toLocal8Bit() + ':' + password.toLocal8Bit()).toBase64();
}

QNetworkAccessManager *RestClient::networkManager()
{
    // Lives as long as the application object; a later application gets a new one.
    static QPointer<QNetworkAccessManager> manager;
    // The QPointer turns null once the application object deletes its child manager, so a new one
    // is made.
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        // Package hosts commonly redirect; never from https down to http.
        manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return manager;
}

QSslConfiguration RestClient::sslConfiguration()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Read on every request, so a change applies to the next one. The PEM certificates are added
    // to the default authorities rather than replacing them; an unreadable file leaves the
    // defaults alone.
    const QString path = AppSettings::instance()->textValue(QStringLiteral("trustedCertificates"));
    if (!path.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(path, QSsl::Pem);
        if (extra.isEmpty())
            VX_WARN << "No certificate could be read from" << path;
        else
            config.setCaCertificates(config.caCertificates() + extra);
    }
    return config;
}

void RestClient::prepare(QNetworkRequest &request, const QString &user, const QString &password)
{
    request.setSslConfiguration(sslConfiguration());
    const QByteArray authorization = basicAuthorization(user, password);
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
}

QNetworkReply *RestClient::jsonRequest(bool post, const QString &baseUrl, const QString &path,
                                       const QString &user, const QString &password,
                                       const std::optional<QJsonObject> &body, int timeoutMs,
                                       qint64 maxBodyBytes)
{
    QNetworkRequest request(QUrl(baseUrl + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    prepare(request, user, password);

    QNetworkReply *reply = nullptr;
    if (post) {
        // A POST without a body returns null without sending, the same result a timeout gives.
        if (!body)
            return nullptr;
        reply = networkManager()->post(request, QJsonDocument(*body).toJson());
    } else {
        reply = networkManager()->get(request);
    }
    if (maxBodyBytes > 0) {
        // An aborted reply counts as finished, so finishWait() returns it and the caller sees the
        // cut-off answer through its error. A limit of zero or less means no limit.
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBodyBytes](qint64 received, qint64) {
            if (received > maxBodyBytes && reply->isRunning()) {
                VX_WARN << "Answer larger than" << maxBodyBytes << "bytes from" << printable(reply->url());
                reply->abort();
            }
        });
    }
    return finishWait(reply, timeoutMs);
}

QNetworkReply *RestClient::soapRequest(bool post, const QString &url, const QString &soapAction,
                                       const QString &user, const QString &password,
                                       const QString &body, int timeoutMs)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml;charset=UTF-8"));
    request.setRawHeader("SOAPAction", soapAction.toLocal8Bit());
    prepare(request, user, password);

    QNetworkReply *reply = post ? networkManager()->post(request, body.toLocal8Bit())
                                : networkManager()->get(request);
    // The SOAP wait runs one 50 ms step past the limit.
    return finishWait(reply, timeoutMs < 0 ? 0 : timeoutMs + 50);
}

bool RestClient::downloadFile(const QString &url, const QString &user, const QString &password,
                              const QString &fileName, int timeoutMs)
{
    // Writes go to a temporary file; fileName is replaced only by commit(), and cancelWriting()
    // leaves any earlier file untouched.
    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly)) {
        VX_ERROR << "Cannot write download to" << fileName << target.errorString();
        return false;
    }

    QNetworkRequest request{QUrl(url)};
    prepare(request, user, password);
    // Undecoded bytes, so the body can be checked against Content-Length.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = networkManager()->get(request);

    qint64 written = 0;
    bool writeFailed = false;
    // Runs on each readyRead and once more after the wait. After a failed write, chunks are still
    // read but thrown away.
    auto drain = [&]() {
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty() || writeFailed)
            return;
        if (target.write(chunk) != chunk.size()) {
            writeFailed = true;
            VX_ERROR << "Download write failed" << fileName << target.errorString();
            reply->abort();
            return;
        }
        written += chunk.size();
    };
    // With reply as the context, the connection ends when reply is deleted below, before the
    // captured locals go out of scope.
    QObject::connect(reply, &QIODevice::readyRead, reply, drain);

    // timeoutMs covers the whole download, not the time between chunks.
    const bool finished = waitForReply(reply, timeoutMs);
    if (!finished) {
        VX_ERROR << "Download did not finish in time" << printable(reply->url());
        reply->abort();
    }
    // Collects bytes still buffered after the last readyRead.
    drain();

    // A reply without an HTTP status gives 0 and fails the range check.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    bool ok = finished && !writeFailed;
    if (ok && reply->error() != QNetworkReply::NoError) {
        VX_ERROR << "Download failed" << printable(reply->url()) << reply->errorString();
        ok = false;
    }
    if (ok && (status < 200 || status > 299)) {
        VX_ERROR << "Download answered with status" << status << printable(reply->url());
        ok = false;
    }
    // Without an announced length a cut-off body cannot be told from a whole one (the toolkit
    // does not reliably report a chunked body that ends early), and the package gets executed.
    if (ok && !length.isValid()) {
        VX_ERROR << "Download has no Content-Length; completeness cannot be checked" << printable(reply->url());
        ok = false;
    }
    // Example: a Content-Length of 1048576 with 1000000 bytes written fails here.
    if (ok && length.toLongLong() != written) {
        VX_ERROR << "Download incomplete:" << written << "of" << length.toLongLong() << "bytes" << printable(reply->url());
        ok = false;
    }
    // A body announced and received as 0 bytes passes the length check, so it is refused here.
    if (ok && written == 0) {
        VX_ERROR << "Download is empty" << printable(reply->url());
        ok = false;
    }
    // Deleted at once: nothing is handed back, and the readyRead lambda must not run again.
    delete reply;
    if (!ok) {
        networkManager()->clearConnectionCache();
        target.cancelWriting();
        return false;
    }
    if (!target.commit()) {
        VX_ERROR << "Cannot store download as" << fileName << target.errorString();
        return false;
    }
    return true;
}

QNetworkReply *RestClient::uploadFile(const QString &baseUrl, const QString &path, const QString &user,
                                      const QString &password, const QMap<QString, QString> &fields,
                                      const QString &fileFieldName, const QString &filePath)
{
    // The file becomes multiPart's child below, and multiPart the reply's, so all of them go with
    // the reply.
    auto *file = new QFile(filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        VX_ERROR << "Cannot read upload file" << filePath << file->errorString();
        delete file;
        return nullptr;
    }

    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(dispositionValue(it.key())));
        part.setBody(it.value().toUtf8());
        multiPart->append(part);
    }
    QHttpPart filePart;
    // Only a lower-case ".mp4" ending is recognised.
    filePart.setHeader(QNetworkRequest::ContentTypeHeader,
                       filePath.endsWith(QLatin1String(".mp4")) ? QStringLiteral("video/mp4")
                                                                : QStringLiteral("application/octet-stream"));
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                           .arg(dispositionValue(fileFieldName), dispositionValue(filePath)));
    filePart.setBodyDevice(file);
    file->setParent(multiPart);
    multiPart->append(filePart);

    QNetworkRequest request(QUrl(baseUrl + path));
    prepare(request, user, password);

    // The reply is returned while still running; the caller must wait for it and delete it, and
    // deleting it also removes this manager.
    auto *manager = new QNetworkAccessManager;
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager->post(request, multiPart);
    multiPart->setParent(reply);
    // The reply is the manager's child; the manager follows the reply when the caller deletes it.
    QObject::connect(reply, &QObject::destroyed, manager, &QObject::deleteLater);
    return reply;
}

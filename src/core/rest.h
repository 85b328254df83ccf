#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QSslConfiguration;

// The application's outgoing HTTP calls. The JSON, SOAP and download calls wait for their answer
// while the event loop keeps running (timers, repaint and input handlers may run meanwhile, so
// callers must tolerate re-entrance). Every call verifies the TLS peer: the downloaded update
// package is executed, so an unverified peer could run its code on the till. A service with a
// self-signed certificate is trusted by naming its certificate in "trustedCertificates".
class RestClient
{
public:
    // 1201 polls of 50 ms: a package download gives up after about a minute.
    static constexpr int DownloadTimeoutMs = 60050;

    // GET (post false) or POST of baseUrl + path with Content-Type "application/json". A POST
    // without a body sends nothing and returns null. Waits up to timeoutMs (0 or less: returns
    // null); on time-out the request is aborted and null returned. The reply, also one with an
    // error, is already scheduled for deletion: read it before returning to the event loop.
    // A body larger than maxBodyBytes (when positive) aborts the call; the reply then carries
    // the cancellation as its error.
    static QNetworkReply *jsonRequest(bool post, const QString &baseUrl, const QString &path,
                                      const QString &user, const QString &password,
                                      const std::optional<QJsonObject> &body, int timeoutMs,
                                      qint64 maxBodyBytes = -1);

    // As jsonRequest with the URL used whole, Content-Type "text/xml;charset=UTF-8" and the
    // "SOAPAction" header; a POST sends body in the local 8-bit encoding. Waits one 50 ms step
    // longer than timeoutMs (a negative limit returns null).
    static QNetworkReply *soapRequest(bool post, const QString &url, const QString &soapAction,
                                      const QString &user, const QString &password,
                                      const QString &body, int timeoutMs);

    // Downloads url into fileName. True only for a complete 2xx answer with at least one byte,
    // all of them written; complete means as long as its Content-Length, so an answer without
    // one (chunked, or ended by closing the connection) is refused. The bytes go to a temporary file that is renamed into place at the
    // end, so a failed or partial download never leaves anything under fileName (an older file
    // of that name stays as it was).
    static bool downloadFile(const QString &url, const QString &user, const QString &password,
                             const QString &fileName, int timeoutMs = DownloadTimeoutMs);

    // Multipart form-data POST of the fields (in key order) and the file, on an access manager
    // of its own. Returns at once, without waiting; the caller owns the reply and deletes it
    // when done (the access manager goes with it). Null when the file cannot be read.
    static QNetworkReply *uploadFile(const QString &baseUrl, const QString &path, const QString &user,
                                     const QString &password, const QMap<QString, QString> &fields,
                                     const QString &fileFieldName, const QString &filePath);

    // "Basic " + Base64 of "user:password" (local 8-bit); empty for an empty user name.
    static QByteArray basicAuthorization(const QString &user, const QString &password);

    // The access manager shared by the JSON, SOAP and download calls (made on first use).
    static QNetworkAccessManager *networkManager();

    // The TLS settings of every call: peer verification on, the system's certificate
    // authorities plus those in the PEM file named by "trustedCertificates".
    static QSslConfiguration sslConfiguration();

private:
    static void prepare(QNetworkRequest &request, const QString &user, const QString &password);
};

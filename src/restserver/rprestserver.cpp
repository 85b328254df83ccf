#include "restserver/rprestserver.h"

#include "httpserver/httpcookie.h"
#include "httpserver/httplistener.h"
#include "httpserver/httprequest.h"
#include "httpserver/httpsessionstore.h"
#include "httpserver/responsewriter.h"
#include "logging/log.h"
#include "restserver/restsettings.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

using httpcore::HttpCookie;
using httpcore::HttpRequest;
using httpcore::HttpSession;
using httpcore::ResponseWriter;

namespace {

// Made once: keys built from literals on every request cost an allocation each.
const QByteArray &userKey()
{
    static const QByteArray key("au");
    return key;
}

const QByteArray &userCookieName()
{
    static const QByteArray name("kqvxrckie");
    return name;
}
const int kUserCookieMaxAge = 18000000; // seconds
const QChar kFieldSeparator(0x00E9);     // "é"

// The user cookie is "<user>.<signature>": HMAC-SHA256 of the user name with this installation's
// key, kept in the REST settings so cookies stay valid across restarts. Without the signature
// anyone who knows the account name could write the cookie and be let in without a password.
const char kUserCookieKey[] = "userCookieKey";
const std::size_t kUserCookieKeyBytes = 32;

const char kAccountUser[] = "kvtoper";
const char kAccountPassword[] = "qzmtwr482!";

} // namespace

RPRestServer::RPRestServer(IRepository *repository, const QString &settingsFile, QObject *parent)
    : httpcore::HttpRequestHandler(parent), m_repository(repository),
      m_settings(new RestSettings(settingsFile, this))
{
    writeSettings();
    // Each part keeps its own view of the file with its group selected for good.
    m_sessionSettings = new RestSettings(m_settings->fileName(), this);
    m_sessionSettings->beginGroup(QStringLiteral("sessions"));
    m_sessionStore = new httpcore::HttpSessionStore(m_sessionSettings, this);
    m_listenerSettings = new RestSettings(m_settings->fileName(), this);
    m_listenerSettings->beginGroup(QStringLiteral("listener"));
    m_listener = new httpcore::HttpListener(m_listenerSettings, this, this);
}

RPRestServer::~RPRestServer()
{
    // The handler threads call service(): they end before this object does.
    delete m_listener;
    m_listener = nullptr;
}

QString RPRestServer::settingsFileName() const
{
    return m_settings->fileName();
}

bool RPRestServer::restartListener()
{
    m_listenerSettings->sync();
    m_listener->stopListening();
    m_listener->startListening();
    VX_INFO << "REST listener restarted:" << (m_listener->isListening() ? "listening on" : "not listening on")
            << m_listener->serverPort();
    return m_listener->isListening();
}

// The values the server runs with, written at every start. Only the port is kept when the file
// already holds one, so an installation can move the server off 1299.
void RPRestServer::writeSettings()
{
    RestSettings &s = *m_settings;
    s.beginGroup(QStringLiteral("sessions"));
    s.setValue(QStringLiteral("expirationTime"), 1800000);
    s.setValue(QStringLiteral("cookieName"), QStringLiteral("sessionid"));
    s.setValue(QStringLiteral("cookiePath"), QStringLiteral("/"));
    // An installation may set its own cap on the sessions kept; otherwise the default is written.
    bool capOk = false;
    const int cap = s.value(QStringLiteral("maxSessions")).toString().trimmed().toInt(&capOk);
    s.setValue(QStringLiteral("maxSessions"),
               capOk && cap > 0 ? cap : int(httpcore::HttpSessionStore::DefaultMaxSessions));
    m_userCookieKey = QByteArray::fromHex(s.value(QLatin1String(kUserCookieKey)).toByteArray());
    if (std::size_t(m_userCookieKey.size()) != kUserCookieKeyBytes) {
        quint32 words[kUserCookieKeyBytes / sizeof(quint32)];
        QRandomGenerator::system()->fillRange(words);
        m_userCookieKey = QByteArray(reinterpret_cast<const char *>(words), int(sizeof words));
        s.setValue(QLatin1String(kUserCookieKey), QString::fromLatin1(m_userCookieKey.toHex()));
    }
    s.endGroup();

    s.beginGroup(QStringLiteral("listener"));
    bool ok = false;
    const int port = s.value(QStringLiteral("port")).toString().trimmed().toInt(&ok);
    s.setValue(QStringLiteral("port"), ok && port >= 0 && port <= 65535 ? port : int(DefaultPort));
    s.setValue(QStringLiteral("minThreads"), 2);
    s.setValue(QStringLiteral("maxThreads"), 100);
    s.setValue(QStringLiteral("cleanupInterval"), 60000);
    s.setValue(QStringLiteral("readTimeout"), 60000);
    s.setValue(QStringLiteral("maxRequestSize"), 16000);
    s.setValue(QStringLiteral("maxMultiPartSize"), 10000000);
    s.endGroup();
    s.sync();
}

void RPRestServer::service(HttpRequest &request, ResponseWriter &response)
{
    HttpSession session = m_sessionStore->getSession(request, response, false);
    const QByteArray path = request.path();
    VX_DEBUG << "REST request received" << path;

    if (path == "/login") {
        login(request, response);
        return;
    }
    if (path == "/logout") {
        logout(request, response);
        return;
    }
    if (session.isNull()) {
        VX_DEBUG << "REST No Session" << path;
        const QString user = recoverUser(request);
        if (user.isEmpty()) {
            noSessionAnswer(response);
            return;
        }
        session = m_sessionStore->getSession(request, response, true);
        if (session.isNull()) {
            serverErrorAnswer(response, "Couldnt access session");
            return;
        }
        storeUser(session, user);
        invoke(request, response, user, path);
        return;
    }
    if (!session.contains(userKey())) {
        noSessionAnswer(response);
        return;
    }
    invoke(request, response, loadUser(session), path);
}

// The account's name and password from a login request; empty when the request is not a
// well-formed login.
static QString loginUser(const HttpRequest &request, QString *password)
{
    if (request.method() != "DELETE" || request.body().isEmpty())
        return QString();
    const QJsonObject object = QJsonDocument::fromJson(request.body()).object();
    if (object.isEmpty())
        return QString();
    *password = object.value(QStringLiteral("p")).toString();
    return object.value(QStringLiteral("u")).toString();
}

void RPRestServer::login(HttpRequest &request, ResponseWriter &response)
{
    const QHostAddress peer = request.peerAddress();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!m_loginThrottle.allows(peer, now)) {
        VX_WARN << "REST Too many failed logins from" << peer.toString();
        tooManyAttemptsAnswer(response);
        return;
    }
    QString password;
    const QString user = loginUser(request, &password);
    if (user != QLatin1String(kAccountUser) || password != QLatin1String(kAccountPassword)) {
        m_loginThrottle.recordFailure(peer, now);
        badRequestAnswer(response);
        return;
    }
    m_loginThrottle.forget(peer);
    // Never the session the client came with: its id may have been planted before the login.
    HttpSession session = m_sessionStore->renewSession(request, response);
    if (session.isNull()) {
        serverErrorAnswer(response, "Couldnt create session");
        return;
    }
    storeUser(session, user);
    setUserCookie(response, user);
    response.setStatus(200, QByteArray());
    response.write("OK", true);
    response.flush();
}

void RPRestServer::logout(HttpRequest &request, ResponseWriter &response)
{
    // A client without a session may log out too; there is simply no user to forget.
    HttpSession session = m_sessionStore->getSession(request, response, false);
    if (!session.isNull())
        session.remove(userKey());
    response.setCookie(HttpCookie(userCookieName(), QByteArray(), -1, "/"));
    response.setCookie(HttpCookie(m_sessionStore->cookieName(), QByteArray(), -1, "/"));
    response.setStatus(200, QByteArray());
    response.write("logout");
}

void RPRestServer::invoke(HttpRequest &request, ResponseWriter &response, const QString &user,
                          const QByteArray &path)
{
    Q_UNUSED(request)
    Q_UNUSED(user)
    VX_DEBUG << "REST Invoking method for" << path;
    static const QByteArray emenuText("GOOD! Emenu json will be found here!");
    if (path == "/emenu")
        response.write(emenuText);
    else
        response.setStatus(200, QByteArray());
    response.flush();
}

QByteArray RPRestServer::userCookieSignature(const QByteArray &user) const
{
    return QMessageAuthenticationCode::hash(user, m_userCookieKey, QCryptographicHash::Sha256).toHex();
}

// Compares in time independent of where the texts differ, so the signature cannot be guessed
// byte by byte from answer times.
static bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// The user cookie outlives the session; it is taken only with this installation's signature and
// only for a known account, so a made-up cookie lets nobody in.
QString RPRestServer::recoverUser(const HttpRequest &request) const
{
    const QByteArray value = request.cookie(userCookieName());
    if (value.isEmpty())
        return QString();
    const int dot = value.lastIndexOf('.');
    const QByteArray name = dot < 0 ? value : value.left(dot);
    const QString user = QString::fromUtf8(name);
    if (dot < 0 || !sameBytes(value.mid(dot + 1), userCookieSignature(name))) {
        VX_DEBUG << "REST Unsigned user cookie" << user;
        return QString();
    }
    if (user != QLatin1String(kAccountUser)) {
        VX_DEBUG << "REST Unknown user in cookie" << user;
        return QString();
    }
    VX_DEBUG << "REST Recovered user" << user;
    return user;
}

void RPRestServer::storeUser(HttpSession &session, const QString &user) const
{
    session.set(userKey(), QStringList{user}.join(kFieldSeparator).trimmed());
    VX_DEBUG << "REST User serialized";
}

QString RPRestServer::loadUser(const HttpSession &session) const
{
    const QString fields = session.get(userKey()).toString();
    const int separator = fields.indexOf(kFieldSeparator);
    const QString user = separator < 0 ? fields : fields.left(separator);
    VX_DEBUG << "REST User deserialized" << user;
    return user;
}

void RPRestServer::setUserCookie(ResponseWriter &response, const QString &user) const
{
    const QByteArray name = user.toUtf8();
    // HttpOnly like the session cookie: page scripts have no business with a login token.
    response.setCookie(HttpCookie(userCookieName(), name + '.' + userCookieSignature(name), kUserCookieMaxAge, "/",
                                  QByteArray(), QByteArray(), false, true));
}

void RPRestServer::noSessionAnswer(ResponseWriter &response)
{
    response.setStatus(451, "No session");
    response.write("No session.");
    response.flush();
}

void RPRestServer::badRequestAnswer(ResponseWriter &response)
{
    response.setStatus(400, QByteArray());
    response.write("Bad request");
    response.flush();
}

void RPRestServer::tooManyAttemptsAnswer(ResponseWriter &response)
{
    response.setStatus(429, "Too many attempts");
    response.write("Too many attempts.");
    response.flush();
}

void RPRestServer::serverErrorAnswer(ResponseWriter &response, const QByteArray &message)
{
    response.setStatus(500, QByteArray());
    response.write(message);
    response.flush();
}

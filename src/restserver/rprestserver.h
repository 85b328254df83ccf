#pragma once

#include "httpserver/httprequesthandler.h"
#include "httpserver/httpsession.h"
#include "restserver/loginthrottle.h"

#include <QString>

class IRepository;
class RestSettings;

namespace httpcore {
class HttpListener;
class HttpSessionStore;
} // namespace httpcore

// The REST interface of a main terminal: login with the built-in account, sessions with a
// long-lived user cookie, and the routes for client terminals and the digital menu.
class RPRestServer : public httpcore::HttpRequestHandler
{
    Q_OBJECT
public:
    static const quint16 DefaultPort = 1299;

    // Writes the server's settings and starts listening. The repository is not owned (null
    // allowed); settingsFile replaces the user's REST settings file when given.
    explicit RPRestServer(IRepository *repository, const QString &settingsFile = QString(),
                          QObject *parent = nullptr);
    ~RPRestServer() override;

    void service(httpcore::HttpRequest &request, httpcore::ResponseWriter &response) override;

    IRepository *repository() const { return m_repository; }
    httpcore::HttpListener *listener() const { return m_listener; }
    httpcore::HttpSessionStore *sessionStore() const { return m_sessionStore; }
    QString settingsFileName() const;
    // Stops the listener and starts it again with the settings file as it is now (an installer
    // may have moved the port there). Sessions are kept. True when it listens afterwards.
    bool restartListener();

private:
    void writeSettings();
    void login(httpcore::HttpRequest &request, httpcore::ResponseWriter &response);
    void logout(httpcore::HttpRequest &request, httpcore::ResponseWriter &response);
    void invoke(httpcore::HttpRequest &request, httpcore::ResponseWriter &response,
                const QString &user, const QByteArray &path);
    QString recoverUser(const httpcore::HttpRequest &request) const;
    void storeUser(httpcore::HttpSession &session, const QString &user) const;
    QString loadUser(const httpcore::HttpSession &session) const;
    void setUserCookie(httpcore::ResponseWriter &response, const QString &user) const;
    QByteArray userCookieSignature(const QByteArray &user) const;

    static void noSessionAnswer(httpcore::ResponseWriter &response);
    static void badRequestAnswer(httpcore::ResponseWriter &response);
    static void serverErrorAnswer(httpcore::ResponseWriter &response, const QByteArray &message);
    static void tooManyAttemptsAnswer(httpcore::ResponseWriter &response);

    IRepository *m_repository;
    RestSettings *m_settings;
    QByteArray m_userCookieKey; // signs the user cookie
    RestSettings *m_sessionSettings;
    RestSettings *m_listenerSettings;
    httpcore::HttpSessionStore *m_sessionStore = nullptr;
    httpcore::HttpListener *m_listener = nullptr;
    LoginThrottle m_loginThrottle;
};

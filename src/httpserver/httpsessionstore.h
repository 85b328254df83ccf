#pragma once

#include "httpserver/httpsession.h"

#include <QMap>
#include <QObject>
#include <QTimer>
#include <mutex>

class QSettings;

namespace httpcore {

class HttpCookie;
class HttpRequest;
class ResponseWriter;

// Server-side sessions, found by the id in the session cookie; unused ones expire.
class HttpSessionStore : public QObject
{
    Q_OBJECT
public:
    // Reads "expirationTime", "cookieName", "cookiePath", "cookieComment" and "cookieDomain" from
    // the selected group of the settings (not owned).
    explicit HttpSessionStore(const QSettings *settings, QObject *parent = nullptr);
    ~HttpSessionStore() override;

    // The id from the response's or else the request's session cookie; empty when it names no session.
    QByteArray sessionIdOf(const HttpRequest &request, ResponseWriter &response);
    // The request's session (touched, with its cookie set on the response), a new one when allowed,
    // or else a null session.
    HttpSession getSession(const HttpRequest &request, ResponseWriter &response, bool allowCreate = true);
    HttpSession getSession(const QByteArray &id);
    int count() const;
    QByteArray cookieName() const { return m_cookieName; }
    int expirationTime() const { return m_expirationTime; }

signals:
    void sessionDeleted(const QByteArray &sessionId);

public slots:
    void sessionTimerEvent();

private:
    QMap<QByteArray, HttpSession>::const_iterator findLocked(const HttpRequest &request, ResponseWriter &response,
                                                             QByteArray *id) const;
    QByteArray sessionIdLocked(const HttpRequest &request, ResponseWriter &response) const;
    HttpCookie sessionCookie(const QByteArray &id) const;

    QMap<QByteArray, HttpSession> m_sessions;
    mutable std::mutex m_mutex; // standard locks here, so ThreadSanitizer sees them
    QTimer m_cleanupTimer;
    QByteArray m_cookieName;
    int m_expirationTime;
    QByteArray m_cookiePath;
    QByteArray m_cookieComment;
    QByteArray m_cookieDomain;
};

} // namespace httpcore

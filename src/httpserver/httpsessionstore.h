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
    static const int DefaultMaxSessions = 10000;

    // Reads "expirationTime", "maxSessions", "cookieName", "cookiePath", "cookieComment" and
    // "cookieDomain" from the selected group of the settings (not owned).
    explicit HttpSessionStore(const QSettings *settings, QObject *parent = nullptr);
    ~HttpSessionStore() override;

    // The id from the response's or else the request's session cookie; empty when it names no session.
    QByteArray sessionIdOf(const HttpRequest &request, ResponseWriter &response);
    // The request's session (touched, with its cookie set on the response), a new one when allowed,
    // or else a null session.
    HttpSession getSession(const HttpRequest &request, ResponseWriter &response, bool allowCreate = true);
    HttpSession getSession(const QByteArray &id);
    // A new session in place of the request's one, which is deleted: an id known before a login
    // (set by someone else, say) must not carry the logged-in user.
    HttpSession renewSession(const HttpRequest &request, ResponseWriter &response);
    int count() const;
    int maxSessions() const { return m_maxSessions; }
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
    HttpSession createLocked(QList<QByteArray> *dropped);
    void announceDeleted(const QList<QByteArray> &ids);

    QMap<QByteArray, HttpSession> m_sessions;
    mutable std::mutex m_mutex; // standard locks here, so ThreadSanitizer sees them
    QTimer m_cleanupTimer;
    QByteArray m_cookieName;
    int m_expirationTime;
    int m_maxSessions;
    QByteArray m_cookiePath;
    QByteArray m_cookieComment;
    QByteArray m_cookieDomain;
};

} // namespace httpcore

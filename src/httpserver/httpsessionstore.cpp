/*
 * Keeps sessions in a map keyed by id, guarded by one mutex. Every public call takes the mutex,
 * and the ...Locked helpers assume it is held. A session is looked up by the cookie already set on
 * the response, then by the request's cookie, and getSession touches it and writes its cookie
 * back. When the store is full, a new session pushes out the least recently used one, and every
 * minute a timer drops sessions idle longer than the expiration time. The ids of removed sessions
 * are emitted through sessionDeleted only after the mutex is released.
 */
#include "httpserver/httpsessionstore.h"

#include "httpserver/httpcookie.h"
#include "httpserver/httprequest.h"
#include "httpserver/responsewriter.h"
#include "logging/log.h"

#include <QDateTime>
#include <QSettings>

namespace httpcore {

HttpSessionStore::HttpSessionStore(const QSettings *settings, QObject *parent)
    : QObject(parent), m_cleanupTimer(this)
{
    auto text = [settings](const char *key, const char *defaultValue) {
        return settings ? settings->value(QLatin1String(key), QLatin1String(defaultValue)).toString().toUtf8()
                        : QByteArray(defaultValue);
    };
    m_cookieName = text("cookieName", "sessionid");
    bool ok = false;
    // With no settings, ok stays false, so both the expiration time and the session cap fall back
    // to their defaults. An unreadable value does the same, and a non-positive cap is also
    // replaced.
    m_expirationTime = settings ? settings->value(QStringLiteral("expirationTime"), 3600000).toInt(&ok) : 0;
    if (!ok)
        m_expirationTime = 3600000;
    m_maxSessions = settings ? settings->value(QStringLiteral("maxSessions"), DefaultMaxSessions).toInt(&ok) : 0;
    if (!ok || m_maxSessions <= 0)
        m_maxSessions = DefaultMaxSessions;
    // Read once here rather than per cookie: the handler threads must not share the settings store.
    m_cookiePath = text("cookiePath", "");
    m_cookieComment = text("cookieComment", "");
    m_cookieDomain = text("cookieDomain", "");
    VX_DEBUG.noquote() << QStringLiteral("HttpSessionStore: Sessions expire after %1 milliseconds").arg(m_expirationTime);
    connect(&m_cleanupTimer, &QTimer::timeout, this, &HttpSessionStore::sessionTimerEvent);
    m_cleanupTimer.start(60000);
}

HttpSessionStore::~HttpSessionStore()
{
    m_cleanupTimer.stop();
}

// Under the mutex. The iterator is valid while the lock is held; end() when there is no live
// session for the cookie.
QMap<QByteArray, HttpSession>::const_iterator HttpSessionStore::findLocked(const HttpRequest &request,
                                                                         ResponseWriter &response,
                                                                         QByteArray *id) const
{
    // The response's cookie is checked first, so after renewSession() in the same request the new
    // id wins over the stale one the request still carries.
    const QMap<QByteArray, HttpCookie> &cookies = response.cookies();
    const auto cookie = cookies.constFind(m_cookieName);
    *id = cookie != cookies.cend() ? cookie.value().value() : QByteArray();
    if (id->isEmpty())
        *id = request.cookie(m_cookieName);
    if (id->isEmpty())
        return m_sessions.cend();
    const auto it = m_sessions.constFind(*id);
    if (it == m_sessions.cend()) {
        VX_DEBUG << "HttpSessionStore: received invalid session cookie with ID" << *id;
        // An unknown id is cleared, so callers treat it as no session; the returned iterator is
        // then end().
        id->clear();
    }
    return it;
}

QByteArray HttpSessionStore::sessionIdLocked(const HttpRequest &request, ResponseWriter &response) const
{
    QByteArray id;
    findLocked(request, response, &id);
    return id;
}

QByteArray HttpSessionStore::sessionIdOf(const HttpRequest &request, ResponseWriter &response)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return sessionIdLocked(request, response);
}

HttpCookie HttpSessionStore::sessionCookie(const QByteArray &id) const
{
    // The cookie's max age is in seconds: the default 3600000 ms gives 3600.
    return HttpCookie(m_cookieName, id, m_expirationTime / 1000, m_cookiePath, m_cookieComment,
                      m_cookieDomain, false, true, "Lax");
}

// Under the mutex. A full store first drops its least recently used session (its id goes to
// dropped, to be announced once the lock is released).
HttpSession HttpSessionStore::createLocked(QList<QByteArray> *dropped)
{
    // The map is non-empty here because m_maxSessions is at least 1, so begin() is a real entry.
    // The scan is linear in the number of sessions.
    if (m_sessions.size() >= m_maxSessions) {
        auto oldest = m_sessions.begin();
        for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
            if (it.value().lastAccess() < oldest.value().lastAccess())
                oldest = it;
        }
        if (oldest != m_sessions.end()) {
            VX_DEBUG << "HttpSessionStore: store full, dropping least recently used session" << oldest.key();
            dropped->append(oldest.key());
            m_sessions.erase(oldest);
        }
    }
    HttpSession session(true);
    VX_DEBUG << "HttpSessionStore: create new session with ID" << session.id();
    m_sessions.insert(session.id(), session);
    return session;
}

// Announced outside the lock, so a receiver may use the store.
void HttpSessionStore::announceDeleted(const QList<QByteArray> &ids)
{
    for (const QByteArray &id : ids)
        emit sessionDeleted(id);
}

HttpSession HttpSessionStore::getSession(const HttpRequest &request, ResponseWriter &response, bool allowCreate)
{
    HttpSession session;
    QList<QByteArray> dropped;
    {
        // One lock for looking up and creating: a session cannot expire between the two.
        std::lock_guard<std::mutex> lock(m_mutex);
        QByteArray id;
        const auto it = findLocked(request, response, &id);
        if (it != m_sessions.cend()) {
            // The copy shares the stored data, so touch() refreshes the entry that the cleanup
            // timer checks.
            session = it.value();
            session.touch();
        } else if (allowCreate) {
            session = createLocked(&dropped);
        } else {
            // No cookie is set when no session is found and creation is not allowed.
            return session;
        }
    }
    announceDeleted(dropped);
    // The cookie is the response's own business; it needs no lock.
    response.setCookie(sessionCookie(session.id()));
    return session;
}

HttpSession HttpSessionStore::renewSession(const HttpRequest &request, ResponseWriter &response)
{
    HttpSession session;
    QList<QByteArray> deleted;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QByteArray id;
        const auto it = findLocked(request, response, &id);
        if (it != m_sessions.cend()) {
            VX_DEBUG << "HttpSessionStore: session" << id << "replaced by a new one";
            deleted.append(id);
            // The store drops its own handle, but copies held by running handlers keep the old
            // data alive until they are gone.
            m_sessions.remove(id);
        }
        session = createLocked(&deleted);
    }
    announceDeleted(deleted);
    response.setCookie(sessionCookie(session.id()));
    return session;
}

HttpSession HttpSessionStore::getSession(const QByteArray &id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An unknown id yields a null handle, on which touch() does nothing.
    HttpSession session = m_sessions.value(id);
    session.touch();
    return session;
}

int HttpSessionStore::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.size();
}

void HttpSessionStore::sessionTimerEvent()
{
    QList<QByteArray> expired;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (auto it = m_sessions.begin(); it != m_sessions.end();) {
            // A session idle for exactly expirationTime survives, while one idle a millisecond
            // longer goes. With the 60 s timer, a session may live up to about a minute past its
            // expiry.
            if (now - it.value().lastAccess() > m_expirationTime) {
                VX_DEBUG << "HttpSessionStore: session" << it.key() << "expired";
                expired.append(it.key());
                it = m_sessions.erase(it);
            } else {
                ++it;
            }
        }
    }
    announceDeleted(expired);
}

} // namespace httpcore

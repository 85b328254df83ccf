#pragma once

#include <QByteArray>

namespace httpcore {

// One cookie with its Set-Cookie text form.
class HttpCookie
{
public:
    HttpCookie() = default;
    HttpCookie(const QByteArray &name, const QByteArray &value, int maxAge,
               const QByteArray &path = QByteArray(), const QByteArray &comment = QByteArray(),
               const QByteArray &domain = QByteArray(), bool secure = false, bool httpOnly = false,
               const QByteArray &sameSite = QByteArray());
    // Parses the text of a Set-Cookie header.
    explicit HttpCookie(const QByteArray &setCookieText);

    QByteArray toByteArray() const;
    // The same text appended to a buffer being assembled (a response's header block).
    void appendTo(QByteArray &out) const;

    QByteArray name() const { return m_name; }
    QByteArray value() const { return m_value; }
    QByteArray comment() const { return m_comment; }
    QByteArray domain() const { return m_domain; }
    int maxAge() const { return m_maxAge; }
    QByteArray path() const { return m_path; }
    bool secure() const { return m_secure; }
    bool httpOnly() const { return m_httpOnly; }
    QByteArray sameSite() const { return m_sameSite; }
    int version() const { return m_version; }

    void setName(const QByteArray &name) { m_name = name; }
    void setValue(const QByteArray &value) { m_value = value; }
    void setComment(const QByteArray &comment) { m_comment = comment; }
    void setDomain(const QByteArray &domain) { m_domain = domain; }
    void setMaxAge(int maxAge) { m_maxAge = maxAge; }
    void setPath(const QByteArray &path) { m_path = path; }
    void setSecure(bool secure) { m_secure = secure; }
    void setHttpOnly(bool httpOnly) { m_httpOnly = httpOnly; }
    void setSameSite(const QByteArray &sameSite) { m_sameSite = sameSite; }

    // Splits at the separator, but not inside double-quoted text (cookie values may quote ';').
    static QList<QByteArray> splitOutsideQuotes(const QByteArray &text, char separator);

private:
    QByteArray m_name;
    QByteArray m_value;
    QByteArray m_comment;
    QByteArray m_domain;
    int m_maxAge = 0;
    QByteArray m_path;
    bool m_secure = false;
    bool m_httpOnly = false;
    QByteArray m_sameSite;
    int m_version = 1;
};

} // namespace httpcore

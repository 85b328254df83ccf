#include "httpserver/httpcookie.h"

#include "logging/log.h"

#include <QList>

namespace httpcore {

HttpCookie::HttpCookie(const QByteArray &name, const QByteArray &value, int maxAge,
                       const QByteArray &path, const QByteArray &comment, const QByteArray &domain,
                       bool secure, bool httpOnly, const QByteArray &sameSite)
    : m_name(name), m_value(value), m_comment(comment), m_domain(domain), m_maxAge(maxAge),
      m_path(path), m_secure(secure), m_httpOnly(httpOnly), m_sameSite(sameSite)
{
}

HttpCookie::HttpCookie(const QByteArray &setCookieText)
{
    const QList<QByteArray> parts = splitOutsideQuotes(setCookieText, ';');
    for (int i = 0; i < parts.size(); ++i) {
        const QByteArray part = parts.at(i).trimmed();
        if (part.isEmpty())
            continue;
        QByteArray name = part;
        QByteArray value;
        const int eq = part.indexOf('=');
        if (eq >= 0) {
            name = part.left(eq).trimmed();
            value = part.mid(eq + 1).trimmed();
        }
        if (i == 0) {
            m_name = name;
            m_value = value;
            continue;
        }
        if (name == "Comment")
            m_comment = value;
        else if (name == "Domain")
            m_domain = value;
        else if (name == "Max-Age")
            m_maxAge = value.toInt();
        else if (name == "Path")
            m_path = value;
        else if (name == "Secure")
            m_secure = true;
        else if (name == "HttpOnly")
            m_httpOnly = true;
        else if (name == "SameSite")
            m_sameSite = value;
        else if (name == "Version")
            m_version = value.toInt();
        else
            VX_DEBUG << "HttpCookie: Ignoring unknown" << name + "=" + value;
    }
}

QByteArray HttpCookie::toByteArray() const
{
    QByteArray text;
    text.reserve(m_name.size() + m_value.size() + 64);
    text += m_name;
    text += '=';
    text += m_value;
    if (!m_comment.isEmpty())
        text += "; Comment=" + m_comment;
    if (!m_domain.isEmpty())
        text += "; Domain=" + m_domain;
    if (m_maxAge != 0)
        text += "; Max-Age=" + QByteArray::number(m_maxAge);
    if (!m_path.isEmpty())
        text += "; Path=" + m_path;
    if (m_secure)
        text += "; Secure";
    if (m_httpOnly)
        text += "; HttpOnly";
    if (!m_sameSite.isEmpty())
        text += "; SameSite=" + m_sameSite;
    text += "; Version=" + QByteArray::number(m_version);
    return text;
}

QList<QByteArray> HttpCookie::splitOutsideQuotes(const QByteArray &text, char separator)
{
    QList<QByteArray> parts;
    bool inQuotes = false;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '"')
            inQuotes = !inQuotes;
        else if (c == separator && !inQuotes) {
            parts.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    parts.append(text.mid(start));
    return parts;
}

} // namespace httpcore

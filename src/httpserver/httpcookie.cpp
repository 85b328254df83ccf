/*
 * Turns a cookie into its Set-Cookie text and back. The parsing constructor splits the header at
 * semicolons outside double quotes, takes the first piece as name and value and matches the rest
 * against attribute names; appendTo writes the attributes in a fixed order, leaving out empty or
 * zero ones except Version.
 */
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
    // Example: a="x;y"; Path=/; Secure gives name a, the value with its quotes kept, path / and
    // secure set. Attribute names are matched case-sensitively.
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
        // A Max-Age that does not parse becomes 0, which appendTo then leaves out.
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
    appendTo(text);
    return text;
}

// Decimal digits without a temporary string.
static void appendNumber(QByteArray &out, int value)
{
    char digits[12];
    int n = 0;
    // Negating in unsigned arithmetic keeps INT_MIN representable, and its ten digits fit the
    // buffer. Example: -305 gives magnitude 305, digits stored as 5, 0, 3 and written back after
    // the '-' as 305.
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        out += '-';
    while (n > 0)
        out += digits[--n];
}

void HttpCookie::appendTo(QByteArray &out) const
{
    out += m_name;
    out += '=';
    out += m_value;
    if (!m_comment.isEmpty()) {
        out += "; Comment=";
        out += m_comment;
    }
    if (!m_domain.isEmpty()) {
        out += "; Domain=";
        out += m_domain;
    }
    // A zero Max-Age is omitted, just as empty text attributes are.
    if (m_maxAge != 0) {
        out += "; Max-Age=";
        appendNumber(out, m_maxAge);
    }
    if (!m_path.isEmpty()) {
        out += "; Path=";
        out += m_path;
    }
    if (m_secure)
        out += "; Secure";
    if (m_httpOnly)
        out += "; HttpOnly";
    if (!m_sameSite.isEmpty()) {
        out += "; SameSite=";
        out += m_sameSite;
    }
    // Version is always written, 1 unless a parsed header set another.
    out += "; Version=";
    appendNumber(out, m_version);
}

// Always returns at least one piece; a trailing separator gives an empty last piece, an unmatched
// quote keeps the rest of the text in one piece, and quotes stay in the pieces.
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

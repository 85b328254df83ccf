/*
 * Text appending for LogStream: string literals and quoted strings are written straight into the
 * statement's QString, followed by a blank unless nospace() is in effect.
 */
#include "logging/logstream.h"

#include <cstring>

namespace vxlog {

// Literal texts are nearly always ASCII: those are appended as Latin-1, without a temporary
// string; anything else is decoded as UTF-8.
void LogStream::appendLiteral(const char *text)
{
    // A null pointer is logged as an empty item.
    if (!text)
        text = "";
    const std::size_t length = std::strlen(text);
    // ORing all bytes shows in one pass whether any has the high bit set.
    unsigned char high = 0;
    for (std::size_t i = 0; i < length; ++i)
        high |= static_cast<unsigned char>(text[i]);
    if (high < 0x80)
        *m_text += QLatin1String(text, int(length));
    else
        *m_text += QString::fromUtf8(text, int(length));
    if (m_space)
        *m_text += QLatin1Char(' ');
}

void LogStream::appendQuoted(const QString &text, QLatin1Char quote)
{
    QString &out = *m_text;
    out.reserve(out.size() + text.size() + 3);
    out += quote;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // The quote character and the backslash are escaped with a backslash, so the quoted text
        // can be read back unambiguously.
        if (c == quote || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (u < 0x20) {
            switch (u) {
            case '\n': out += QLatin1String("\\n"); break;
            case '\r': out += QLatin1String("\\r"); break;
            case '\t': out += QLatin1String("\\t"); break;
            default: out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            }
        } else {
            out += c;
        }
    }
    out += quote;
    if (m_space)
        out += QLatin1Char(' ');
}

} // namespace vxlog

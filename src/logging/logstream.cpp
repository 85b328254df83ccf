#include "logging/logstream.h"

namespace vxlog {

void LogStream::appendQuoted(const QString &text, QLatin1Char quote)
{
    QString &out = *m_text;
    out.reserve(out.size() + text.size() + 3);
    out += quote;
    for (const QChar c : text) {
        const ushort u = c.unicode();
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

#include "logging/logmessage.h"

namespace vxlog {

QString LogMessage::levelName(int level)
{
    switch (level) {
    case TraceLevel: return QStringLiteral("TRACE");
    case DebugLevel: return QStringLiteral("DEBUG");
    case InfoLevel: return QStringLiteral("INFO ");
    case WarnLevel: return QStringLiteral("WARN ");
    case ErrorLevel: return QStringLiteral("ERROR");
    case FatalLevel: return QStringLiteral("FATAL");
    case OffLevel: return QString();
    default: return QStringLiteral("INFO ");
    }
}

QString LogMessage::localTimestamp(qint64 msecs)
{
    // Converting to local time and formatting are the costly part of a line; both change
    // once a second, so each thread keeps the text of its current second.
    thread_local qint64 cachedSecond = std::numeric_limits<qint64>::min();
    thread_local QString cachedPrefix;
    const qint64 second = msecs >= 0 ? msecs / 1000 : (msecs - 999) / 1000;
    if (second != cachedSecond) {
        cachedSecond = second;
        cachedPrefix = QDateTime::fromMSecsSinceEpoch(second * 1000, Qt::LocalTime)
                           .toString(QStringLiteral("yyyy-MM-ddThh:mm:ss."));
    }
    const int ms = int(msecs - second * 1000);
    QString result;
    result.reserve(cachedPrefix.size() + 3);
    result += cachedPrefix;
    result += QLatin1Char(char('0' + ms / 100));
    result += QLatin1Char(char('0' + ms / 10 % 10));
    result += QLatin1Char(char('0' + ms % 10));
    return result;
}

LogMessage::LogMessage(const QString &text_, int level_) : text(text_), level(level_)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    timeUtc = QDateTime::fromMSecsSinceEpoch(now, Qt::UTC);
    const QString name = levelName(level);
    const QString stamp = localTimestamp(now);
    line.reserve(name.size() + stamp.size() + text.size() + 2);
    line += name;
    line += QLatin1Char(' ');
    line += stamp;
    line += QLatin1Char(' ');
    line += text;
}

} // namespace vxlog

#include "logging/logmessage.h"

namespace vxlog {

// Every name except the one for OffLevel is five characters, so the timestamps after it line up.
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
    // An unknown level is named like INFO.
    default: return QStringLiteral("INFO ");
    }
}

// Converting to local time and formatting are the costly part of a line; both change once a
// second, so each thread keeps the text of its current second.
static void appendLocalTimestamp(QString &out, qint64 msecs)
{
    thread_local qint64 cachedSecond = std::numeric_limits<qint64>::min();
    thread_local QString cachedPrefix;
    // Rounds down for times before the epoch: -1 ms gives second -1 and ms 999, not second 0.
    const qint64 second = msecs >= 0 ? msecs / 1000 : (msecs - 999) / 1000;
    if (second != cachedSecond) {
        cachedSecond = second;
        cachedPrefix = QDateTime::fromMSecsSinceEpoch(second * 1000, Qt::LocalTime)
                           .toString(QStringLiteral("yyyy-MM-ddThh:mm:ss."));
    }
    // Always 0 to 999, written as three digits.
    const int ms = int(msecs - second * 1000);
    out += cachedPrefix;
    out += QLatin1Char(char('0' + ms / 100));
    out += QLatin1Char(char('0' + ms / 10 % 10));
    out += QLatin1Char(char('0' + ms % 10));
}

QString LogMessage::localTimestamp(qint64 msecs)
{
    QString result;
    appendLocalTimestamp(result, msecs);
    return result;
}

LogMessage::LogMessage(const QString &text_, int level_) : text(text_), level(level_)
{
    // One reading of the clock serves both timeUtc and the local time in line.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    timeUtc = QDateTime::fromMSecsSinceEpoch(now, Qt::UTC);
    line.reserve(text.size() + 32);
    line += levelName(level);
    line += QLatin1Char(' ');
    appendLocalTimestamp(line, now);
    line += QLatin1Char(' ');
    line += text;
}

} // namespace vxlog

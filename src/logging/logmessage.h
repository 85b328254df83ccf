#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace vxlog {

enum Level { TraceLevel = 0, DebugLevel, InfoLevel, WarnLevel, ErrorLevel, FatalLevel, OffLevel };

// One finished log record, handed to every sink.
struct LogMessage {
    QString text;      // what the statement collected
    QDateTime timeUtc; // when the statement completed
    int level = InfoLevel;
    QString line;      // "LEVEL yyyy-MM-ddThh:mm:ss.zzz text", built once

    LogMessage() = default;
    LogMessage(const QString &text, int level);

    static QString levelName(int level);
    // The local timestamp of msecsSinceEpoch as "yyyy-MM-ddThh:mm:ss.zzz".
    static QString localTimestamp(qint64 msecsSinceEpoch);
};

} // namespace vxlog

Q_DECLARE_METATYPE(vxlog::LogMessage)

#pragma once

// Log statements. Each streams its items like qDebug() (blank-separated, strings quoted) and
// begins with "source/path.cpp@line":
//     VX_INFO << "Printer ready on" << portName;
#include "logging/logcore.h"

#include "logging/logstream.h"

namespace vxlog {

// Collects one statement's items and hands the finished record to the logger when it ends.
class LogStatement
{
public:
    LogStatement(int level, const char *file, int line);
    ~LogStatement();
    LogStream &stream() { return m_stream; }

    LogStatement(const LogStatement &) = delete;
    LogStatement &operator=(const LogStatement &) = delete;

private:
    int m_level;
    QString m_text;
    LogStream m_stream;
};

// Qt's own messages (qDebug, qWarning, ... from the toolkit and the code) go to the logger.
void installQtMessageHandler();

} // namespace vxlog

#define VXLOG_STATEMENT(lvl)                                          \
    if (vxlog::LogCore::instance().level() > (lvl)) {                 \
    } else                                                            \
        vxlog::LogStatement((lvl), __FILE__, __LINE__).stream()

#define VX_TRACE VXLOG_STATEMENT(vxlog::TraceLevel)
#define VX_DEBUG VXLOG_STATEMENT(vxlog::DebugLevel)
#define VX_INFO VXLOG_STATEMENT(vxlog::InfoLevel)
#define VX_WARN VXLOG_STATEMENT(vxlog::WarnLevel)
#define VX_ERROR VXLOG_STATEMENT(vxlog::ErrorLevel)
#define VX_FATAL VXLOG_STATEMENT(vxlog::FatalLevel)

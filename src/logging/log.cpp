/*
 * Turns a finished statement, or a Qt message, into a LogMessage and hands it to LogCore. Both
 * paths begin the text with the source position.
 */
#include "logging/log.h"

#include <cstring>

namespace vxlog {

// "path@line": the start of every statement's text.
static void appendSourcePosition(QString &text, const char *file, int line)
{
    text += QLatin1String(file ? file : "?");
    text += QLatin1Char('@');
    char digits[12];
    int n = 0;
    // A negative line number is written as 0.
    unsigned value = line > 0 ? unsigned(line) : 0u;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value && n < 11);
    while (n > 0)
        text += QLatin1Char(digits[--n]);
}

LogStatement::LogStatement(int level, const char *file, int line) : m_level(level), m_stream(&m_text)
{
    m_text.reserve(160);
    appendSourcePosition(m_text, file, line);
    m_text += QLatin1Char(' ');
}

LogStatement::~LogStatement()
{
    // Every item is followed by a blank; the last one is not needed.
    if (m_text.endsWith(QLatin1Char(' ')))
        m_text.chop(1);
    LogCore::instance().write(LogMessage(m_text, m_level));
}

static int levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return DebugLevel;
    case QtInfoMsg: return InfoLevel;
    case QtWarningMsg: return WarnLevel;
    case QtCriticalMsg: return ErrorLevel;
    case QtFatalMsg: return FatalLevel;
    }
    // Reached only for a message type not listed above.
    return InfoLevel;
}

static void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    const int level = levelOf(type);
    // Filtering happens here because Qt messages skip the level check done by the VX_ macros.
    if (LogCore::instance().level() <= level) {
        QString text;
        if (context.file)
            appendSourcePosition(text, context.file, context.line);
        else
            text = QStringLiteral("qt@0");
        text += QLatin1Char(' ');
        text += msg;
        LogCore::instance().write(LogMessage(text, level));
    }
    // A fatal message stops the process even when its level is filtered out.
    if (type == QtFatalMsg)
        abort();
}

void installQtMessageHandler()
{
    qInstallMessageHandler(qtMessageHandler);
}

} // namespace vxlog

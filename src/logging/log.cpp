#include "logging/log.h"

#include <cstring>

namespace vxlog {

static QString sourcePrefix(const char *file, int line)
{
    QString prefix = QString::fromUtf8(file ? file : "?");
    prefix += QLatin1Char('@');
    prefix += QString::number(line);
    return prefix;
}

LogStatement::LogStatement(int level, const char *file, int line)
    : m_level(level), m_text(sourcePrefix(file, line)), m_debug(&m_text)
{
    m_text += QLatin1Char(' ');
}

LogStatement::~LogStatement()
{
    // QDebug leaves a blank after the last item.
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
    return InfoLevel;
}

static void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    const int level = levelOf(type);
    if (LogCore::instance().level() <= level) {
        QString text = context.file ? sourcePrefix(context.file, context.line) : QStringLiteral("qt@0");
        text += QLatin1Char(' ');
        text += msg;
        LogCore::instance().write(LogMessage(text, level));
    }
    if (type == QtFatalMsg)
        abort();
}

void installQtMessageHandler()
{
    qInstallMessageHandler(qtMessageHandler);
}

} // namespace vxlog

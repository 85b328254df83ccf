/*
 * Registers a Sink with the log core that stores each message's text under a mutex and sets the
 * requested level. The destructor restores the previous level. texts() copies the list under the
 * same mutex, so it can be read while other threads still log.
 */
#include "support/logcapture.h"

#include "logging/logcore.h"

#include <QMutex>
#include <cstdio>

class LogCapture::Sink : public vxlog::Destination
{
public:
    void write(const vxlog::LogMessage &message) override
    {
        QMutexLocker lock(&mutex);
        texts.append(message.text);
        if (qEnvironmentVariableIsSet("VX_TEST_LOG"))
            std::fprintf(stderr, "%s\n", qPrintable(message.line));
    }
    bool isValid() override { return true; }
    QString typeName() const override { return QStringLiteral("capture"); }

    mutable QMutex mutex;
    QStringList texts;
};

LogCapture::LogCapture(int level)
    : m_sink(new Sink)
    , m_previousLevel(vxlog::LogCore::instance().level())
{
    vxlog::LogCore::instance().setLevel(level);
    vxlog::LogCore::instance().addSink(m_sink);
}

LogCapture::~LogCapture()
{
    // This removes every sink of the log core, not only this one, before putting the old level
    // back.
    vxlog::LogCore::instance().removeAllSinks();
    vxlog::LogCore::instance().setLevel(m_previousLevel);
}

QStringList LogCapture::texts() const
{
    QMutexLocker lock(&m_sink->mutex);
    return m_sink->texts;
}

// Example: pieces {"till", "3"} match the line "till 3 opened". An empty list matches any line,
// but no line at all when nothing was logged.
bool LogCapture::contains(const QStringList &pieces) const
{
    for (const QString &text : texts()) {
        bool all = true;
        for (const QString &piece : pieces)
            all = all && text.contains(piece);
        if (all)
            return true;
    }
    return false;
}

/*
 * Owns the process-wide list of sinks behind one mutex. write() holds the mutex across all sinks,
 * so records from different threads never interleave, and each sink is called by one thread at a
 * time.
 */
#include "logging/logcore.h"

namespace vxlog {

LogCore &LogCore::instance()
{
    static LogCore core;
    return core;
}

LogCore::LogCore()
{
    // Registers the record type by name so that Qt can pass it through queued connections.
    qRegisterMetaType<LogMessage>("vxlog::LogMessage");
}

void LogCore::addSink(const DestinationPtr &destination)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sinks.append(destination);
}

void LogCore::removeAllSinks()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sinks.clear();
}

void LogCore::write(const LogMessage &message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DestinationPtr &sink : qAsConst(m_sinks))
        sink->write(message);
}

} // namespace vxlog

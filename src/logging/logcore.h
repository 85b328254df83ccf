#pragma once

#include "logging/destination.h"

#include <QList>
#include <mutex>
#include <atomic>

namespace vxlog {

// The process-wide logger: a level threshold and a list of sinks.
class LogCore
{
public:
    static LogCore &instance();

    void setLevel(int level) { m_level.store(level, std::memory_order_relaxed); }
    int level() const { return m_level.load(std::memory_order_relaxed); }

    void addSink(const DestinationPtr &destination);
    void removeAllSinks();
    void write(const LogMessage &message);

private:
    LogCore();
    std::atomic<int> m_level{InfoLevel};
    std::mutex m_mutex;
    QList<DestinationPtr> m_sinks;
};

} // namespace vxlog

/*
 * Keeps only the first '|'-separated field of the spec and the timeout. setup() returns false
 * every time, and open() only calls it again, so open() never succeeds while m_handle stays -1.
 */
#include "device/parallelport.h"

ParallelPort::ParallelPort(QObject *parent) : IPort(parent) {}

ParallelPort::~ParallelPort() = default;

bool ParallelPort::setup(const QString &spec, int timeoutMs, bool /*hwFlow*/)
{
    m_spec = spec.trimmed().section(QLatin1Char('|'), 0, 0);
    m_timeout = timeoutMs;
    return false;
}

bool ParallelPort::open()
{
    if (m_handle != -1)
        return true;
    return setup(m_spec, m_timeout, false);
}

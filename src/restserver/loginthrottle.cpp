/*
 * Keeps, for each address, the times of its recent failed logins in the order they were recorded.
 * Old entries are pruned whenever that address is looked at. Now and then the whole table is swept
 * so that quiet addresses do not pile up. Every public call holds the mutex, and sweepLocked
 * expects it to be held already.
 */
#include "restserver/loginthrottle.h"

// Stops at the first failure still inside the window, which relies on the append order. With now
// 100000 and failures at 30000 and 50000, 30000 goes (70000 ≥ 60000) and 50000 stays.
void LoginThrottle::dropOld(QVector<qint64> &failures, qint64 nowMs)
{
    int old = 0;
    while (old < failures.size() && nowMs - failures.at(old) >= WindowMs)
        ++old;
    failures.remove(0, old);
}

bool LoginThrottle::allows(const QHostAddress &address, qint64 nowMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_failures.find(address);
    if (it == m_failures.end())
        return true;
    dropOld(it.value(), nowMs);
    // Erased here so that an address whose failures have all aged out stops being tracked.
    if (it.value().isEmpty()) {
        m_failures.erase(it);
        return true;
    }
    // With MaxFailures 5, five failures inside the window refuse the next try.
    return it.value().size() < MaxFailures;
}

void LoginThrottle::recordFailure(const QHostAddress &address, qint64 nowMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QVector<qint64> &failures = m_failures[address];
    dropOld(failures, nowMs);
    failures.append(nowMs);
    if (m_failures.size() >= m_sweepAt)
        sweepLocked(nowMs);
}

void LoginThrottle::forget(const QHostAddress &address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failures.remove(address);
}

int LoginThrottle::trackedAddresses() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failures.size();
}

void LoginThrottle::sweepLocked(qint64 nowMs)
{
    for (auto it = m_failures.begin(); it != m_failures.end();) {
        dropOld(it.value(), nowMs);
        if (it.value().isEmpty())
            it = m_failures.erase(it);
        else
            ++it;
    }
    // The next threshold is twice the number of survivors, but at least 1024; with 700 left, the
    // next sweep comes at 1400.
    m_sweepAt = qMax(1024, 2 * m_failures.size());
}

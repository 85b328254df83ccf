/*
 * Counts wrong PINs in a row and keeps a lock-out deadline on a replaceable millisecond clock; the
 * failure that reaches MaxFailures sets the deadline, and recordSuccess clears both.
 */
#include "backoffice/pinguard.h"

#include <QElapsedTimer>

PinGuard::PinGuard()
{
    // The default clock is one QElapsedTimer for the whole process, started on first use and
    // shared by every guard.
    m_clock = [] {
        static QElapsedTimer timer;
        if (!timer.isValid())
            timer.start();
        return timer.elapsed() + 1; // never 0, which means "not locked"
    };
}

bool PinGuard::isLocked() const
{
    return m_lockedUntil > 0 && m_clock() < m_lockedUntil;
}

int PinGuard::secondsLeft() const
{
    if (!isLocked())
        return 0;
    // Rounds up: 1 ms left shows as 1 second, and 30000 ms as 30.
    return int((m_lockedUntil - m_clock() + 999) / 1000);
}

bool PinGuard::recordFailure()
{
    // Tries made while locked are not counted and do not extend the lock.
    if (isLocked())
        return true;
    if (++m_failures < MaxFailures)
        return false;
    // The count restarts when the lock is set, so a full MaxFailures more are needed to lock
    // again.
    m_failures = 0;
    m_lockedUntil = m_clock() + LockSeconds * 1000;
    return true;
}

void PinGuard::recordSuccess()
{
    m_failures = 0;
    m_lockedUntil = 0;
}

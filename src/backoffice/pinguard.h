#pragma once

#include <QtGlobal>

#include <functional>

// The lock-out of the PIN pad: after MaxFailures wrong PINs in a row it stays locked for
// LockSeconds; a right PIN starts the count again. One guard serves every pad of the till
// (CashierSession), so that switching from the login pad to a manager's pad does not reset it.
class PinGuard
{
public:
    static constexpr int MaxFailures = 5;
    static constexpr int LockSeconds = 30;
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    PinGuard();

    bool isLocked() const;
    // Whole seconds until the pad opens again, rounded up; 0 when open.
    int secondsLeft() const;
    // Counts a wrong PIN; true when it locked the pad.
    bool recordFailure();
    void recordSuccess();
    int failures() const { return m_failures; }

    void setClock(const Clock &clock) { m_clock = clock; }

private:
    Clock m_clock;
    int m_failures = 0;
    qint64 m_lockedUntil = 0; // on m_clock; 0: not locked
};

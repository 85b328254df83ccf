#pragma once

#include <QHash>
#include <QHostAddress>
#include <QVector>
#include <mutex>

// Failed logins per client address. Once an address has failed MaxFailures times within
// WindowMs, its further logins are refused (without looking at the password) until the oldest
// of those failures has left the window: guessing the password goes no faster than that.
// Safe for the connection handlers' threads.
class LoginThrottle
{
public:
    static const int MaxFailures = 5;
    static const qint64 WindowMs = 60000;

    // Whether a login from this address may be tried now (milliseconds since the epoch).
    bool allows(const QHostAddress &address, qint64 nowMs);
    void recordFailure(const QHostAddress &address, qint64 nowMs);
    // A successful login starts the address afresh.
    void forget(const QHostAddress &address);
    int trackedAddresses() const;

private:
    static void dropOld(QVector<qint64> &failures, qint64 nowMs);
    void sweepLocked(qint64 nowMs);

    mutable std::mutex m_mutex;
    QHash<QHostAddress, QVector<qint64>> m_failures;
    // Addresses that stopped failing are swept out when the table has grown to this size; the
    // threshold follows the table, so the sweeps cost little on average.
    int m_sweepAt = 1024;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class QProcess;

// A pseudo-terminal pair made by socat: the driver opens one end (deviceSpec() / devicePath()),
// the test plays the peripheral on the other. A background thread records every byte that
// reaches the peer end and can answer requests while the driver is blocked in a read.
//
//     PtyPair pty;
//     QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
//     device.attachPort(pty.deviceSpec(9600), 3000, false);
//     pty.addReply(QByteArray("\x1b\x53"), status);   // answer a status request
//     QCOMPARE(pty.waitForBytes(3), QByteArray("\x1b\x49\x0a"));
//
// stop() kills socat (the peripheral "vanishes"); start() brings it back under the same names.
class PtyPair
{
public:
    explicit PtyPair(bool startNow = true);
    ~PtyPair();

    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool start(int timeoutMs = 5000);
    void stop();
    bool isReady() const { return m_ready; }
    QString errorText() const { return m_error; }
    // socat's process id (0 when not running): lets a test kill it from another thread.
    qint64 socatPid() const;

    QString devicePath() const; // the driver's end
    QString peerPath() const;   // the test's end
    // "S<devicePath>" or "S<devicePath>|<baud>" for BaseDevice::attachPort.
    QString deviceSpec(int baud = 0) const;

    // Everything received so far / wait until at least count bytes arrived (then return all).
    QByteArray received() const;
    QByteArray waitForBytes(int count, int timeoutMs = 3000) const;
    // Waits until no byte arrived for quietMs, then returns all bytes received.
    QByteArray waitForQuiet(int quietMs = 150, int timeoutMs = 3000) const;
    void clearReceived();

    bool writeToDevice(const QByteArray &bytes);
    // Whenever the received bytes contain request (after the last match), answer is written back.
    void addReply(const QByteArray &request, const QByteArray &answer);
    void clearReplies();

private:
    void readerLoop();
    void openPeer();
    void closePeer();

    QTemporaryDir m_dir;
    QProcess *m_socat = nullptr;
    bool m_ready = false;
    QString m_error;

    int m_fd = -1;
    std::thread m_reader;
    std::atomic<bool> m_stopReader{false};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    QByteArray m_received;
    int m_replyScan = 0;
    std::vector<std::pair<QByteArray, QByteArray>> m_replies;
};

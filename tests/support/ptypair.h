#pragma once

#include "support/byterecorder.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <thread>

class QProcess;

// A pseudo-terminal pair made by socat: the driver opens one end (deviceSpec() / devicePath()),
// the test plays the peripheral on the other. A background thread records every byte that
// reaches the peer end and can answer requests while the driver is blocked in a read.
//
//     PtyPair pty;
//     QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
//     device.attachPort(pty.deviceSpec(9600), 3000, false);
//     pty.addReply(QByteArray("\x1b\x53"), status);   // answer a status request
//     QCOMPARE(pty.waitForData("\x1b\x49\x0a"), QByteArray("\x1b\x49\x0a"));
//
// The waits (received, waitForBytes, waitForData, ...) come from ByteRecorder.
//
// stop() kills socat (the peripheral "vanishes"); start() brings it back under the same names.
class PtyPair : public ByteRecorder
{
public:
    explicit PtyPair(bool startNow = true);
    ~PtyPair();

    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool start(int timeoutMs = DefaultTimeoutMs);
    void stop();
    bool isReady() const { return m_ready; }
    QString errorText() const { return m_error; }
    // socat's process id (0 when not running): lets a test kill it from another thread.
    qint64 socatPid() const;

    QString devicePath() const; // the driver's end
    QString peerPath() const;   // the test's end
    // "S<devicePath>" or "S<devicePath>|<baud>" for BaseDevice::attachPort.
    QString deviceSpec(int baud = 0) const;

    // Writes all of bytes towards the driver. While the line is full it waits for the driver to
    // take bytes off it (running this thread's event loop, where the driver usually lives);
    // false when the peer is closed or the line stays full until the deadline.
    bool writeToDevice(const QByteArray &bytes, int timeoutMs = DefaultTimeoutMs);

private:
    void readerLoop();
    void openPeer();
    void closePeer();
    bool writeAll(const QByteArray &bytes, int timeoutMs, bool runEvents);

    QTemporaryDir m_dir;
    QProcess *m_socat = nullptr;
    bool m_ready = false;
    QString m_error;

    int m_fd = -1;
    std::thread m_reader;
    std::atomic<bool> m_stopReader{false};
    std::recursive_mutex m_writing; // test writes and canned answers never interleave
};

#pragma once

#include <QByteArray>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// What a test peer (pseudo-terminal or TCP) received from the driver, plus canned answers.
// Waits end on a condition (enough bytes, the expected bytes, a part of them) with a generous
// deadline, so a busy machine makes a test slower, never red. waitForQuiet() is only for
// checks that nothing (more) arrives: a short quiet period there can only hide a fault, not
// invent one.
class ByteRecorder
{
public:
    static constexpr int DefaultTimeoutMs = 10000;

    ByteRecorder() = default;
    ByteRecorder(const ByteRecorder &) = delete;
    ByteRecorder &operator=(const ByteRecorder &) = delete;

    // Everything received so far.
    QByteArray received() const;
    // Waits until at least count bytes arrived, then returns all of them.
    QByteArray waitForBytes(int count, int timeoutMs = DefaultTimeoutMs) const;
    // Waits until expected.size() bytes arrived (or what arrived already differs from expected),
    // gives a stray extra byte a moment to show up, and returns everything: compare it with expected.
    // An empty expected makes it a short check that nothing arrives.
    QByteArray waitForData(const QByteArray &expected, int timeoutMs = DefaultTimeoutMs) const;
    // Waits until the bytes contain part, then returns all of them.
    QByteArray waitForContains(const QByteArray &part, int timeoutMs = DefaultTimeoutMs) const;
    // Waits until done(all bytes so far) holds, then returns all of them.
    QByteArray waitUntil(const std::function<bool(const QByteArray &)> &done,
                         int timeoutMs = DefaultTimeoutMs) const;
    // Waits until no byte arrived for quietMs, then returns all bytes received.
    QByteArray waitForQuiet(int quietMs = 150, int timeoutMs = 3000) const;
    void clearReceived();

    // Whenever the received bytes contain request (after the last match), answer is sent back.
    void addReply(const QByteArray &request, const QByteArray &answer);
    void clearReplies();

protected:
    ~ByteRecorder() = default;
    // Appends bytes, wakes the waiters and returns the answers they call for. Holds m_mutex.
    QByteArray recordLocked(const QByteArray &bytes);
    int receivedCountLocked() const { return m_received.size(); }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;

private:
    QByteArray m_received;
    int m_replyScan = 0;
    std::vector<std::pair<QByteArray, QByteArray>> m_replies;
};

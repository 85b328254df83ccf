/*
 * Stores bytes handed in by a subclass through recordLocked and lets test threads block on them.
 * Each waiter takes m_mutex and sleeps on m_changed with a predicate, and recordLocked appends the
 * bytes and calls notify_all. Every wait returns the whole buffer even when its deadline passes,
 * so the caller compares the result instead of assuming the condition held.
 */
#include "support/byterecorder.h"

#include <chrono>

namespace {
// After the expected bytes, how long a stray extra byte gets to arrive.
constexpr int ExtraByteGraceMs = 30;
} // namespace

QByteArray ByteRecorder::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

QByteArray ByteRecorder::waitForBytes(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_received.size() >= count; });
    return m_received;
}

QByteArray ByteRecorder::waitForData(const QByteArray &expected, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Bytes only ever get appended: once they stop being a beginning of expected, they never match.
    const auto decided = [&] {
        return m_received.size() >= expected.size() || !expected.startsWith(m_received);
    };
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), decided);
    // The grace wait only makes sense after an exact match, since a mismatch already fails the
    // comparison. Example: 3 bytes expected and received, and a fourth arriving within 30 ms,
    // gives a 4-byte result that no longer compares equal.
    if (m_received == expected)
        m_changed.wait_for(lock, std::chrono::milliseconds(ExtraByteGraceMs),
                           [&] { return m_received.size() > expected.size(); });
    return m_received;
}

QByteArray ByteRecorder::waitForContains(const QByteArray &part, int timeoutMs) const
{
    return waitUntil([&part](const QByteArray &bytes) { return bytes.contains(part); }, timeoutMs);
}

QByteArray ByteRecorder::waitUntil(const std::function<bool(const QByteArray &)> &done, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return done(m_received); });
    return m_received;
}

QByteArray ByteRecorder::waitForQuiet(int quietMs, int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const int before = m_received.size();
        // An unchanged size after up to quietMs means a full quiet period passed. The deadline is
        // checked only between rounds, so the call can run past timeoutMs by up to one quietMs.
        m_changed.wait_for(lock, std::chrono::milliseconds(quietMs), [&] { return m_received.size() != before; });
        if (m_received.size() == before || std::chrono::steady_clock::now() > deadline)
            return m_received;
    }
}

void ByteRecorder::clearReceived()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
    // The scan position is reset with the buffer so that it never points past the end of the new,
    // shorter data.
    m_replyScan = 0;
}

void ByteRecorder::addReply(const QByteArray &request, const QByteArray &answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.emplace_back(request, answer);
}

void ByteRecorder::clearReplies()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.clear();
}

QByteArray ByteRecorder::recordLocked(const QByteArray &bytes)
{
    m_received.append(bytes);
    QByteArray answers;
    // The loop repeats until no request is found after m_replyScan, so one write holding two
    // requests gets both answers. In each round the first reply in the list that is found wins,
    // even if another request sits earlier in the bytes.
    for (bool matched = true; matched;) {
        matched = false;
        for (const auto &reply : m_replies) {
            const int at = m_received.indexOf(reply.first, m_replyScan);
            if (at >= 0) {
                m_replyScan = at + reply.first.size();
                answers.append(reply.second);
                matched = true;
                break;
            }
        }
    }
    m_changed.notify_all();
    return answers;
}

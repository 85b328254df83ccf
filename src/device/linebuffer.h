#pragma once

#include <QByteArray>
#include <QList>

// Collects the bytes of a line-based device (scanner, scale, caller-ID unit) and hands out the
// complete records in arrival order, however the port chunked them. Empty records are dropped.
// A record may not grow past maxRecord bytes: a peer that streams without a line end would
// otherwise grow memory without bound. An overlong record is dropped whole, together with
// everything up to the next terminator, since its start is lost and the rest cannot be a frame.
class LineBuffer
{
public:
    LineBuffer(const QByteArray &terminators, int maxRecord);

    // Appends a chunk and returns the records it completed (without their terminators).
    QList<QByteArray> append(const QByteArray &chunk);
    // The record begun but not yet ended.
    const QByteArray &pending() const { return m_open; }
    void clear();
    // Records dropped because they grew too long (for diagnostics).
    int overflows() const { return m_overflows; }

private:
    QByteArray m_terminators;
    int m_maxRecord;
    QByteArray m_open;
    bool m_discarding = false;
    int m_overflows = 0;
};

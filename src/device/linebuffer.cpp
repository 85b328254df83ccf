/*
 * Cuts incoming bytes into records that end at any terminator byte. The unfinished tail waits in
 * m_open between calls. Discard mode drops a record that would pass maxRecord, up to its
 * terminator, and clear() resets both.
 */
#include "device/linebuffer.h"

LineBuffer::LineBuffer(const QByteArray &terminators, int maxRecord)
    : m_terminators(terminators), m_maxRecord(maxRecord > 0 ? maxRecord : 1)
{
}

QList<QByteArray> LineBuffer::append(const QByteArray &chunk)
{
    QList<QByteArray> records;
    int start = 0;
    const int size = chunk.size();
    // Using start <= size lets the loop run again after a terminator that is the chunk's last
    // byte. For example, "AB\r" yields "AB", then a pass at start 3 finds nothing and breaks.
    while (start <= size) {
        int end = start;
        while (end < size && !m_terminators.contains(chunk.at(end)))
            ++end;
        const bool terminated = end < size;
        const int length = end - start;
        if (!m_discarding) {
            if (m_open.size() + length > m_maxRecord) {
                m_open.clear();
                m_discarding = true;
                ++m_overflows;
            } else {
                m_open.append(chunk.constData() + start, length);
            }
        }
        if (!terminated)
            break;
        if (!m_discarding && !m_open.isEmpty())
            records.append(m_open);
        m_open.clear();
        m_discarding = false;
        start = end + 1;
    }
    return records;
}

void LineBuffer::clear()
{
    m_open.clear();
    m_discarding = false;
}

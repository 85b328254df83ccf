#include "logging/filedestination.h"

#include "logging/sizerotationstrategy.h"

#include <cstdio>

namespace vxlog {

FileDestination::FileDestination(const QString &filePath, RotationStrategyPtr rotation)
    : m_rotation(std::move(rotation))
{
    m_pending.reserve(64 * 1024);
    m_file.setFileName(filePath);
    if (!openFile())
        std::fprintf(stderr, "Log: could not open log file %s\n", qPrintable(filePath));
    m_rotation->attach(m_file);
}

FileDestination::~FileDestination()
{
    flush();
}

bool FileDestination::openFile()
{
    // Unbuffered: lines are collected in m_pending and written with one call per flush.
    const bool opened = m_file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered
                                    | m_rotation->openMode());
    m_stream.setDevice(&m_file);
    m_stream.setCodec("UTF-8");
    return opened;
}

void FileDestination::write(const LogMessage &message)
{
    append(message);
    flush();
}

void FileDestination::append(const LogMessage &message)
{
    m_rotation->addToCurrentSize(message.line);
    if (m_rotation->needsRotation()) {
        flush(); // what was appended before belongs to the old file
        m_stream.setDevice(nullptr);
        m_file.close();
        m_rotation->rotate();
        if (!openFile())
            std::fprintf(stderr, "Log: could not reopen log file %s\n", qPrintable(m_file.fileName()));
        m_rotation->attach(m_file);
    }
    appendLine(message.line);
}

void FileDestination::flush()
{
    if (m_pending.isEmpty())
        return;
    if (m_file.isOpen())
        m_file.write(m_pending);
    m_pending.resize(0); // lines written while the file is not open are lost
}

void FileDestination::appendLine(const QString &line)
{
    // Nearly every line is ASCII: then UTF-8 is the low byte of each unit, copied straight into
    // the pending buffer (both loops vectorise). Anything else goes through the codec.
    const int size = line.size();
    const ushort *in = line.utf16();
    ushort high = 0;
    for (int i = 0; i < size; ++i)
        high |= in[i];
    if (high < 0x80) {
        const int start = m_pending.size();
        m_pending.resize(start + size + 1);
        char *out = m_pending.data() + start;
        for (int i = 0; i < size; ++i)
            out[i] = char(in[i]);
        out[size] = '\n';
    } else {
        m_pending += line.toUtf8();
        m_pending += '\n';
    }
}

bool FileDestination::isValid()
{
    return m_file.isOpen();
}

QString FileDestination::typeName() const
{
    return QStringLiteral("file");
}

DestinationPtr makeFileSink(const QString &path, bool rotate, qint64 maxBytes, int backups)
{
    if (!rotate)
        return DestinationPtr(new FileDestination(path, RotationStrategyPtr(new NullRotationStrategy)));
    auto size = QSharedPointer<SizeRotationStrategy>::create();
    size->setMaximumSizeInBytes(maxBytes);
    size->setBackupCount(backups);
    return DestinationPtr(new FileDestination(path, size));
}

} // namespace vxlog

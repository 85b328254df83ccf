#include "logging/filedestination.h"

#include "logging/sizerotationstrategy.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace vxlog {

FileDestination::FileDestination(const QString &filePath, RotationStrategyPtr rotation)
    : m_rotation(std::move(rotation))
{
    m_encoded.reserve(512);
    m_file.setFileName(filePath);
    if (!openFile())
        std::fprintf(stderr, "Log: could not open log file %s: %s\n", qPrintable(filePath),
                     qPrintable(m_file.errorString()));
    m_rotation->attach(m_file);
}

FileDestination::~FileDestination() = default;

bool FileDestination::openFile()
{
    // Unbuffered: each line leaves with one write call of its own.
    const bool opened = m_file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered
                                    | m_rotation->openMode());
    m_stream.setDevice(&m_file);
    m_stream.setCodec("UTF-8");
    return opened;
}

void FileDestination::write(const LogMessage &message)
{
    m_rotation->addToCurrentSize(message.line);
    if (m_rotation->needsRotation()) {
        m_stream.setDevice(nullptr);
        m_file.close();
        m_rotation->rotate();
        if (!openFile())
            std::fprintf(stderr, "Log: could not reopen log file %s: %s\n", qPrintable(m_file.fileName()),
                         qPrintable(m_file.errorString()));
        m_rotation->attach(m_file);
    }
    encodeLine(message.line);
    writeEncoded();
}

void FileDestination::encodeLine(const QString &line)
{
    // Nearly every line is ASCII: then UTF-8 is the low byte of each unit, copied straight into
    // the reused buffer (both loops vectorise). Anything else goes through the codec.
    const int size = line.size();
    const ushort *in = line.utf16();
    ushort high = 0;
    for (int i = 0; i < size; ++i)
        high |= in[i];
    if (high < 0x80) {
        m_encoded.resize(size + 1);
        char *out = m_encoded.data();
        for (int i = 0; i < size; ++i)
            out[i] = char(in[i]);
        out[size] = '\n';
    } else {
        m_encoded = line.toUtf8();
        m_encoded += '\n';
    }
}

// Straight to the descriptor: the line is complete in the buffer, so the device layers would
// only add copies and bookkeeping. A line is lost while the file is not open.
void FileDestination::writeEncoded()
{
    const int fd = m_file.isOpen() ? m_file.handle() : -1;
    if (fd < 0)
        return;
    const char *data = m_encoded.constData();
    qint64 left = m_encoded.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += written;
        left -= written;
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

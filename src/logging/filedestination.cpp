#include "logging/filedestination.h"

#include "logging/sizerotationstrategy.h"

#include <cstdio>

namespace vxlog {

FileDestination::FileDestination(const QString &filePath, RotationStrategyPtr rotation)
    : m_rotation(std::move(rotation))
{
    m_file.setFileName(filePath);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered | m_rotation->openMode()))
        std::fprintf(stderr, "Log: could not open log file %s\n", qPrintable(filePath));
    m_stream.setDevice(&m_file);
    m_stream.setCodec("UTF-8");
    m_rotation->attach(m_file);
}

void FileDestination::write(const LogMessage &message)
{
    m_rotation->addToCurrentSize(message.line);
    if (m_rotation->needsRotation()) {
        m_stream.setDevice(nullptr);
        m_file.close();
        m_rotation->rotate();
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered | m_rotation->openMode()))
            std::fprintf(stderr, "Log: could not reopen log file %s\n", qPrintable(m_file.fileName()));
        m_rotation->attach(m_file);
        m_stream.setDevice(&m_file);
        m_stream.setCodec("UTF-8");
    }
    // Encoded here rather than through the text stream's codec: UTF-8 either way, but this is
    // the hot path of every statement and runs under the logger's lock.
    encodeLine(message.line);
    m_file.write(m_encoded);
    m_file.flush();
}

void FileDestination::encodeLine(const QString &line)
{
    // ASCII, nearly every line, is copied byte by byte into a reused buffer; anything else goes
    // through the codec.
    const int size = line.size();
    m_encoded.resize(size + 1);
    char *out = m_encoded.data();
    const ushort *in = line.utf16();
    int i = 0;
    while (i < size && in[i] < 0x80) {
        out[i] = char(in[i]);
        ++i;
    }
    if (i < size) {
        m_encoded.resize(i);
        m_encoded += QString::fromRawData(line.constData() + i, size - i).toUtf8();
        m_encoded += '\n';
    } else {
        out[size] = '\n';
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

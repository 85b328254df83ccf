#include "logging/filedestination.h"

#include "logging/sizerotationstrategy.h"

#include <cstdio>

namespace vxlog {

FileDestination::FileDestination(const QString &filePath, RotationStrategyPtr rotation)
    : m_rotation(std::move(rotation))
{
    m_file.setFileName(filePath);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Text | m_rotation->openMode()))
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
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Text | m_rotation->openMode()))
            std::fprintf(stderr, "Log: could not reopen log file %s\n", qPrintable(m_file.fileName()));
        m_rotation->attach(m_file);
        m_stream.setDevice(&m_file);
        m_stream.setCodec("UTF-8");
    }
    m_stream << message.line << '\n';
    m_stream.flush();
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

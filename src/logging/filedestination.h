#pragma once

#include "logging/destination.h"
#include "logging/rotationstrategy.h"

#include <QFile>
#include <QTextStream>

namespace vxlog {

// Writes each record as one line of a text file, flushed at once, rotating as the strategy says.
class FileDestination : public Destination
{
public:
    FileDestination(const QString &filePath, RotationStrategyPtr rotation);
    ~FileDestination() override;

    // Writes the line with one system call, so it is in the file when this returns.
    void write(const LogMessage &message) override;
    bool isValid() override;
    QString typeName() const override;

private:
    void encodeLine(const QString &line);
    void writeEncoded();
    bool openFile();

    QFile m_file;
    QByteArray m_encoded; // the line being written, in UTF-8; its memory is reused
    QTextStream m_stream;
    RotationStrategyPtr m_rotation;
};

// A file sink; with rotate set it rotates by size (backups above 10 become 10).
DestinationPtr makeFileSink(const QString &path, bool rotate, qint64 maxBytes, int backups);

} // namespace vxlog

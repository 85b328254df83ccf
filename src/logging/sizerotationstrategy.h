#pragma once

#include "logging/rotationstrategy.h"

#include <QString>

namespace vxlog {

// Rotates the log file once it grows past a size, keeping numbered backups ("file.1" newest).
class SizeRotationStrategy : public RotationStrategy
{
public:
    static constexpr int MaxBackups = 10;

    void attach(QFile &file) override;
    void addToCurrentSize(const QString &text) override;
    bool needsRotation() const override;
    void rotate() override;
    QIODevice::OpenMode openMode() const override { return QIODevice::Append; }

    void setMaximumSizeInBytes(qint64 size) { m_maxSizeInBytes = size; }
    void setBackupCount(int backups);
    qint64 currentSizeInBytes() const { return m_currentSizeInBytes; }
    int backupCount() const { return m_backupsCount; }

protected:
    virtual bool removeFile(const QString &path);
    virtual bool fileExists(const QString &path);
    virtual bool renameFile(const QString &from, const QString &to);

private:
    QString backupName(int number) const;
    void printError(const QString &text) const;

    QString m_fileName;
    qint64 m_currentSizeInBytes = 0;
    qint64 m_maxSizeInBytes = 0;
    int m_backupsCount = 0;
    QString m_fileError; // why the last remove or rename failed
};

} // namespace vxlog

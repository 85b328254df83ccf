#include "logging/sizerotationstrategy.h"

#include <QFile>
#include <cstdio>

namespace vxlog {

// The message and, when the last file operation said why it failed, its reason.
void SizeRotationStrategy::printError(const QString &text) const
{
    const QString line = m_fileError.isEmpty() ? text : text + QStringLiteral(": ") + m_fileError;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

void SizeRotationStrategy::attach(QFile &file)
{
    m_fileName = file.fileName();
    m_currentSizeInBytes = file.size();
}

void SizeRotationStrategy::addToCurrentSize(const QString &text)
{
    // The UTF-8 length without encoding; this runs for every log line, and nearly every line is
    // ASCII (one byte a character), which one vectorised pass finds out.
    const ushort *u = text.utf16();
    const int size = text.size();
    ushort high = 0;
    for (int i = 0; i < size; ++i)
        high |= u[i];
    if (high < 0x80) {
        m_currentSizeInBytes += size;
        return;
    }
    // 1 byte below 0x80, 2 below 0x800, else 3; a surrogate pair (two units of 3 by that rule)
    // is 4 bytes, so each surrogate unit counts one less.
    qint64 bytes = 0;
    for (int i = 0; i < size; ++i)
        bytes += 1 + (u[i] >= 0x80) + (u[i] >= 0x800) - ((u[i] & 0xF800) == 0xD800);
    m_currentSizeInBytes += bytes;
}

bool SizeRotationStrategy::needsRotation() const
{
    return m_currentSizeInBytes > m_maxSizeInBytes;
}

void SizeRotationStrategy::setBackupCount(int backups)
{
    m_backupsCount = qBound(0, backups, MaxBackups);
}

QString SizeRotationStrategy::backupName(int number) const
{
    return m_fileName + QStringLiteral(".%1").arg(number);
}

void SizeRotationStrategy::rotate()
{
    if (m_backupsCount <= 0) {
        if (!removeFile(m_fileName))
            printError(QStringLiteral("Log: backup delete failed ") + m_fileName);
        m_currentSizeInBytes = 0;
        return;
    }

    int lastToShift = 0;
    while (lastToShift < m_backupsCount && fileExists(backupName(lastToShift + 1)))
        ++lastToShift;
    lastToShift = qMin(lastToShift, m_backupsCount - 1);

    for (int k = lastToShift; k >= 1; --k) {
        const QString from = backupName(k);
        const QString to = backupName(k + 1);
        removeFile(to);
        if (!renameFile(from, to))
            printError(QStringLiteral("Log: could not rename backup ") + from + QStringLiteral(" to ") + to);
    }

    const QString first = backupName(1);
    if (fileExists(first))
        removeFile(first);
    if (!renameFile(m_fileName, first))
        printError(QStringLiteral("Log: could not rename log ") + m_fileName + QStringLiteral(" to ") + first);
    m_currentSizeInBytes = 0;
}

bool SizeRotationStrategy::removeFile(const QString &path)
{
    QFile file(path);
    const bool removed = file.remove();
    m_fileError = removed ? QString() : file.errorString();
    return removed;
}

bool SizeRotationStrategy::fileExists(const QString &path) { return QFile::exists(path); }

bool SizeRotationStrategy::renameFile(const QString &from, const QString &to)
{
    QFile file(from);
    const bool renamed = file.rename(to);
    m_fileError = renamed ? QString() : file.errorString();
    return renamed;
}

} // namespace vxlog

/*
 * Redirects file descriptor 2 into a temporary file for the object's lifetime and restores the
 * saved descriptor when it is destroyed.
 */
#include "support/stderrcapture.h"

#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

StderrCapture::StderrCapture()
    : m_file(new QTemporaryFile)
{
    if (!m_file->open())
        return;
    // Flushed first so output still buffered goes to the old stderr, not the file.
    std::fflush(stderr);
    m_savedDescriptor = ::dup(STDERR_FILENO);
    ::dup2(m_file->handle(), STDERR_FILENO);
}

StderrCapture::~StderrCapture()
{
    // A file that failed to open means nothing was redirected, so there is nothing to restore.
    if (m_savedDescriptor < 0)
        return;
    std::fflush(stderr);
    ::dup2(m_savedDescriptor, STDERR_FILENO);
    ::close(m_savedDescriptor);
}

QString StderrCapture::text() const
{
    // Flushed so buffered output reaches the file; the file is then read afresh by name.
    std::fflush(stderr);
    QFile written(m_file->fileName());
    return written.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(written.readAll()) : QString();
}

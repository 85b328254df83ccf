#pragma once

#include <QString>

#include <memory>

class QTemporaryFile;

// Sends what the process writes to standard error into a file while it lives, so a test can
// read the messages that go nowhere else (the logger's own file errors, for one).
class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    // Everything written so far.
    QString text() const;

private:
    std::unique_ptr<QTemporaryFile> m_file;
    int m_savedDescriptor = -1;
};

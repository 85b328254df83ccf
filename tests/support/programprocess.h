#pragma once

#include <QProcess>
#include <QTemporaryDir>

// The terminal program (build/.../voxenta) as a child process of a test: the offscreen
// platform, and leak checking that knows the gesture recognizers Qt keeps until exit. With a
// home folder the program gets its own settings there (HOME and XDG_CONFIG_HOME).
class ProgramProcess : public QProcess
{
public:
    explicit ProgramProcess(const QString &home = QString(), QObject *parent = nullptr);

    static QString binary();
    // No display and no platform chosen, as over SSH.
    void withoutDisplay();
    void run(const QStringList &arguments);

private:
    QTemporaryDir m_dir;
};

/*
 * Prepares a QProcess for the program binary under VX_BINARY_DIR with the offscreen Qt platform,
 * an optional private home folder and a LeakSanitizer suppression file. The suppression file is
 * written into the object's own temporary folder, which goes away with the object. withoutDisplay
 * changes the environment set here, so it must come before run.
 */
#include "support/programprocess.h"

#include <QFile>

ProgramProcess::ProgramProcess(const QString &home, QObject *parent)
    : QProcess(parent)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // An empty home keeps the test's own HOME and configuration folder.
    if (!home.isEmpty()) {
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    }
    // Leak checking stays on for the program; Qt's own gesture recognizers live until exit.
    QFile suppressions(m_dir.filePath(QStringLiteral("lsan.supp")));
    if (suppressions.open(QIODevice::WriteOnly)) {
        QFile shared(qEnvironmentVariable("VX_SOURCE_DIR") + QStringLiteral("/tests/lsan.supp"));
        if (shared.open(QIODevice::ReadOnly))
            suppressions.write(shared.readAll() + "\n");
        suppressions.write("leak:QScroller::grabGesture\n");
    }
    environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + suppressions.fileName());
    setProcessEnvironment(environment);
}

QString ProgramProcess::binary()
{
    return qEnvironmentVariable("VX_BINARY_DIR") + QStringLiteral("/voxenta");
}

void ProgramProcess::withoutDisplay()
{
    QProcessEnvironment environment = processEnvironment();
    // Removing QT_QPA_PLATFORM also undoes the offscreen choice made in the constructor.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    setProcessEnvironment(environment);
}

void ProgramProcess::run(const QStringList &arguments)
{
    start(binary(), arguments);
}

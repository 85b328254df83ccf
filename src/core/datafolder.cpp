/*
 * Finds the folder for the till's own files and checks whether files can be written in a folder.
 * path() uses the trimmed, absolute, cleaned setting when there is one, and otherwise
 * defaultPath(), which outside Windows picks "/voxenta" or the user folder through chooseFolder().
 * Every check goes through writeProblem(): it creates a missing folder as a side effect, then
 * probes it with a temporary file.
 */
#include "core/datafolder.h"

#include "main/appsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace DataFolder {

namespace {

const char *const Setting = "dataFolder";

QString configured()
{
    const QString folder = AppSettings::instance()->textValue(QLatin1String(Setting)).trimmed();
    // A relative setting resolves against the working directory; a blank setting stays empty, so
    // path() falls back.
    return folder.isEmpty() ? folder : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// The reason nothing can be made in the folder: asked of the nearest folder that exists, where
// the missing ones would have to be created.
QString creationProblem(const QString &folder)
{
    QFileInfo ancestor(folder);
    // Walks up until a folder exists; the last condition stops at a path that is its own parent.
    // Example: for "/a/b/c" with only "/a" present, ancestor ends at "/a".
    while (!ancestor.exists() && !ancestor.isRoot() && ancestor.absolutePath() != ancestor.absoluteFilePath())
        ancestor.setFile(ancestor.absolutePath());
    if (ancestor.exists() && !ancestor.isDir())
        return QStringLiteral("Not a directory") + QStringLiteral(" (") + ancestor.absoluteFilePath() + QLatin1Char(')');
    // The ancestor exists, so writeProblem() does not call back into this function; when the
    // ancestor can be written, the generic text is used.
    const QString problem = ancestor.exists() ? writeProblem(ancestor.absoluteFilePath()) : QString();
    return problem.isEmpty() ? QStringLiteral("Cannot create directory") : problem;
}

} // namespace

bool isConfigured() { return !configured().isEmpty(); }

QString path()
{
    const QString folder = configured();
    return folder.isEmpty() ? defaultPath() : folder;
}

QString defaultPath()
{
#ifdef Q_OS_WIN
    // The folder at the root of the current drive.
    static const QString folder = QStringLiteral("/voxenta");
#else
    static const QString folder = chooseFolder(QStringLiteral("/voxenta"), userFolder());
#endif
    return folder;
}

QString chooseFolder(const QString &preferred, const QString &fallback)
{
    return writeProblem(preferred).isEmpty() ? preferred : fallback;
}

QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/voxenta/morvane");
}

QString filePath(const QString &fileName)
{
    return QDir::toNativeSeparators(path() + QLatin1Char('/') + fileName);
}

QString writeProblem(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("Not a directory");
    if (!info.exists() && !QDir().mkpath(folder))
        return creationProblem(folder);
    // The probe file is removed when it goes out of scope; only folders that mkpath made stay
    // behind.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    if (!probe.open())
        return probe.errorString();
    return QString();
}

QString fileWriteProblem(const QString &filePath)
{
    const QString folderProblem = writeProblem(QFileInfo(filePath).absolutePath());
    if (!folderProblem.isEmpty())
        return folderProblem;
    QFile file(filePath);
    // A missing file is not created; an existing one is opened read-write and closed again when
    // file is destroyed.
    if (file.exists() && !file.open(QIODevice::ReadWrite))
        return file.errorString();
    return QString();
}

} // namespace DataFolder

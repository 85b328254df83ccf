// Where the till keeps its log, SQLite files and downloads, also when an ordinary user runs it.
#include "core/connection.h"
#include "core/datafolder.h"
#include "logging/filedestination.h"
#include "logging/log.h"
#include "main/appsettings.h"
#include "main/startup.h"
#include "support/nonrootuser.h"
#include "support/stderrcapture.h"
#include "support/testsettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

// Returns the whole file, or empty bytes when it cannot be opened, so a missing log fails the
// contains checks.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void settingNamesTheFolder();
    void chooseFolder_data();
    void chooseFolder();
    void writeProblemSaysWhy();
    void logGoesIntoTheDataFolder();
    void ordinaryUserKeepsLogAndDatabase();
    void tillOfOrdinaryUser();
};

// Removes the log sinks and resets the folder and the settings, so no file sink or path carries
// into the next case.
void TestDataFolder::cleanup()
{
    vxlog::LogCore::instance().removeAllSinks();
    Connection::reset();
    Connection::setSqliteFolder(QString());
    AppSettings::instance()->clear();
}

void TestDataFolder::settingNamesTheFolder()
{
    TestSettings settings;
    // With no dataFolder setting the path falls back to defaultPath.
    QVERIFY(!DataFolder::isConfigured());
    QCOMPARE(DataFolder::path(), DataFolder::defaultPath());
    QTemporaryDir dir;
    settings.set(QStringLiteral("dataFolder"), dir.filePath(QStringLiteral("till/")));
    QVERIFY(DataFolder::isConfigured());
    // The trailing slash of the setting does not appear in path().
    QCOMPARE(DataFolder::path(), dir.filePath(QStringLiteral("till")));
    const QString inFolder = QDir::toNativeSeparators(dir.filePath(QStringLiteral("till/voxenta.log")));
    // The log file and the SQLite file both follow the configured folder.
    QCOMPARE(Startup::logFilePath(), inFolder);
    QCOMPARE(Connection::sqliteFilePath(QStringLiteral("voxentadb")),
             QDir::toNativeSeparators(dir.filePath(QStringLiteral("till/voxentadb"))));
}

void TestDataFolder::chooseFolder_data()
{
    QTest::addColumn<QString>("preferred"); // relative to a fresh folder
    QTest::addColumn<bool>("taken");
    // An empty preferred path means the temporary folder itself, which already exists.
    QTest::newRow("exists") << "" << true;
    QTest::newRow("can be made") << "new/deeper/voxenta" << true;
    // Each fresh folder holds a regular file named file. A path equal to it, or one through it,
    // cannot become a folder, so the fallback is returned.
    QTest::newRow("a file in the way") << "file/voxenta" << false;
    QTest::newRow("is a file") << "file" << false;
}

void TestDataFolder::chooseFolder()
{
    QFETCH(QString, preferred);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = dir.filePath(preferred);
    const QString chosen = DataFolder::chooseFolder(folder, QStringLiteral("/fallback"));
    QCOMPARE(chosen, taken ? folder : QStringLiteral("/fallback"));
    // No file matching .write-test may remain in the chosen folder.
    if (taken)
        QVERIFY(QFileInfo(folder).isDir());
    // The check leaves nothing behind.
    if (taken)
        QCOMPARE(QDir(folder).entryList({QStringLiteral(".write-test*")}, QDir::AllEntries | QDir::Hidden), QStringList());
}

void TestDataFolder::writeProblemSaysWhy()
{
    QTemporaryDir dir;
    // An empty string means the folder is writable. Otherwise the text gives the system's reason.
    QVERIFY(DataFolder::writeProblem(dir.path()).isEmpty());
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(DataFolder::writeProblem(dir.filePath(QStringLiteral("file"))).startsWith(QStringLiteral("Not a directory")));
    // A path under a file reports the same reason as the file itself.
    QVERIFY(DataFolder::writeProblem(dir.filePath(QStringLiteral("file/sub"))).startsWith(QStringLiteral("Not a directory")));
    // fileWriteProblem treats the path as a file to write, so an existing writable file is no
    // problem.
    QVERIFY(DataFolder::fileWriteProblem(dir.filePath(QStringLiteral("file"))).isEmpty());
    // Not even root may make files in /proc.
    QVERIFY(!DataFolder::writeProblem(QStringLiteral("/proc")).isEmpty());
}

void TestDataFolder::logGoesIntoTheDataFolder()
{
    TestSettings settings;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("not/yet"));
    // The folder does not exist yet, so configureLogging has to create it before writing the log.
    settings.set(QStringLiteral("dataFolder"), folder);
    Startup::configureLogging();
    VX_INFO << "first line of the day";
    // The sinks are removed before reading, so nothing more is written while the file is checked.
    vxlog::LogCore::instance().removeAllSinks();
    const QString log = QString::fromUtf8(readFile(folder + QStringLiteral("/voxenta.log")));
    // The log names the folder and where it came from, here the setting.
    QVERIFY2(log.contains(QStringLiteral("Data folder \"%1\" (setting dataFolder)").arg(QDir::toNativeSeparators(folder))),
             qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("first line of the day")));
}

// The whole till as an ordinary user would run it: the program (this test, running
// tillOfOrdinaryUser) under that account, with a home of its own.
void TestDataFolder::ordinaryUserKeepsLogAndDatabase()
{
    // Finds an account without root rights. The case skips with the reason when there is none.
    const NonRootUser user = NonRootUser::find();
    if (!user.isValid())
        QSKIP(qPrintable(QStringLiteral("no ordinary user to run the till as: ") + user.whyNot()));
    QTemporaryDir home;
    // The user must own the home, so the child can make its configuration and data folders there.
    QVERIFY(user.own(home.path()));
    QTemporaryDir locked; // the user may read it, not write in it
    // Read and search for everyone but no write, so the child meets Permission denied there.
    QVERIFY(QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                     | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Home and all XDG folders point into the temporary home, so the defaults resolve there and
    // not in this process's own folders.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("VX_ORDINARY_TILL"), QStringLiteral("1"));
    env.insert(QStringLiteral("VX_LOCKED_FOLDER"), locked.path());
    // Runs this test binary under the other account with only tillOfOrdinaryUser selected.
    const QStringList command = user.command(QCoreApplication::applicationFilePath(), {QStringLiteral("tillOfOrdinaryUser")});
    QProcess till;
    till.setProcessEnvironment(env);
    till.start(command.first(), command.mid(1));
    QVERIFY(till.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(till.readAllStandardOutput() + till.readAllStandardError());
    QVERIFY2(till.exitStatus() == QProcess::NormalExit && till.exitCode() == 0, qPrintable(output));
    // A skipped child case would still exit with 0, so the PASS line is required.
    QVERIFY2(output.contains(QStringLiteral("PASS   : TestDataFolder::tillOfOrdinaryUser()")), qPrintable(output));

    const QString userFolder = home.filePath(QStringLiteral(".local/share/voxenta/morvane"));
    // The default folder is /voxenta when the user may write it, or may create it in / when it
    // does not yet exist. Otherwise it is the folder under the user's data home.
    const bool mayUseRootFolder = QFileInfo::exists(QStringLiteral("/voxenta")) ? user.mayWrite(QStringLiteral("/voxenta"))
                                                                                : user.mayWrite(QStringLiteral("/"));
    const QString folder = mayUseRootFolder ? QStringLiteral("/voxenta") : userFolder;
    QVERIFY2(output.contains(QStringLiteral("data folder: ") + folder), qPrintable(output));
    const QString log = QString::fromUtf8(readFile(folder + QStringLiteral("/voxenta.log")));
    QVERIFY2(log.contains(QStringLiteral("Data folder \"%1\" (default)").arg(folder)), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("an ordinary user's till")));
    // A non-empty SQLite file shows the sale was written in that folder.
    QVERIFY(QFileInfo(folder + QStringLiteral("/voxentadb")).size() > 0);
}

// Runs as the ordinary user (see above); skipped anywhere else.
void TestDataFolder::tillOfOrdinaryUser()
{
    // Only the child run has this variable. In an ordinary run the case skips.
    if (!qEnvironmentVariableIsSet("VX_ORDINARY_TILL"))
        QSKIP("run by ordinaryUserKeepsLogAndDatabase as an ordinary user");
    AppSettings::instance()->clear();
    Startup::configureLogging();
    VX_INFO << "an ordinary user's till";
    // Printed and flushed at once, so the parent finds the line even if a later check fails.
    std::printf("data folder: %s\n", qPrintable(DataFolder::path()));
    std::fflush(stdout);

    // A SQLite till in the default folder: opens, writes and keeps a sale.
    QString problem;
    // problem receives the failure text. Empty means the open went well.
    QSqlDatabase db = Connection::open(QLatin1String(Connection::SaleConnection), QStringLiteral("QSQLITE"),
                                       QStringLiteral("voxentadb"), QString(), 0, QString(), QString(), true, &problem);
    QVERIFY2(db.isOpen() && problem.isEmpty(), qPrintable(problem));
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("create table if not exists sale (id integer)")));
    QVERIFY(query.exec(QStringLiteral("insert into sale values (1)")));
    QCOMPARE(Connection::commit(), int(Connection::TransactionOk));
    // Closes the connection before the folder changes.
    Connection::reset();

    // A folder the user may not write: every message names it and says why.
    const QString locked = qEnvironmentVariable("VX_LOCKED_FOLDER");
    // Both the folder and a subfolder that does not exist yet report Permission denied.
    QCOMPARE(DataFolder::writeProblem(locked), QStringLiteral("Permission denied"));
    QCOMPARE(DataFolder::writeProblem(locked + QStringLiteral("/sub")), QStringLiteral("Permission denied"));
    Connection::setSqliteFolder(locked);
    problem.clear();
    QVERIFY(!Connection::open(QStringLiteral("locked"), QStringLiteral("QSQLITE"), QStringLiteral("voxentadb"), QString(),
                              0, QString(), QString(), true, &problem)
                 .isValid());
    QCOMPARE(problem, QStringLiteral("An error occurred while opening the connection: Permission denied\n")
                          + QDir::toNativeSeparators(locked + QStringLiteral("/voxentadb")));
    {
        StderrCapture stderrText;
        // Opening a file sink in the locked folder must fail with one line on stderr, which
        // StderrCapture collects.
        vxlog::makeFileSink(locked + QStringLiteral("/voxenta.log"), true, 1000, 1);
        QCOMPARE(stderrText.text(),
                 QStringLiteral("Log: could not open log file %1/voxenta.log: Permission denied\n").arg(locked));
    }
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"

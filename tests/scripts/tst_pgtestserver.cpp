// scripts/pgtestserver.sh, which scripts/test uses: a PostgreSQL server that cannot start fails a
// CI run with the reason, and elsewhere says plainly that the database tests were skipped.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Outcome of one startServer call. returned is the status the script printed, or -1 if bash did
// not finish in time. out holds the stdout lines that are not rc, notice or host markers, and err
// holds all of stderr. skippedNotice is the value of PG_TESTS_SKIPPED, and exported is true when
// VX_TEST_PG_HOST ended up non-empty.
struct Run {
    int returned = -1;
    QStringList out;
    QString err;
    QString skippedNotice;
    bool exported = false;
};

// Starts the server with the programs in bin, as scripts/test does, and stops it again.
Run startServer(const QString &bin, const QString &ci)
{
    // The script path is built from VX_SOURCE_DIR, which must be set in the test's environment.
    const QString library = QDir(qEnvironmentVariable("VX_SOURCE_DIR")).filePath(QStringLiteral("scripts/pgtestserver.sh"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Inherited values of these variables are removed, so the script sees only what this test sets
    // for host, user, password and CI.
    for (const char *name : {"VX_TEST_PG_HOST", "VX_TEST_PG_USER", "VX_TEST_PG_PASSWORD", "CI"})
        env.remove(QLatin1String(name));
    // A null ci leaves CI unset, while an empty string sets CI to empty; the rows cover both
    // cases.
    if (!ci.isNull())
        env.insert(QStringLiteral("CI"), ci);
    env.insert(QStringLiteral("VX_PG_BIN"), bin);
    env.insert(QStringLiteral("VX_TEST_PG_PORT"), QStringLiteral("1"));
    QProcess bash;
    bash.setProcessEnvironment(env);
    // Under bash -c the literal "bash" fills $0 and the script path becomes $1. The command starts
    // the server, stops it again, then prints the rc, notice and host marker lines that are parsed
    // below.
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"), QStringLiteral("source \"$1\"; pg_test_server_start; rc=$?; pg_test_server_stop; "
                                                     "echo \"rc=$rc\"; echo \"notice=$PG_TESTS_SKIPPED\"; "
                                                     "echo \"host=$VX_TEST_PG_HOST\""),
                QStringLiteral("bash"), library});
    Run run;
    // If bash runs past 60 s, the Run comes back with returned still -1, which fails every row's
    // status check.
    if (!bash.waitForFinished(60000))
        return run;
    // Stdout is split into lines with empty ones dropped, so out holds no blank lines.
    const QStringList lines = QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("rc=")))
            run.returned = line.mid(3).toInt();
        else if (line.startsWith(QLatin1String("notice=")))
            run.skippedNotice = line.mid(7);
        else if (line.startsWith(QLatin1String("host=")))
            run.exported = line.size() > 5;
        else
            run.out << line;
    }
    run.err = QString::fromUtf8(bash.readAllStandardError());
    return run;
}

// Writes the script and makes it readable and executable by everyone. Any failed step
// short-circuits the rest and returns false.
bool writeScript(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size()
           && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                  | QFileDevice::ExeOther);
}

} // namespace

class TestPgTestServer : public QObject
{
    Q_OBJECT

private slots:
    void serverThatCannotStart_data();
    void serverThatCannotStart();
};

void TestPgTestServer::serverThatCannotStart_data()
{
    QTest::addColumn<bool>("withPrograms"); // a fake initdb that fails, or no programs at all
    QTest::addColumn<QString>("ci");        // null: CI not set
    QTest::addColumn<QString>("reason");
    const QString noPrograms = QStringLiteral("no PostgreSQL server programs (initdb, pg_ctl) in ");
    const QString initdbFailed = QStringLiteral("initdb failed: initdb: error: could not create directory: Permission denied");
    // "true", "1" and "" cover a set, a different and an empty CI. The empty value takes the
    // outside-CI path below, because only a non-empty CI counts as CI.
    QTest::newRow("no programs under CI") << false << "true" << noPrograms;
    QTest::newRow("no programs outside CI") << false << QString() << noPrograms;
    QTest::newRow("CI set but empty") << false << "" << noPrograms;
    QTest::newRow("initdb fails under CI") << true << "1" << initdbFailed;
    QTest::newRow("initdb fails outside CI") << true << QString() << initdbFailed;
}

void TestPgTestServer::serverThatCannotStart()
{
    QFETCH(bool, withPrograms);
    QFETCH(QString, ci);
    QFETCH(QString, reason);
    QTemporaryDir dir; // readable by the postgres account, which runs the programs under root
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther));
    if (withPrograms) {
        // The fake initdb prints one line to stdout and the error to stderr, then exits 1. The
        // expected reason shows that the stderr line is the one reported.
        QVERIFY(writeScript(bin + QStringLiteral("/initdb"),
                            "#!/bin/sh\necho 'The files belonging to this database system will be owned by user x.'\n"
                            "echo 'initdb: error: could not create directory: Permission denied' >&2\nexit 1\n"));
        // A pg_ctl that exits 0 means both programs are present and only initdb fails.
        QVERIFY(writeScript(bin + QStringLiteral("/pg_ctl"), "#!/bin/sh\nexit 0\n"));
    }
    const Run run = startServer(bin, ci);
    QVERIFY(!run.exported); // the database tests see no server
    // Under CI the run ends with status 1, the reason goes to stderr and no skip notice is set.
    if (!ci.isEmpty()) {
        QCOMPARE(run.returned, 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("PostgreSQL test server did not start, which fails the run under CI: ")
                                    + reason),
                 qPrintable(run.err));
        QVERIFY(run.skippedNotice.isEmpty());
        return;
    }
    // Outside CI the start still returns 0, and the reason goes into the skip notice instead.
    QCOMPARE(run.returned, 0);
    QVERIFY2(run.skippedNotice.startsWith(QStringLiteral("PostgreSQL tests SKIPPED (their rows count as passed): "
                                                         "the test server did not start: ") + reason),
             qPrintable(run.skippedNotice));
    QCOMPARE(run.out, QStringList{run.skippedNotice}); // said once, on one line
    QVERIFY(run.err.isEmpty());
}

QTEST_GUILESS_MAIN(TestPgTestServer)
#include "tst_pgtestserver.moc"

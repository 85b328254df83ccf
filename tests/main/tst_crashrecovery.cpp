#include "support/programprocess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// The program killed with SIGKILL in the middle of a sale, then started again: the open sale
// comes back with every line that had been stored (each line is stored before it is shown), the
// database is sound, and selling goes on in the same document.
class TstCrashRecovery : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_database;

    ProgramProcess *start(const QStringList &arguments)
    {
        auto *voxenta = new ProgramProcess(m_home.path(), this);
        voxenta->setProcessChannelMode(QProcess::MergedChannels);
        voxenta->run(arguments);
        return voxenta;
    }

    // A value from the database file, read beside the program (a connection of the test's own).
    QString observe(const QString &sql)
    {
        QString value = QStringLiteral("<failed>");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("observer"));
            db.setDatabaseName(m_database);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            QSqlQuery query(db);
            if (db.open() && query.exec(sql) && query.next())
                value = query.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("observer"));
        return value;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_database = m_home.filePath(QStringLiteral("voxentadb"));
        QSettings settings(m_home.filePath(QStringLiteral(".config/voxenta/morvane.conf")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("repositoryType"), 0);
        // The file lives under /voxenta; this name leads out of it into the test's folder.
        settings.setValue(QStringLiteral("databaseName"), QStringLiteral("..") + m_database);
        settings.setValue(QStringLiteral("osdKeyboardEnabled"), false);
    }

    void killedMidSale()
    {
        ProgramProcess *loader = start({QStringLiteral("--load-sample-catalogue")});
        QVERIFY(loader->waitForFinished(120000));
        QCOMPARE(loader->exitCode(), 0);

        // Tea and white bread in turn, so that every tap stores a new line.
        QStringList ringing{QStringLiteral("--screenshot"), m_home.filePath(QStringLiteral("first.png"))};
        for (int i = 0; i < 400; ++i)
            ringing << QStringLiteral("--tap") << QString::number(i % 2 == 0 ? 1 : 2);
        ProgramProcess *voxenta = start(ringing);
        QVERIFY(voxenta->waitForStarted(30000));
        QElapsedTimer timer;
        timer.start();
        while (observe(QStringLiteral("select count(*) from POS_DOCUMENT_LINE")).toInt() < 20 &&
               voxenta->state() == QProcess::Running && timer.elapsed() < 120000)
            QTest::qWait(5);
        QVERIFY2(voxenta->state() == QProcess::Running,
                 qPrintable(QStringLiteral("the sale was over before it could be cut short: ") +
                            QString::fromUtf8(voxenta->readAll())));
        ::kill(pid_t(voxenta->processId()), SIGKILL);
        QVERIFY(voxenta->waitForFinished(30000));
        QCOMPARE(voxenta->exitStatus(), QProcess::CrashExit);

        QCOMPARE(observe(QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));
        QCOMPARE(observe(QStringLiteral("select count(*) from POS_DOCUMENT")), QStringLiteral("1"));
        const QString reference = observe(QStringLiteral("select reference_no from POS_DOCUMENT where status=0"));
        const int stored = observe(QStringLiteral("select count(*) from POS_DOCUMENT_LINE")).toInt();
        QVERIFY(stored >= 20 && stored < 400);
        QCOMPARE(observe(QStringLiteral("select max(line_no) from POS_DOCUMENT_LINE")).toInt(), stored);

        // Started again: the sale is taken up and goes on.
        ProgramProcess *again = start({QStringLiteral("--screenshot"), m_home.filePath(QStringLiteral("second.png")),
                                 QStringLiteral("--tap"), QStringLiteral("3")});
        QVERIFY(again->waitForFinished(120000));
        QVERIFY2(again->exitCode() == 0, again->readAll().constData());
        QCOMPARE(observe(QStringLiteral("select count(*) from POS_DOCUMENT")), QStringLiteral("1"));
        QCOMPARE(observe(QStringLiteral("select reference_no from POS_DOCUMENT where status=0")), reference);
        QCOMPARE(observe(QStringLiteral("select count(*) from POS_DOCUMENT_LINE")).toInt(), stored + 1);
        QCOMPARE(observe(QStringLiteral("select product_id from POS_DOCUMENT_LINE where line_no=%1").arg(stored + 1)),
                 QStringLiteral("3"));
    }
};

QTEST_GUILESS_MAIN(TstCrashRecovery)
#include "tst_crashrecovery.moc"

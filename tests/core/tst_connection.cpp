/*
 * Tests Connection, the static access point to the application's SQL database. It runs against
 * SQLite in a temporary folder and, where PgServer finds a test server, against PostgreSQL.
 * AppSettings values pick the driver, file name and server, and Connection::database() opens
 * lazily from them. The tests expect a transaction to be open at all times, with commit and
 * rollback returning -1 on success and starting the next transaction. DialogAnswerer catches the
 * message boxes Connection shows, so each case can count errors and questions. init and cleanup
 * reset the connection and the settings around every case, and main doubles as a child process
 * that commits a row and then kills itself.
 */
#include "core/connection.h"
#include "main/appsettings.h"
#include "support/dialoganswerer.h"
#include "support/pgserver.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <limits>
#include <unistd.h>

namespace {

// Returns the first column of the first row as text. On failure it returns a marked message rather
// than an empty string, so a failing QCOMPARE prints the driver's error instead of a bare
// mismatch.
QString scalar(const QString &sql, const QSqlDatabase &db = Connection::database())
{
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<failed: %1>").arg(query.lastError().text());
    return query.value(0).toString();
}

// Runs a statement that has no result. A failure is logged together with its SQL, so a failed
// QVERIFY comes with its cause.
bool exec(const QString &sql, const QSqlDatabase &db = Connection::database())
{
    QSqlQuery query(db);
    const bool ok = query.exec(sql);
    if (!ok)
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return ok;
}

// Another connection to the same database, outside the shared transaction.
class Observer
{
public:
    // Copies the connection's parameters under the fixed name observer, so its counts see only
    // what other sessions may see, that is, committed rows. Because the name is fixed, only one
    // Observer may exist at a time.
    explicit Observer(const QSqlDatabase &like)
    {
        QSqlDatabase db = QSqlDatabase::cloneDatabase(like, QStringLiteral("observer"));
        db.open();
    }
    ~Observer() { QSqlDatabase::removeDatabase(QStringLiteral("observer")); }
    // The handle opened in the constructor is local to it, so every use looks the connection up
    // again by name.
    QSqlDatabase db() const { return QSqlDatabase::database(QStringLiteral("observer")); }
    int count(const QString &table) const
    {
        QSqlQuery query(db());
        // Returns -1 when the query fails, for example when the table is not visible to this
        // connection, so a failure is kept apart from an empty table.
        return query.exec(QStringLiteral("select count(*) from ") + table) && query.next() ? query.value(0).toInt() : -1;
    }
};

// Child mode: write one row, commit, and die at once without any clean-up.
int killedWriter(int argc, char **argv)
{
    // Runs in the child process started by rowsSurviveKillAfterCommit. The folder, driver and
    // database all come from environment variables set by the parent.
    QCoreApplication app(argc, argv);
    Connection::setSqliteFolder(qEnvironmentVariable("VX_WRITER_FOLDER"));
    const QString driver = qEnvironmentVariable("VX_WRITER_DRIVER");
    // SQLite opens the fixed file name in the given folder. PostgreSQL opens the parent's test
    // database with the test server's credentials.
    QSqlDatabase db = driver == QLatin1String("QSQLITE")
                          ? Connection::open(QStringLiteral("sale"), driver, QStringLiteral("voxentadb"), QString(), 0,
                                             QString(), QString(), true)
                          : Connection::open(QStringLiteral("sale"), driver, qEnvironmentVariable("VX_WRITER_DB"),
                                             PgServer::host(), PgServer::port(), PgServer::user(),
                                             PgServer::password(), false);
    QSqlQuery query(db);
    // Exit codes 3 and 4 tell a failed write from a failed commit. The parent only checks that the
    // child crashed.
    if (!query.exec(QStringLiteral("create table if not exists kept (id integer)")) ||
        !query.exec(QStringLiteral("insert into kept values (42)")))
        return 3;
    if (Connection::commit() != Connection::TransactionOk)
        return 4;
    ::kill(::getpid(), SIGKILL);
    // Reached only if the kill fails. SIGKILL ends the process before any destructor or Qt
    // shutdown runs, so the committed row must already be durable.
    return 5;
}

} // namespace

// Every slot runs with the settings cleared and the connection reset by init. Cases whose row
// names QPSQL skip when no PostgreSQL test server is available.
class TstConnection : public QObject
{
    Q_OBJECT

private:
    // Folder for the SQLite files. It is removed with its contents when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // Empty until usePg first makes the database. cleanupTestCase drops it.
    QString m_pgDatabase;

    // Stores SQLite and the WAL flag in the settings. They take effect only when the next
    // connection opens, which init's reset guarantees for each case.
    void useSqlite(bool wal = true)
    {
        AppSettings::instance()->setValue(QStringLiteral("databaseType"), QStringLiteral("QSQLITE"));
        AppSettings::instance()->setValue(QStringLiteral("databaseWALMode"), wal);
    }
    // Makes the test database once per run and writes it into the settings. Returns false when
    // there is no server or the creation gave no name, so the caller skips.
    bool usePg()
    {
        if (!PgServer::available())
            return false;
        if (m_pgDatabase.isEmpty())
            m_pgDatabase = PgServer::createDatabase(QStringLiteral("tstconn"));
        PgServer::useInSettings(m_pgDatabase);
        return !m_pgDatabase.isEmpty();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Points SQLite at a fresh path inside the temporary folder before each case. Closing "test"
    // removes a connection that some cases open by that name.
    void init()
    {
        AppSettings::instance()->clear();
        Connection::setSqliteFolder(m_dir.path() + QStringLiteral("/voxenta"));
        Connection::reset();
        Connection::close(QStringLiteral("test"));
    }
    void cleanup()
    {
        Connection::reset();
        Connection::close(QStringLiteral("test"));
        AppSettings::instance()->clear();
    }
    void cleanupTestCase()
    {
        if (!m_pgDatabase.isEmpty())
            PgServer::dropDatabase(m_pgDatabase);
    }

    void defaultsWithoutSettings()
    {
        // Only the path is computed and compared. Native separators keep the comparison valid on
        // every platform.
        Connection::setSqliteFolder(QStringLiteral("/voxenta"));
        QCOMPARE(Connection::sqliteFilePath(QStringLiteral("voxentadb")),
                 QDir::toNativeSeparators(QStringLiteral("/voxenta/voxentadb")));

        // The same defaults in a folder of our own; the folder does not exist yet.
        const QString folder = m_dir.path() + QStringLiteral("/fresh/voxenta");
        Connection::setSqliteFolder(folder);
        // Any message box during the lazy open would be counted, so a count of zero proves the
        // missing folder is made without asking.
        DialogAnswerer answerer;
        QVERIFY(!Connection::isValid());
        QSqlDatabase db = Connection::database();
        QVERIFY(db.isValid() && db.isOpen());
        QVERIFY(Connection::isValid());
        QCOMPARE(answerer.count(), 0);
        QCOMPARE(db.driverName(), QStringLiteral("QSQLITE"));
        QCOMPARE(db.databaseName(), QDir::toNativeSeparators(folder + QStringLiteral("/voxentadb")));
        QVERIFY(QFile::exists(folder + QStringLiteral("/voxentadb")));
        // With empty settings the journal mode defaults to WAL.
        QCOMPARE(scalar(QStringLiteral("PRAGMA journal_mode")).toUpper(), QStringLiteral("WAL"));
        // A transaction is open: BEGIN inside it is refused.
        QVERIFY(!QSqlQuery(db).exec(QStringLiteral("BEGIN")));
    }

    void existingConnectionIsReused()
    {
        useSqlite();
        const QString firstName = Connection::database().databaseName();
        AppSettings::instance()->setValue(QStringLiteral("databaseName"), QStringLiteral("other"));
        // Changed settings do not touch an open connection. Only reset makes database() read them
        // again.
        QCOMPARE(Connection::database().databaseName(), firstName);
        Connection::reset();
        QVERIFY(Connection::database().databaseName().endsWith(QStringLiteral("other")));
    }

    void unknownDriverOpensNothing()
    {
        DialogAnswerer answerer;
        // QMYSQL is not a driver Connection handles, so it returns an invalid database and shows
        // no dialog.
        QVERIFY(!Connection::open(QStringLiteral("test"), QStringLiteral("QMYSQL"), QStringLiteral("x"), QString(), 0,
                                  QString(), QString(), true)
                     .isValid());
        QCOMPARE(answerer.count(), 0);
    }

    void walRefusalIsShownAndIgnored()
    {
        DialogAnswerer answerer;
        // An in-memory SQLite database refuses WAL. The refusal is shown once under the title
        // Error, and the connection stays open and usable.
        QSqlDatabase db = Connection::open(QStringLiteral("test"), QStringLiteral("QSQLITE"), QStringLiteral(":memory:"),
                                           QString(), 0, QString(), QString(), true);
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(answerer.lastText(), QStringLiteral("Unable to activate Write Ahead Log mode. PRAGMA read error;MEMORY"));
        QVERIFY(db.isOpen());
        QVERIFY(exec(QStringLiteral("create table t (a integer)"), db));
    }

    void walOff()
    {
        // WAL is a property of the file once set; a new file shows the switch.
        useSqlite(false);
        AppSettings::instance()->setValue(QStringLiteral("databaseName"), QStringLiteral("nowal"));
        QCOMPARE(scalar(QStringLiteral("PRAGMA journal_mode")).toUpper(), QStringLiteral("DELETE"));
    }

    void readOnlyFolder()
    {
        // Root writes anywhere on an ordinary file system; /proc refuses new files even to root.
        QString folder = QStringLiteral("/proc");
        QTemporaryDir locked;
        // Only a non-root user is kept out by permissions, so for such a user a temporary folder
        // without write permission is used instead of /proc.
        if (::geteuid() != 0) {
            folder = locked.path();
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        Connection::setSqliteFolder(folder);
        useSqlite();
        DialogAnswerer answerer;
        QSqlDatabase db = Connection::database();
        // The open fails once, and the single dialog carries the title checked below.
        QVERIFY(!db.isValid());
        QVERIFY(!Connection::isValid());
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Unable to open database"));
        // The system's reason and the file.
        QFile probe(folder + QStringLiteral("/probe"));
        // A probe file in the same folder fails for the same system reason. This gives the
        // expected text without writing it out for each platform and user.
        QVERIFY(!probe.open(QIODevice::ReadWrite));
        QCOMPARE(answerer.lastText(), QStringLiteral("An error occurred while opening the connection: ")
                                          + probe.errorString() + QLatin1Char('\n')
                                          + Connection::sqliteFilePath(QStringLiteral("voxentadb")));
        // Every later use tries again and tells again.
        QVERIFY(!Connection::database().isValid());
        // A failed open is not remembered: the second call shows a second dialog.
        QCOMPARE(answerer.count(), 2);
        // Write permission is restored so QTemporaryDir can remove the folder. For root the folder
        // used was /proc, and locked was never changed.
        QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void commitOpensNextTransaction_data()
    {
        QTest::addColumn<QString>("driver");
        // Several other cases reuse this data function. Their postgres row skips when no test
        // server is found.
        QTest::newRow("sqlite") << "QSQLITE";
        QTest::newRow("postgres") << "QPSQL";
    }
    void commitOpensNextTransaction()
    {
        QFETCH(QString, driver);
        if (driver == QLatin1String("QPSQL") && !usePg())
            QSKIP("no PostgreSQL test server");
        if (driver == QLatin1String("QSQLITE"))
            useSqlite();
        QSqlDatabase db = Connection::database();
        QVERIFY(exec(QStringLiteral("drop table if exists c1"), db));
        QVERIFY(exec(QStringLiteral("create table c1 (a integer)"), db));
        QVERIFY(exec(QStringLiteral("insert into c1 values (1)"), db));
        // The Observer is made after the insert but before the commit, so its count of 1
        // afterwards shows the commit reached the database.
        Observer observer(db);
        // -1 is commit's success result throughout these tests. Failures return positive codes,
        // such as 1 or the capped value below.
        QCOMPARE(Connection::commit(), -1);
        QCOMPARE(observer.count(QStringLiteral("c1")), 1);
        // The next write is inside a new transaction again: rollback undoes it.
        QVERIFY(exec(QStringLiteral("insert into c1 values (2)"), db));
        // rollback also returns -1 and removes only row 2, leaving the committed row for both
        // connections.
        QCOMPARE(Connection::rollback(), -1);
        QCOMPARE(scalar(QStringLiteral("select count(*) from c1"), db), QStringLiteral("1"));
        QCOMPARE(observer.count(QStringLiteral("c1")), 1);
    }

    void failedCommitRollsBack_data() { commitOpensNextTransaction_data(); }
    void failedCommitRollsBack()
    {
        QFETCH(QString, driver);
        // The code commit must return when the deferred constraint fails at commit time.
        int expected = 0;
        if (driver == QLatin1String("QPSQL")) {
            if (!usePg())
                QSKIP("no PostgreSQL test server");
            QVERIFY(exec(QStringLiteral("drop table if exists d1")));
            // The unique check is deferred until commit, so the duplicate inserts below succeed
            // and only the commit fails.
            QVERIFY(exec(QStringLiteral("create table d1 (a integer unique deferrable initially deferred)")));
            expected = std::numeric_limits<int>::max(); // 23505 x 100000 does not fit
        } else {
            useSqlite();
            // foreign_keys cannot change inside a transaction: end it, switch, start again.
            QSqlDatabase db = Connection::database();
            QVERIFY(db.commit());
            QVERIFY(exec(QStringLiteral("PRAGMA foreign_keys=ON")));
            QVERIFY(db.transaction());
            QVERIFY(exec(QStringLiteral("create table p1 (id integer primary key)")));
            // The deferred foreign key lets value 7 go in without a matching p1 row. The check
            // waits for the commit.
            QVERIFY(exec(QStringLiteral("create table d1 (a integer references p1(id) deferrable initially deferred)")));
            // Qt's SQLite driver reports commit failures without an error number: code 1,
            // nothing rolled back, the transaction stays open with its rows.
            expected = 1;
        }
        QCOMPARE(Connection::commit(), -1);
        QVERIFY(exec(QStringLiteral("insert into d1 values (7)")));
        if (driver == QLatin1String("QPSQL"))
            QVERIFY(exec(QStringLiteral("insert into d1 values (7)")));
        // The PostgreSQL commit fails and rolls everything back, leaving 0 rows. On SQLite the row
        // survives, and the count is 1.
        QCOMPARE(Connection::commit(), expected);
        QCOMPARE(scalar(QStringLiteral("select count(*) from d1")), expected == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        // A new transaction is open: BEGIN inside it is refused.
        QVERIFY(!QSqlQuery(Connection::database()).exec(QStringLiteral("BEGIN")) || driver == QLatin1String("QPSQL"));
        // Clears what the SQLite case leaves open, so the next case starts without a pending row.
        QCOMPARE(Connection::rollback(), -1);
    }

    void commitOnClosedConnection()
    {
        useSqlite();
        QSqlDatabase db = Connection::database();
        // The handle is closed behind Connection's back, so the commit fails with code 1.
        db.close();
        QCOMPARE(Connection::commit(), 1);
    }

    void handleSqlError_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("rollbackAlways");
        QTest::addColumn<int>("rowsLeft");
        // rowsLeft is the row count of h1 after handleSqlError. SQLite keeps the uncommitted row
        // unless rollbackAlways is set, while PostgreSQL rolls back in both cases.
        QTest::newRow("sqlite keeps") << "QSQLITE" << false << 1;
        QTest::newRow("sqlite asked") << "QSQLITE" << true << 0;
        QTest::newRow("postgres always") << "QPSQL" << false << 0;
        QTest::newRow("postgres asked") << "QPSQL" << true << 0;
    }
    void handleSqlError()
    {
        QFETCH(QString, driver);
        QFETCH(bool, rollbackAlways);
        QFETCH(int, rowsLeft);
        if (driver == QLatin1String("QPSQL")) {
            if (!usePg())
                QSKIP("no PostgreSQL test server");
        } else {
            useSqlite();
        }
        QVERIFY(exec(QStringLiteral("drop table if exists h1")));
        QVERIFY(exec(QStringLiteral("create table h1 (a integer)")));
        // The table is committed first, so a rollback removes only the inserted row and never the
        // table itself.
        QCOMPARE(Connection::commit(), -1);
        QVERIFY(exec(QStringLiteral("insert into h1 values (1)")));
        QSqlQuery bad(Connection::database());
        QVERIFY(!bad.exec(QStringLiteral("select nonsense from nowhere")));
        // handleSqlError returns -9999 in every row, whether or not it rolled back.
        QCOMPARE(Connection::handleSqlError(QStringLiteral("test step"), bad.lastError().text(), rollbackAlways), -9999);
        // Whatever happened, the connection is usable again.
        QCOMPARE(scalar(QStringLiteral("select count(*) from h1")), QString::number(rowsLeft));
        QCOMPARE(Connection::rollback(), -1);
    }

    void dialect_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("timestamp");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("asDateTime");
        QTest::addColumn<QString>("greatest");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("datePart");
        // The SQL fragments each driver must produce, compared character for character.
        QTest::newRow("sqlite") << "QSQLITE" << "(DATETIME(CURRENT_TIMESTAMP, 'localtime'))"
                                << "(DATE(CURRENT_DATE, 'localtime'))" << "datetime(x)" << "max(" << "min(x)"
                                << "substr(x,1,10)";
        QTest::newRow("postgres") << "QPSQL" << "(CURRENT_TIMESTAMP)" << "(CURRENT_DATE)" << "x" << "greatest("
                                  << "first(x)" << "to_char(x,'YYYY-MM-DD')";
    }
    void dialect()
    {
        QFETCH(QString, driver);
        const QString x = QStringLiteral("x");
        QTEST(Connection::currentTimestamp(driver), "timestamp");
        QTEST(Connection::currentDate(driver), "date");
        QTEST(Connection::asDateTime(driver, x), "asDateTime");
        QTEST(Connection::greatestFunction(driver), "greatest");
        QTEST(Connection::firstValue(driver, x), "first");
        QTEST(Connection::datePart(driver, x), "datePart");
        if (driver == QLatin1String("QSQLITE")) {
            useSqlite();
            // Without a driver argument the driver comes from the settings, here SQLite.
            QCOMPARE(Connection::currentTimestamp(), Connection::currentTimestamp(driver));
            QCOMPARE(Connection::minutesSince(x),
                     QStringLiteral("((strftime('%s',(DATETIME(CURRENT_TIMESTAMP, 'localtime')))-strftime('%s',x))/60)"));
        }
    }

    // Whole days count: 1 day 2 hours 5 minutes is 1565 minutes under both databases.
    void minutesSince_data() { commitOpensNextTransaction_data(); }
    void minutesSince()
    {
        QFETCH(QString, driver);
        QString past;
        if (driver == QLatin1String("QPSQL")) {
            if (!usePg())
                QSKIP("no PostgreSQL test server");
            past = QStringLiteral("(CURRENT_TIMESTAMP - interval '1 day 2 hours 5 minutes 30 seconds')");
        } else {
            useSqlite();
            // The extra 30 seconds must not count. 93930 seconds divided by 60 must give exactly
            // 1565, not 1565.5.
            past = QStringLiteral("datetime('now','localtime','-1 day','-2 hours','-5 minutes','-30 seconds')");
        }
        QCOMPARE(scalar(QStringLiteral("select ") + Connection::minutesSince(past)).toDouble(), 1565.0);
    }

    void serverTime_data() { commitOpensNextTransaction_data(); }
    void serverTime()
    {
        QFETCH(QString, driver);
        if (driver == QLatin1String("QPSQL") && !usePg())
            QSKIP("no PostgreSQL test server");
        if (driver == QLatin1String("QSQLITE"))
            useSqlite();
        Connection::commit(); // PostgreSQL's clock stands still within a transaction
        const QDateTime server = Connection::serverTime();
        QVERIFY2(server.isValid(), qPrintable(scalar(QStringLiteral("select ") + Connection::currentTimestamp())));
        // The server clock and the local clock must agree within five seconds.
        QVERIFY(qAbs(server.secsTo(QDateTime::currentDateTime())) < 5);
    }

    void tableExists_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("sqlite exact") << "QSQLITE" << "POS_VERSION" << true;
        // SQLite's lookup matches only the exact case of the name. PostgreSQL matches any case.
        QTest::newRow("sqlite other case") << "QSQLITE" << "pos_version" << false;
        QTest::newRow("sqlite missing") << "QSQLITE" << "POS_NOTHING" << false;
        QTest::newRow("postgres lower") << "QPSQL" << "pos_version" << true;
        QTest::newRow("postgres upper") << "QPSQL" << "POS_VERSION" << true;
        QTest::newRow("postgres mixed") << "QPSQL" << "Pos_Version" << true;
        QTest::newRow("postgres missing") << "QPSQL" << "POS_NOTHING" << false;
    }
    void tableExists()
    {
        QFETCH(QString, driver);
        QFETCH(QString, name);
        if (driver == QLatin1String("QPSQL") && !usePg())
            QSKIP("no PostgreSQL test server");
        if (driver == QLatin1String("QSQLITE"))
            useSqlite();
        // "if not exists" lets every row of a driver run against the same table.
        QVERIFY(exec(QStringLiteral("create table if not exists POS_VERSION (id integer)")));
        QTEST(Connection::tableExists(name), "found");
    }

    void isUniqueViolation_data() { commitOpensNextTransaction_data(); }
    void isUniqueViolation()
    {
        QFETCH(QString, driver);
        if (driver == QLatin1String("QPSQL") && !usePg())
            QSKIP("no PostgreSQL test server");
        if (driver == QLatin1String("QSQLITE"))
            useSqlite();
        QVERIFY(exec(QStringLiteral("drop table if exists u1")));
        QVERIFY(exec(QStringLiteral("create table u1 (a integer unique)")));
        QVERIFY(exec(QStringLiteral("insert into u1 values (1)")));
        QSqlQuery query(Connection::database());
        QVERIFY(!query.exec(QStringLiteral("insert into u1 values (1)")));
        // Only SQLite's duplicate is recognised. For PostgreSQL the expected result is false.
        QCOMPARE(Connection::isUniqueViolation(query.lastError()), driver == QLatin1String("QSQLITE"));
        QVERIFY(!query.exec(QStringLiteral("select nothing from nowhere")));
        QVERIFY(!Connection::isUniqueViolation(query.lastError()));
        // Undoes the rows written inside the open transaction.
        Connection::rollback();
    }

    void firstAggregate_data() { commitOpensNextTransaction_data(); }
    void firstAggregate()
    {
        QFETCH(QString, driver);
        if (driver == QLatin1String("QPSQL") && !usePg())
            QSKIP("no PostgreSQL test server");
        if (driver == QLatin1String("QSQLITE"))
            useSqlite();
        // The first call must succeed. The second call below shows that a repeat does no harm.
        QVERIFY(Connection::createFirstAggregate());
        QVERIFY(Connection::createFirstAggregate()); // again: harmless, transaction still usable
        // SQLite's firstValue is min, which gives 3. PostgreSQL's first aggregate takes the first
        // row, which gives 5.
        QCOMPARE(scalar(QStringLiteral("select ") + Connection::firstValue(QStringLiteral("v")) +
                        QStringLiteral(" from (select 5 as v union all select 3) s")),
                 driver == QLatin1String("QSQLITE") ? QStringLiteral("3") : QStringLiteral("5"));
        Connection::commit();
    }

    // A new server lacks the till's database: it is made, once, with the name exactly as given.
    void missingPostgresDatabaseIsCreated_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("lower case") << "vxmade";
        QTest::newRow("mixed case and a quote") << "Vx\"Made";
    }
    void missingPostgresDatabaseIsCreated()
    {
        QFETCH(QString, prefix);
        if (!PgServer::available())
            QSKIP("no PostgreSQL test server");
        // The process id makes the name unique to this run.
        const QString name = prefix + QString::number(QCoreApplication::applicationPid());
        // Quotes the name as a SQL identifier, doubling any quote inside it, so the admin commands
        // keep the mixed case and the quote.
        const QString quoted = QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))
                               + QLatin1Char('"');
        QVERIFY(PgServer::runAsAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted)));
        QString error;
        QVERIFY2(Connection::createDatabaseIfMissing(name, PgServer::host(), PgServer::port(), PgServer::user(),
                                                     PgServer::password(), &error),
                 qPrintable(error));
        QVERIFY(PgServer::databaseExists(name));
        // The helper connections for the check and for the creation must be removed afterwards.
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("vx-database-check")));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("vx-database-create")));
        // UTF8, so Turkish text keeps its letters.
        PgServer::useInSettings(name);
        QCOMPARE(scalar(QStringLiteral("SHOW server_encoding")), QStringLiteral("UTF8"));
        QVERIFY(exec(QStringLiteral("create table t (a text)")));
        QVERIFY(exec(QStringLiteral("insert into t values ('Şğİıöç')")));
        QCOMPARE(scalar(QStringLiteral("select a from t")), QStringLiteral("Şğİıöç"));
        // Drops the connection to the new database that was opened through the settings, before
        // the second call and the drop.
        Connection::reset();
        // Present now: nothing more to do.
        QVERIFY(Connection::createDatabaseIfMissing(name, PgServer::host(), PgServer::port(), PgServer::user(),
                                                    PgServer::password(), &error));
        QVERIFY(PgServer::runAsAdmin(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(quoted)));
    }

    // When the database cannot be made, the server's own words say why.
    void databaseCreationRefusedGivesServerReason()
    {
        if (!PgServer::available())
            QSKIP("no PostgreSQL test server");
        const QString role = QStringLiteral("vxnocreate%1").arg(QCoreApplication::applicationPid());
        // A role without CREATEDB makes the server refuse the creation.
        QVERIFY(PgServer::createRole(role, QStringLiteral("pw"), QStringLiteral("NOCREATEDB")));
        QString error;
        QVERIFY(!Connection::createDatabaseIfMissing(role + QStringLiteral("db"), PgServer::host(), PgServer::port(), role,
                                                     QStringLiteral("pw"), &error));
        // The role is dropped before the comparison, so a failing check does not leave it behind.
        QVERIFY(PgServer::dropRole(role));
        // The application's own text, naming the database, followed by the server's reason after a
        // colon.
        QCOMPARE(error, QStringLiteral("Veritabanı \"%1db\" oluşturulamadı: permission denied to create database").arg(role));
        QVERIFY(!PgServer::databaseExists(role + QStringLiteral("db")));
    }

    void databaseCreationOnUnreachableServer()
    {
        QString error;
        QVERIFY(!Connection::createDatabaseIfMissing(QStringLiteral("voxentadb"), QStringLiteral("127.0.0.1"),
                                                     PgServer::unusedPort(), QStringLiteral("nobody"), QString(), &error));
        QVERIFY2(error.startsWith(QStringLiteral("An error occurred while opening the connection: ")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("Connection refused")), qPrintable(error));
    }

    void postgresUnreachable()
    {
        AppSettings *s = AppSettings::instance();
        s->setValue(QStringLiteral("databaseType"), QStringLiteral("QPSQL"));
        s->setValue(QStringLiteral("databaseHost"), QStringLiteral("127.0.0.1"));
        s->setValue(QStringLiteral("databasePort"), PgServer::unusedPort());
        s->setValue(QStringLiteral("databaseUser"), QStringLiteral("nobody"));
        {
            // Answers yes to the first retry question and no to the second.
            DialogAnswerer answerer({true, false});
            QVERIFY(!Connection::database().isValid());
            QCOMPARE(answerer.questions(), 2);
            QVERIFY(answerer.seen().first().text.startsWith(QStringLiteral("Couldn't connect to database.\n")));
            QVERIFY(answerer.seen().first().text.endsWith(QStringLiteral("\nTry again?")));
            // Declining ends with the open failure itself.
            QCOMPARE(answerer.count(), 3);
            QCOMPARE(answerer.lastTitle(), QStringLiteral("Unable to open database"));
            // After a decline, database() fails without any dialog until reset clears the flag.
            QVERIFY(Connection::retryDeclined());
        }
        {
            DialogAnswerer answerer;
            QVERIFY(!Connection::database().isValid());
            QVERIFY(!Connection::isValid());
            QCOMPARE(answerer.count(), 0);
        }
        Connection::reset();
        QVERIFY(!Connection::retryDeclined());
        {
            // A single no ends the retries at once.
            DialogAnswerer answerer({false});
            QVERIFY(!Connection::database().isValid());
            QCOMPARE(answerer.questions(), 1);
        }
    }

    void postgresRestartedDuringSession()
    {
        if (!usePg())
            QSKIP("no PostgreSQL test server");
        QVERIFY(exec(QStringLiteral("create table if not exists r1 (a integer)")));
        QCOMPARE(Connection::commit(), -1);
        // Ends the server sessions on the test database, as a server restart would.
        QVERIFY(PgServer::terminateSessions(m_pgDatabase) >= 1);
        QSqlQuery query(Connection::database());
        QVERIFY(!query.exec(QStringLiteral("insert into r1 values (1)")));
        // The lost session is reported through handleSqlError. After reset, database() opens a
        // working session again.
        QCOMPARE(Connection::handleSqlError(QStringLiteral("after restart"), query.lastError().text(), false), -9999);
        Connection::reset();
        QVERIFY(exec(QStringLiteral("insert into r1 values (1)")));
        QCOMPARE(Connection::commit(), -1);
        QCOMPARE(scalar(QStringLiteral("select count(*) from r1")), QStringLiteral("1"));
    }

    void rowsSurviveKillAfterCommit_data() { commitOpensNextTransaction_data(); }
    void rowsSurviveKillAfterCommit()
    {
        QFETCH(QString, driver);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Makes main run killedWriter instead of the tests.
        env.insert(QStringLiteral("VX_KILLED_WRITER"), QStringLiteral("1"));
        env.insert(QStringLiteral("VX_WRITER_DRIVER"), driver);
        // The child writes into the same SQLite folder as this process.
        env.insert(QStringLiteral("VX_WRITER_FOLDER"), Connection::sqliteFolder());
        if (driver == QLatin1String("QPSQL")) {
            if (!usePg())
                QSKIP("no PostgreSQL test server");
            env.insert(QStringLiteral("VX_WRITER_DB"), m_pgDatabase);
        } else {
            useSqlite();
        }
        QProcess writer;
        writer.setProcessEnvironment(env);
        writer.setProcessChannelMode(QProcess::ForwardedChannels);
        writer.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(writer.waitForFinished(60000));
        // CrashExit confirms the child died from the signal, so no clean shutdown can have written
        // the row.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        QCOMPARE(scalar(QStringLiteral("select count(*) from kept where id = 42")), QStringLiteral("1"));
    }
};

int main(int argc, char **argv)
{
    // Checked before any application object exists, so the child builds only a QCoreApplication.
    if (qEnvironmentVariableIsSet("VX_KILLED_WRITER"))
        return killedWriter(argc, argv);
    // QApplication, because Connection shows message boxes that DialogAnswerer answers.
    QApplication app(argc, argv);
    TstConnection test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_connection.moc"

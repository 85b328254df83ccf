/*
 * Tests TableManipulator, which builds a CREATE TABLE statement column by column in the SQLite or
 * PostgreSQL dialect, runs it, and creates indexes. Tests of statement text need only the driver,
 * so they use an unopened named connection per driver; tests that execute go through the shared
 * Connection, reset for each test and set either to SQLite files in a temporary folder or to a
 * PostgreSQL test database made once and dropped at the end. PostgreSQL rows are skipped when no
 * test server is available. Executing the same creation twice checks that a repeat is harmless.
 */
#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "main/appsettings.h"
#include "support/pgserver.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

class TstTableManipulator : public QObject
{
    Q_OBJECT

private:
    // Folder for the shared connection's SQLite files, kept for the whole run.
    QTemporaryDir m_dir;
    // Name of the PostgreSQL test database; empty until the first PostgreSQL row creates it, then
    // reused and dropped in cleanupTestCase.
    QString m_pgDatabase;

    // An unopened connection is enough for the statement texts of a dialect.
    static QSqlDatabase dialectOnly(const QString &driver)
    {
        // One name per driver; later calls fetch the existing connection without opening it, since
        // adding a second connection under the same name would replace the first.
        const QString name = QStringLiteral("dialect-") + driver;
        if (QSqlDatabase::contains(name))
            return QSqlDatabase::database(name, false);
        return QSqlDatabase::addDatabase(driver, name);
    }

    // Returns whether the shared connection is open for the driver. Resetting the connection and
    // clearing the settings first makes the next Connection::database() open afresh; with cleared
    // settings that is expected to be SQLite, and useInSettings switches it to the PostgreSQL test
    // database.
    bool useShared(const QString &driver)
    {
        Connection::reset();
        AppSettings::instance()->clear();
        if (driver == QLatin1String("QSQLITE"))
            return Connection::database().isOpen();
        if (!PgServer::available())
            return false;
        // The database is created once and shared by every later PostgreSQL row.
        if (m_pgDatabase.isEmpty())
            m_pgDatabase = PgServer::createDatabase(QStringLiteral("tsttm"));
        PgServer::useInSettings(m_pgDatabase);
        return Connection::database().isOpen();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before any test opens the shared connection, so the SQLite files land in m_dir.
        Connection::setSqliteFolder(m_dir.path());
    }
    void cleanupTestCase()
    {
        // The shared connection is closed before the PostgreSQL database it may hold open is
        // dropped.
        Connection::reset();
        QSqlDatabase::removeDatabase(QStringLiteral("dialect-QSQLITE"));
        QSqlDatabase::removeDatabase(QStringLiteral("dialect-QPSQL"));
        if (!m_pgDatabase.isEmpty())
            PgServer::dropDatabase(m_pgDatabase);
    }

    // Each expected text ends with a space and, without execute, the statement stays open. Rows
    // show the dialect mapping: size 0 gives numeric(1) for number and decimal, a long of size 0
    // is integer but of size 12 is numeric(12), a boolean ignores its size, and a primary key
    // drops nullability and default, with an integer key becoming SERIAL on PostgreSQL.
    void columnText_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("nullable");
        QTest::addColumn<QString>("defaultValue");
        QTest::addColumn<bool>("primaryKey");
        QTest::addColumn<QString>("text");
        const QString S = QStringLiteral("QSQLITE"), P = QStringLiteral("QPSQL");
        using T = TableManipulator;
        QTest::newRow("clob sqlite") << S << "value" << int(T::Clob) << 0 << true << "" << false << "value clob ";
        QTest::newRow("clob postgres") << P << "value" << int(T::Clob) << 0 << true << "" << false << "value text ";
        QTest::newRow("blob sqlite") << S << "b" << int(T::Blob) << 0 << true << "" << false << "b blob ";
        QTest::newRow("blob postgres") << P << "b" << int(T::Blob) << 0 << true << "" << false << "b bytea ";
        QTest::newRow("number 0") << S << "n" << int(T::Number) << 0 << true << "" << false << "n numeric(1) ";
        QTest::newRow("number 9") << P << "n" << int(T::Number) << 9 << true << "" << false << "n numeric(9) ";
        QTest::newRow("decimal 0") << P << "n" << int(T::Decimal) << 0 << true << "" << false << "n numeric(1) ";
        QTest::newRow("boolean") << S << "f" << int(T::Boolean) << 5 << false << "0" << false
                                 << "f numeric(1) not null default 0";
        QTest::newRow("long 0") << S << "l" << int(T::Long) << 0 << true << "" << false << "l integer ";
        QTest::newRow("long 12") << P << "l" << int(T::Long) << 12 << true << "" << false << "l numeric(12) ";
        QTest::newRow("integer") << P << "i" << int(T::Integer) << 0 << true << "" << false << "i integer ";
        QTest::newRow("serial key") << P << "id" << int(T::Integer) << 0 << false << "" << true << "id SERIAL primary key ";
        QTest::newRow("integer key") << S << "id" << int(T::Integer) << 0 << false << "" << true
                                     << "id integer primary key ";
        QTest::newRow("key ignores the rest") << S << "code" << int(T::Varchar) << 50 << false << "x" << true
                                              << "code varchar(50) primary key ";
        QTest::newRow("varchar 'abc'") << S << "v" << int(T::Varchar) << 20 << true << "abc" << false
                                       << "v varchar(20) default 'abc' ";
        QTest::newRow("varchar no default") << P << "v" << int(T::Varchar) << 20 << false << "" << false
                                            << "v varchar(20) not null ";
        QTest::newRow("timestamp now sqlite")
            << S << "issued_at" << int(T::Timestamp) << 0 << false << "now" << false
            << "issued_at varchar(19) not null default (DATETIME(CURRENT_TIMESTAMP, 'localtime')) ";
        QTest::newRow("timestamp now postgres") << P << "t" << int(T::Timestamp) << 0 << true << "now" << false
                                                << "t timestamp default (CURRENT_TIMESTAMP) ";
        // A default other than now is written as given, without quotes or the trailing space.
        QTest::newRow("timestamp literal") << S << "t" << int(T::Timestamp) << 0 << true << "2020-01-01" << false
                                           << "t varchar(19) default 2020-01-01";
        QTest::newRow("date now sqlite") << S << "d" << int(T::Date) << 0 << true << "now" << false
                                         << "d varchar(10) default (DATE(CURRENT_DATE, 'localtime')) ";
        QTest::newRow("date postgres") << P << "d" << int(T::Date) << 0 << true << "" << false << "d date ";
        // The row name marks type code 10 as unknown, so only the column name and a space are
        // written.
        QTest::newRow("no such type") << S << "x" << 10 << 0 << true << "" << false << "x ";
    }
    void columnText()
    {
        QFETCH(QString, driver);
        QFETCH(QString, column);
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(bool, nullable);
        QFETCH(QString, defaultValue);
        QFETCH(bool, primaryKey);
        QFETCH(QString, text);
        TableManipulator table(dialectOnly(driver));
        table.createTable(QStringLiteral("T"));
        table.addColumn(column, type, size, nullable, defaultValue, primaryKey);
        // addColumn appends to the open statement; nothing closes it before execute, hence no
        // closing parenthesis here.
        QCOMPARE(table.statement(), QStringLiteral("CREATE TABLE IF NOT EXISTS T (") + text);
    }

    void parameterTable_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("statement");
        QTest::newRow("sqlite") << "QSQLITE"
                                << "CREATE TABLE IF NOT EXISTS POS_PARAMETER (code varchar(50) primary key ,value clob not "
                                   "null ,issued_at varchar(19) not null default (DATETIME(CURRENT_TIMESTAMP, "
                                   "'localtime')) )";
        QTest::newRow("postgres") << "QPSQL"
                                  << "CREATE TABLE IF NOT EXISTS POS_PARAMETER (code varchar(50) primary key ,value text "
                                     "not null ,issued_at timestamp not null default (CURRENT_TIMESTAMP) )";
    }
    // Built, executed twice (creation changes nothing the second time) on the real database.
    void parameterTable()
    {
        QFETCH(QString, driver);
        QFETCH(QString, statement);
        if (!useShared(driver))
            QSKIP("no PostgreSQL test server");
        // The second round builds a new manipulator for the same table, so execute must succeed on
        // a table that already exists.
        for (int round = 0; round < 2; ++round) {
            TableManipulator table(Connection::database());
            table.createTable(QStringLiteral("POS_PARAMETER"));
            table.addColumn(QStringLiteral("code"), TableManipulator::Varchar, 50, false, QString(), true);
            table.addColumn(QStringLiteral("value"), TableManipulator::Clob, 0, false);
            table.addColumn(QStringLiteral("issued_at"), TableManipulator::Timestamp, 0, false, QStringLiteral("now"));
            QVERIFY(table.execute());
            // After execute the statement ends with " )", which the texts in columnText never
            // have.
            QCOMPARE(table.statement(), statement);
        }
    }

    // On SQLite, columns with a referenced table and column become table-level FOREIGN KEY clauses
    // appended at the end, in the order the columns were added.
    void sqliteForeignKeys()
    {
        TableManipulator table(dialectOnly(QStringLiteral("QSQLITE")));
        table.createTable(QStringLiteral("c"));
        table.addColumn(QStringLiteral("a"), TableManipulator::Integer, 0, true, QString(), false, QStringLiteral("t"),
                        QStringLiteral("x"));
        table.addColumn(QStringLiteral("b"), TableManipulator::Integer, 0, true, QString(), false, QStringLiteral("u"),
                        QStringLiteral("y"));
        // The connection is never opened, so the result is ignored; the call still closes the
        // statement, which is what is compared.
        table.execute();
        QCOMPARE(table.statement(), QStringLiteral("CREATE TABLE IF NOT EXISTS c (a integer ,b integer , FOREIGN KEY (a) "
                                                   "REFERENCES t(x), FOREIGN KEY (b) REFERENCES u(y))"));
    }

    // On PostgreSQL the reference stays inline after the column's own constraints, and without
    // execute the statement is left open.
    void postgresForeignKey()
    {
        TableManipulator table(dialectOnly(QStringLiteral("QPSQL")));
        table.createTable(QStringLiteral("c"));
        table.addColumn(QStringLiteral("a"), TableManipulator::Integer, 0, false, QString(), false, QStringLiteral("t"),
                        QStringLiteral("x"));
        QCOMPARE(table.statement(), QStringLiteral("CREATE TABLE IF NOT EXISTS c (a integer not null REFERENCES t (x)"));
    }

    // With no createTable there is nothing to run: execute succeeds and leaves the statement
    // empty.
    void executeWithoutTable()
    {
        TableManipulator table(dialectOnly(QStringLiteral("QPSQL")));
        QVERIFY(table.execute());
        QVERIFY(table.statement().isEmpty());
    }

    void createAndIndex_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::newRow("sqlite") << "QSQLITE";
        QTest::newRow("postgres") << "QPSQL";
    }
    void createAndIndex()
    {
        QFETCH(QString, driver);
        if (!useShared(driver))
            QSKIP("no PostgreSQL test server");
        for (int round = 0; round < 2; ++round) {
            TableManipulator table(Connection::database());
            // Surrounding spaces in the name are trimmed, as table() shows below.
            table.createTable(QStringLiteral("  POS_ITEM  "));
            table.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
            table.addColumn(QStringLiteral("code"), TableManipulator::Varchar, 20, false, QStringLiteral("x"));
            table.addColumn(QStringLiteral("made"), TableManipulator::Date, 0, false, QStringLiteral("now"));
            QVERIFY(table.execute());
            QCOMPARE(table.table(), QStringLiteral("POS_ITEM"));
            // Running twice requires createIndex to succeed when the unique index already exists.
            QVERIFY(table.createIndex(QStringLiteral("IX_POS_ITEM_CODE"), QStringLiteral("code"), true));
        }
        QCOMPARE(Connection::commit(), -1);
        QSqlQuery query(Connection::database());
        QVERIFY(query.exec(QStringLiteral("insert into POS_ITEM (code) values ('a')")));
        QVERIFY(!query.exec(QStringLiteral("insert into POS_ITEM (code) values ('a')"))); // unique index
        // Undoes the failed transaction; on PostgreSQL an error aborts the transaction until it is
        // rolled back.
        Connection::rollback();
        QVERIFY(query.exec(QStringLiteral("insert into POS_ITEM (code) values ('b')")));
        // Only b is expected as the first row, which depends on the rollback having removed a.
        QVERIFY(query.exec(QStringLiteral("select code, made from POS_ITEM")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("b"));
        // made was filled from the now default; only the first 10 characters are compared, since
        // SQLite stores text and PostgreSQL a date.
        QCOMPARE(query.value(1).toString().left(10), QDate::currentDate().toString(Qt::ISODate));
        Connection::rollback();
    }

    // A name with spaces makes invalid SQL, so execute reports false, and an index on that table
    // fails too.
    void failureIsReported()
    {
        QVERIFY(useShared(QStringLiteral("QSQLITE")));
        TableManipulator table(Connection::database());
        table.createTable(QStringLiteral("bad table name"));
        table.addColumn(QStringLiteral("a"), TableManipulator::Integer);
        QVERIFY(!table.execute());
        QVERIFY(!table.createIndex(QStringLiteral("ix"), QStringLiteral("a"), false));
    }

    void duplicateColumn_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("duplicate");
        // For each driver only adding an existing column is a duplicate; adding to a missing table
        // and creating a table that exists are other failures.
        for (const char *driver : {"QSQLITE", "QPSQL"}) {
            QTest::addRow("%s add existing", driver) << driver << "alter table dup add column c integer" << true;
            QTest::addRow("%s add to missing table", driver) << driver << "alter table nothere add column c integer"
                                                             << false;
            QTest::addRow("%s create", driver) << driver << "create table dup (c integer)" << false;
        }
    }
    void duplicateColumn()
    {
        QFETCH(QString, driver);
        QFETCH(QString, statement);
        if (!useShared(driver))
            QSKIP("no PostgreSQL test server");
        QSqlQuery query(Connection::database());
        QVERIFY(query.exec(QStringLiteral("create table if not exists dup (c integer)")));
        // Committed so the table survives the rollback after the failing statement.
        Connection::commit();
        QVERIFY(!query.exec(statement));
        // QTEST compares the result with this row's duplicate column.
        QTEST(TableManipulator::isDuplicateColumnError(statement, query.lastError()), "duplicate");
        Connection::rollback();
    }

    // The message alone is not enough: the statement must also be an ALTER TABLE that adds a
    // column, and another error on that statement does not count.
    void duplicateColumnTexts()
    {
        QVERIFY(useShared(QStringLiteral("QSQLITE")));
        const QSqlError sqlite(QString(), QStringLiteral("duplicate column name: c"));
        QVERIFY(TableManipulator::isDuplicateColumnError(QStringLiteral("alter table t add column c integer"), sqlite));
        QVERIFY(!TableManipulator::isDuplicateColumnError(QStringLiteral("create table t (c integer)"), sqlite));
        QVERIFY(!TableManipulator::isDuplicateColumnError(QStringLiteral("alter table t add column c integer"),
                                                          QSqlError(QString(), QStringLiteral("no such table: t"))));
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TstTableManipulator)

#include "tst_tablemanipulator.moc"

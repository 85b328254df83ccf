/*
 * Runs Schema::upgrade under each driver from four starting points: an empty database, one already
 * current, a version-1 database holding only the parameter and version tables, and one claiming a
 * newer schema than the program. SharedDatabase starts empty, while SaleDatabase already holds a
 * current schema with its version row and payment types, as the checks show. Results are read back
 * on the current connection through scalar and exec. Several tests reset the connection first, to
 * show that what they read was committed.
 */
#include "core/connection.h"
#include "data/parameterdao.h"
#include "data/schema.h"
#include "data/versiondao.h"
#include "repository/rpsinglesqlite.h"
#include "support/logcapture.h"
#include "support/saledatabase.h"
#include "support/shareddatabase.h"

#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The schema's upgrade steps on real SQLite and PostgreSQL databases.
class TstSchema : public QObject
{
    Q_OBJECT

private:
    LogCapture m_log; // VX_TEST_LOG=1 shows the SQL errors
    static void drivers()
    {
        SaleDatabase::addDriverRows();
    }
    static QString scalar(const QString &sql) { return SaleDatabase::scalar(sql); }
    // Reports only whether the statement ran; any result rows are discarded.
    static bool exec(const QString &sql)
    {
        QSqlQuery query(Connection::database());
        return query.exec(sql);
    }

private slots:
    void emptyDatabaseGetsEverything_data() { drivers(); }
    void emptyDatabaseGetsEverything()
    {
        QFETCH(QString, driver);
        SharedDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        // A database with no version table counts as version 0.
        QCOMPARE(Schema::databaseVersion(), 0);
        QString error;
        QVERIFY2(Schema::upgrade(&error), qPrintable(error));
        QCOMPARE(Schema::databaseVersion(), Schema::programVersion());
        for (const char *table : {"POS_PARAMETER", "POS_VERSION", "POS_CATEGORY", "POS_PRODUCT_GROUP", "POS_PRODUCT",
                                  "POS_PRODUCT_BARCODE", "POS_PICTURE", "POS_PAYMENT_TYPE", "POS_BUSINESS_DAY",
                                  "POS_DOCUMENT", "POS_DOCUMENT_LINE", "POS_PAYMENT", "POS_COUNTER"})
            QVERIFY2(Connection::tableExists(QLatin1String(table)), table);
        // The upgrade also seeds three payment types, one each for cash, credit card and meal
        // card.
        QCOMPARE(scalar("select count(*) from POS_PAYMENT_TYPE"), QStringLiteral("3"));
        QCOMPARE(scalar("select name from POS_PAYMENT_TYPE where opens_drawer=1"), QStringLiteral("Nakit"));
        QCOMPARE(scalar("select name from POS_PAYMENT_TYPE where kind=1"), QStringLiteral("Kredi Kartı"));
        QCOMPARE(scalar("select name from POS_PAYMENT_TYPE where kind=2"), QStringLiteral("Yemek Kartı"));
        Connection::reset(); // committed: it outlives the connection
        QCOMPARE(Schema::databaseVersion(), Schema::programVersion());
    }

    // A database that is up to date is left alone: nothing is written.
    void upToDateWritesNothing_data() { drivers(); }
    void upToDateWritesNothing()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        // A recognisable timestamp is committed first: if the upgrade rewrote the version row, the
        // check below would see the date change.
        QVERIFY(exec("UPDATE POS_VERSION SET upgraded_at='2001-02-03 04:05:06'"));
        QCOMPARE(Connection::commit(), -1);
        QString error;
        QVERIFY2(Schema::upgrade(&error), qPrintable(error));
        QVERIFY(scalar("select upgraded_at from POS_VERSION").startsWith(QLatin1String("2001-02-03")));
        // The payment types are not seeded a second time.
        QCOMPARE(scalar("select count(*) from POS_PAYMENT_TYPE"), QStringLiteral("3"));
    }

    // A database prepared before versions were counted (the parameter and version tables only)
    // is upgraded in place and keeps its rows.
    void versionOneKeepsItsRows_data() { drivers(); }
    void versionOneKeepsItsRows()
    {
        QFETCH(QString, driver);
        SharedDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        ParameterDao parameters;
        QVERIFY(parameters.createTable());
        QVERIFY(parameters.setValue(QStringLiteral("shopName"), QStringLiteral("Köşe Kafe")));
        // Records version 1.0.7, which together with the parameter table is what Schema reads as
        // database version 1.
        QVERIFY(VersionDao().setVersion(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("7")));
        QCOMPARE(Connection::commit(), -1);
        // Reset so that the version is read from committed data.
        Connection::reset();
        QCOMPARE(Schema::databaseVersion(), 1);

        QString error;
        QVERIFY2(Schema::upgrade(&error), qPrintable(error));
        Connection::reset();
        QCOMPARE(Schema::databaseVersion(), Schema::programVersion());
        QCOMPARE(scalar("select value from POS_PARAMETER where code='shopName'"), QStringLiteral("Köşe Kafe"));
        // The upgrade updates the single version row in place instead of adding one, keeping its
        // patch number.
        QCOMPARE(scalar("select count(*) from POS_VERSION"), QStringLiteral("1"));
        QCOMPARE(scalar("select patch from POS_VERSION").toDouble(), 7.0);
        QCOMPARE(scalar("select count(*) from POS_PAYMENT_TYPE"), QStringLiteral("3"));
    }

    // A database written by a newer program is refused, by start-up's upgrade and by Create
    // Schema alike, and not touched.
    void newerDatabaseIsRefused_data() { drivers(); }
    void newerDatabaseIsRefused()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        // The database is marked one version ahead and its payment types are emptied, so any
        // upgrade step or re-seed would show below.
        const int newer = Schema::programVersion() + 1;
        QVERIFY(exec(QStringLiteral("UPDATE POS_VERSION SET schema_version=%1, upgraded_at='2001-02-03 04:05:06'")
                         .arg(newer)));
        QVERIFY(exec("DELETE FROM POS_PAYMENT_TYPE"));
        QCOMPARE(Connection::commit(), -1);

        QString error;
        QVERIFY(!Schema::upgrade(&error));
        // The error must name the newer version and ask for the program to be updated
        // ("güncelleyin").
        QVERIFY2(error.contains(QString::number(newer)) && error.contains(QStringLiteral("güncelleyin")),
                 qPrintable(error));
        // Schema preparation refuses with code -9799 and passes the same error text in extra1,
        // under both drivers.
        std::unique_ptr<RDtoResult> result(RPSingleSQLite().prepareSchema());
        QCOMPARE(result->code, -9799);
        QCOMPARE(result->extra1, error);

        Connection::reset();
        // After a reset, the version, timestamp and empty payment types are all as they were set,
        // so nothing was written.
        QCOMPARE(Schema::databaseVersion(), newer);
        QVERIFY(scalar("select upgraded_at from POS_VERSION").startsWith(QLatin1String("2001-02-03")));
        QCOMPARE(scalar("select count(*) from POS_PAYMENT_TYPE"), QStringLiteral("0"));
    }
};

QTEST_MAIN(TstSchema)
#include "tst_schema.moc"

/*
 * Tests VersionDao's version record under each driver, with main running the whole suite for
 * QSQLITE and then QPSQL. init opens an empty SharedDatabase for each test and cleanup drops it.
 * m_log captures the log, so the entries of a failed statement can be matched. The tests write
 * through setVersion and read back through loadVersion or raw SQL via scalar. They check that only
 * one row is kept and that bad version parts are rejected. They also check that an older table
 * gains its missing columns and how a failed load treats the open transaction.
 */
#include "core/connection.h"
#include "data/versiondao.h"
#include "data/versionentity.h"
#include "support/logcapture.h"
#include "support/shareddatabase.h"

#include <QApplication>
#include <QSqlQuery>
#include <QtTest>

namespace {
QString scalar(const QString &sql)
{
    QSqlQuery query(Connection::database());
    // Gives the first column of the first row, or "<failed>" when the query fails or returns no
    // row, so a failure never compares equal to a number.
    return query.exec(sql) && query.next() ? query.value(0).toString() : QStringLiteral("<failed>");
}
} // namespace

// Runs once on SQLite and once on PostgreSQL.
class TstVersionDao : public QObject
{
    Q_OBJECT
public:
    explicit TstVersionDao(const QString &driver)
        : m_driver(driver)
    {
    }

private:
    QString m_driver;
    QScopedPointer<SharedDatabase> m_db;
    VersionDao m_dao;
    LogCapture m_log;

private slots:
    void init()
    {
        m_db.reset(new SharedDatabase(m_driver));
        if (!m_db->ready())
            QSKIP("no PostgreSQL test server");
    }
    void cleanup() { m_db.reset(); }

    void setVersionTwiceLeavesOneRow()
    {
        QVERIFY(m_dao.setVersion(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("22")));
        QVERIFY(m_dao.setVersion(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("23")));
        // The table is expected to be created by the first write.
        QVERIFY(Connection::tableExists(QStringLiteral("POS_VERSION")));
        // The second setVersion replaces the first row instead of adding one.
        QCOMPARE(scalar(QStringLiteral("select count(*) from POS_VERSION")), QStringLiteral("1"));
        const QString id = scalar(QStringLiteral("select id from POS_VERSION"));
        QScopedPointer<VersionEntity> version(m_dao.loadVersion(id.toInt()));
        QVERIFY(version);
        QCOMPARE(version->major, 1);
        QCOMPARE(version->minor, 0);
        QCOMPARE(version->patch, 23);
        // A fresh row is expected to carry 0 here.
        QCOMPARE(version->repoLastTenantId, 0);
        const QDateTime upgraded = QDateTime::fromString(version->upgradedAt.left(19).replace(QLatin1Char('T'), QLatin1Char(' ')),
                                                         QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The timestamp must be within two minutes of now; the raw text is printed on failure.
        QVERIFY2(qAbs(upgraded.secsTo(QDateTime::currentDateTime())) < 120, qPrintable(version->upgradedAt));
    }

    void loadMissingRow()
    {
        QVERIFY(m_dao.setVersion(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("23")));
        // An id with no row yields a null entity.
        QVERIFY(!m_dao.loadVersion(987654));
    }

    // A table made before the synchronisation columns existed gets them on the next write.
    void olderTableGetsColumns()
    {
        QSqlQuery query(Connection::database());
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE POS_VERSION (id integer primary key, major numeric(3) not null,"
                                          " minor numeric(5) not null, patch numeric(7) not null,"
                                          " upgraded_at varchar(19))")));
        QVERIFY(!m_dao.loadVersion(1)); // the columns are missing
        // The write is expected to add the missing columns; the second write then updates the same
        // row, as the patch of 1 read back shows.
        QVERIFY(m_dao.setVersion(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("0")));
        QVERIFY(m_dao.setVersion(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("1")));
        QScopedPointer<VersionEntity> version(m_dao.loadVersion(scalar(QStringLiteral("select id from POS_VERSION")).toInt()));
        QVERIFY(version);
        QCOMPARE(version->patch, 1);
    }

    void partsMustBeNumbers_data()
    {
        QTest::addColumn<QString>("major");
        QTest::addColumn<QString>("minor");
        QTest::addColumn<QString>("patch");
        // A part holding SQL text, an empty part or a negative number must each be refused.
        QTest::newRow("statement") << "1" << "0" << "1); DELETE FROM POS_VERSION; --";
        QTest::newRow("empty") << "1" << "" << "0";
        QTest::newRow("negative") << "-1" << "0" << "0";
    }
    void partsMustBeNumbers()
    {
        QFETCH(QString, major);
        QFETCH(QString, minor);
        QFETCH(QString, patch);
        QVERIFY(m_dao.setVersion(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("23")));
        QVERIFY(!m_dao.setVersion(major, minor, patch));
        // The refused write leaves the earlier patch 23 in place.
        QCOMPARE(scalar(QStringLiteral("select patch from POS_VERSION")).toInt(), 23);
    }

    // A failed load leaves a SQLite transaction alone; PostgreSQL must roll back.
    void failedLoad()
    {
        QSqlQuery query(Connection::database());
        // The marker table and its row are made in the open transaction, so whether they survive
        // shows whether the failed load rolled back.
        QVERIFY(query.exec(QStringLiteral("create table marker (a integer)")));
        QVERIFY(query.exec(QStringLiteral("insert into marker values (1)")));
        QVERIFY(!m_dao.loadVersion(1));
        // The error entry is expected with the text "false", unlike the DAO failures that roll
        // back.
        QVERIFY(m_log.contains({QStringLiteral("SQL ERROR:"), QStringLiteral("loadVersion prepare"), QStringLiteral("false")}));
        const bool sqlite = m_driver == QLatin1String("QSQLITE");
        // On SQLite the marker is still there; on PostgreSQL the rollback has removed it.
        QCOMPARE(Connection::tableExists(QStringLiteral("marker")), sqlite);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int status = 0;
    for (const char *driver : {"QSQLITE", "QPSQL"}) {
        // One test object per driver; ORing the statuses makes a failure under either driver end
        // in a non-zero exit.
        TstVersionDao test{QString::fromLatin1(driver)};
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_versiondao.moc"

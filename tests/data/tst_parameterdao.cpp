/*
 * Exercises ParameterDao on a shared database, once per SQL driver: main runs the whole suite for
 * QSQLITE and then for QPSQL. For each test, init opens a fresh database, creates and commits the
 * table, then writes five rows that stay in the open transaction, and cleanup drops the database
 * again. The codes helper lists rows through the DAO into an AutoDisposerList. When the returned
 * count disagrees with the items found, it appends a "<count n>" marker, so a single comparison
 * catches both faults.
 */
#include "core/connection.h"
#include "data/autodisposerlist.h"
#include "data/parameterdao.h"
#include "data/parameterentity.h"
#include "support/logcapture.h"
#include "support/shareddatabase.h"

#include <QApplication>
#include <QSqlQuery>
#include <QtTest>

// Runs once on SQLite and once on PostgreSQL.
class TstParameterDao : public QObject
{
    Q_OBJECT
public:
    explicit TstParameterDao(const QString &driver)
        : m_driver(driver)
    {
    }

private:
    QString m_driver;
    QScopedPointer<SharedDatabase> m_db;
    ParameterDao m_dao;

    QStringList codes(const QString &prefix)
    {
        AutoDisposerList list;
        const int n = m_dao.list(&list, prefix);
        QStringList found;
        for (int i = 0; i < list.count(); ++i)
            found << list.itemAt<ParameterEntity>(i)->code;
        if (n != found.count())
            found << QStringLiteral("<count %1>").arg(n);
        return found;
    }

private slots:
    void init()
    {
        m_db.reset(new SharedDatabase(m_driver));
        // Only a PostgreSQL database can be missing, so every test is skipped when there is no
        // server.
        if (!m_db->ready())
            QSKIP("no PostgreSQL test server");
        QVERIFY(m_dao.createTable());
        QVERIFY(m_dao.createTable()); // idempotent
        // The table is committed, but the five rows that follow are not, so a rollback in a test
        // empties the table without dropping it.
        QCOMPARE(Connection::commit(), -1);
        const QList<QPair<QString, QString>> rows = {
            {"a.x", "1"}, {"a.y", "two"}, {"b.z", "3"}, {"a_q", "u"}, {"ab", "v"}};
        for (const auto &row : rows)
            QVERIFY(m_dao.setValue(row.first, row.second));
    }
    void cleanup() { m_db.reset(); }

    void list_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("codes");
        // The expected order is ascending by byte value ('.' before '_' before 'b'), so list is
        // expected to sort by code.
        QTest::newRow("all") << "" << QStringList{"a.x", "a.y", "a_q", "ab", "b.z"};
        QTest::newRow("prefix") << "a." << QStringList{"a.x", "a.y"};
        // The prefix goes into a LIKE pattern where '_' matches any single character, so "a_" also
        // matches "a.x", "a.y" and "ab".
        QTest::newRow("underscore matches any") << "a_" << QStringList{"a.x", "a.y", "a_q", "ab"};
        QTest::newRow("nothing") << "zz" << QStringList{};
    }
    void list()
    {
        QFETCH(QString, prefix);
        QTEST(codes(prefix), "codes");
    }

    void listKeepsEntries()
    {
        AutoDisposerList list;
        QCOMPARE(m_dao.list(&list, QStringLiteral("b.")), 1);
        QCOMPARE(m_dao.list(&list, QStringLiteral("a.")), 3); // appended to what was there
        // Index 0 is still the b.z row from the first call, whose value is "3".
        auto *entity = list.itemAt<ParameterEntity>(0);
        QCOMPARE(entity->value, QStringLiteral("3"));
        // Only the first 19 characters are parsed, with a 'T' turned into a space, so either the
        // ISO form or the space-separated form passes.
        QVERIFY(QDateTime::fromString(entity->issuedAt.left(19).replace(QLatin1Char('T'), QLatin1Char(' ')),
                                      QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                    .isValid());
    }

    void clearValues_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("prefix") << "a." << QStringList{"a_q", "ab", "b.z"};
        // A percent sign given by the caller acts as a wildcard, so "%z" removes only b.z.
        QTest::newRow("own percent") << "%z" << QStringList{"a.x", "a.y", "a_q", "ab"};
        QTest::newRow("everything") << "" << QStringList{};
    }
    void clearValues()
    {
        QFETCH(QString, prefix);
        QVERIFY(m_dao.clearValues(prefix));
        QTEST(codes(QString()), "left");
    }

    void setValueReplacesAndRemoves()
    {
        // A number is stored as its text, and an empty value deletes the row instead of storing
        // it, so five rows become four.
        QVERIFY(m_dao.setValue(QStringLiteral("a.x"), 42));
        QVERIFY(m_dao.setValue(QStringLiteral("b.z"), QString()));
        QScopedPointer<QMap<QString, QVariant>> settings(m_dao.toSettings());
        QCOMPARE(settings->value(QStringLiteral("a.x")).toString(), QStringLiteral("42"));
        QVERIFY(!settings->contains(QStringLiteral("b.z")));
        QCOMPARE(settings->count(), 4);
    }

    void paddedCode()
    {
        QVERIFY(m_dao.setValue(QStringLiteral(" pad "), QStringLiteral("first")));
        // The code is stored trimmed, so " pad " is listed as "pad".
        QCOMPARE(codes(QStringLiteral("pad")), QStringList{"pad"});
        // The same padded code again replaces the stored row instead of clashing with it.
        QVERIFY(m_dao.setValue(QStringLiteral(" pad "), QStringLiteral("second")));
        QScopedPointer<QMap<QString, QVariant>> settings(m_dao.toSettings());
        QCOMPARE(settings->value(QStringLiteral("pad")).toString(), QStringLiteral("second"));
        // The five rows from init plus "pad" make six, so the second write replaced the row rather
        // than adding one.
        QCOMPARE(settings->count(), 6);
    }

    void writesAreInTheTransaction()
    {
        // Rolling back right after init removes the five uncommitted rows and keeps the committed
        // table.
        QCOMPARE(Connection::rollback(), -1);
        QCOMPARE(codes(QString()), QStringList{});
        QVERIFY(m_dao.createTable());
        QVERIFY(m_dao.setValue(QStringLiteral("kept"), QStringLiteral("1")));
        QCOMPARE(Connection::commit(), -1);
        QVERIFY(m_dao.setValue(QStringLiteral("lost"), QStringLiteral("1")));
        Connection::reset(); // closing rolls back what was not committed
        // Only the committed row survives the reset.
        QCOMPARE(codes(QString()), QStringList{"kept"});
    }

    // A failed statement rolls the whole open transaction back under both drivers; the log
    // names the step and asks for the rollback.
    void failureRollsBack_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("context");
        QTest::newRow("list") << 0 << "list prepare";
        // setValue is expected to fail at the step its log names "deleteParameter prepare".
        QTest::newRow("setValue") << 1 << "deleteParameter prepare";
        QTest::newRow("clearValues") << 2 << "clearValues prepare";
        QTest::newRow("toSettings") << 3 << "toSettings prepare";
    }
    void failureRollsBack()
    {
        QFETCH(int, operation);
        QFETCH(QString, context);
        // The five init rows are committed first, so the rollback after the failure has a known
        // state to return to.
        QCOMPARE(Connection::commit(), -1);
        QVERIFY(m_dao.setValue(QStringLiteral("uncommitted"), QStringLiteral("1")));
        // Dropping the table inside the open transaction makes every DAO call below fail, and the
        // rollback then undoes the drop.
        QVERIFY(QSqlQuery(Connection::database()).exec(QStringLiteral("DROP TABLE POS_PARAMETER")));
        LogCapture log;
        switch (operation) {
        case 0: {
            AutoDisposerList list;
            // On failure list returns -9999 and adds nothing.
            QCOMPARE(m_dao.list(&list, QString()), -9999);
            QVERIFY(list.isEmpty());
            break;
        }
        case 1:
            QVERIFY(!m_dao.setValue(QStringLiteral("x"), QStringLiteral("1")));
            break;
        case 2:
            QVERIFY(!m_dao.clearValues(QStringLiteral("x")));
            break;
        default: {
            QScopedPointer<QMap<QString, QVariant>> settings(m_dao.toSettings());
            QVERIFY(settings->isEmpty());
        }
        }
        // The error entry must carry the marker, the failed step and the text "true" together; on
        // failure the whole log is printed.
        QVERIFY2(log.contains({QStringLiteral("SQL ERROR:"), context, QStringLiteral("true")}),
                 qPrintable(log.texts().join(QLatin1Char('\n'))));
        QVERIFY(log.contains({QStringLiteral("Transaction rollback completed since the errors above")}));
        // The drop went with the rest: the committed rows are back, the uncommitted one gone.
        QCOMPARE(codes(QString()), (QStringList{"a.x", "a.y", "a_q", "ab", "b.z"}));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int status = 0;
    // Each driver gets its own test object, and the statuses are ORed, so a failure under either
    // driver gives a non-zero exit.
    for (const char *driver : {"QSQLITE", "QPSQL"}) {
        TstParameterDao test{QString::fromLatin1(driver)};
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_parameterdao.moc"

// Failed logins counted per address within a minute.
#include "restserver/loginthrottle.h"

#include <QtTest>

class TestLoginThrottle : public QObject
{
    Q_OBJECT

private slots:
    void allows_data();
    void allows();
    void manyAddressesAreSweptOut();
};

void TestLoginThrottle::allows_data()
{
    // Failures at the given moments (ms) from 10.0.0.1, then a login from `from` at `at`.
    QTest::addColumn<QList<qint64>>("failures");
    QTest::addColumn<QString>("from");
    QTest::addColumn<qint64>("at");
    QTest::addColumn<bool>("allowed");
    const QList<qint64> five{0, 1000, 2000, 3000, 4000};
    QTest::newRow("no failures") << QList<qint64>{} << "10.0.0.1" << qint64(0) << true;
    QTest::newRow("four failures") << QList<qint64>{0, 1, 2, 3} << "10.0.0.1" << qint64(10) << true;
    QTest::newRow("five failures") << five << "10.0.0.1" << qint64(5000) << false;
    QTest::newRow("five failures, just under a minute") << five << "10.0.0.1" << qint64(59999) << false;
    QTest::newRow("the first failure a minute old") << five << "10.0.0.1" << qint64(60000) << true;
    QTest::newRow("another address") << five << "10.0.0.2" << qint64(5000) << true;
    QTest::newRow("spread over more than a minute")
        << QList<qint64>{0, 20000, 40000, 60000, 80000} << "10.0.0.1" << qint64(90000) << true;
}

void TestLoginThrottle::allows()
{
    QFETCH(QList<qint64>, failures);
    QFETCH(QString, from);
    QFETCH(qint64, at);
    QFETCH(bool, allowed);
    LoginThrottle throttle;
    const QHostAddress client(QStringLiteral("10.0.0.1"));
    for (const qint64 moment : failures)
        throttle.recordFailure(client, moment);
    QCOMPARE(throttle.allows(QHostAddress(from), at), allowed);
    // A successful login starts afresh.
    throttle.forget(client);
    QVERIFY(throttle.allows(client, at));
}

// Addresses that stopped failing do not pile up: once the table has grown, those of more than a
// minute ago go.
void TestLoginThrottle::manyAddressesAreSweptOut()
{
    LoginThrottle throttle;
    for (quint32 i = 0; i < 5000; ++i)
        throttle.recordFailure(QHostAddress(0x0A000000u + i), qint64(i));
    QCOMPARE(throttle.trackedAddresses(), 5000);
    const qint64 later = 10 * LoginThrottle::WindowMs;
    for (quint32 i = 0; i < 5000; ++i)
        throttle.recordFailure(QHostAddress(0xC0A80000u + i), later);
    QCOMPARE(throttle.trackedAddresses(), 5000);
}

QTEST_GUILESS_MAIN(TestLoginThrottle)
#include "tst_loginthrottle.moc"

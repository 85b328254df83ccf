/*
 * Checks the digital clock widget. showTime must render hh:mm with the seconds dropped, in the
 * flat LCD segment style, and construction must already show the current minute. A refresh timer
 * of 10000 ms must replace a time set by hand with the real one. Each case builds its own clock,
 * so no state passes from one case to the next.
 */
#include "component/vxdigitalclock.h"

#include <QtTest>

class TstVxDigitalClock : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void showsNowAtConstruction();
    void refreshesWithinTenSeconds();
};

void TstVxDigitalClock::format_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("shown");
    // The seconds are dropped, not rounded, so 09:05:59 must still show 09:05.
    QTest::newRow("five past nine") << QTime(9, 5, 59) << "09:05";
    QTest::newRow("midnight") << QTime(0, 0) << "00:00";
    QTest::newRow("evening") << QTime(23, 59, 1) << "23:59";
}

void TstVxDigitalClock::format()
{
    QFETCH(QTime, time);
    QFETCH(QString, shown);
    VxDigitalClock clock;
    clock.showTime(time);
    QCOMPARE(clock.text(), shown);
    QCOMPARE(clock.segmentStyle(), QLCDNumber::Flat);
    // digitCount only has to be at least the text length, so the five characters of hh:mm fit on
    // the display.
    QVERIFY(clock.digitCount() >= shown.size());
}

void TstVxDigitalClock::showsNowAtConstruction()
{
    // The minute can roll over while the clock is built, so a reading taken on either side of
    // construction is accepted.
    const QString before = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    VxDigitalClock clock;
    const QString after = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    QVERIFY(clock.text() == before || clock.text() == after);
}

void TstVxDigitalClock::refreshesWithinTenSeconds()
{
    VxDigitalClock clock;
    // refreshInterval is in milliseconds, and the wait allowed below is 11000 ms, one second more
    // than the interval.
    QCOMPARE(clock.refreshInterval(), 10000);
    clock.showTime(QTime(1, 2));
    QCOMPARE(clock.text(), QStringLiteral("01:02"));
    // The timer puts the current time back (the interval is the only wait).
    QTRY_VERIFY_WITH_TIMEOUT(clock.text() != QStringLiteral("01:02"), 11000);
}

QTEST_MAIN(TstVxDigitalClock)
#include "tst_vxdigitalclock.moc"

/*
 * Drives the two caller-ID drivers, a generic modem and a Hugin unit, over a pseudo-terminal and
 * checks the incoming_call signals their parsers emit. Byte chunks are written to the terminal
 * end, so records that are split, merged or preceded by noise reach the driver as real serial
 * input. Further tests cover the call time stamp, the bound on buffered input, the modem start-up
 * commands, the enabled flag, testDevice result codes, and selection through DeviceRegistry from
 * settings. A unit reads nothing until startMonitoring has succeeded.
 */
#include "device/calleridhugin.h"
#include "device/calleridmodemgeneric.h"
#include "device/deviceregistry.h"
#include "device/icalleriddevice.h"
#include "device/serialport.h"
#include "repository/rdtoresult.h"
#include "support/chunkfeed.h"
#include "support/ptypair.h"
#include "support/testsettings.h"

#include <QtTest>

#include <memory>

using Chunks = QList<QByteArray>;
using Calls = QStringList; // "line:phone" per incoming_call

namespace {

// Any model other than "modem", the empty string included, gives a Hugin unit.
std::unique_ptr<BaseCallerID> makeUnit(const QString &model, const QString &spec)
{
    if (model == QLatin1String("modem"))
        return std::make_unique<CallerIDModemGeneric>(spec);
    return std::make_unique<CallerIDHugin>(spec);
}

const QByteArray ModemReport("\r\nRING\r\n\r\nDATE = 0312\r\nTIME = 1405\r\nNMBR = 05321234567\r\nNAME = ALI VELI\r\n\r\nRING\r\n");

} // namespace

class TestCallerID : public QObject
{
    Q_OBJECT

private slots:
    void calls_data();
    void calls();
    void callTime();
    void endlessStreamIsBounded_data();
    void endlessStreamIsBounded();
    void modemStartsMonitoring();
    void disabledUnitDoesNotStart_data();
    void disabledUnitDoesNotStart();
    void testDevice_data();
    void testDevice();
    void registry_data();
    void registry();
};

void TestCallerID::calls_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<Calls>("calls");

    QTest::newRow("modem report") << "modem" << Chunks{ModemReport} << Calls{"1:05321234567"};
    // With no NMBR line, no call is emitted, even though DATE, TIME and NAME are present.
    QTest::newRow("modem report without NMBR")
        << "modem" << Chunks{"\r\nRING\r\n\r\nDATE = 0312\r\nTIME = 1405\r\nNAME = O\r\n"} << Calls{};
    // Offsets 20, 44 and 53 cut the report inside lines. The parser must keep partial lines
    // between reads and still emit exactly one call.
    QTest::newRow("modem report chunked at odd places")
        << "modem" << Chunks{ModemReport.left(20), ModemReport.mid(20, 24), ModemReport.mid(44, 9), ModemReport.mid(53)}
        << Calls{"1:05321234567"};
    QTest::newRow("modem number cut in two")
        << "modem" << Chunks{"DATE = 0312\r\nNMBR = 0532", "1234567\r\n"} << Calls{"1:05321234567"};
    QTest::newRow("modem two reports in one chunk")
        << "modem" << Chunks{"DATE = 0312\r\nNMBR = 111\r\nDATE = 0312\r\nNMBR = 222\r\n"} << Calls{"1:111", "1:222"};
    // Command echo and OK yield nothing, and an NMBR that follows other text on the same line is
    // not taken as a number.
    QTest::newRow("modem echo and OK ignored")
        << "modem" << Chunks{"AT+VCID=1\r\r\nOK\r\n", "ATZ NMBR = 9\r\n"} << Calls{};
    QTest::newRow("modem empty number") << "modem" << Chunks{"DATE = 0312\r\nNMBR = \r\n"} << Calls{};
    // The explicit length 6 keeps the zero byte in the leading noise.
    QTest::newRow("modem noise then a report")
        << "modem" << Chunks{QByteArray("\xff\xfe\x00\x13\r\n", 6) + ModemReport} << Calls{"1:05321234567"};

    QTest::newRow("hugin line 1") << "hugin" << Chunks{"01 12/03/26 14:05 05321234567\r"} << Calls{"1:05321234567"};
    QTest::newRow("hugin line 3") << "hugin" << Chunks{"03 12/03/26 14:05 2125550000\r"} << Calls{"3:2125550000"};
    QTest::newRow("hugin record split over chunks")
        << "hugin" << Chunks{"02 12/0", "3/26 14:05 053", "21234567", "\r"} << Calls{"2:05321234567"};
    QTest::newRow("hugin two records in one chunk")
        << "hugin" << Chunks{"01 A B 111\r02 A B 222\r"} << Calls{"1:111", "2:222"};
    QTest::newRow("hugin empty fields kept") << "hugin" << Chunks{"01  x  444\r"} << Calls{"1:444"};
    // A record with only two fields, a line field that is not all digits, or one still lacking its
    // CR, produces no call.
    QTest::newRow("hugin two fields only") << "hugin" << Chunks{"01 05321234567\r"} << Calls{};
    QTest::newRow("hugin no line digit") << "hugin" << Chunks{"0X 12/03 14:05 111\r"} << Calls{};
    QTest::newRow("hugin no CR yet") << "hugin" << Chunks{"01 12/03 14:05 111"} << Calls{};
    QTest::newRow("hugin noise before the record")
        << "hugin" << Chunks{"\x11\xff" "01 12/03 14:05 111\r"} << Calls{"1:111"};
    // The 27-byte length keeps everything after the zero byte. The text up to the zero is parsed,
    // and the rest up to the CR is discarded.
    QTest::newRow("hugin zero byte ends the text")
        << "hugin" << Chunks{QByteArray("01 12/03 14:05 111\0garbage\r", 27)} << Calls{"1:111"};
}

void TestCallerID::calls()
{
    QFETCH(QString, model);
    QFETCH(Chunks, chunks);
    QFETCH(Calls, calls);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    auto unit = makeUnit(model, pty.deviceSpec(1200));
    QVERIFY(unit->startMonitoring());
    Calls got;
    // Each signal is turned into "line:phone" text, so the whole sequence, order and count
    // included, compares against the expected list.
    connect(unit.get(), &BaseCallerID::incoming_call, this,
            [&got](const QDateTime &, int line, const QString &phone) { got << QStringLiteral("%1:%2").arg(line).arg(phone); });
    feedChunks(pty, *unit, chunks);
    QCOMPARE(got, calls);
    unit->close();
}

void TestCallerID::callTime()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    CallerIDHugin unit(pty.deviceSpec());
    QVERIFY(unit.startMonitoring());
    QSignalSpy spy(&unit, &BaseCallerID::incoming_call);
    // The record carries its own date and time, yet the signal must hold a time between this
    // moment and the check, which is the clock at reception.
    const QDateTime before = QDateTime::currentDateTime();
    QVERIFY(pty.writeToDevice("01 12/03 14:05 111\r"));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    const QDateTime when = spy.at(0).at(0).toDateTime();
    QVERIFY(when >= before && when <= QDateTime::currentDateTime());
}

void TestCallerID::endlessStreamIsBounded_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("report");
    QTest::newRow("modem") << "modem" << QByteArray("\r\nDATE = 0312\r\nNMBR = 555\r\n");
    QTest::newRow("hugin") << "hugin" << QByteArray("\r01 A B 555\r");
}

void TestCallerID::endlessStreamIsBounded()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, report);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    auto unit = makeUnit(model, pty.deviceSpec());
    QVERIFY(unit->startMonitoring());
    QSignalSpy spy(unit.get(), &BaseCallerID::incoming_call);
    // Connecting to SerialPort::port_read counts the bytes the driver has received, separately
    // from what its parser keeps.
    auto *serial = dynamic_cast<SerialPort *>(unit->port());
    QVERIFY(serial);
    int delivered = 0;
    connect(serial, &SerialPort::port_read, this, [&delivered](QByteArray &bytes) { delivered += bytes.size(); });
    // The test makes 50 writes of 4000 'N' bytes, 200000 in all, with no record separator. The
    // parser's pending buffer must stay at 256 bytes or fewer.
    const QByteArray noise(4000, 'N');
    for (int i = 0; i < 50; ++i)
        QVERIFY(pty.writeToDevice(noise));
    // Only once the driver has taken all of it does its buffer size say anything.
    QTRY_COMPARE_WITH_TIMEOUT(delivered, 50 * noise.size(), 10000);
    QVERIFY2(unit->pending().size() <= 256, qPrintable(QString::number(unit->pending().size())));
    QCOMPARE(spy.count(), 0);
    // Each report starts with its own separator, so it is cut cleanly from the leftover noise and
    // still yields phone 555.
    QVERIFY(pty.writeToDevice(report));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    QCOMPARE(spy.at(0).at(2).toString(), QStringLiteral("555"));
}

void TestCallerID::modemStartsMonitoring()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    CallerIDModemGeneric modem(pty.deviceSpec());
    QVERIFY(modem.startMonitoring());
    // Starting a modem unit sends AT, ATZ and AT+VCID=1, each ended by CR, in that order.
    QCOMPARE(pty.waitForData("AT\rATZ\rAT+VCID=1\r"), QByteArray("AT\rATZ\rAT+VCID=1\r"));

    // The S prefix selects a serial port on a path that does not exist, so opening fails and
    // startMonitoring returns false.
    CallerIDModemGeneric unplugged(QStringLiteral("S/nonexistent/ttyVX9"));
    QVERIFY(!unplugged.startMonitoring());
}

void TestCallerID::disabledUnitDoesNotStart_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("modem") << "modem";
    QTest::newRow("hugin") << "hugin";
}

void TestCallerID::disabledUnitDoesNotStart()
{
    QFETCH(QString, model);
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    auto unit = makeUnit(model, pty.deviceSpec());
    unit->setEnabled(false);
    QVERIFY(!unit->startMonitoring());
    // A disabled unit must neither open nor write to the port; 100 ms of silence is taken as
    // proof.
    QCOMPARE(pty.waitForQuiet(100), QByteArray());
    unit->setEnabled(true);
    QVERIFY(unit->startMonitoring());
}

void TestCallerID::testDevice_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // %1: the port spec
    QTest::addColumn<QByteArray>("sent");

    // The expected codes are -1 with an empty message when the port opens, -9902 when it cannot,
    // and -9799 for a disabled modem. During the test only the modem writes its start-up commands,
    // while the Hugin unit stays silent.
    QTest::newRow("modem") << "modem" << true << true << -1 << "" << QByteArray("AT\rATZ\rAT+VCID=1\r");
    QTest::newRow("modem missing") << "modem" << false << true << -9902 << "Can't open %1" << QByteArray();
    QTest::newRow("modem disabled") << "modem" << true << false << -9799 << "Unknown Error" << QByteArray();
    QTest::newRow("hugin") << "hugin" << true << true << -1 << "" << QByteArray();
    QTest::newRow("hugin missing") << "hugin" << false << true << -9902 << "Can't open %1" << QByteArray();
}

void TestCallerID::testDevice()
{
    QFETCH(QString, model);
    QFETCH(bool, present);
    QFETCH(bool, enabled);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QByteArray, sent);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    const QString spec = present ? pty.deviceSpec() : QStringLiteral("S/nonexistent/ttyVX9");
    auto unit = makeUnit(model, spec);
    unit->setEnabled(enabled);
    // testDevice hands back a new RDtoResult that the caller owns, so unique_ptr deletes it.
    std::unique_ptr<RDtoResult> result(unit->testDevice());
    QCOMPARE(result->code, code);
    if (message.contains(QLatin1String("%1")))
        message = message.arg(spec.mid(1));
    QCOMPARE(result->message, message);
    // When nothing is expected, 100 ms must pass with no bytes at all; otherwise waitForData waits
    // for the exact sequence.
    QCOMPARE(sent.isEmpty() ? pty.waitForQuiet(100) : pty.waitForData(sent), sent);
}

void TestCallerID::registry_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("className");
    QTest::newRow("modem") << "CALLERID_MODEM_GENERIC" << "CallerIDModemGeneric";
    QTest::newRow("hugin") << "CALLERID_HUGIN" << "CallerIDHugin";
    QTest::newRow("unknown") << "CALLERID_OTHER" << "";
    QTest::newRow("unset") << "" << "";
}

void TestCallerID::registry()
{
    QFETCH(QString, model);
    QFETCH(QString, className);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    TestSettings settings;
    // The "unset" row leaves callerIDModel unwritten rather than writing an empty string.
    if (!model.isEmpty())
        settings.set(QStringLiteral("callerIDModel"), model);
    settings.set(QStringLiteral("callerIDPort"), pty.deviceSpec());
    ICallerIDDevice *unit = DeviceRegistry::callerId();
    // hasCallerId is true only once callerId has built a unit for a known model; unknown or
    // missing models give null.
    QCOMPARE(DeviceRegistry::hasCallerId(), !className.isEmpty());
    if (!className.isEmpty()) {
        QCOMPARE(QString::fromLatin1(unit->metaObject()->className()), className);
        QVERIFY(unit->startMonitoring()); // on the port from "callerIDPort"
    } else {
        QVERIFY(!unit);
    }
    // releaseAll deletes the unit, so hasCallerId goes back to false.
    DeviceRegistry::releaseAll();
    QVERIFY(!DeviceRegistry::hasCallerId());
}

QTEST_MAIN(TestCallerID)
#include "tst_callerid.moc"

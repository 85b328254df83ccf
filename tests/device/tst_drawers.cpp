/*
 * Exercises the cash-drawer drivers and the DeviceRegistry that builds one from the
 * "cashDrawerModel" setting. The SurePos tests send a kick to a PtyPair or TcpPeer and check both
 * the byte written and the RDtoResult codes. printerDrawer sets up printer settings, asks the
 * registry for printers or not, and checks which line receives GenericKick. cleanup calls
 * DeviceRegistry::releaseAll after each test, and each test sets its own TestSettings, so devices
 * are built from the current test's settings.
 */
#include "device/cashdrawerfmu.h"
#include "device/cashdraweribmsurepos500.h"
#include "device/cashdrawerprinter.h"
#include "device/deviceregistry.h"
#include "device/icashdrawerdevice.h"
#include "device/iprinterdevice.h"
#include "repository/rdtoresult.h"
#include "support/ptypair.h"
#include "support/tcppeer.h"
#include "support/testsettings.h"

#include <QtTest>

#include <memory>

using Result = std::unique_ptr<RDtoResult>;

namespace {
// The generic thermal printer's "DKA".
const QByteArray GenericKick("\x1b\x70\x00\x05\x05", 5);
// A serial spec whose path does not exist, used wherever a port has to fail to open.
const QString Missing = QStringLiteral("S/nonexistent/ttyVX9");
} // namespace

class TestDrawers : public QObject
{
    Q_OBJECT

private slots:
    // Without this, a device built from one row's settings would be handed to the next row.
    void cleanup() { DeviceRegistry::releaseAll(); }

    void surePosOverSerial();
    void surePosOnTheDisplayTcpPort();
    void surePosFailures_data();
    void surePosFailures();
    void surePosWriteFails();
    void printerDrawer_data();
    void printerDrawer();
    void fmuOnlyLogs();
    void registry_data();
    void registry();
};

void TestDrawers::surePosOverSerial()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    CashDrawerIbmSurePos500 drawer(pty.deviceSpec(9600));
    // Drawer 1 produces a single byte.
    Result first(drawer.openDrawer(1));
    QVERIFY(first->isSuccess());
    QVERIFY(first->message.isEmpty());
    QCOMPARE(pty.waitForBytes(1), QByteArray("\x07"));
    // Without a number it is drawer -1, and it works again on the port it closed.
    Result second(drawer.openDrawer());
    QVERIFY(second->isSuccess());
    // The buffer was not cleared, so it now holds both kicks.
    QCOMPARE(pty.waitForBytes(2), QByteArray("\x07\x07"));
}

// The drawer shares the display's port: with no spec it takes "vfdPort", here a TCP link.
void TestDrawers::surePosOnTheDisplayTcpPort()
{
    TcpPeer peer;
    TestSettings settings;
    settings.set(QStringLiteral("vfdPort"), peer.deviceSpec());
    CashDrawerIbmSurePos500 drawer;
    // The drawer reports the peer's spec form, not the stored deviceSpec.
    QCOMPARE(drawer.portSpec(), peer.spec());
    Result result(drawer.openDrawer());
    QCOMPARE(result->code, -1);
    QCOMPARE(peer.waitForBytes(1), QByteArray("\x07"));
    // The port was closed after the kick; the next request reconnects.
    Result again(drawer.openDrawer(2));
    QCOMPARE(again->code, -1);
    QCOMPARE(peer.waitForBytes(2), QByteArray("\x07\x07"));
}

void TestDrawers::surePosFailures_data()
{
    QTest::addColumn<QString>("vfdPort");
    // An empty setting, an unknown letter, an absent path and a TCP port with no listener all give
    // the same message and code.
    QTest::newRow("empty vfdPort") << "";
    QTest::newRow("no port letter") << "Z9";
    QTest::newRow("missing serial line") << Missing;
    QTest::newRow("nobody listening") << "T127.0.0.1;1";
}

void TestDrawers::surePosFailures()
{
    QFETCH(QString, vfdPort);
    TestSettings settings;
    settings.set(QStringLiteral("vfdPort"), vfdPort);
    CashDrawerIbmSurePos500 drawer;
    Result result(drawer.openDrawer());
    QCOMPARE(result->message, QStringLiteral("Cant open port"));
    QCOMPARE(result->code, -9902);
    QVERIFY(!result->isSuccess());
}

void TestDrawers::surePosWriteFails()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    CashDrawerIbmSurePos500 drawer(pty.deviceSpec());
    // The port is opened first, so the write fails on a port that is already open. That gives
    // "Port write error" rather than the "Cant open port" of the rows above.
    QVERIFY(drawer.openPort());
    pty.stop(); // the line dies while the port is open
    Result result(drawer.openDrawer());
    QCOMPARE(result->message, QStringLiteral("Port write error"));
    QCOMPARE(result->code, -9902);
}

void TestDrawers::printerDrawer_data()
{
    QTest::addColumn<QString>("printerModel");     // empty: none configured
    QTest::addColumn<bool>("printerRequested");
    QTest::addColumn<bool>("printerReachable");
    QTest::addColumn<QString>("billPrinterModel");
    QTest::addColumn<bool>("billRequested");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("printerKicked");
    QTest::addColumn<bool>("billKicked");

    // The rows vary which printers exist, whether they were requested from the registry, and
    // whether the receipt printer's port opens. They expect the receipt printer to be used first,
    // and the bill printer only when there is no receipt printer.
    QTest::newRow("printer not requested yet: nothing done")
        << "GENERIC_THERMAL" << false << true << "" << false << -1 << "" << false << false;
    QTest::newRow("receipt printer kicks")
        << "GENERIC_THERMAL" << true << true << "" << false << -1 << "" << true << false;
    QTest::newRow("slip-only printer: success, no output")
        << "INTER_INT295" << true << true << "" << false << -1 << "" << false << false;
    QTest::newRow("receipt printer unreachable")
        << "GENERIC_THERMAL" << true << false << "" << false << -9799 << "Cant open cash drawer" << false
        << false;
    QTest::newRow("bill printer when there is no receipt printer")
        << "" << false << true << "GENERIC_THERMAL" << true << -1 << "" << false << true;
    QTest::newRow("receipt printer wins over the bill printer")
        << "GENERIC_THERMAL" << true << true << "GENERIC_THERMAL" << true << -1 << "" << true << false;
    QTest::newRow("failed receipt printer: bill printer not tried")
        << "GENERIC_THERMAL" << true << false << "GENERIC_THERMAL" << true << -9799 << "Cant open cash drawer"
        << false << false;
}

void TestDrawers::printerDrawer()
{
    QFETCH(QString, printerModel);
    QFETCH(bool, printerRequested);
    QFETCH(bool, printerReachable);
    QFETCH(QString, billPrinterModel);
    QFETCH(bool, billRequested);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(bool, printerKicked);
    QFETCH(bool, billKicked);

    PtyPair printerLine;
    PtyPair billLine;
    QVERIFY2(printerLine.isReady() && billLine.isReady(), qPrintable(printerLine.errorText()));
    // The generic printer asks for its status when it is built: answer "online" at once.
    printerLine.addReply(QByteArray("\x10\x04\x01"), QByteArray("\x12"));
    billLine.addReply(QByteArray("\x10\x04\x01"), QByteArray("\x12"));
    TestSettings settings;
    settings.set(QStringLiteral("cashDrawerModel"), QStringLiteral("CASHDRAWER_PRINTER"));
    settings.set(QStringLiteral("printerModel"), printerModel);
    // An unreachable printer is modelled by pointing printerPort at Missing.
    settings.set(QStringLiteral("printerPort"), printerReachable ? printerLine.deviceSpec() : Missing);
    settings.set(QStringLiteral("billPrinterModel"), billPrinterModel);
    settings.set(QStringLiteral("billPrinterPort"), billLine.deviceSpec());
    // Requesting the printers here builds them before the drawer exists; the last checks show the
    // drawer does not build them itself.
    if (printerRequested)
        QVERIFY(DeviceRegistry::printer());
    if (billRequested)
        QVERIFY(DeviceRegistry::billPrinter());

    ICashDrawerDevice *drawer = DeviceRegistry::cashDrawer();
    QVERIFY(drawer);
    Result result(drawer->openDrawer());
    QCOMPARE(result->code, code);
    QCOMPARE(result->message, message);
    // A printer may ask for its status on the way; only the kick matters here.
    // A kick is waited for; where none is due, a short look finds none.
    const auto kicked = [](PtyPair &line, bool due) {
        // Where no kick is due, the line gets 100 ms of quiet before the check.
        return (due ? line.waitForContains(GenericKick) : line.waitForQuiet(100)).contains(GenericKick);
    };
    QCOMPARE(kicked(printerLine, printerKicked), printerKicked);
    QCOMPARE(kicked(billLine, billKicked), billKicked);
    // Besides having no drawer, this row also expects no status query on the line.
    if (printerModel == QLatin1String("INTER_INT295"))
        QCOMPARE(printerLine.received(), QByteArray()); // the slip printer has no drawer
    // The drawer never builds a printer of its own.
    QCOMPARE(DeviceRegistry::hasPrinter(), printerRequested);
    QCOMPARE(DeviceRegistry::hasBillPrinter(), billRequested);
}

void TestDrawers::fmuOnlyLogs()
{
    CashDrawerFMU drawer;
    // Drawer numbers make no difference here, and both calls succeed with nothing in message or
    // info.
    Result numbered(drawer.openDrawer(3));
    Result plain(drawer.openDrawer());
    QVERIFY(numbered->isSuccess() && plain->isSuccess());
    QVERIFY(plain->message.isEmpty() && plain->info.isEmpty());
}

void TestDrawers::registry_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("className");
    QTest::newRow("fmu") << "CASHDRAWER_FMU" << "CashDrawerFMU";
    QTest::newRow("printer") << "CASHDRAWER_PRINTER" << "CashDrawerPrinter";
    QTest::newRow("surepos") << "CASHDRAWER_IBM_SUREPOS500" << "CashDrawerIbmSurePos500";
    // Lower-case names are not recognised, so no drawer is built.
    QTest::newRow("lower case") << "cashdrawer_fmu" << "";
    QTest::newRow("unset") << "" << "";
}

void TestDrawers::registry()
{
    QFETCH(QString, model);
    QFETCH(QString, className);
    TestSettings settings;
    if (!model.isEmpty())
        settings.set(QStringLiteral("cashDrawerModel"), model);
    // Returns null for an unknown or unset model, and hasCashDrawer reports the same outcome.
    ICashDrawerDevice *drawer = DeviceRegistry::cashDrawer();
    QCOMPARE(DeviceRegistry::hasCashDrawer(), !className.isEmpty());
    if (className.isEmpty()) {
        QVERIFY(!drawer);
        return;
    }
    // The class name comes from the Qt meta-object of the concrete drawer.
    QCOMPARE(QString::fromLatin1(drawer->metaObject()->className()), className);
    // A second call returns the same object, so the registry keeps the drawer it built.
    QCOMPARE(DeviceRegistry::cashDrawer(), drawer);
}

QTEST_MAIN(TestDrawers)
#include "tst_drawers.moc"

/*
 * Exercises BaseDevice, the shared base of the device drivers, through a minimal subclass that
 * only collects unsolicited input. The tests cover the conversion of packed command integers to
 * bytes, how the leading letter of a port spec picks a transport, how each I/O call fails while no
 * port is attached, and real traffic over a pseudo-terminal and a local TCP peer. A port is
 * attached with attachPort and must be opened with openPort before writes succeed. Attaching again
 * swaps the port and cuts the old one off.
 */
#include "device/basedevice.h"
#include "device/iport.h"
#include "support/ptypair.h"
#include "support/tcppeer.h"

#include <QtTest>

namespace {
// The smallest driver: records what its port reports.
class RecordingDevice : public BaseDevice
{
    Q_OBJECT
public:
    QByteArray got;
public slots:
    // BaseDevice calls this slot with input that no request waited for; appending keeps chunks
    // that arrive separately in one buffer for QTRY_COMPARE.
    void readData(QByteArray &data) override { got += data; }
};
} // namespace

class TestBaseDevice : public QObject
{
    Q_OBJECT

private slots:
    void packedCommand_data();
    void packedCommand();
    void attachByLetter_data();
    void attachByLetter();
    void noPort();
    void serialCommandsAndInput();
    void tcpCommandsAndInput();
    void replacingThePort();
};

void TestBaseDevice::packedCommand_data()
{
    QTest::addColumn<quint32>("command");
    QTest::addColumn<QByteArray>("bytes");
    // The integer is split into big-endian bytes and leading zero bytes are dropped. For example,
    // 0x1B40 gives 1B 40, and 0x1D2100 gives 1D 21 00 because that zero is not leading. 0x11114
    // gives 01 11 14, since the odd top digit fills a byte of its own. Explicit lengths keep
    // trailing or embedded zero bytes in the expected arrays.
    QTest::newRow("line feed") << quint32(0x0A) << QByteArray("\x0a");
    QTest::newRow("init") << quint32(0x1B40) << QByteArray("\x1b\x40");
    QTest::newRow("status") << quint32(0x100401) << QByteArray("\x10\x04\x01");
    QTest::newRow("zero inside") << quint32(0x1D2100) << QByteArray("\x1d\x21\x00", 3);
    QTest::newRow("odd digit count") << quint32(0x11114) << QByteArray("\x01\x11\x14");
    QTest::newRow("three bytes") << quint32(0x1B5141) << QByteArray("\x1b\x51\x41");
    QTest::newRow("four bytes") << quint32(0x1B700019) << QByteArray("\x1b\x70\x00\x19", 4);
    QTest::newRow("high byte") << quint32(0xFFFFFFFF) << QByteArray("\xff\xff\xff\xff");
}

void TestBaseDevice::packedCommand()
{
    QFETCH(quint32, command);
    QFETCH(QByteArray, bytes);
    QCOMPARE(BaseDevice::packedCommandBytes(command), bytes);
}

void TestBaseDevice::attachByLetter_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<bool>("result");
    QTest::addColumn<char>("type"); // '\0': no port at all
    QTest::addColumn<QString>("portSpec");
    // A rejected serial spec still leaves an 'S' port, with an empty spec. A TCP spec that cannot
    // connect, or has a non-numeric port, keeps its text. For 'P' the space and the "|1" suffix
    // are not stored. Unknown, lower-case or empty letters give no port at all.
    QTest::newRow("serial") << "SttyS3|9600" << true << 'S' << "ttyS3|9600";
    QTest::newRow("serial bad baud keeps port") << "SttyS3|x" << false << 'S' << "";
    QTest::newRow("serial no name keeps port") << "S|9600" << false << 'S' << "";
    QTest::newRow("tcp nobody listening") << "T127.0.0.1;1" << false << 'T' << "127.0.0.1;1";
    QTest::newRow("tcp bad port number") << "T127.0.0.1;printer" << false << 'T' << "127.0.0.1;printer";
    QTest::newRow("bluetooth") << "B00:11:22:33:44:55" << false << 'B' << "00:11:22:33:44:55";
    QTest::newRow("raw device") << "P /dev/lp0|1" << false << 'P' << "/dev/lp0";
    QTest::newRow("file letter") << "F/tmp/out" << false << '\0' << "";
    QTest::newRow("unknown letter") << "X1" << false << '\0' << "";
    QTest::newRow("lower case letter") << "sttyS3" << false << '\0' << "";
    QTest::newRow("empty") << "" << false << '\0' << "";
}

void TestBaseDevice::attachByLetter()
{
    QFETCH(QString, spec);
    QFETCH(bool, result);
    QFETCH(char, type);
    QFETCH(QString, portSpec);
    RecordingDevice device;
    // Bluetooth rows use a timeout of -1, both on the device and in attachPort; every other row
    // waits 300 ms.
    if (type == 'B')
        device.setPortTimeout(-1);
    QCOMPARE(device.attachPort(spec, type == 'B' ? -1 : 300, false), result);
    QCOMPARE(device.portType(), type);
    QCOMPARE(device.port() != nullptr, type != '\0');
    QCOMPARE(device.portSpec(), portSpec);
    // Nothing in this test opens the port, so writing fails even on the row where attaching
    // succeeded.
    QVERIFY(!device.writeCommand(0x0A, QStringLiteral("LF")));
}

void TestBaseDevice::noPort()
{
    RecordingDevice device;
    QVERIFY(!device.attachPort(QStringLiteral("X1"), 100, false));
    QVERIFY(!device.isDefined());
    QVERIFY(!device.openPort());
    // closePort reports success when there is nothing to close, while the write calls fail and
    // read returns nothing.
    QVERIFY(device.closePort());
    QVERIFY(!device.writeBytes("x", QStringLiteral("INIT")));
    QVERIFY(!device.writeCommand(0x1B40, QStringLiteral("INIT")));
    QVERIFY(!device.writeText("x", QStringLiteral("TEXT")));
    QVERIFY(!device.writeNoWait("x"));
    QVERIFY(device.read().isEmpty());
    QVERIFY(device.portSpec().isEmpty());
    device.setPortTimeout(10); // harmless without a port
    device.detachPort();
}

void TestBaseDevice::serialCommandsAndInput()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    RecordingDevice device;
    QVERIFY(device.attachPort(pty.deviceSpec(9600), 1000, false));
    QVERIFY(device.isDefined());
    QVERIFY(device.openPort());
    QVERIFY(device.writeCommand(0x1B40, QStringLiteral("INIT")));
    QVERIFY(device.writeCommand(0x1D2100, QStringLiteral("SIZE")));
    QVERIFY(device.writeText("abc", QStringLiteral("TEXT")));
    // writeNoWait returns before the byte is sent, hence the polling comparison below. The length
    // 9 is given so that the zero byte from 0x1D2100 stays in the expected data.
    QVERIFY(device.writeNoWait("\x0a"));
    // The unwaited byte leaves with the next turn of the event loop.
    QTRY_COMPARE(pty.received(), QByteArray("\x1b\x40\x1d\x21\x00" "abc\x0a", 9));

    // Input the device did not ask for reaches readData.
    QVERIFY(pty.writeToDevice("\x1b\x53\x01"));
    QTRY_COMPARE(device.got, QByteArray("\x1b\x53\x01"));
    QVERIFY(device.closePort());
}

void TestBaseDevice::tcpCommandsAndInput()
{
    TcpPeer peer;
    RecordingDevice device;
    QVERIFY(device.attachPort(peer.deviceSpec(), 1000, false));
    QCOMPARE(device.portType(), 'T');
    QVERIFY(device.openPort());
    // The peer answers the status bytes with 0x12, and read returns that reply directly, so it
    // never reaches readData; the byte sent unasked later does.
    peer.addReply("\x10\x04\x01", "\x12");
    QVERIFY(device.writeCommand(0x100401, QStringLiteral("STATUS")));
    QCOMPARE(device.read(), QByteArray("\x12"));
    peer.send("\x33");
    QTRY_COMPARE(device.got, QByteArray("\x33"));
}

void TestBaseDevice::replacingThePort()
{
    PtyPair first;
    PtyPair second;
    QVERIFY(first.isReady() && second.isReady());
    RecordingDevice device;
    QVERIFY(device.attachPort(first.deviceSpec(), 1000, false));
    QVERIFY(device.openPort());
    // Attaching the second line while the first is open replaces it, so only the second line
    // receives the line feed.
    QVERIFY(device.attachPort(second.deviceSpec(), 1000, false));
    QVERIFY(device.openPort());
    QVERIFY(device.writeCommand(0x0A, QStringLiteral("LF")));
    QCOMPARE(second.waitForBytes(1), QByteArray("\x0a"));
    QVERIFY(first.waitForQuiet(100).isEmpty());
    // Input on the old line no longer reaches the device.
    first.writeToDevice("old");
    second.writeToDevice("new");
    QTRY_COMPARE(device.got, QByteArray("new"));
    // The wait lets any late bytes from the first line arrive, so the repeated comparison proves
    // "old" was dropped rather than merely slow.
    QTest::qWait(100);
    QCOMPARE(device.got, QByteArray("new"));
}

QTEST_GUILESS_MAIN(TestBaseDevice)
#include "tst_basedevice.moc"

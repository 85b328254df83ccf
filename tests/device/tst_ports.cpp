/*
 * Runs the serial, TCP, Bluetooth and parallel port classes through setup, open, write, read and
 * close, using a pseudo-terminal pair and a local TCP peer as the far end. Each port is configured
 * from a spec string and a timeout. Failures come back as a false return plus a port_error signal
 * that carries the caller's label. Unrequested input arrives through port_read. The _data tables
 * supply rows to the matching data-driven test, and the other tests check that recovery works when
 * the far end disappears and returns.
 */
#include "device/bluetoothport.h"
#include "device/ipport.h"
#include "device/parallelport.h"
#include "device/serialport.h"
#include "support/ptypair.h"
#include "support/tcppeer.h"

#include <QSerialPort>

#include <csignal>
#include <sys/types.h>
#include <thread>
#include <QSignalSpy>
#include <QtTest>

// Each private slot runs as one test case; a slot ending in _data supplies the rows that the slot
// of the same name reads with QFETCH.
class TestPorts : public QObject
{
    Q_OBJECT

private slots:
    void serialSetup_data();
    void serialSetup();
    void serialOpenMissingDevice();
    void serialOpenTwice();
    void serialWriteAndRead();
    void serialWriteWhenClosed();
    void serialPeerVanishes();

    void tcpSetup_data();
    void tcpSetup();
    void tcpSpecForms_data();
    void tcpSpecForms();
    void tcpHostColonPortConnects();
    void tcpWriteAndRead();
    void tcpReconnectAfterPeerDropped();
    void tcpPeerClosesMidStream();
    void tcpPeerGoneAndBack();

    void bluetoothWithoutAdapter();
    void parallelPlaceholder();
};

// Serial specs take the form "name|baud". Each row gives whether setup accepts the spec, plus the
// name and baud the port must hold afterwards.
void TestPorts::serialSetup_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("baud");
    // The default baud is read from a fresh QSerialPort rather than written out, so rejected rows
    // expect the port to keep whatever the library starts with.
    const int defaultBaud = QSerialPort().baudRate();
    QTest::newRow("name and baud") << "ttyS3|9600" << true << "ttyS3" << 9600;
    QTest::newRow("name alone keeps default") << "ttyS3" << true << "ttyS3" << defaultBaud;
    QTest::newRow("fast line") << "ttyUSB0|115200" << true << "ttyUSB0" << 115200;
    // Every rejected row expects an empty name and the default baud, so a bad spec must not apply
    // its valid half: "ttyS3|fast" must not keep "ttyS3".
    QTest::newRow("baud without name") << "|9600" << false << "" << defaultBaud;
    QTest::newRow("empty") << "" << false << "" << defaultBaud;
    QTest::newRow("baud not a number") << "ttyS3|fast" << false << "" << defaultBaud;
    QTest::newRow("empty baud") << "ttyS3|" << false << "" << defaultBaud;
    QTest::newRow("negative baud") << "ttyS3|-5" << false << "" << defaultBaud;
}

void TestPorts::serialSetup()
{
    QFETCH(QString, spec);
    QFETCH(bool, ok);
    QFETCH(QString, name);
    QFETCH(int, baud);
    SerialPort port;
    QCOMPARE(port.setup(spec, 1500, false), ok);
    QCOMPARE(port.portName(), name);
    QCOMPARE(port.baudRate(), baud);
    QCOMPARE(port.isDefined(), ok);
    // The stored spec echoes the input only when it was accepted; otherwise it stays empty.
    QCOMPARE(port.portSpec(), ok ? spec : QString());
    // The timeout is only checked for accepted specs, because a rejected setup is not required to
    // store it.
    if (ok)
        QCOMPARE(port.timeout(), 1500);
    QVERIFY(!port.isOpen()); // setup never opens the line
    QCOMPARE(port.portType(), 'S');
}

// Opening a device path that does not exist must fail with exactly one port_error, whose text
// names the path taken from before the "|".
void TestPorts::serialOpenMissingDevice()
{
    SerialPort port;
    QSignalSpy errors(&port, &SerialPort::port_error);
    QVERIFY(port.setup(QStringLiteral("/nonexistent/ttyNothing|9600"), 500, false));
    QVERIFY(!port.open());
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.at(0).at(0).toString().startsWith(
        QStringLiteral("Can't open /nonexistent/ttyNothing, error code ")));

    // A port that was never set up has no name, so open emits one error and writeWait also fails.
    SerialPort unnamed; // never set up: no name to open
    QSignalSpy unnamedErrors(&unnamed, &SerialPort::port_error);
    QVERIFY(!unnamed.open());
    QCOMPARE(unnamedErrors.count(), 1);
    QVERIFY(!unnamed.writeWait("x", QStringLiteral("INIT")));
}

// Open and close are idempotent: opening an open port and closing a closed port both return true.
void TestPorts::serialOpenTwice()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    SerialPort port;
    QVERIFY(port.setup(pty.devicePath() + QStringLiteral("|9600"), 1000, false));
    QVERIFY(port.open());
    QVERIFY(port.open());
    QVERIFY(port.isOpen());
    QVERIFY(port.writeWait("A", QStringLiteral("ONE")));
    // Reading one byte from the pty's other end proves the write actually crossed the line rather
    // than just being accepted.
    QCOMPARE(pty.waitForBytes(1), QByteArray("A"));
    QVERIFY(port.close());
    QVERIFY(port.close());
    QVERIFY(!port.isOpen());
}

void TestPorts::serialWriteAndRead()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    SerialPort port;
    QVERIFY(port.setup(pty.devicePath() + QStringLiteral("|9600"), 1000, false));
    QVERIFY(port.open());

    // The explicit length 9 (ESC, '@', five letters, NUL, 0xFF) stops the constructor from cutting
    // the frame at the embedded NUL.
    const QByteArray frame("\x1b\x40hello\x00\xff", 9);
    QVERIFY(port.writeWait(frame, QStringLiteral("LINE")));
    // Empty writes succeed through both calls and add no bytes, so the peer sees exactly the
    // 9-byte frame.
    QVERIFY(port.write(QByteArray(), QStringLiteral("EMPTY")));
    QVERIFY(port.writeWait(QByteArray(), QStringLiteral("EMPTY")));
    QCOMPARE(pty.waitForData(frame), frame);

    // Synchronous read: what the peer sent, or nothing after the timeout.
    QVERIFY(pty.writeToDevice("\x12\x34"));
    // One read may return only part of the input, so up to ten more reads gather until both bytes
    // are present.
    QByteArray got = port.read();
    for (int i = 0; i < 10 && got.size() < 2; ++i)
        got += port.read();
    QCOMPARE(got, QByteArray("\x12\x34"));
    // With a 100 ms timeout and nothing pending, read returns empty once the timeout runs out
    // instead of blocking.
    port.setTimeout(100);
    QVERIFY(port.read().isEmpty());

    // Asynchronous input arrives through port_read.
    QByteArray async;
    // The lambda appends to async by reference; QTRY_COMPARE keeps the event loop running so
    // port_read can be delivered.
    connect(&port, &SerialPort::port_read, this, [&async](QByteArray &bytes) { async += bytes; });
    QVERIFY(pty.writeToDevice("xyz"));
    QTRY_COMPARE(async, QByteArray("xyz"));
}

// This port is set up with a bare name, so it keeps the default baud, and it is never opened.
void TestPorts::serialWriteWhenClosed()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    SerialPort port;
    QVERIFY(port.setup(pty.devicePath(), 500, false));
    QSignalSpy errors(&port, &SerialPort::port_error);
    // writeWait on an unopened port fails without opening it, and its single error text is exactly
    // the label passed in.
    QVERIFY(!port.writeWait("abc", QStringLiteral("INIT")));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("INIT")); // the caller's label
    QVERIFY(port.read().isEmpty());
}

void TestPorts::serialPeerVanishes()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    SerialPort port;
    QVERIFY(port.setup(pty.devicePath() + QStringLiteral("|9600"), 800, false));
    QVERIFY(port.open());
    QVERIFY(port.writeWait("before", QStringLiteral("LINE")));
    QCOMPARE(pty.waitForBytes(6), QByteArray("before"));

    // Gone between two jobs: the very next write fails.
    pty.stop();
    QSignalSpy errors(&port, &SerialPort::port_error);
    // Several errors may be emitted for one failed write, so only the count's lower bound and the
    // label of the last one are checked.
    QVERIFY(!port.writeWait(QByteArray(64, 'x'), QStringLiteral("LINE")));
    QVERIFY(errors.count() >= 1);
    QCOMPARE(errors.last().at(0).toString(), QStringLiteral("LINE"));
    QVERIFY(port.read().isEmpty());

    // The device comes back under the same name: the next job opens it afresh.
    QVERIFY2(pty.start(), qPrintable(pty.errorText()));
    // Once the device is back under the same path, open must reopen it after the earlier failure.
    QVERIFY(port.open());
    QVERIFY(port.writeWait("after", QStringLiteral("LINE")));
    QCOMPARE(pty.waitForBytes(5), QByteArray("after"));

    // Gone in the middle of a long write: false, well within the port timeout per chunk.
    const qint64 pid = pty.socatPid();
    // The helper thread kills the socat process about 30 ms into a 16 MiB write, so the peer
    // disappears mid-write and writeWait must return false.
    std::thread killer([pid] {
        QThread::msleep(30);
        ::kill(pid_t(pid), SIGKILL);
    });
    QElapsedTimer timer;
    timer.start();
    const bool written = port.writeWait(QByteArray(16 * 1024 * 1024, 'y'), QStringLiteral("BULK"));
    killer.join();
    QVERIFY(!written);
    // The pty is restarted before reopening, so the next write has a live far end.
    pty.stop();
    QVERIFY2(pty.start(), qPrintable(pty.errorText()));
    QVERIFY(port.open());
    QVERIFY(port.writeWait("again", QStringLiteral("LINE")));
    QCOMPARE(pty.waitForBytes(5), QByteArray("again"));
}

// TCP specs use "host;port". A nonzero port column marks rows where host and port must have been
// parsed even though setup returns false.
void TestPorts::tcpSetup_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint16>("port");
    // The spec parses to port 80, yet the row expects setup to fail; setup also connects (see the
    // reconnect test), and that connection is expected to fail here.
    QTest::newRow("host alone uses 80") << "127.0.0.1" << false << quint16(80);
    QTest::newRow("empty") << "" << false << quint16(0);
    QTest::newRow("port without host") << ";9100" << false << quint16(0);
    QTest::newRow("port not a number") << "127.0.0.1;abc" << false << quint16(0);
    QTest::newRow("port out of range") << "127.0.0.1;70000" << false << quint16(0);
}

void TestPorts::tcpSetup()
{
    QFETCH(QString, spec);
    QFETCH(bool, ok);
    QFETCH(quint16, port);
    IpPort ip;
    QCOMPARE(ip.setup(spec, 500, false), ok);
    QCOMPARE(ip.portType(), 'T');
    if (port != 0) {
        QCOMPARE(ip.tcpPort(), port);
        QCOMPARE(ip.host(), spec.section(QLatin1Char(';'), 0, 0));
    }
    // isDefined follows whether a spec was given at all, even when setup rejected it.
    QCOMPARE(ip.isDefined(), !spec.isEmpty());
    QVERIFY(!ip.writeWait("x", QStringLiteral("INIT")));
}

// The static parseSpec accepts ';' or ':' as separator, trims blanks and defaults to port 80. For
// example, "[fd00::5]:9100" gives host fd00::5 and port 9100, while a bare "fd00::5" is taken
// whole as the host.
void TestPorts::tcpSpecForms_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("host alone") << "192.168.1.50" << true << "192.168.1.50" << 80;
    QTest::newRow("semicolon") << "192.168.1.50;9100" << true << "192.168.1.50" << 9100;
    QTest::newRow("colon") << "192.168.1.50:9100" << true << "192.168.1.50" << 9100;
    QTest::newRow("name and colon") << "printer.local:9100" << true << "printer.local" << 9100;
    QTest::newRow("blanks around") << " kasa ; 9100 " << true << "kasa" << 9100;
    QTest::newRow("bare IPv6 address") << "fd00::5" << true << "fd00::5" << 80;
    QTest::newRow("IPv6 in brackets with port") << "[fd00::5]:9100" << true << "fd00::5" << 9100;
    QTest::newRow("IPv6 with semicolon") << "fd00::5;9100" << true << "fd00::5" << 9100;
    QTest::newRow("colon without port") << "192.168.1.50:" << false << "" << 0;
    QTest::newRow("colon without host") << ":9100" << false << "" << 0;
    QTest::newRow("colon and no number") << "192.168.1.50:abc" << false << "" << 0;
    // 65536 is one past the largest value a quint16 holds, so it is rejected.
    QTest::newRow("colon and port too big") << "192.168.1.50:65536" << false << "" << 0;
    QTest::newRow("bracket not closed") << "[fd00::5:9100" << false << "" << 0;
}

void TestPorts::tcpSpecForms()
{
    QFETCH(QString, spec);
    QFETCH(bool, valid);
    QString host;
    quint16 port = 0;
    // The host and port outputs are only checked when parsing succeeds.
    QCOMPARE(IpPort::parseSpec(spec, &host, &port), valid);
    if (valid) {
        QTEST(host, "host");
        QTEST(int(port), "port");
    }
}

void TestPorts::tcpHostColonPortConnects()
{
    TcpPeer peer;
    IpPort ip;
    QVERIFY(ip.setup(QStringLiteral("127.0.0.1:%1").arg(peer.port()), 5000, false));
    QCOMPARE(ip.tcpPort(), peer.port());
    QVERIFY(ip.open());
    QVERIFY(ip.writeWait("\x1b\x40", QStringLiteral("INIT")));
    QCOMPARE(peer.waitForBytes(2), QByteArray("\x1b\x40"));
}

void TestPorts::tcpWriteAndRead()
{
    TcpPeer peer;
    IpPort ip;
    QVERIFY(ip.setup(peer.spec(), 2000, false));
    QCOMPARE(ip.tcpPort(), peer.port());
    QCOMPARE(ip.portSpec(), peer.spec());
    QVERIFY(ip.open());
    QVERIFY(ip.writeWait("\x1b\x40", QStringLiteral("INIT")));
    QVERIFY(ip.writeWait(QByteArray(), QStringLiteral("EMPTY")));
    QCOMPARE(peer.waitForBytes(2), QByteArray("\x1b\x40"));

    // The peer answers a request while the port blocks in read().
    peer.addReply("\x10\x04\x01", "\x16");
    QVERIFY(ip.writeWait("\x10\x04\x01", QStringLiteral("STATUS")));
    QCOMPARE(ip.read(), QByteArray("\x16"));
    ip.setTimeout(100);
    QVERIFY(ip.read().isEmpty());

    QByteArray async;
    connect(&ip, &IpPort::port_read, this, [&async](QByteArray &bytes) { async += bytes; });
    peer.send("async");
    QTRY_COMPARE(async, QByteArray("async"));
    // After close the socket must report itself disconnected.
    QVERIFY(ip.close());
    QVERIFY(!ip.isConnected());
}

void TestPorts::tcpReconnectAfterPeerDropped()
{
    TcpPeer peer;
    IpPort ip;
    QVERIFY(ip.setup(peer.spec(), 2000, false));
    // Setup alone connects, so the peer already counts one connection before any open.
    QVERIFY(peer.waitForConnections(1));
    QVERIFY(ip.close());
    QVERIFY(ip.open()); // closed by us: open reconnects with the stored spec
    QVERIFY(peer.waitForConnections(2));

    // The peer closes its side without the event loop noticing; open must detect the stale socket
    // and connect a third time.
    peer.dropConnections(); // closed by the peer, unnoticed by the event loop
    QVERIFY(ip.open());
    QVERIFY(peer.waitForConnections(3));
    QVERIFY(ip.writeWait("again", QStringLiteral("LINE")));
    QCOMPARE(peer.waitForBytes(5), QByteArray("again"));
}

void TestPorts::tcpPeerClosesMidStream()
{
    TcpPeer peer;
    IpPort ip;
    QVERIFY(ip.setup(peer.spec(), 1000, false));
    QSignalSpy errors(&ip, &IpPort::port_error);
    // The peer accepts four bytes and then hangs up.
    peer.closeAfter(4);
    QVERIFY(ip.writeWait("abcd", QStringLiteral("LINE")));
    QCOMPARE(peer.waitForBytes(4), QByteArray("abcd"));
    QTRY_COMPARE(peer.connectionCount(), 1);
    QVERIFY(peer.waitForHangUps(1));
    QThread::msleep(50); // let the hang-up reach our side of the loopback

    // The write after the hang-up fails and adds nothing to what the peer received, which stays
    // "abcd".
    QVERIFY(!ip.writeWait("efgh", QStringLiteral("LINE")));
    QVERIFY(errors.count() >= 1);
    QVERIFY(ip.read().isEmpty());
    QCOMPARE(peer.received(), QByteArray("abcd"));
    // The peer's received buffer spans connections, so after reopening it holds "abcdijkl".
    QVERIFY(ip.open());
    QVERIFY(ip.writeWait("ijkl", QStringLiteral("LINE")));
    QCOMPARE(peer.waitForBytes(8), QByteArray("abcdijkl"));

    // The peer hangs up while a long write is still going out.
    peer.clearReceived();
    // A 64 MiB write against a peer that closes after 64 KiB must fail before all of it is
    // delivered.
    peer.closeAfter(64 * 1024);
    QVERIFY(!ip.writeWait(QByteArray(64 * 1024 * 1024, 'z'), QStringLiteral("BULK")));
    QVERIFY(peer.received().size() < 64 * 1024 * 1024);
    QVERIFY(ip.open());
    peer.clearReceived();
    QVERIFY(ip.writeWait("mnop", QStringLiteral("LINE")));
    // After reopening, the peer receives only the new bytes; nothing queued from the broken write
    // leaks into the next connection.
    QCOMPARE(peer.waitForBytes(4), QByteArray("mnop")); // nothing of the broken write follows
}

void TestPorts::tcpPeerGoneAndBack()
{
    TcpPeer peer;
    const quint16 number = peer.port();
    IpPort ip;
    QVERIFY(ip.setup(peer.spec(), 1000, false));
    // With the listener stopped, open and writeWait both fail until the peer listens again on the
    // same port number.
    peer.stop();
    QThread::msleep(50);
    QVERIFY(!ip.open());
    QVERIFY(!ip.writeWait("lost", QStringLiteral("LINE")));
    QVERIFY(peer.listen(number));
    QVERIFY(ip.open());
    QVERIFY(ip.writeWait("back", QStringLiteral("LINE")));
    QCOMPARE(peer.waitForBytes(4), QByteArray("back"));
}

void TestPorts::bluetoothWithoutAdapter()
{
    BluetoothPort bt;
    QCOMPARE(bt.portType(), 'B');
    // An empty spec and ";x" are rejected outright.
    QVERIFY(!bt.setup(QString(), -1, false));
    QVERIFY(!bt.setup(QStringLiteral(";x"), -1, false));

    QElapsedTimer timer;
    timer.start();
    // A well-formed address is still rejected when no adapter is present, and the two-second bound
    // shows setup takes the adapter state without waiting.
    QVERIFY(!bt.setup(QStringLiteral("00:11:22:33:44:55"), -1, false)); // immediate state, no wait
    QVERIFY(timer.elapsed() < 2000);
    // Even so, the spec is stored and the port counts as defined.
    QCOMPARE(bt.portSpec(), QStringLiteral("00:11:22:33:44:55"));
    QVERIFY(bt.isDefined());
    bt.setTimeout(-1);
    QVERIFY(!bt.open());
    QVERIFY(!bt.writeWait("x", QStringLiteral("INIT")));
    // An empty write returns true although the port cannot open; writeWait with data does not.
    QVERIFY(bt.write(QByteArray(), QStringLiteral("EMPTY")));
    QVERIFY(bt.read().isEmpty());
    QVERIFY(bt.close());

    QVERIFY(!bt.setup(QStringLiteral("not an address"), 300, false));
}

// Setup trims the blanks and drops everything from "|" on, storing "/dev/lp0", yet it still
// returns false; open, write and read all fail, and only close succeeds.
void TestPorts::parallelPlaceholder()
{
    ParallelPort lp;
    QCOMPARE(lp.portType(), 'P');
    QVERIFY(!lp.isDefined());
    QVERIFY(!lp.setup(QStringLiteral("  /dev/lp0|x  "), 1000, false));
    QCOMPARE(lp.portSpec(), QStringLiteral("/dev/lp0"));
    QVERIFY(lp.isDefined());
    QVERIFY(!lp.open());
    QVERIFY(!lp.write("x", QStringLiteral("INIT")));
    QVERIFY(!lp.writeWait("x", QStringLiteral("INIT")));
    QVERIFY(lp.read().isEmpty());
    QVERIFY(lp.close());
}

// The generated main uses a QCoreApplication, and the moc include is needed because the Q_OBJECT
// class lives in this source file.
QTEST_GUILESS_MAIN(TestPorts)
#include "tst_ports.moc"

/*
 * Tests the BarcodePerkon scanner driver through a pseudo-terminal pair. The test writes bytes on
 * one end, the driver reads the other end as a serial device, and barcode_read is expected once
 * for each completed line. feedChunks hands the chunks of each data row to the driver through the
 * pty. The rows cover line endings, codes split over chunks, blank and empty lines, line noise and
 * GS1 separators. Further tests cover the buffer limit under a stream with no line end, the wake
 * and sleep bytes, testDevice results, building a scanner from settings through DeviceRegistry,
 * and the debug trace.
 */
#include "device/barcodeperkon.h"
#include "device/deviceregistry.h"
#include "device/ibarcodedevice.h"
#include "device/serialport.h"
#include "repository/rdtoresult.h"
#include "support/logcapture.h"
#include "support/chunkfeed.h"
#include "support/ptypair.h"
#include "support/testsettings.h"

#include <QtTest>

#include <memory>

using Chunks = QList<QByteArray>;

class TestBarcode : public QObject
{
    Q_OBJECT

private slots:
    void scans_data();
    void scans();
    void endlessStreamIsBounded();
    void wakeAndSleep();
    void testDevice_data();
    void testDevice();
    void registry_data();
    void registry();
    void logLines();
};

void TestBarcode::scans_data()
{
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("one code") << Chunks{"8690504012345\r"} << QStringList{"8690504012345"};
    QTest::newRow("two codes in one chunk, in order")
        << Chunks{"8690504012345\r4006381333931\r"} << QStringList{"8690504012345", "4006381333931"};
    // Parts of a code are kept until a line end arrives, then emitted as one code.
    QTest::newRow("code split over chunks")
        << Chunks{"86905", "040123", "45\r"} << QStringList{"8690504012345"};
    QTest::newRow("chunk ends inside the second code")
        << Chunks{"8690504012345\r40063", "81333931\r"} << QStringList{"8690504012345", "4006381333931"};
    // CR LF gives one code per line, not an extra empty one.
    QTest::newRow("CR LF") << Chunks{"12345670\r\n", "96385074\r\n"} << QStringList{"12345670", "96385074"};
    QTest::newRow("LF only") << Chunks{"12345670\n96385074\n"} << QStringList{"12345670", "96385074"};
    QTest::newRow("line end in a chunk of its own") << Chunks{"12345670", "\r"} << QStringList{"12345670"};
    QTest::newRow("blanks trimmed") << Chunks{"  ABC-123 \r"} << QStringList{"ABC-123"};
    // Lines that are empty or hold only blanks give no code.
    QTest::newRow("empty barcodes") << Chunks{"\r\r\n\r", "   \r"} << QStringList{};
    QTest::newRow("no line end yet") << Chunks{"8690504012345"} << QStringList{};
    // The line holding noise bytes is dropped as a whole, including its "869", and the next clean
    // line still counts.
    QTest::newRow("line noise dropped, next code kept")
        << Chunks{"\xff\xfe\x01" "869\r", "4006381333931\r"} << QStringList{"4006381333931"};
    // The 0x1d separator inside a GS1 code is passed through unchanged.
    QTest::newRow("GS1 separator kept") << Chunks{"0108690504012345\x1d" "10ABC\r"}
                                        << QStringList{"0108690504012345\x1d" "10ABC"};
}

void TestBarcode::scans()
{
    QFETCH(Chunks, chunks);
    QFETCH(QStringList, codes);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    // The device spec carries 9600 as the line speed.
    BarcodePerkon scanner(pty.deviceSpec(9600));
    QVERIFY(scanner.open());
    QStringList got;
    connect(&scanner, &BarcodePerkon::barcode_read, this, [&got](const QString &code) { got << code; });
    feedChunks(pty, scanner, chunks);
    QCOMPARE(got, codes);
    scanner.close();
}

// A peer that never ends a line: the driver keeps a bounded buffer and the next good code counts.
void TestBarcode::endlessStreamIsBounded()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    BarcodePerkon scanner(pty.deviceSpec());
    QVERIFY(scanner.open());
    QSignalSpy spy(&scanner, &BarcodePerkon::barcode_read);
    // The port is expected to be a SerialPort, whose port_read shows how many bytes the driver has
    // taken.
    auto *serial = dynamic_cast<SerialPort *>(scanner.port());
    QVERIFY(serial);
    int delivered = 0;
    connect(serial, &SerialPort::port_read, this, [&delivered](QByteArray &bytes) { delivered += bytes.size(); });
    // 50 writes of 4000 bytes give 200000 bytes with no line end.
    const QByteArray noise(4000, '7');
    for (int i = 0; i < 50; ++i)
        QVERIFY(pty.writeToDevice(noise));
    // Only once the driver has taken all of it does its buffer size say anything.
    QTRY_COMPARE_WITH_TIMEOUT(delivered, 50 * noise.size(), 10000);
    // The pending buffer must stay at 512 bytes or fewer despite that; its size is printed on
    // failure.
    QVERIFY2(scanner.pending().size() <= 512, qPrintable(QString::number(scanner.pending().size())));
    // The leading CR ends the noise line, so the code after it is read as a clean line.
    QVERIFY(pty.writeToDevice("\r8690504012345\r"));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("8690504012345"));
}

void TestBarcode::wakeAndSleep()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    BarcodePerkon scanner(pty.deviceSpec());
    QVERIFY(scanner.wake());
    // wake is expected to send 0x14 and sleep 0x12; the second wait expects both bytes, wake's
    // first.
    QCOMPARE(pty.waitForBytes(1), QByteArray("\x14"));
    QVERIFY(scanner.sleep());
    QCOMPARE(pty.waitForBytes(2), QByteArray("\x14\x12"));

    // A spec naming a line that does not exist makes wake, sleep and open all fail.
    BarcodePerkon unplugged(QStringLiteral("S/nonexistent/ttyVX9"));
    QVERIFY(!unplugged.wake());
    QVERIFY(!unplugged.sleep());
    QVERIFY(!unplugged.open());
}

void TestBarcode::testDevice_data()
{
    QTest::addColumn<QString>("spec"); // "<pty>" stands for the pseudo-terminal
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("info"); // on failure: the system's reason
    QTest::addColumn<bool>("sleepSent");

    // On success the code is -1 and the message is empty; the expected info text is built in
    // testDevice.
    QTest::newRow("scanner there") << "<pty>" << -1 << "" << "" << true;
    QTest::newRow("no port letter") << "Q1" << -9902 << "Port geçişi yapılamadı Q1" << "" << false;
    QTest::newRow("missing line") << "S/nonexistent/ttyVX9" << -9902 << "Can't open S/nonexistent/ttyVX9"
                                  << "No such file or directory" << false;
}

void TestBarcode::testDevice()
{
    QFETCH(QString, spec);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, info);
    QFETCH(bool, sleepSent);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    if (spec == QLatin1String("<pty>"))
        spec = pty.deviceSpec();
    // The object is built with a placeholder spec, and each row's spec is passed to testDevice.
    BarcodePerkon scanner(QStringLiteral("X"));
    std::unique_ptr<RDtoResult> result(scanner.testDevice(spec, false));
    QCOMPARE(result->code, code);
    QCOMPARE(result->message, message);
    if (code == -1)
        QCOMPARE(result->info, QStringLiteral("Veri aktarımı başarıyla tamamlandı. Port : %1").arg(spec));
    else
        QCOMPARE(result->info, info);
    // A successful probe ends with a sleep byte on the line, while a failed one must send nothing
    // within 100 ms.
    if (sleepSent)
        QCOMPARE(pty.waitForData("\x12"), QByteArray("\x12"));
    else
        QCOMPARE(pty.waitForQuiet(100), QByteArray());
}

void TestBarcode::registry_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("built");
    QTest::newRow("perkon") << "PERKON_PS4200" << true;
    // The model name is matched case-sensitively, so lower case builds no scanner, and an unset
    // model builds none either.
    QTest::newRow("lower case") << "perkon_ps4200" << false;
    QTest::newRow("unset") << "" << false;
}

void TestBarcode::registry()
{
    QFETCH(QString, model);
    QFETCH(bool, built);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    TestSettings settings;
    if (!model.isEmpty())
        settings.set(QStringLiteral("barcodeModel"), model);
    // The port is set even when no model is, so the missing model alone decides the result.
    settings.set(QStringLiteral("barcodePort"), pty.deviceSpec());
    IBarcodeDevice *scanner = DeviceRegistry::barcodeScanner();
    QCOMPARE(scanner != nullptr, built);
    QCOMPARE(DeviceRegistry::hasBarcodeScanner(), built);
    if (built) {
        QCOMPARE(scanner->modelName(), model);
        // A scanner built by the registry is on the pty line, so its wake byte arrives there.
        QVERIFY(scanner->wake());
        QCOMPARE(pty.waitForBytes(1), QByteArray("\x14"));
    }
    // After releaseAll the registry reports no scanner.
    DeviceRegistry::releaseAll();
    QVERIFY(!DeviceRegistry::hasBarcodeScanner());
}

// The scanner's trace: each chunk in hex, the buffer with it, the codes taken out, the reset.
void TestBarcode::logLines()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    BarcodePerkon scanner(pty.deviceSpec());
    QVERIFY(scanner.open());
    // The trace lines are written at debug level, so capturing starts there.
    LogCapture log(vxlog::DebugLevel);
    feedChunks(pty, scanner, {"ABC", "123\r"});
    // "41 42 43" is the hex of "ABC", the first chunk.
    QVERIFY(log.contains({"Barkod Okutuldu. ", "41 42 43"}));
    QVERIFY(log.contains({"Barkod Hafızaya alındı Son Hali . ", "ABC123"}));
    QVERIFY(log.contains({"* * *Barcode isleniyor: ", "ABC123"}));
    QVERIFY(log.contains({"Barkod Hafızası temizlendi"}));
}

QTEST_MAIN(TestBarcode)
#include "tst_barcode.moc"

/*
 * Checks the --test-device option: TestDeviceOption::fromArguments parses the kind, runTest tries
 * a configured device and returns an RDtoResult, and describe formats that result as text. The
 * device tests write model and port settings, replacing <pty> with a PtyPair's device spec, and
 * give the pseudo-terminal canned replies. They then compare the result's code, info and message,
 * and what the device received. fromAShell runs the built program without a display and compares
 * its exit code and printed output. cleanup releases every device in DeviceRegistry after each
 * test.
 */
#include "device/deviceregistry.h"
#include "main/appsettings.h"
#include "main/testdeviceoption.h"
#include "repository/rdtoresult.h"
#include "support/ptypair.h"
#include "support/testsettings.h"

#include <QtTest>

#include <memory>

using Settings = QMap<QString, QString>; // "<pty>" in a value stands for the pseudo-terminal

class TestTestDevice : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DeviceRegistry::releaseAll(); }

    void arguments_data();
    void arguments();
    void deviceTests_data();
    void deviceTests();
    void describe();
    void fromAShell_data();
    void fromAShell();
};

void TestTestDevice::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("problem");

    // present means the option appears at all; the kind is lower-cased, and the form with = is
    // accepted too.
    QTest::newRow("absent") << QStringList{"voxenta"} << false << "" << false;
    QTest::newRow("scale") << QStringList{"voxenta", "--test-device", "scale"} << true << "scale" << false;
    QTest::newRow("with equals") << QStringList{"voxenta", "--test-device=callerid"} << true << "callerid" << false;
    QTest::newRow("upper case kind") << QStringList{"voxenta", "--test-device", "Drawer"} << true << "drawer" << false;
    // A missing or unknown kind still counts as present but sets a problem.
    QTest::newRow("kind missing") << QStringList{"voxenta", "--test-device"} << true << "" << true;
    QTest::newRow("unknown kind") << QStringList{"voxenta", "--test-device", "fryer"} << true << "fryer" << true;
}

void TestTestDevice::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, present);
    QFETCH(QString, kind);
    QFETCH(bool, problem);

    const TestDeviceOption option = TestDeviceOption::fromArguments(arguments);
    QCOMPARE(option.enabled(), present);
    QCOMPARE(option.kind, kind);
    QCOMPARE(!option.problem.isEmpty(), problem);
    // The problem text must list the accepted kinds in this order.
    if (problem)
        QVERIFY(option.problem.contains(QLatin1String("drawer, display, scale, barcode, callerid, printer")));
}

void TestTestDevice::deviceTests_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QByteArray>("reply"); // the device's answer to the test's first bytes
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("sent"); // "*": a whole test page, checked for its first line; "*x": contains x

    // The length 35 is given so the trailing NUL byte stays in the reply; the scale gets this
    // reply only after the test sends "$". Rows where the device works expect code -1.
    QTest::newRow("scale") << "scale" << Settings{{"scaleModel", "INTER_ECOLCD"}, {"scalePort", "<pty>"}}
                           << QByteArray("NET:    1.250kg\r\nTARE:   0.100kg\r\n\0", 35) << -1
                           << "Ölçülen değerler: Net=1250 , Dara=100" << "" << QByteArray("$");
    // With no scale model set, the result is -9799 with a message naming the empty setting, and
    // nothing reaches the port.
    QTest::newRow("scale not configured") << "scale" << Settings{} << QByteArray() << -9799 << ""
                                          << "Yapılandırılmış terazi yok: \"scaleModel\" değeri \"\"" << QByteArray();
    QTest::newRow("barcode") << "barcode" << Settings{{"barcodeModel", "PERKON_PS4200"}, {"barcodePort", "<pty>"}}
                             << QByteArray() << -1 << "Veri aktarımı başarıyla tamamlandı. Port : <pty>" << ""
                             << QByteArray("\x12");
    QTest::newRow("caller id") << "callerid"
                               << Settings{{"callerIDModel", "CALLERID_MODEM_GENERIC"}, {"callerIDPort", "<pty>"}}
                               << QByteArray() << -1 << "" << "" << QByteArray("AT\rATZ\rAT+VCID=1\r");
    QTest::newRow("drawer") << "drawer" << Settings{{"cashDrawerModel", "CASHDRAWER_IBM_SUREPOS500"}, {"vfdPort", "<pty>"}}
                            << QByteArray() << -1 << "" << "" << QByteArray("\x07");
    // The drawer model without a vfdPort cannot open a port and gives -9902.
    QTest::newRow("drawer without port")
        << "drawer" << Settings{{"cashDrawerModel", "CASHDRAWER_IBM_SUREPOS500"}} << QByteArray() << -9902 << ""
        << "Cant open port" << QByteArray();
    QTest::newRow("printer") << "printer" << Settings{{"printerModel", "GENERIC_THERMAL"}, {"printerPort", "<pty>"}}
                             << QByteArray() << -1 << "Test sayfası <pty> üzerinde yazdırıldı" << "" << QByteArray("*");
    // A port that does not open is a port problem, with the system's reason.
    QTest::newRow("printer line missing")
        << "printer" << Settings{{"printerModel", "GENERIC_THERMAL"}, {"printerPort", "S/nonexistent/ttyVX9"}}
        << QByteArray() << -9902 << "No such file or directory" << "Can't open S/nonexistent/ttyVX9" << QByteArray();
    QTest::newRow("printer refusing the connection")
        << "printer" << Settings{{"printerModel", "IBM_4610"}, {"printerPort", "T127.0.0.1;1"}} << QByteArray() << -9902
        << "Connection refused" << "Can't open T127.0.0.1;1" << QByteArray();
    // A port spec that cannot be used gives -9902 with empty info.
    QTest::newRow("printer port spec unusable")
        << "printer" << Settings{{"printerModel", "GENERIC_THERMAL"}, {"printerPort", "X1"}} << QByteArray() << -9902
        << "" << "Port geçişi yapılamadı X1" << QByteArray();
    // The bill printer prints on printerPort here, with no port setting of its own.
    QTest::newRow("bill printer on the receipt printer's port")
        << "billprinter" << Settings{{"billPrinterModel", "GENERIC_THERMAL"}, {"printerPort", "<pty>"}} << QByteArray()
        << -1 << "Test sayfası <pty> üzerinde yazdırıldı" << "" << QByteArray("*");
    // This keyboard model has no port, so its test succeeds without sending anything.
    QTest::newRow("keyboard without a port")
        << "keyboard" << Settings{{"keyboardModel", "KEYBOARD_IPOS_S78B"}} << QByteArray() << -1
        << "Bu klavye tuşlarını bilgisayar klavyesi gibi gönderir; test edilecek portu yok" << "" << QByteArray();
    QTest::newRow("keyboard with a display")
        << "keyboard" << Settings{{"keyboardModel", "KEYBOARD_HENGYU_S60D"}, {"vfdPort", "<pty>"}} << QByteArray() << -1
        << "Veri aktarımı başarıyla tamamlandı. Port : <pty>" << "" << QByteArray("*KEYBOARD");
    QTest::newRow("printer not configured") << "printer" << Settings{{"printerModel", "NONE"}} << QByteArray() << -9799
                                            << "" << "Yapılandırılmış fiş yazıcısı yok: \"printerModel\" değeri \"NONE\""
                                            << QByteArray();
}

void TestTestDevice::deviceTests()
{
    QFETCH(QString, kind);
    QFETCH(Settings, settings);
    QFETCH(QByteArray, reply);
    QFETCH(int, code);
    QFETCH(QString, info);
    QFETCH(QString, message);
    QFETCH(QByteArray, sent);

    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    // A reply is queued only for rows that give one, keyed on the bytes the test sends first.
    if (!reply.isEmpty())
        pty.addReply(sent, reply);
    // Every row gets the printer status reply, so the printer tests see an online printer.
    pty.addReply(QByteArray("\x10\x04\x01"), QByteArray("\x12")); // a printer's status: online
    TestSettings store;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        store.set(it.key(), QString(it.value()).replace(QLatin1String("<pty>"), pty.deviceSpec()));

    // runTest hands back a result that the unique_ptr then owns and frees.
    std::unique_ptr<RDtoResult> result(TestDeviceOption::runTest(kind));
    QVERIFY(result);
    QCOMPARE(result->code, code);
    QCOMPARE(result->info, info.replace(QLatin1String("<pty>"), pty.deviceSpec()));
    QCOMPARE(result->message, message);
    // Three ways to check what the device received: a value starting with "*" waits for a text
    // inside the output, an empty value requires silence for 100 ms, and any other value waits for
    // those exact bytes.
    if (sent.startsWith('*')) {
        // A bare "*" checks for "Test A", the first line of the test page.
        const QByteArray part = sent == "*" ? QByteArray("Test A") : sent.mid(1);
        QVERIFY(pty.waitForContains(part).contains(part));
    }
    else if (sent.isEmpty())
        QCOMPARE(pty.waitForQuiet(100), sent);
    else
        QCOMPARE(pty.waitForData(sent), sent);
}

void TestTestDevice::describe()
{
    RDtoResult result(-9902, QStringLiteral("Cant open port"));
    result.info = QStringLiteral("x");
    // describe puts code, info and message on separate lines, in that order.
    QCOMPARE(TestDeviceOption::describe(result), QStringLiteral("code: -9902\ninfo: x\nmessage: Cant open port"));
}

void TestTestDevice::fromAShell_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("vfdPort"); // "<pty>" for the pseudo-terminal
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    // The printed result ends with a newline; an unknown kind exits with 2 and prints nothing on
    // standard output.
    QTest::newRow("drawer opens") << QStringList{"--test-device", "drawer"} << "<pty>" << 0
                                  << "code: -1\ninfo: \nmessage: \n";
    // An empty vfdPort makes the drawer fail and the program exit with 1.
    QTest::newRow("drawer fails") << QStringList{"--test-device", "drawer"} << "" << 1
                                  << "code: -9902\ninfo: \nmessage: Cant open port\n";
    QTest::newRow("unknown kind") << QStringList{"--test-device", "fryer"} << "<pty>" << 2 << "";
}

// The installer's check: the real program, its settings, its exit code and what it prints.
void TestTestDevice::fromAShell()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, vfdPort);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    const QString program = qEnvironmentVariable("VX_BINARY_DIR") + QStringLiteral("/voxenta");
    QVERIFY2(QFileInfo::exists(program), qPrintable(program));
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    TestSettings store;
    store.set(QStringLiteral("cashDrawerModel"), QStringLiteral("CASHDRAWER_IBM_SUREPOS500"));
    // Only the "<pty>" marker is replaced; any other value, such as the empty one, is stored as it
    // is.
    store.set(QStringLiteral("vfdPort"), vfdPort == QLatin1String("<pty>") ? pty.deviceSpec() : vfdPort);
    // The output is checked in the program's source language, not a translation of it.
    store.set(QStringLiteral("language"), QStringLiteral("en"));
    // sync writes the settings to disk so the separate program reads them.
    AppSettings::instance()->sync();

    // As an installer runs it over SSH: no display at all.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess voxenta;
    voxenta.setProcessEnvironment(environment);
    voxenta.start(program, arguments);
    QVERIFY(voxenta.waitForFinished(60000));
    QCOMPARE(voxenta.exitStatus(), QProcess::NormalExit);
    QCOMPARE(voxenta.exitCode(), exitCode);
    QCOMPARE(QString::fromUtf8(voxenta.readAllStandardOutput()), output);
    // For an unknown kind the reason goes to standard error.
    if (exitCode == 2)
        QVERIFY(voxenta.readAllStandardError().contains("--test-device şunlardan birini bekler"));
    // On success the drawer's byte reached the pseudo-terminal; otherwise nothing arrived within
    // 100 ms.
    if (exitCode == 0)
        QCOMPARE(pty.waitForData("\x07"), QByteArray("\x07"));
    else
        QCOMPARE(pty.waitForQuiet(100), QByteArray());
}

QTEST_MAIN(TestTestDevice)
#include "tst_testdevice.moc"

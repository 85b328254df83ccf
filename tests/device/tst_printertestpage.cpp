/*
 * Runs the built program with --print-test-page as a child process and checks its exit code,
 * standard output and standard error. Each case first writes printer settings through
 * TestSettings. The success and paper-out cases point the printer port at a TcpPeer set up with
 * addReply pairs, so the bytes the program sends can be compared. runProgram is the only place the
 * child starts, and it fixes the language setting before every run.
 */
#include "main/appsettings.h"
#include "support/tcppeer.h"
#include "support/testsettings.h"

#include <QtTest>

// "voxenta --print-test-page" as an installer runs it from a shell.
class TestPrinterTestPage : public QObject
{
    Q_OBJECT

private slots:
    // QSKIP here skips every test function in the class, which is needed because all of them run
    // m_program.
    void initTestCase();
    void printsOnConfiguredPrinter();
    void failures_data();
    void failures();
    void slipPrinterWithoutPaper();

private:
    // Outcome of one run. code stays -1 when the program did not finish in time, is -2 when it
    // crashed, and otherwise holds its exit code.
    struct Run
    {
        int code = -1;
        QString out;
        QString err;
    };
    Run runProgram();

    QString m_program;
};

void TestPrinterTestPage::initTestCase()
{
    m_program = QDir(qEnvironmentVariable("VX_BINARY_DIR")).filePath(QStringLiteral("voxenta"));
    if (!QFileInfo::exists(m_program))
        QSKIP("the voxenta program is not built");
}

TestPrinterTestPage::Run TestPrinterTestPage::runProgram()
{
    // The messages are checked in the program's source language, not a translation of them.
    AppSettings::instance()->setValue(QStringLiteral("language"), QStringLiteral("en"));
    // Synced before the child starts, since the child is a separate process and can only see what
    // has been stored.
    AppSettings::instance()->sync();
    // As an installer runs it over SSH: no display at all.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, so the test's own environment cannot hand the child a platform to
    // use.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(m_program, {QStringLiteral("--print-test-page")});
    Run run;
    // On timeout the child is killed and reaped, and run goes back with code -1 and empty streams.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash maps to -2 so it cannot pass as exit code 0.
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void TestPrinterTestPage::printsOnConfiguredPrinter()
{
    TestSettings settings;
    TcpPeer peer;
    // The expected bytes begin with this same request, so it has to reach the peer before the page
    // itself.
    peer.addReply(QByteArray::fromHex("100401"), QByteArray::fromHex("16"));
    settings.set("printerModel", "GENERIC_THERMAL");
    settings.set("printerPort", peer.deviceSpec());
    const Run run = runProgram();
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY(run.out.contains(QStringLiteral("Test sayfası %1 üzerinde yazdırıldı").arg(peer.deviceSpec())));
    const QByteArray expected = QByteArray::fromHex("100401 1B40 1D6115 1D2F00") + "Test A\n\nTest B\n\nTest C\n\n"
                                + QByteArray::fromHex("9999 8080 9E9E 9898 A6A6 9A9A 0A0A")
                                + QByteArray::fromHex("9494 8787 9F9F 8D8D A7A7 8181 0A0A")
                                + QByteArray::fromHex("0A0A0A0A 1D5600");
    QCOMPARE(peer.waitForData(expected), expected);
}

void TestPrinterTestPage::failures_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // Empty and unknown models both expect code 2, and port problems expect 3. The EPSON row gives
    // a valid-looking spec, so the model alone decides.
    QTest::newRow("no model") << "" << "" << 2 << "Yapılandırılmış fiş yazıcısı yok";
    QTest::newRow("unknown model") << "EPSON" << "T127.0.0.1;9100" << 2 << "Yapılandırılmış fiş yazıcısı yok";
    QTest::newRow("unusable port") << "GENERIC_THERMAL" << "X1" << 3 << "Port geçişi yapılamadı X1";
    // The port and the system's reason, not a failed print.
    QTest::newRow("printer refusing the connection")
        << "IBM_4610" << "T127.0.0.1;1" << 3 << "Can't open T127.0.0.1;1: Connection refused";
}

// Keys are written only for non-empty columns, so the "no model" row leaves both settings unset
// rather than set to empty strings.
void TestPrinterTestPage::failures()
{
    QFETCH(QString, model);
    QFETCH(QString, port);
    QFETCH(int, code);
    QFETCH(QString, message);
    TestSettings settings;
    if (!model.isEmpty())
        settings.set("printerModel", model);
    if (!port.isEmpty())
        settings.set("printerPort", port);
    const Run run = runProgram();
    QCOMPARE(run.code, code);
    // A substring check, so the system's own wording may surround the expected text.
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

// The Star driver tells a missing slip in a message box; at a shell the command must not wait
// for someone to close it.
void TestPrinterTestPage::slipPrinterWithoutPaper()
{
    TestSettings settings;
    TcpPeer peer;
    peer.addReply(QByteArray::fromHex("04"), QByteArray::fromHex("24")); // paper out
    settings.set("printerModel", "INTER_INT295");
    settings.set("printerPort", peer.deviceSpec());
    const Run run = runProgram();
    // Exit code 1 marks a failed print, as opposed to 2 and 3 for configuration errors.
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(QStringLiteral("üzerinde yazdırılamadı")), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("Yok!")), qPrintable(run.err));
    // Shows that the status request reached the peer before the program gave up.
    QCOMPARE(peer.waitForData(QByteArray::fromHex("04")), QByteArray::fromHex("04"));
}

QTEST_MAIN(TestPrinterTestPage)
#include "tst_printertestpage.moc"

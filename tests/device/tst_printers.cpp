/*
 * Drives the printer drivers end to end against simulated devices and checks the exact bytes each
 * one receives, the order of its page signals and how it reads status replies. A loopback TCP peer
 * or a pseudo-terminal pair stands in for the printer: it records what arrives and can answer a
 * given request with prepared bytes. Each test builds a driver on such a peer and runs a job, a
 * status exchange or a drawer command, then compares the captured bytes with expected byte
 * strings. Several tests use JobLog to record page signals, waitFor to poll the event loop, and
 * GenericOnTcp to get a generic printer whose construction bytes are already cleared.
 */
#include "device/deviceregistry.h"
#include "device/printerepsontmh6000iii.h"
#include "device/printergenericthermal.h"
#include "device/printeribm4610.h"
#include "device/printerstarsp298.h"
#include "main/appsettings.h"
#include "support/dialoganswerer.h"
#include "support/logcapture.h"
#include "support/ptypair.h"
#include "support/tcppeer.h"
#include "support/testsettings.h"

#include <QtTest>

#include <memory>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the expected byte strings below
// can group commands with blanks without changing the result.
QByteArray hex(const char *digits) { return QByteArray::fromHex(digits); }

// Generic thermal commands, as the printer must receive them.
const QByteArray Init = hex("1B40");
// A generic job sends this right after Init, before the logo; during initPrinter only Init and Asb
// go out, as genericStatusChunks shows.
const QByteArray Asb = hex("1D6115");
const QByteArray Logo = hex("1D2F00");
const QByteArray Feed4 = hex("0A0A0A0A");
const QByteArray Cut = hex("1D5600");
// Every generic job and every page opened by @STARTNEW begins with these three commands in this
// order.
const QByteArray JobStart = Init + Asb + Logo;
// Closes each page; @CUT and the end of the document both produce it.
const QByteArray PageEnd = Feed4 + Cut;

// Automatic status back: first byte, error byte, paper byte, fourth byte.
const QByteArray StatusPaper = hex("10000000");
// Differs from StatusPaper only in the third byte; with it, hasPaper(true) turns false.
const QByteArray StatusPaperEnd = hex("10000C00");

// Lines reach the printer with a newline after them, so expected job bytes are built from this.
QByteArray line(const QByteArray &text) { return text + '\n'; }

// The order of the page signals of one job, e.g. "start 1/2", "spooled 1", "sent".
class JobLog : public QObject
{
    Q_OBJECT
public:
    // Records each signal as one text entry, so a whole job's signal order can be compared in a
    // single QCOMPARE; it takes no parent and lives on the test's stack.
    explicit JobLog(IPrinterDevice *printer)
    {
        connect(printer, &IPrinterDevice::pageStarting, this, &JobLog::starting);
        connect(printer, &IPrinterDevice::pageSpooled, this, &JobLog::spooled);
        connect(printer, &IPrinterDevice::printSent, this, &JobLog::sent);
    }
    QStringList events;

public slots:
    void starting(int page, int total) { events << QStringLiteral("start %1/%2").arg(page).arg(total); }
    void spooled(int page) { events << QStringLiteral("spooled %1").arg(page); }
    void sent() { events << QStringLiteral("sent"); }
};

// A generic thermal printer on a loopback TCP peer that answers the status request; the bytes
// of the construction are cleared.
struct GenericOnTcp
{
    // Building the driver sends a three-byte status request; its reply is registered first so the
    // answer is ready. Waiting for those three bytes and then clearing them means a test only sees
    // the bytes of its own job. With answerAsb false the peer does not answer Asb, so a test can
    // send its own status chunk instead.
    explicit GenericOnTcp(bool answerAsb = true)
    {
        peer.addReply(hex("100401"), hex("16"));
        if (answerAsb)
            peer.addReply(Asb, StatusPaper);
        printer.reset(new PrinterGenericThermal(nullptr, peer.deviceSpec()));
        peer.waitForBytes(3);
        peer.clearReceived();
    }
    TcpPeer peer;
    std::unique_ptr<PrinterGenericThermal> printer;
};

// Runs the event loop until the condition holds or the time is up.
template <class F>
bool waitFor(F condition, int timeoutMs = 10000)
{
    // Polls instead of blocking, so queued socket and serial events keep reaching the driver while
    // the condition is checked.
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // The condition is checked once more after the loop ends, so a timeout returns false; callers
    // may ignore the result when false is the expected outcome.
    return condition();
}

} // namespace

// Every private slot is one test; each one with a _data twin is run once per row that its twin
// adds.
class TestPrinters : public QObject
{
    Q_OBJECT

private slots:
    void genericJob_data();
    void genericJob();
    void documentsThatPrintNothing();
    void slipJobOnRollOnlyPrinter();
    void peerClosingMidJob();
    void genericStatusChunks_data();
    void genericStatusChunks();
    void genericDrawerBeepAndTestPage();
    void genericConstructionAsksStatus();
    void portFromHandEditedSettings_data();
    void portFromHandEditedSettings();

    void epsonText_data();
    void epsonText();
    void epsonRollJob();
    void rollPagesDoNotWaitForPaperThatStays_data();
    void rollPagesDoNotWaitForPaperThatStays();
    void epsonSlipJobWaitsForSlipRemoval();
    void epsonStatusChunks_data();
    void epsonStatusChunks();
    void epsonDrawerLeavesPortOpen();
    void epsonPaperStatusBehindOwnStatus_data();
    void epsonPaperStatusBehindOwnStatus();

    void ibmSerialJob();
    void ibmPaperStatusReply_data();
    void ibmPaperStatusReply();
    void ibmDrawerKicksBoth();

    void starSerialSlipJob();
    void starStatusByte_data();
    void starStatusByte();
    void starTestPage();
    void starDrawerSendsNothing();

    void registryPrinters();
    void controlCharactersAndForeignLetters_data();
    void controlCharactersAndForeignLetters();

private:
    // Held for the whole test object, so it is in place for every test function.
    TestSettings m_settings;
};

// ---- generic thermal: whole jobs over TCP ---------------------------------------------------

void TestPrinters::genericJob_data()
{
    // Each row gives the document lines, the exact bytes the peer must receive and the signal
    // order.
    QTest::addColumn<QStringList>("document");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("signalOrder");

    const QStringList onePage = {"start 1/1", "spooled 1", "sent"};
    QTest::newRow("one line") << QStringList{"Merhaba"} << JobStart + line("Merhaba") + PageEnd << onePage;
    // @CUT ends the page with PageEnd but neither starts a new job nor advances the page number:
    // page 1 is spooled twice under one start.
    QTest::newRow("cut keeps the page number")
        << QStringList{"A", "@CUT", "B"} << JobStart + line("A") + PageEnd + line("B") + PageEnd
        << QStringList{"start 1/2", "spooled 1", "spooled 1", "sent"};
    // {1} and {2} become the page number and the page total; @STARTNEW sends JobStart again and
    // emits the start of page 2 of 2.
    QTest::newRow("page numbers over startnew")
        << QStringList{"{1}/{2}", "@STARTNEW", "Sayfa {1}/{2}"}
        << JobStart + line("1/2") + PageEnd + JobStart + line("Sayfa 2/2") + PageEnd
        << QStringList{"start 1/2", "spooled 1", "start 2/2", "spooled 2", "sent"};
    // "@HR " plus 44 blanks is 48 characters, so the rule is 48 dashes: a rule is as long as the
    // line that asks for it.
    QTest::newRow("rule as long as its tag line")
        << QStringList{"@HR " + QString(44, ' ')} << JobStart + QByteArray(48, '-') + '\n' + PageEnd << onePage;
    // A tag is still recognised with blanks and tabs around it.
    QTest::newRow("cut with blanks around it")
        << QStringList{"A", "   @CUT\t ", "B"} << JobStart + line("A") + PageEnd + line("B") + PageEnd
        << QStringList{"start 1/2", "spooled 1", "spooled 1", "sent"};
    // "@CUTTER" is not @CUT: it neither cuts nor prints, so A and B stay on one page.
    QTest::newRow("cut followed by letters is ignored")
        << QStringList{"A", "@CUTTER", "B"} << JobStart + line("A") + line("B") + PageEnd << onePage;
    // A line of blanks and an empty line each feed exactly once.
    QTest::newRow("blank and empty lines feed once")
        << QStringList{"      ", ""} << JobStart + "\n\n" + PageEnd << onePage;
    QTest::newRow("leading and trailing blanks are kept")
        << QStringList{"  x  "} << JobStart + line("  x  ") + PageEnd << onePage;
    // Each of the eight formatting tags yields one command in order; the @QR line adds no bytes to
    // this job.
    QTest::newRow("generic tags")
        << QStringList{"@FONTA ", "@FONTB x", "@BIGSTART ", "@BIGEND ", "@BOLDSTART ", "@BOLDEND ",
                       "@INVERSESTART ", "@INVERSEEND ", "@QR:https://example.org"}
        << JobStart + hex("1B4D00 1B4D01 1D2101 1D2100 1B4701 1B4700 1D4201 1D4200") + PageEnd << onePage;
    // None of these lines print anything: a tag needs its trailing blank, tags are upper case
    // only, and tags of other models are dropped.
    QTest::newRow("tags without their blank, in lower case, or of other printers")
        << QStringList{"@FONTA", "@fonta x", "@BIG x", "@EMPHASIZE x", "@unknown", "@"}
        << JobStart + PageEnd << onePage;
    // @RESET sends Init and Asb again but not the logo.
    QTest::newRow("reset initialises again")
        << QStringList{"A", "@RESET ", "B"} << JobStart + line("A") + Init + Asb + line("B") + PageEnd << onePage;
    QTest::newRow("turkish letters in code page 857")
        << QStringList{"Şişli Ağaç ÖÜİı"} << JobStart + line("\x9e" "i" "\x9f" "li A" "\xa7" "a" "\x87 \x99\x9a\x98\x8d") + PageEnd
        << onePage;
    // 600 characters are longer than the 48-character line width, yet they go out as one unbroken
    // line.
    QTest::newRow("very long line goes out whole")
        << QStringList{QString(600, 'x')} << JobStart + line(QByteArray(600, 'x')) + PageEnd << onePage;
    // A trailing @STARTNEW still opens a second page that holds only JobStart and PageEnd.
    QTest::newRow("startnew as the last line leaves an empty page")
        << QStringList{"A", "@STARTNEW"} << JobStart + line("A") + PageEnd + JobStart + PageEnd
        << QStringList{"start 1/2", "spooled 1", "start 2/2", "spooled 2", "sent"};
}

void TestPrinters::genericJob()
{
    QFETCH(QStringList, document);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, signalOrder);

    GenericOnTcp fixture;
    JobLog log(fixture.printer.get());
    QStringList lines = document;
    QVERIFY(fixture.printer->printDocument(true, &lines));
    QCOMPARE(fixture.peer.waitForData(bytes), bytes);
    QCOMPARE(log.events, signalOrder);
    QCOMPARE(lines, document + QStringList{"@FINISH"});
    // The job ends with the port closed and the status forgotten.
    QVERIFY(!fixture.printer->status().received);
    // With the status cleared, no paper is reported until a new status arrives.
    QVERIFY(!fixture.printer->hasPaper(true));
}

void TestPrinters::documentsThatPrintNothing()
{
    GenericOnTcp fixture;
    JobLog log(fixture.printer.get());
    // The count taken before the calls shows that neither failed call opened a connection.
    const int connections = fixture.peer.connectionCount();
    QStringList empty;
    // An empty list and a null pointer both fail before anything is sent, and the empty list gets
    // no "@FINISH".
    QVERIFY(!fixture.printer->printDocument(true, &empty));
    QVERIFY(!fixture.printer->printDocument(true, nullptr));
    QVERIFY(empty.isEmpty());
    QTest::qWait(100);
    QCOMPARE(fixture.peer.connectionCount(), connections); // the port was never opened
    QCOMPARE(fixture.peer.received(), QByteArray());
    QVERIFY(log.events.isEmpty());

    // No port at all.
    PrinterGenericThermal unconfigured(nullptr, QStringLiteral("X1"));
    // A spec like "X1" leaves the printer without a usable port; its job fails and leaves the
    // caller's lines unchanged.
    QVERIFY(!unconfigured.isDefined());
    QStringList lines{"A"};
    QVERIFY(!unconfigured.printDocument(true, &lines));
    QCOMPARE(lines, QStringList{"A"});
}

void TestPrinters::slipJobOnRollOnlyPrinter()
{
    GenericOnTcp fixture;
    JobLog log(fixture.printer.get());
    // The generic model has no slip station, so initialising it for slip fails, and so does a slip
    // job: nothing is sent, no signal fires and no "@FINISH" is appended.
    QVERIFY(!fixture.printer->initPrinter(false, 3000));
    fixture.printer->close();
    QStringList lines{"A", "@CUT"};
    QVERIFY(!fixture.printer->printDocument(false, &lines));
    QCOMPARE(fixture.peer.waitForQuiet(), QByteArray());
    QVERIFY(log.events.isEmpty());
    QCOMPARE(lines.size(), 2);
}

void TestPrinters::peerClosingMidJob()
{
    GenericOnTcp fixture;
    JobLog log(fixture.printer.get());
    QStringList lines;
    // 3000 lines of over 40 bytes each, so the job is far larger than what the peer reads before
    // it closes.
    for (int i = 0; i < 3000; ++i)
        lines << QStringLiteral("Satır %1 .........................................").arg(i);
    // The peer drops the connection after 400, partway through the job.
    fixture.peer.closeAfter(400);
    QVERIFY(!fixture.printer->printDocument(true, &lines));
    // The loop stopped at the failed write but still said the job was sent.
    QCOMPARE(log.events, (QStringList{"start 1/1", "sent"}));
    // Fewer bytes than the whole job arrived, which shows the writes stopped at the break.
    QVERIFY(fixture.peer.received().size() < 3000 * 40);

    // The next job reconnects.
    fixture.peer.clearReceived();
    QStringList again{"B"};
    // The failed job leaves no broken connection behind: the next job opens a new one and goes out
    // whole.
    QVERIFY(fixture.printer->printDocument(true, &again));
    const QByteArray expected = JobStart + line("B") + PageEnd;
    QCOMPARE(fixture.peer.waitForBytes(expected.size()), expected);
}

void TestPrinters::genericStatusChunks_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<bool>("received");
    QTest::addColumn<bool>("paper");
    QTest::addColumn<bool>("nearEnd");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("coverOpen");
    QTest::addColumn<bool>("drawer");

    // Columns: whether a status counts as received, then paper on the roll, near end, online,
    // cover open and the drawer signal.
    QTest::newRow("paper") << StatusPaper << true << true << false << true << false << false;
    QTest::newRow("paper end 0C") << StatusPaperEnd << true << false << false << true << false << false;
    QTest::newRow("near end") << hex("10000300") << true << true << true << true << false << false;
    // The values in this row are what a status holds before any full chunk arrives: no paper, near
    // end set and not online.
    QTest::newRow("three bytes change nothing") << hex("100000") << false << false << true << false << false << false;
    // Only the last four bytes are evaluated, so the paper end in the first four is overridden by
    // the second group's values.
    QTest::newRow("eight bytes: the last four count")
        << hex("10000C00" "3C000000") << true << true << false << false << true << true;
}

void TestPrinters::genericStatusChunks()
{
    QFETCH(QByteArray, chunk);
    QFETCH(bool, received);
    QFETCH(bool, paper);
    QFETCH(bool, nearEnd);
    QFETCH(bool, online);
    QFETCH(bool, coverOpen);
    QFETCH(bool, drawer);

    // Asb is left unanswered so that the chunk under test is the only status the driver sees.
    GenericOnTcp fixture(false);
    QVERIFY(fixture.printer->initPrinter(true, 3000));
    // Once INIT and ASB arrived, the peer holds the connection to answer on.
    QCOMPARE(fixture.peer.waitForBytes(5), hex("1B40 1D6115"));
    fixture.peer.send(chunk);
    // A short chunk never sets "received": give it the same time to arrive.
    waitFor([&] { return fixture.printer->status().received; }, received ? 10000 : 300);
    const PrinterStatus &s = fixture.printer->status();
    QCOMPARE(s.received, received);
    QCOMPARE(fixture.printer->hasPaper(true), paper);
    QCOMPARE(s.nearEnd, nearEnd);
    QCOMPARE(s.online, online);
    QCOMPARE(s.coverOpen, coverOpen);
    QCOMPARE(s.drawerSignal, drawer);
    fixture.printer->close();
}

void TestPrinters::genericDrawerBeepAndTestPage()
{
    GenericOnTcp fixture;
    // openDrawer works without openPort being called first, and its five bytes reach the peer.
    QVERIFY(fixture.printer->openDrawer());
    QCOMPARE(fixture.peer.waitForBytes(5), hex("1B70000505"));
    fixture.peer.clearReceived();

    // beep is called on a port opened here and is closed again after it.
    QVERIFY(fixture.printer->openPort());
    QVERIFY(fixture.printer->beep());
    QCOMPARE(fixture.peer.waitForBytes(10), hex("1B28410500616419190" "5"));
    fixture.printer->close();
    fixture.peer.clearReceived();

    // The test page prints three text lines, each followed by a blank line, then two rows of
    // letters with each byte doubled, inside the usual job start and page end.
    QVERIFY(fixture.printer->printTestPage(true));
    const QByteArray expected = JobStart + "Test A\n\nTest B\n\nTest C\n\n"
                                + hex("9999 8080 9E9E 9898 A6A6 9A9A") + "\n\n"
                                + hex("9494 8787 9F9F 8D8D A7A7 8181") + "\n\n" + PageEnd;
    QCOMPARE(fixture.peer.waitForData(expected), expected);

    fixture.peer.clearReceived();
    // The generic model has no slip station, so a slip test page fails and sends nothing.
    QVERIFY(!fixture.printer->printTestPage(false)); // no slip station
    QCOMPARE(fixture.peer.waitForQuiet(), QByteArray());
}

void TestPrinters::genericConstructionAsksStatus()
{
    TcpPeer peer;
    peer.addReply(hex("100401"), hex("16"));
    PrinterGenericThermal printer(nullptr, peer.deviceSpec());
    // Construction alone sends the status request, with no job or openPort call.
    QCOMPARE(peer.waitForData(hex("100401")), hex("100401"));
    // The two widths differ by mode: lineWidth(false) is 48 and lineWidth(true) is 61 on this
    // model.
    QCOMPARE(printer.lineWidth(false), 48);
    QCOMPARE(printer.lineWidth(true), 61);
    QVERIFY(printer.hasThermalStation());
    QVERIFY(!printer.hasSlipStation());
    QVERIFY(printer.canPrintMarkup());
    // The answer to the first request is dropped, not taken as a status.
    QVERIFY(!printer.status().received);
}

// An installer edits the settings file by hand; there ";" starts a comment unless quoted.
void TestPrinters::portFromHandEditedSettings_data()
{
    QTest::addColumn<QString>("line"); // %1: the peer's port
    QTest::newRow("host:port") << "printerPort=T127.0.0.1:%1";
    QTest::newRow("quoted host;port") << "printerPort=\"T127.0.0.1;%1\"";
}

void TestPrinters::portFromHandEditedSettings()
{
    QFETCH(QString, line);
    TestSettings settings;
    TcpPeer peer;
    peer.addReply(hex("100401"), hex("16"));
    // Syncing first flushes any write still pending, so it cannot overwrite the file written
    // below.
    AppSettings::instance()->sync(); // nothing pending may overwrite the edit
    QFile file(AppSettings::instance()->fileName());
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // line is filled with the peer's port; the [General] group makes the value a top-level key.
    file.write(QStringLiteral("[General]\n%1\n").arg(line.arg(peer.port())).toUtf8());
    file.close();
    // The second sync reloads the hand-written file into the settings object.
    AppSettings::instance()->sync();
    // An empty spec makes the driver take its port from the settings; its status request reaching
    // the peer proves both spellings of host and port were parsed.
    PrinterGenericThermal printer(nullptr, QString());
    QCOMPARE(peer.waitForData(hex("100401")), hex("100401"));
}

// ---- Epson TM-H6000III ------------------------------------------------------------------------

void TestPrinters::epsonText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The capital soft g becomes one byte while the small one becomes a plain "g"; the row below
    // shows dotless and dotted i and s with cedilla mapped to plain Latin letters.
    QTest::newRow("capital soft g") << "Ğ" << hex("D1");
    QTest::newRow("small soft g") << "ğ" << QByteArray("g");
    QTest::newRow("all letters") << "üÜöÖçÇğĞıİşŞ" << hex("819A9499 8780") + "g" + hex("D1") + "iIsS";
    // Trailing blanks and tabs are dropped while leading blanks stay.
    QTest::newRow("trailing white space removed") << "  ab \t  " << QByteArray("  ab");
    QTest::newRow("outside the code page") << "5€ 中" << QByteArray("5? ?");
    // A line of blanks encodes to nothing.
    QTest::newRow("only blanks") << "    " << QByteArray();
}

void TestPrinters::epsonText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    PrinterEpsonTMH6000III printer(nullptr, QStringLiteral("X1"));
    QCOMPARE(printer.encodeText(text), bytes);
}

void TestPrinters::epsonRollJob()
{
    TcpPeer peer;
    // The Epson driver asks for the roll's paper status at the start of the job; this reply lets
    // the job proceed.
    peer.addReply(hex("100404"), hex("12"));
    PrinterEpsonTMH6000III printer(nullptr, peer.deviceSpec());
    JobLog log(&printer);
    QStringList lines{"Ğğ Şeker  ", "@BIG x", "@EMPHASIZE x", "@BOLDSTART ", "@FONTB ", "@HR " + QString(3, ' '), ""};
    QVERIFY(printer.printDocument(true, &lines));
    // The first line loses its trailing blanks; "@HR " plus 3 blanks is 7 characters, giving 7
    // dashes; the empty last line becomes a feed command instead of a newline.
    const QByteArray expected = hex("1B40 1D6174 100404 1B7402") + hex("D1") + "g Seker\n" + hex("1D2110 1B4515 1B2101")
                                + "-------\n" + hex("1B6401") + hex("1B6404 1D560149");
    QCOMPARE(peer.waitForData(expected), expected);
    QCOMPARE(log.events, (QStringList{"start 1/1", "spooled 1", "sent"}));
}

// A roll is never taken out: once the printer says its paper is fine, the next page follows at
// once. The driver logs the wait it had left after each page ("page finished <page> <left ms>").
void TestPrinters::rollPagesDoNotWaitForPaperThatStays_data()
{
    // model picks the driver; request and answer are the paper query that driver sends and the
    // reply that reports paper present.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("epson answers paper present") << "epson" << hex("100404") << hex("12");
    // Here the reply comes as the printer's own four-byte status rather than a one-byte answer.
    QTest::newRow("epson reports its own status") << "epson" << hex("1D6174") << StatusPaper;
    QTest::newRow("ibm answers paper present") << "ibm" << hex("100534") << hex("12");
}

void TestPrinters::rollPagesDoNotWaitForPaperThatStays()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    pty.addReply(request, answer);
    std::unique_ptr<BasePrinter> printer;
    if (model == QLatin1String("epson"))
        printer.reset(new PrinterEpsonTMH6000III(nullptr, pty.deviceSpec(9600)));
    else
        printer.reset(new PrinterIbm4610(nullptr, pty.deviceSpec(9600)));
    // Captures log output from debug level upwards, so the drivers' "page finished" lines can be
    // read back.
    LogCapture log(vxlog::DebugLevel);
    // @CUT splits the job into two pages, so two "page finished" entries are expected.
    QStringList lines{"Fiş 1", "@CUT", "Fiş 2"};
    QVERIFY(printer->printDocument(true, &lines));
    const QStringList finished = log.texts().filter(QStringLiteral("page finished"));
    QCOMPARE(finished.size(), 2);
    for (const QString &text : finished)
        QVERIFY2(text.endsWith(QLatin1String(" 2000")), qPrintable(text));
}

void TestPrinters::epsonSlipJobWaitsForSlipRemoval()
{
    TcpPeer peer;
    peer.addReply(hex("100405"), hex("12"));
    // Once the slip is ejected the printer reports it gone (third byte bit 5).
    peer.addReply(hex("0C"), hex("10002000"));
    PrinterEpsonTMH6000III printer(nullptr, peer.deviceSpec());
    QStringList lines{"Fiş", "@STARTNEW", "İkinci"};
    QElapsedTimer timer;
    timer.start();
    QVERIFY(printer.printDocument(false, &lines));
    // The wait must end through the reply rather than by running out.
    QVERIFY2(timer.elapsed() < 10000, "the slip wait did not end when the slip was taken out");
    // The second page initialises again (the station was forgotten after the wait) and selects the
    // code page again, which the initialisation has reset.
    const QByteArray expected = hex("1B40 1D6174 1B633004 100405 1B7402") + "Fis" + hex("0A0C")
                                + hex("1B40 1D6174 1B633004 1B7402") + "Ikinci\n" + hex("0C");
    QCOMPARE(peer.waitForData(expected), expected);
}

void TestPrinters::epsonStatusChunks_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<bool>("roll");
    QTest::addColumn<bool>("slip");
    QTest::newRow("both present") << hex("10000000") << true << true;
    QTest::newRow("roll end") << hex("10000C00") << false << true;
    QTest::newRow("no slip") << hex("10002000") << true << false;
    // Only the last four bytes count: the first group's roll-end and no-slip values are overridden
    // by the second's.
    QTest::newRow("eight bytes: the last four count") << hex("10002C00" "10000000") << true << true;
}

void TestPrinters::epsonStatusChunks()
{
    QFETCH(QByteArray, chunk);
    QFETCH(bool, roll);
    QFETCH(bool, slip);
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    PrinterEpsonTMH6000III printer(nullptr, pty.deviceSpec(9600));
    QVERIFY(printer.openPort());
    // Three bytes are less than a full status, so it must leave "received" unset.
    QVERIFY(pty.writeToDevice(hex("100000"))); // too short: ignored
    QTest::qWait(150);
    QVERIFY(!printer.status().received);
    QVERIFY(pty.writeToDevice(chunk));
    QVERIFY(waitFor([&] { return printer.status().received; }));
    // hasPaper(true) reads the roll and hasPaper(false) the slip, both from the same four-byte
    // status.
    QCOMPARE(printer.hasPaper(true), roll);
    QCOMPARE(printer.hasPaper(false), slip);
    printer.close();
}

void TestPrinters::epsonDrawerLeavesPortOpen()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    PrinterEpsonTMH6000III printer(nullptr, pty.deviceSpec(9600));
    QVERIFY(printer.openDrawer());
    QCOMPARE(pty.waitForBytes(5), hex("1B700019FA"));
    QVERIFY(printer.beep()); // still open
    // Both commands arrive on one port: the drawer command left it open for the beep.
    QCOMPARE(pty.waitForBytes(14), hex("1B700019FA 1B2841040030550315"));
    printer.close();

    // openDrawer returns false when the port cannot be opened.
    PrinterEpsonTMH6000III nowhere(nullptr, QStringLiteral("T127.0.0.1;1"));
    QVERIFY(!nowhere.openDrawer());
}

// The printer's own four-byte status (switched on by "ASB") can reach the reply to the paper
// status request before the one-byte answer, or come alone.
void TestPrinters::epsonPaperStatusBehindOwnStatus_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("received");
    QTest::addColumn<bool>("paper");
    // A one-byte answer sets the paper state but not "received"; only a four-byte status does.
    QTest::newRow("answer alone") << hex("12") << false << true;
    QTest::newRow("answer: paper problem") << hex("1E") << false << false;
    QTest::newRow("own status alone, paper in") << hex("10000000") << true << true;
    QTest::newRow("own status alone, roll end") << hex("10000C00") << true << false;
    QTest::newRow("own status, then the answer") << hex("10000000 12") << true << true;
    // With two statuses before the answer, paper follows the one-byte answer, not the roll end in
    // the first status.
    QTest::newRow("two own statuses, then the answer") << hex("10000C00 10000000 12") << true << true;
    // With no reply, initPrinter still succeeds and paper stays false.
    QTest::newRow("no answer") << QByteArray() << false << false;
}

void TestPrinters::epsonPaperStatusBehindOwnStatus()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, received);
    QFETCH(bool, paper);
    TcpPeer peer;
    if (!reply.isEmpty())
        peer.addReply(hex("100404"), reply);
    PrinterEpsonTMH6000III printer(nullptr, peer.deviceSpec());
    // An answer gets all the time a busy machine needs; a missing one is only waited for briefly.
    QVERIFY(printer.initPrinter(true, reply.isEmpty() ? 500 : 5000));
    QCOMPARE(peer.waitForBytes(8), hex("1B40 1D6174 100404"));
    QCOMPARE(printer.status().received, received);
    QCOMPARE(printer.hasPaper(true), paper);
    printer.close();
}

// ---- IBM 4610 over a serial line --------------------------------------------------------------

void TestPrinters::ibmSerialJob()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    pty.addReply(hex("100534"), hex("12"));
    PrinterIbm4610 printer(nullptr, pty.deviceSpec(9600));
    QStringList lines{"Şeker  ", "@EMPHASIZE x", "@BIG ", "@FONTB ", "Toplam {1}/{2}"};
    QVERIFY(printer.printDocument(true, &lines));
    // Trailing blanks go, the soft s becomes one byte, {1}/{2} becomes 1/1 on a one-page job, and
    // the page ends with a feed and a form feed.
    const QByteArray expected = hex("1B40 100534 1B7408") + hex("9E") + "eker\n" + hex("1B4701 1B6801 1B2103")
                                + "Toplam 1/1\n" + hex("1B6404 0C");
    QCOMPARE(pty.waitForData(expected), expected);
    QCOMPARE(printer.lineWidth(false), 42);
    QCOMPARE(printer.lineWidth(true), 55);
}

void TestPrinters::ibmPaperStatusReply_data()
{
    QTest::addColumn<bool>("thermal");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("paper");
    QTest::newRow("roll fine") << true << hex("12") << hex("1B40 100534") << true;
    QTest::newRow("roll problem") << true << hex("1E") << hex("1B40 100534") << false;
    // For the slip one more command comes before the same paper request.
    QTest::newRow("slip fine") << false << hex("12") << hex("1B40 1B633004 100534") << true;
    QTest::newRow("slip problem") << false << hex("00") << hex("1B40 1B633004 100534") << false;
}

void TestPrinters::ibmPaperStatusReply()
{
    QFETCH(bool, thermal);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, request);
    QFETCH(bool, paper);
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    pty.addReply(hex("100534"), reply);
    PrinterIbm4610 printer(nullptr, pty.deviceSpec(9600));
    QVERIFY(printer.initPrinter(thermal, 3000));
    QCOMPARE(printer.hasPaper(thermal), paper);
    // The same station again: nothing more is sent.
    QVERIFY(printer.initPrinter(thermal, 3000));
    QCOMPARE(pty.waitForData(request), request);
    printer.close();
}

void TestPrinters::ibmDrawerKicksBoth()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    PrinterIbm4610 printer(nullptr, pty.deviceSpec(9600));
    QVERIFY(printer.openDrawer());
    // openDrawer sends two kick commands, one after the other.
    QCOMPARE(pty.waitForData(hex("1B70005050 1B70015050")), hex("1B70005050 1B70015050"));
}

// ---- Star SP298 over a serial line ------------------------------------------------------------

void TestPrinters::starSerialSlipJob()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    // After the eject the next status says the slip is out (bit 2); otherwise paper is in.
    pty.addReply(hex("1B0C0304"), hex("24"));
    pty.addReply(hex("04"), hex("20"));
    PrinterStarSp298 printer(nullptr, pty.deviceSpec(9600));
    JobLog log(&printer);
    // The Star driver keeps trailing blanks, a line of blanks prints nothing and @EMPHASIZE gives
    // two commands.
    QStringList lines{"Çay  ", "@EMPHASIZE x", "  ", "Ğöü"};
    QVERIFY(printer.printDocument(false, &lines));
    const QByteArray expected = hex("1B40 04") + "Cay  \n" + hex("1B45 1B6101") + "G" + hex("B9BE") + "\n"
                                + hex("1B0C03 04 04");
    QCOMPARE(pty.waitForData(expected), expected);
    QCOMPARE(log.events, (QStringList{"start 1/1", "spooled 1", "sent"}));
    QVERIFY(!printer.hasThermalStation());
    QVERIFY(printer.hasSlipStation());
    // This model is slip only, yet lineWidth(true) still returns 42.
    QCOMPARE(printer.lineWidth(true), 42);
}

void TestPrinters::starStatusByte_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("received");
    QTest::addColumn<bool>("paper");
    // A byte of 127 counts as no reply; 128 counts as a reply without paper.
    QTest::newRow("127 is nothing") << hex("7F") << false << false;
    QTest::newRow("128 is received only") << hex("80") << true << false;
    QTest::newRow("paper") << hex("20") << true << true;
    QTest::newRow("paper out") << hex("24") << true << false;
    // 159 % 127 = 32, which is 0x20, the same as the plain paper row.
    QTest::newRow("paper, seen modulo 127") << hex("9F") << true << true; // 159 % 127 = 32
}

void TestPrinters::starStatusByte()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, received);
    QFETCH(bool, paper);
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    pty.addReply(hex("04"), reply);
    PrinterStarSp298 printer(nullptr, pty.deviceSpec(9600));
    QVERIFY(printer.openPort());
    // queryStatus returns whether the reply counted as received.
    QCOMPARE(printer.queryStatus(), received);
    QCOMPARE(printer.status().received, received);
    QCOMPARE(printer.hasPaper(false), paper);
    printer.close();
}

void TestPrinters::starTestPage()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    pty.addReply(hex("04"), hex("20"));
    PrinterStarSp298 printer(nullptr, pty.deviceSpec(9600));
    QVERIFY(printer.printTestPage(false));
    // With paper in, the status request is followed by the test page command.
    QCOMPARE(pty.waitForData(hex("04 1B3F0A00")), hex("04 1B3F0A00"));

    pty.clearReceived();
    pty.clearReplies();
    pty.addReply(hex("04"), hex("24"));
    // Answers the dialogs the driver opens and counts them, so the test does not block on one.
    DialogAnswerer answerer;
    // With the slip out only the status request is sent, the call fails and one paper dialog
    // appears.
    QVERIFY(!printer.printTestPage(false));
    QCOMPARE(pty.waitForData(hex("04")), hex("04"));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.lastTitle(), QStringLiteral("Kağıt"));
    QCOMPARE(answerer.lastText(), QStringLiteral("Kağıt Yok!"));
}

void TestPrinters::starDrawerSendsNothing()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    PrinterStarSp298 printer(nullptr, pty.deviceSpec(9600));
    QVERIFY(printer.openDrawer());
    // The Star driver reports success for the drawer without sending a byte.
    QCOMPARE(pty.waitForQuiet(), QByteArray());
}

// ---- registry and text safety ----------------------------------------------------------------

void TestPrinters::registryPrinters()
{
    TestSettings settings;
    // Drops any printer the registry holds, so settings made below are read afresh.
    DeviceRegistry::releaseAll();
    QVERIFY(!DeviceRegistry::printer());
    QVERIFY(!DeviceRegistry::hasPrinter());

    // A model key in lower case is not recognised.
    settings.set("printerModel", "ibm_4610"); // keys are case-sensitive
    QVERIFY(!DeviceRegistry::printer());

    settings.set("printerModel", "IBM_4610");
    settings.set("printerPort", "T127.0.0.1;1");
    settings.set("billPrinterModel", "INTER_INT295");
    IPrinterDevice *printer = DeviceRegistry::printer();
    QVERIFY(printer);
    QVERIFY(dynamic_cast<PrinterIbm4610 *>(printer));
    QCOMPARE(printer->code(), QStringLiteral("[DEF]"));
    QCOMPARE(printer->description(), QStringLiteral("Default / Defined"));
    // The port spec is returned without the setting's leading letter.
    QCOMPARE(printer->portSpec(), QStringLiteral("127.0.0.1;1"));
    // A second call returns the same instance instead of building a new one.
    QCOMPARE(DeviceRegistry::printer(), printer);

    // No bill printer port of its own: it shares the receipt printer's.
    IPrinterDevice *bill = DeviceRegistry::billPrinter();
    // The bill printer model INTER_INT295 is served by the Star driver.
    QVERIFY(dynamic_cast<PrinterStarSp298 *>(bill));
    QCOMPARE(bill->portSpec(), QStringLiteral("127.0.0.1;1"));
    QCOMPARE(bill->code(), QStringLiteral("[DEF]"));
    // After releaseAll the registry holds no receipt or bill printer.
    DeviceRegistry::releaseAll();
    QVERIFY(!DeviceRegistry::hasPrinter());
    QVERIFY(!DeviceRegistry::hasBillPrinter());

    settings.set("billPrinterModel", "EPSON_TMH6000III");
    // With a port of its own, the bill printer uses it.
    settings.set("billPrinterPort", "T127.0.0.1;2");
    bill = DeviceRegistry::billPrinter();
    QVERIFY(dynamic_cast<PrinterEpsonTMH6000III *>(bill));
    QCOMPARE(bill->portSpec(), QStringLiteral("127.0.0.1;2"));
    DeviceRegistry::releaseAll();
}

void TestPrinters::controlCharactersAndForeignLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("generic");
    QTest::addColumn<QByteArray>("star");
    // A line must not smuggle commands (here a drawer kick and a cut) to the printer.
    QTest::newRow("escape sequences") << QString::fromLatin1("A\x1bp\x00\x19" "B", 6) << QByteArray("A p  B")
                                      << QByteArray("A p  B");
    // The literal ends at its NUL byte, so only x, the control byte and V are encoded; the control
    // byte becomes a blank.
    QTest::newRow("cut byte") << "x\x1dV\x00y" << QByteArray("x V") << QByteArray("x V");
    QTest::newRow("outside the code page") << "中文 ✓" << QByteArray("?? ?") << QByteArray("?? ?");
    // The emoji is a surrogate pair in QString but becomes a single "?".
    QTest::newRow("emoji is one character") << "a😀b" << QByteArray("a?b") << QByteArray("a?b");
}

void TestPrinters::controlCharactersAndForeignLetters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, generic);
    QFETCH(QByteArray, star);
    PrinterGenericThermal g(nullptr, QStringLiteral("X1"));
    PrinterStarSp298 s(nullptr, QStringLiteral("X1"));
    QCOMPARE(g.encodeText(text), generic);
    QCOMPARE(s.encodeText(text), star);
}

// Creates the application object Qt Test needs and runs every private slot of TestPrinters.
QTEST_MAIN(TestPrinters)
#include "tst_printers.moc"

/*
 * Runs the print-progress dialog's modal loop against printers that are missing, unreachable, out
 * of paper, dropping the link mid-job, or answering normally, and checks its status text, progress
 * value, warning label, exit code and the exact bytes the printer sent. Most tests put a
 * PrinterGenericThermal on a loopback TcpPeer whose scripted replies answer status requests, so
 * the test drives the printer's state. exec() has to end without any user input, so each scenario
 * also shows that the dialog closes itself. ShownTexts snapshots the dialog at every page signal,
 * giving the order of page starts, spools and the final send as the user sees them.
 */
#include "device/frmprintdocument.h"
#include "device/printergenericthermal.h"
#include "device/printeribm4610.h"
#include "support/tcppeer.h"
#include "support/testsettings.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include <memory>

namespace {

// Builds raw bytes from hex digits; QByteArray::fromHex skips characters that are not hex digits,
// so the spaces only group the digits for reading.
QByteArray hex(const char *digits) { return QByteArray::fromHex(digits); }

const QByteArray InitAsb = hex("1B40 1D6115");
// Each page of a job starts with the initialisation bytes plus one more command, so a two-page job
// sends InitAsb three times, counting the dialog's own.
const QByteArray JobStart = InitAsb + hex("1D2F00");
const QByteArray PageEnd = hex("0A0A0A0A 1D5600");
// The two answers the peer gives to a status request: PrinterOnTcp uses StatusPaper by default,
// and waitsForPaper starts from StatusPaperEnd and switches later.
const QByteArray StatusPaper = hex("10000000");
const QByteArray StatusPaperEnd = hex("10000C00");

// What the dialog showed when each page signal arrived (the recorder is connected before the
// dialog, so it sees the text left by the previous step).
class ShownTexts : public QObject
{
    Q_OBJECT
public:
    // The dialog pointer is read on every signal, so the dialog has to outlive this recorder; each
    // test ensures this by declaring the recorder after the dialog.
    ShownTexts(IPrinterDevice *printer, FrmPrintDocument *dialog) : m_dialog(dialog)
    {
        connect(printer, &IPrinterDevice::pageStarting, this, &ShownTexts::starting);
        connect(printer, &IPrinterDevice::pageSpooled, this, &ShownTexts::spooled);
        connect(printer, &IPrinterDevice::printSent, this, &ShownTexts::sent);
    }
    // One entry per signal, in arrival order, shaped as "event | status text | progress value".
    QStringList seen;

public slots:
    void starting(int page, int total) { note(QStringLiteral("start %1/%2").arg(page).arg(total)); }
    void spooled(int page) { note(QStringLiteral("spooled %1").arg(page)); }
    void sent() { note(QStringLiteral("sent")); }

private:
    void note(const QString &event)
    {
        // For example, "start 1/2 | Preparing Lines... | 2" for the first page of twoPageJob.
        seen << event + QStringLiteral(" | ") + m_dialog->statusLabel()->text()
                    + QStringLiteral(" | %1").arg(m_dialog->progressBar()->value());
    }
    FrmPrintDocument *m_dialog;
};

// A generic thermal printer on a loopback TCP peer that answers its status requests.
struct PrinterOnTcp
{
    // The replies are registered before the printer is created because the printer starts talking
    // as soon as it exists. Waiting for its first three bytes and then clearing them leaves only
    // the dialog's traffic for the later byte comparisons.
    explicit PrinterOnTcp(const QByteArray &asbAnswer = StatusPaper)
    {
        // addReply pairs a request with its answer; the second pair carries the paper state chosen
        // by the caller.
        peer.addReply(hex("100401"), hex("16"));
        peer.addReply(hex("1D6115"), asbAnswer);
        printer.reset(new PrinterGenericThermal(nullptr, peer.deviceSpec()));
        peer.waitForBytes(3);
        peer.clearReceived();
    }
    TcpPeer peer;
    // Held by a unique_ptr so that printerGoesFirst can destroy the printer while the dialog still
    // exists.
    std::unique_ptr<PrinterGenericThermal> printer;
};

} // namespace

class TestFrmPrintDocument : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void withoutUsablePrinter_data();
    void withoutUsablePrinter();
    void connectionFails();
    void twoPageJob();
    void waitsForPaper();
    void jobFailingPartWay();
    void printerGoesFirst();

private:
    TestSettings m_settings;
};

void TestFrmPrintDocument::form()
{
    QStringList lines{"A"};
    FrmPrintDocument dialog(nullptr, nullptr, true, &lines);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Yazdır"));
    QCOMPARE(dialog.size(), QSize(459, 160));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Çıktı hazırlanıyor..."));
    QCOMPARE(dialog.statusLabel()->font().pointSize(), 17);
    QCOMPARE(dialog.progressBar()->value(), 0);
    QVERIFY(dialog.warningLabel()->isHidden());
    QVERIFY(dialog.warningLabel()->text().contains(QStringLiteral("! Lütfen yazıcıya kağıt yerleştirin !")));
    for (const char *name : {"verticalLayout", "frame", "gridLayout_2", "lbStatus", "progressBar", "lbWarning"})
        QVERIFY2(dialog.findChild<QObject *>(QLatin1String(name)), name);
}

void TestFrmPrintDocument::withoutUsablePrinter_data()
{
    QTest::addColumn<bool>("withPrinter");
    QTest::newRow("no printer") << false;
    QTest::newRow("empty port spec") << true;
}

void TestFrmPrintDocument::withoutUsablePrinter()
{
    QFETCH(bool, withPrinter);
    // An empty port spec with no printerPort setting leaves the printer undefined. The second data
    // row hands this printer to the dialog, and the first passes no printer at all.
    PrinterIbm4610 printer(nullptr, QString()); // "printerPort" is not set either
    QVERIFY(!printer.isDefined());
    QStringList lines{"A"};
    FrmPrintDocument dialog(nullptr, withPrinter ? &printer : nullptr, true, &lines);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(timer.elapsed() < 10000); // closes by itself, nobody has to answer it
    // The dialog leaves the caller's lines untouched when it cannot print.
    QCOMPARE(lines, QStringList{"A"});
}

void TestFrmPrintDocument::connectionFails()
{
    PrinterIbm4610 printer(nullptr, QStringLiteral("T127.0.0.1;1")); // nobody listens there
    printer.setDescription(QStringLiteral("Kasa"));
    QStringList lines{"A"};
    FrmPrintDocument dialog(nullptr, &printer, true, &lines);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Bağlantı Kurulamadı"));
    // Progress stays at 1 when the connection cannot be opened, one step short of the 2 shown once
    // a page starts in twoPageJob.
    QCOMPARE(dialog.progressBar()->value(), 1);
}

void TestFrmPrintDocument::twoPageJob()
{
    PrinterOnTcp fixture;
    fixture.printer->setDescription(QStringLiteral("Kasa"));
    // "@STARTNEW" splits the lines into two pages and "{1}" becomes the page number, which is how
    // the expected stream below contains "Sayfa 1" and "Sayfa 2".
    QStringList lines{"Sayfa {1}", "@STARTNEW", "Sayfa {1}"};
    FrmPrintDocument dialog(nullptr, fixture.printer.get(), true, &lines);
    ShownTexts shown(fixture.printer.get(), &dialog);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Progress sits at 2 when the first page starts and at 3 for every later signal. Each entry
    // shows the text left by the previous step, so the first one still shows the preparation text.
    QCOMPARE(shown.seen, (QStringList{
                             "start 1/2 | Preparing Lines... | 2",
                             "spooled 1 | 1. sayfa yazdırılıyor. (Toplam:2) | 3",
                             "start 2/2 | 1. sayfa gönderildi. Yazılması bekleniyor! | 3",
                             "spooled 2 | 2. sayfa yazdırılıyor. (Toplam:2) | 3",
                             "sent | 2. sayfa gönderildi. Yazılması bekleniyor! | 3",
                         }));
    QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Bitti!"));
    // Reaching the finished state moves progress to its last step, 4.
    QCOMPARE(dialog.progressBar()->value(), 4);
    // The dialog's own initialisation, then the job.
    const QByteArray expected =
        InitAsb + JobStart + "Sayfa 1\n" + PageEnd + JobStart + "Sayfa 2\n" + PageEnd;
    QCOMPARE(fixture.peer.waitForData(expected), expected);
}

void TestFrmPrintDocument::waitsForPaper()
{
    // The printer answers every status request with "paper end" until paper is put in.
    PrinterOnTcp fixture(StatusPaperEnd);
    QStringList lines{"Fiş"};
    FrmPrintDocument dialog(nullptr, fixture.printer.get(), true, &lines);
    bool warningShown = false;
    QByteArray sentBeforePaper;
    // Paper goes in once the warning has been up for a while (time for a stray page byte to show).
    QElapsedTimer warningUp;
    QTimer watcher;
    watcher.setInterval(20);
    // Polls every 20 ms; paper goes in only after the warning has been visible for 300 ms,
    // measured from the first poll that saw it.
    connect(&watcher, &QTimer::timeout, &dialog, [&] {
        if (!dialog.warningLabel()->isVisible())
            return;
        if (!warningUp.isValid())
            warningUp.start();
        if (warningUp.elapsed() < 300)
            return;
        watcher.stop();
        warningShown = true;
        // Waits for two copies of the initialisation bytes and keeps everything sent up to now for
        // the comparison below.
        sentBeforePaper = fixture.peer.waitForBytes(2 * InitAsb.size());
        // From here on, status requests answer "paper present", and the unsolicited status tells
        // the waiting printer at once.
        fixture.peer.clearReplies();
        fixture.peer.addReply(hex("1D6115"), StatusPaper);
        fixture.peer.send(StatusPaper); // automatic status back: paper is in again
    });
    watcher.start();
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(warningShown);
    QVERIFY(dialog.warningLabel()->isHidden());
    // Nothing of the page went out while the printer had no paper.
    QCOMPARE(sentBeforePaper, InitAsb + InitAsb);
    const QByteArray expected = InitAsb + JobStart + "Fi" + hex("9F") + "\n" + PageEnd;
    QCOMPARE(fixture.peer.waitForData(expected), expected);
}

void TestFrmPrintDocument::jobFailingPartWay()
{
    PrinterOnTcp fixture;
    QStringList lines;
    // 3000 long lines make the job long enough that the peer drops the connection before it
    // finishes.
    for (int i = 0; i < 3000; ++i)
        lines << QStringLiteral("Satır %1 .........................................").arg(i);
    FrmPrintDocument dialog(nullptr, fixture.printer.get(), true, &lines);
    ShownTexts shown(fixture.printer.get(), &dialog);
    fixture.peer.closeAfter(400); // the printer drops the connection mid-job
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Yazdırma başarısız oldu!"));
    QCOMPARE(dialog.progressBar()->value(), 0);
    // Only two page signals arrive, and the last is printSent, so the failure shows up after the
    // send and never as the finished text; progress falls back to 0.
    QCOMPARE(shown.seen.size(), 2);
    QVERIFY(shown.seen.last().startsWith(QStringLiteral("sent | ")));
    QVERIFY(!shown.seen.last().contains(QStringLiteral("Bitti!")));
}

// The registry may release its printer while a dialog that used it still exists: the dialog then
// lets go of its connections without touching the printer.
void TestFrmPrintDocument::printerGoesFirst()
{
    // Passes if destroying the dialog after its printer does not crash; the order of the two
    // resets is what is under test.
    PrinterOnTcp fixture;
    QStringList lines{"A"};
    auto dialog = std::make_unique<FrmPrintDocument>(nullptr, fixture.printer.get(), true, &lines);
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    fixture.printer.reset();
    dialog.reset();
}

QTEST_MAIN(TestFrmPrintDocument)
#include "tst_frmprintdocument.moc"

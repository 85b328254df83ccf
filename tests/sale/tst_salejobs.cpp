/*
 * Runs the receipt, drawer, customer display and completion jobs against the real printer, drawer
 * and display drivers. Each driver is connected to a PtyPair pseudo-terminal, and the bytes that
 * reach it are compared with the expected device output. Each job test starts a job, waits on a
 * QSignalSpy for its finished or receiptFailed signal, and reads the success flag and message from
 * that signal. A device vanishes when its pty is stopped and returns when it is started again.
 * hex() writes byte sequences compactly, and cd7220Lines builds the two-line frame the display
 * must receive.
 */
#include "device/cashdraweribmsurepos500.h"
#include "device/printergenericthermal.h"
#include "device/vfdcd7220.h"
#include "repository/rpsinglesqlite.h"
#include "sale/completionjob.h"
#include "sale/drawerjob.h"
#include "sale/receiptjob.h"
#include "sale/sale.h"
#include "sale/saledisplay.h"
#include "support/ptypair.h"
#include "support/saledatabase.h"
#include "support/testsettings.h"

#include <QDialog>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QByteArray hex(const char *digits) { return QByteArray::fromHex(digits); }

// What a CD7220 receives for two lines (ASCII texts, centred in 20 columns).
QByteArray cd7220Lines(const QByteArray &line1, const QByteArray &line2)
{
    // Centring puts the odd space after the text: "Cay" (3 bytes) gets 8 spaces before and 9
    // after, and "TOPLAM" gets 7 and 7.
    auto centred = [](const QByteArray &text) {
        const int before = (20 - text.size()) / 2;
        return QByteArray(before, ' ') + text + QByteArray(20 - before - text.size(), ' ');
    };
    // Each line is preceded by its own command bytes and ended by a carriage return, after the
    // frame's two leading sequences.
    return hex("1b3d31") + hex("1b5141") + centred(line1) + "\r" + hex("1b5142") + centred(line2) + "\r";
}

// The display writes run from the event loop: keep it running until the bytes are there.
QByteArray receivedWhileRunning(const PtyPair &pty, const QByteArray &expected)
{
    QElapsedTimer timer;
    timer.start();
    // qWait keeps the event loop processing the queued display writes. Polling stops once enough
    // bytes have arrived or after 10 s, and the result is whatever waitForData then returns for
    // the expected bytes.
    while (pty.received().size() < expected.size() && timer.elapsed() < 10000)
        QTest::qWait(20);
    return pty.waitForData(expected);
}

// A generic thermal printer on a pseudo-terminal that answers its status request.
struct Printer {
    Printer()
    {
        // The reply is registered before the driver exists, so a status request sent while it is
        // being built is already answered.
        pty.addReply(hex("100401"), hex("16"));
        printer.reset(new PrinterGenericThermal(nullptr, pty.deviceSpec(9600)));
        // Waiting for three bytes, the request's length, and then clearing means each test sees
        // only what its own job sends.
        pty.waitForBytes(3);
        pty.clearReceived();
    }
    PtyPair pty;
    std::unique_ptr<PrinterGenericThermal> printer;
};

} // namespace

// The steps after a finished sale (receipt, drawer, customer display) against real drivers on
// pseudo-terminals.
class TstSaleJobs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void receiptPrints()
    {
        Printer p;
        QVERIFY2(p.pty.isReady(), qPrintable(p.pty.errorText()));
        // The "@CUT" line yields a cut of its own, so the output holds two cut commands: one for
        // it and one at the end.
        ReceiptJob job(p.printer.get(), {QStringLiteral("ÇAY"), QStringLiteral("@CUT"), QStringLiteral("İKİ")});
        QSignalSpy finished(&job, &ReceiptJob::finished);
        job.start();
        // finished may already have fired inside start(), so the count is checked before waiting.
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        // Waiting for the last line followed by the final cut makes sure the whole receipt has
        // arrived before anything is counted.
        const QByteArray bytes = p.pty.waitForContains(hex("1d5600") + QByteArray("\x98KI\n"));
        QVERIFY(bytes.contains(QByteArray("\x80" "AY\n"))); // Ç in code page 857
        QCOMPARE(bytes.count(hex("1d5600")), 2);          // the cut page and the finished one
    }

    // A printer that has vanished: the job reports it, the sale is not its business.
    void receiptFails()
    {
        Printer p;
        QVERIFY2(p.pty.isReady(), qPrintable(p.pty.errorText()));
        // The pty is stopped before the job starts, so the printer is unreachable for the whole
        // job; the wait allows up to 20 s.
        p.pty.stop();
        ReceiptJob job(p.printer.get(), {QStringLiteral("ÇAY")});
        QSignalSpy finished(&job, &ReceiptJob::finished);
        job.start();
        QVERIFY(finished.count() == 1 || finished.wait(20000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("Fiş yazdırılamadı"));
    }

    // No printer configured: nothing printed, no dialog, not a failure.
    void noPrinter()
    {
        ReceiptJob job(nullptr, {QStringLiteral("ÇAY")});
        bool dialogMade = false;
        // The factory is installed only to show that it is never called when there is no printer.
        job.setDialogFactory([&dialogMade](IPrinterDevice *, QStringList *) {
            dialogMade = true;
            return new QDialog;
        });
        QSignalSpy finished(&job, &ReceiptJob::finished);
        job.start();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(!dialogMade);
    }

    // With a dialog, its answer is the job's.
    void dialogDecides()
    {
        Printer p;
        QVERIFY2(p.pty.isReady(), qPrintable(p.pty.errorText()));
        // Both rounds reuse one Printer and differ only in the dialog's answer.
        for (const bool accepted : {true, false}) {
            ReceiptJob job(p.printer.get(), {QStringLiteral("ÇAY")});
            QStringList *handed = nullptr;
            // The factory records the line list it is handed and returns a dialog that closes
            // itself on the first event-loop pass, accepting or rejecting per round. The job's
            // success flag must follow that answer.
            job.setDialogFactory([&handed, accepted](IPrinterDevice *, QStringList *lines) {
                handed = lines;
                auto *dialog = new QDialog;
                QTimer::singleShot(0, dialog, accepted ? &QDialog::accept : &QDialog::reject);
                return dialog;
            });
            QSignalSpy finished(&job, &ReceiptJob::finished);
            job.start();
            QVERIFY(finished.wait(5000));
            QCOMPARE(finished.at(0).at(0).toBool(), accepted);
            QVERIFY(handed && handed->contains(QStringLiteral("ÇAY")));
        }
    }

    void drawer()
    {
        PtyPair pty;
        QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
        CashDrawerIbmSurePos500 drawer(pty.deviceSpec(9600));
        DrawerJob job(&drawer);
        QSignalSpy finished(&job, &DrawerJob::finished);
        job.start();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        // The drawer driver's command reaches the port as the single byte shown.
        QCOMPARE(pty.waitForData(hex("07")), hex("07"));

        // With the port stopped, a second job on the same driver reports failure, carrying the
        // driver's port message.
        pty.stop();
        DrawerJob failing(&drawer);
        QSignalSpy failed(&failing, &DrawerJob::finished);
        failing.start();
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.at(0).at(0).toBool(), false);
        QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("Cant open port"));
    }

    // Each added line, the total, the change and then the bye message reach the display; with
    // no sale open, the welcome message.
    void customerDisplay()
    {
        // The database is created first because it clears the settings. The messages are set after
        // it, or they would be lost.
        SaleDatabase db(QStringLiteral("QSQLITE")); // clears the settings
        QVERIFY(db.ready());
        TestSettings settings;
        settings.set(QStringLiteral("panelWelcomeMessage1"), QStringLiteral("HOSGELDINIZ"));
        settings.set(QStringLiteral("panelByeMessage1"), QStringLiteral("IYI GUNLER"));
        // A price of 1500 is shown as "15,00", and the name reaches the display as "Cay", without
        // the Ç.
        const qint32 tea = db.addProduct(QStringLiteral("Çay"), 1500, 10);
        PtyPair pty;
        QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
        VFDCD7220 display(pty.deviceSpec(9600));
        // The bytes the display sends after construction are cleared, leaving only what
        // SaleDisplay writes.
        pty.waitForBytes(5);
        pty.clearReceived();

        RPSingleSQLite repository;
        Sale sale(&repository, SaleSettings());
        SaleDisplay shown(&display, &sale);
        // A 50 ms bye delay keeps the wait for the bye message short.
        shown.setByeDelay(50);
        QVERIFY(sale.addProductById(tea).isSuccess());
        QByteArray expected = cd7220Lines("Cay", "1 x 15,00");
        QCOMPARE(receivedWhileRunning(pty, expected), expected);
        pty.clearReceived();
        QVERIFY(sale.addProductById(tea).isSuccess()); // merged: the new quantity
        expected = cd7220Lines("Cay", "2 x 15,00");
        QCOMPARE(receivedWhileRunning(pty, expected), expected);
        pty.clearReceived();

        shown.showTotal(3000);
        expected = cd7220Lines("TOPLAM", "30,00 TL");
        QCOMPARE(receivedWhileRunning(pty, expected), expected);
        pty.clearReceived();

        // Pausing leaves no sale open, so only the welcome line is sent: 11 bytes centred with 4
        // spaces before and 5 after.
        QVERIFY(sale.pause().isSuccess());
        expected = hex("1b3d31") + hex("1b5141") + QByteArray("    HOSGELDINIZ     \r");
        QCOMPARE(receivedWhileRunning(pty, expected), expected);
        pty.clearReceived();

        // 4250 is shown as "42,50 TL", and after the bye delay the bye message follows in the same
        // stream.
        shown.showChange(4250);
        expected = cd7220Lines("PARA USTU", "42,50 TL") + hex("1b3d31") + hex("1b5141") +
                   QByteArray("     IYI GUNLER     \r");
        QCOMPARE(receivedWhileRunning(pty, expected), expected);
    }

    // Receipt, drawer and change in order; a failed receipt waits for the cashier.
    void completion()
    {
        Printer p;
        QVERIFY2(p.pty.isReady(), qPrintable(p.pty.errorText()));
        PtyPair drawerPty;
        QVERIFY2(drawerPty.isReady(), qPrintable(drawerPty.errorText()));
        CashDrawerIbmSurePos500 drawer(drawerPty.deviceSpec(9600));
        // With the printer's pty stopped before the job starts, the first receipt attempt fails.
        p.pty.stop(); // the printer is gone at first

        CompletionJob::Devices devices;
        devices.printer = p.printer.get();
        devices.drawer = &drawer;
        CompletionJob job({QStringLiteral("TOPLAM")}, true, 500, devices);
        QSignalSpy failed(&job, &CompletionJob::receiptFailed);
        QSignalSpy finished(&job, &CompletionJob::finished);
        job.start();
        QVERIFY(failed.wait(20000));
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Fiş yazdırılamadı"));
        // While the receipt has failed, nothing reaches the drawer and finished has not fired: the
        // job holds until the cashier retries.
        QVERIFY(drawerPty.waitForData(QByteArray()).isEmpty()); // the drawer waits too
        QCOMPARE(finished.count(), 0);

        // Once the printer's pty is back, retryReceipt resumes the sequence: the receipt prints
        // with its cut, the drawer gets its byte, and finished fires.
        QVERIFY(p.pty.start()); // back: try again
        job.retryReceipt();
        QVERIFY(finished.wait(20000));
        QVERIFY(p.pty.waitForContains(QByteArray("TOPLAM\n")).contains(hex("1d5600")));
        QCOMPARE(drawerPty.waitForData(hex("07")), hex("07"));
    }
};

QTEST_MAIN(TstSaleJobs)
#include "tst_salejobs.moc"

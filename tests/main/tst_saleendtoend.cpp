/*
 * Runs one complete sale through the real main window, once per database driver row, with a
 * printer, customer display, scale and scanner each attached to its own pseudo-terminal. The test
 * configures every device in AppSettings before the repository and window exist, then drives the
 * sale by taps, a scanned barcode and the payment keypad. Between steps it polls the event loop
 * until the expected bytes reach the far end of each terminal. Finally it checks the bytes printed
 * on the receipt, their order, the customer display's last messages and the rows written to the
 * database, and then releases the devices.
 */
#include "core/connection.h"
#include "device/deviceregistry.h"
#include "main/appsettings.h"
#include "main/salescreen.h"
#include "main/vxmainwindow.h"
#include "repository/repositoryfactory.h"
#include "restserver/restsettings.h"
#include "sale/paymentpage.h"
#include "sale/sale.h"
#include "support/ptypair.h"
#include "support/saledatabase.h"
#include "support/salewindow.h"
#include "util/format.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// Builds raw device bytes from a hex string, so the expected escape sequences stay readable in the
// test.
QByteArray hex(const char *digits) { return QByteArray::fromHex(digits); }
// Receipt text is compared in the printer's encoding, because the test searches the raw bytes sent
// to the printer.
QByteArray printed(const QString &text) { return Format::encodeForPrinter(text); }

// What a CD7220 shows for two lines (ASCII, centred in 20 columns).
QByteArray cd7220(const QByteArray &line1, const QByteArray &line2)
{
    auto centred = [](const QByteArray &text) {
        // Text is centred in 20 columns with the odd space on the right: "Cay" gets 8 spaces
        // before and 9 after.
        const int before = (20 - text.size()) / 2;
        return QByteArray(before, ' ') + text + QByteArray(20 - before - text.size(), ' ');
    };
    // The two lines start with different prefixes, each ending in a carriage return, and the test
    // looks for these exact bytes in what the display received.
    return hex("1b3d311b5141") + centred(line1) + "\r" + hex("1b5142") + centred(line2) + "\r";
}

// Runs the event loop until the peer has received part (the devices write from the GUI thread).
bool receivedWhileRunning(const PtyPair &pty, const QByteArray &part, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    // Waits in steps of 20 ms so the GUI thread keeps running and can write to the device.
    while (!pty.received().contains(part) && timer.elapsed() < timeoutMs)
        QTest::qWait(20);
    // Checks once more after the loop, so a match that arrives during the last wait still counts.
    return pty.received().contains(part);
}

} // namespace

// A whole sale through the real main window on a real database with the sample catalogue:
// a generic thermal printer (with its drawer kick), a CD7220 customer display, a scale and a
// barcode scanner, each on a pseudo-terminal. Three taps (one weighed on the scale), a scanned
// barcode, part by card and the rest in cash with 100 TL.
class TstSaleEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Amounts are shown with a comma, as in "88,00".
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        RestSettings rest; // the main terminal's server on a free port
        rest.setValue(QStringLiteral("listener/port"), 0);
        rest.sync();
    }

    void sale_data()
    {
        // Adds one row per database driver; the PostgreSQL row is skipped when no server answers.
        SaleDatabase::addDriverRows();
    }
    void sale()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        const bool postgres = driver == QLatin1String("QPSQL");
        {
            std::unique_ptr<IRepository> loader = SaleDatabase::repositoryFor(driver);
            QVERIFY(loader->loadSampleCatalogue().isSuccess());
        }

        PtyPair printerLine;
        PtyPair displayLine;
        PtyPair scaleLine;
        PtyPair scannerLine;
        for (PtyPair *pty : {&printerLine, &displayLine, &scaleLine, &scannerLine})
            QVERIFY2(pty->isReady(), qPrintable(pty->errorText()));
        printerLine.addReply(hex("100401"), hex("16"));      // status at construction
        printerLine.addReply(hex("1d6115"), hex("10000000")); // automatic status: paper
        // The explicit length of 35 keeps the trailing NUL byte, which the plain char-pointer
        // constructor would drop.
        scaleLine.addReply("$", QByteArray("NET:    0.150kg\r\nTARE:   0.000kg\r\n\0", 35));

        AppSettings *s = AppSettings::instance();
        s->setValue(QStringLiteral("repositoryType"), postgres ? 1 : 0);
        s->setValue(QStringLiteral("cashierName"), QStringLiteral("Ayşe"));
        s->setValue(QStringLiteral("receiptHeader1"), QStringLiteral("KÖŞE KAFE"));
        s->setValue(QStringLiteral("receiptFooter1"), QStringLiteral("Yine bekleriz"));
        s->setValue(QStringLiteral("printerModel"), QStringLiteral("GENERIC_THERMAL"));
        s->setValue(QStringLiteral("printerPort"), printerLine.deviceSpec(9600));
        s->setValue(QStringLiteral("cashDrawerModel"), QStringLiteral("CASHDRAWER_PRINTER"));
        s->setValue(QStringLiteral("vfdModel"), QStringLiteral("VFD_CD7220"));
        s->setValue(QStringLiteral("vfdPort"), displayLine.deviceSpec(9600));
        s->setValue(QStringLiteral("panelByeMessage1"), QStringLiteral("GULE GULE"));
        s->setValue(QStringLiteral("scaleModel"), QStringLiteral("INTER_ECOLCD"));
        s->setValue(QStringLiteral("scalePort"), scaleLine.deviceSpec(9600));
        s->setValue(QStringLiteral("barcodeModel"), QStringLiteral("PERKON_PS4200"));
        s->setValue(QStringLiteral("barcodePort"), scannerLine.deviceSpec(9600));
        // Every device setting is written before the repository and window exist, so the window
        // reads them all at startup.
        QVERIFY(createRepository(postgres ? RepositoryMainPGSql : RepositorySingleSQLite));

        {
            SaleWindow window;
            QVERIFY(window.ready());
            QVERIFY(window.screen());
            Sale *sale = window.sale();

            // Three taps, each shown on the customer display as it is rung up.
            QVERIFY(window.tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Çay")));
            // The display uses plain ASCII, so "Çay" appears as "Cay".
            QVERIFY(receivedWhileRunning(displayLine, cd7220("Cay", "1 x 15,00")));
            QVERIFY(window.tap(QStringLiteral("Kahvaltı"), QStringLiteral("Simit")));
            QVERIFY(receivedWhileRunning(displayLine, cd7220("Simit", "1 x 15,00")));
            // The scale reply gives 0.150 kg; 0,15 × 320,00 is 48,00, the 4800 in the total below.
            QVERIFY(window.tap(QStringLiteral("Şarküteri"), QStringLiteral("Beyaz Peynir"))); // 0.150 kg
            QVERIFY(receivedWhileRunning(displayLine, cd7220("Beyaz Peynir", "0,15 x 320,00")));
            // The scale has been asked exactly once, for this weighed line.
            QCOMPARE(scaleLine.received(), QByteArray("$"));
            // A scanned barcode.
            QVERIFY(scannerLine.writeToDevice("8690000100019\r"));
            // The scanned line arrives through the event loop, so the count is polled rather than
            // checked at once.
            QTRY_COMPARE_WITH_TIMEOUT(sale->lineCount(), 4, 20000);
            QVERIFY(receivedWhileRunning(displayLine, cd7220("Su 0,5 L", "1 x 10,00")));
            // Amounts are in hundredths: 15,00 + 15,00 + 48,00 + 10,00 = 88,00, the text on the
            // cash button.
            QCOMPARE(sale->amountDue(), 1500 + 1500 + 4800 + 1000);
            QCOMPARE(window.child<QPushButton>("btCash")->text(), QStringLiteral("88,00 ₺"));

            // Part by card, the rest in cash with 100 TL.
            QVERIFY(SaleWindow::click(window.child<QPushButton>("btCash")));
            auto *page = qobject_cast<PaymentPage *>(window.child<QStackedWidget>("content")->currentWidget());
            QVERIFY(page);
            QVERIFY(receivedWhileRunning(displayLine, cd7220("TOPLAM", "88,00 TL")));
            auto *tendered = page->findChild<QLineEdit *>(QStringLiteral("teTendered"));
            for (const char *key : {"btKey2", "btKey0"})
                QVERIFY(SaleWindow::click(page->findChild<QPushButton *>(QLatin1String(key))));
            // Keys 2 and 0 make "20", which card pays as 2000.
            QCOMPARE(tendered->text(), QStringLiteral("20"));
            QVERIFY(SaleWindow::click(page->findChild<QPushButton *>(QStringLiteral("btPayType2")))); // card
            QCOMPARE(sale->paid(), 2000);
            for (const char *key : {"btKey1", "btKey0", "btKey0"})
                QVERIFY(SaleWindow::click(page->findChild<QPushButton *>(QLatin1String(key))));
            // Created before the cash tap, because the signal may already fire while that tap is
            // being handled.
            QSignalSpy completed(window.screen(), &SaleScreen::saleCompleted);
            QVERIFY(SaleWindow::click(page->findChild<QPushButton *>(QStringLiteral("btPayType1")))); // cash
            // The document closes as soon as the cash tap is handled; printing finishes later,
            // hence the wait for saleCompleted.
            QVERIFY(!sale->hasDocument());
            QCOMPARE(window.window()->documentId(), -1);

            // The receipt through the progress dialog, then the drawer kick, then the change.
            QVERIFY(completed.count() == 1 || completed.wait(60000));
            // Written by now, but the peer's side of the terminal may not have read it yet.
            QVERIFY(receivedWhileRunning(printerLine, hex("1b70000505")));
            // Copied after the drawer kick arrived, so the whole receipt is in it.
            const QByteArray receipt = printerLine.received();
            for (const QString &expected :
                 {QStringLiteral("KÖŞE KAFE"), QStringLiteral("Fiş No: 1"), QStringLiteral("Kasiyer: Ayşe"),
                  QStringLiteral("Çay"), QStringLiteral("Simit"), QStringLiteral("Beyaz Peynir"),
                  QStringLiteral("0,15 Kg x 320,00"), QStringLiteral("Su 0,5 L"), QStringLiteral("TOPLAM"),
                  QStringLiteral("88,00"), QStringLiteral("KDV %1 "), QStringLiteral("KDV %10"), QStringLiteral("KDV %20"),
                  QStringLiteral("Kredi Kartı"), QStringLiteral("100,00"), QStringLiteral("PARA ÜSTÜ"),
                  QStringLiteral("32,00"), QStringLiteral("YALNIZ: seksensekiz TL"), QStringLiteral("Yine bekleriz")})
                QVERIFY2(receipt.contains(printed(expected)), qPrintable(expected));
            // The initialise bytes must be followed directly by the automatic status request
            // answered at setup.
            QVERIFY(receipt.contains(hex("1b40") + hex("1d6115"))); // initialised
            const int cut = receipt.lastIndexOf(hex("1d5600"));
            QVERIFY(cut > receipt.indexOf(printed(QStringLiteral("Yine bekleriz"))));
            const int kick = receipt.indexOf(hex("1b70000505"));
            // The drawer kick has to come after the last cut, which itself follows the footer.
            QVERIFY2(kick > cut, "the drawer opens after the receipt");
            QVERIFY(receivedWhileRunning(displayLine, cd7220("PARA USTU", "32,00 TL")));
            // The goodbye message is centred as well: 9 characters with 5 spaces before and 6
            // after.
            QVERIFY(receivedWhileRunning(displayLine, hex("1b3d311b5141") + "     GULE GULE      \r"));

            // The rows.
            QCOMPARE(SaleDatabase::scalar("select status || '/' || receipt_no || '/' || amount_due || '/' || paid_total "
                                          "|| '/' || change_total || '/' || cashier_name from POS_DOCUMENT"),
                     QStringLiteral("2/1/8800/8800/3200/Ayşe"));
            QCOMPARE(SaleDatabase::scalar("select count(*) from POS_DOCUMENT_LINE where voided=0"), QStringLiteral("4"));
            QCOMPARE(SaleDatabase::scalar("select quantity from POS_DOCUMENT_LINE where name='Beyaz Peynir'"),
                     QStringLiteral("150"));
            QCOMPARE(SaleDatabase::scalar("select barcode from POS_DOCUMENT_LINE where name='Su 0,5 L'"),
                     QStringLiteral("8690000100019"));
            QCOMPARE(SaleDatabase::scalar("select kind || ':' || amount || ':' || tendered || ':' || change_amount "
                                          "from POS_PAYMENT where kind=1"),
                     QStringLiteral("1:2000:2000:0"));
            // Cash covers the remaining 68,00 from 100,00 tendered, leaving the 32,00 change.
            QCOMPARE(SaleDatabase::scalar("select kind || ':' || amount || ':' || tendered || ':' || change_amount "
                                          "from POS_PAYMENT where kind=0"),
                     QStringLiteral("0:6800:10000:3200"));
        }
        DeviceRegistry::releaseAll();
        // Switching back to the demo repository lets the next driver row start again from its own
        // database.
        createRepository(RepositoryDemo);
    }
};

QTEST_MAIN(TstSaleEndToEnd)
#include "tst_saleendtoend.moc"

/*
 * Drives the sale screen of a till through the main window's own widgets, on a SQLite database
 * loaded with the sample catalogue. Each test gets a fresh database, the cashier setting and a new
 * window, so it starts with no sale open. The helpers forward to SaleWindow for taps, clicks and
 * keypad entry, and the tests check the sale object, the labels on screen and the database rows.
 * The tests cover ringing up lines, barcode entry, weight entry without a scale, the line tools,
 * paused sales, payment, cancelling, restoring an open sale after a restart and a failing cash
 * drawer.
 */
#include "device/deviceregistry.h"
#include "core/connection.h"
#include "main/appsettings.h"
#include "main/salescreen.h"
#include "main/vxmainwindow.h"
#include "main/vxsaleditemlistview.h"
#include "repository/repositoryfactory.h"
#include "repository/rpsinglesqlite.h"
#include "sale/entrydialog.h"
#include "sale/pausedsalespage.h"
#include "sale/paymentpage.h"
#include "sale/sale.h"
#include "sale/saletoolbar.h"
#include "support/dialoganswerer.h"
#include "support/saledatabase.h"
#include "support/salewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// The sale screen of a till on SQLite with the sample catalogue, driven through the main
// window's own widgets.
class TstSaleScreen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SaleDatabase> m_db;
    std::unique_ptr<SaleWindow> m_window;

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        // Searches under the window that SaleWindow holds, so it works only after startWindow has
        // run.
        return m_window->child<T>(name);
    }
    SaleScreen *screen() const { return m_window->screen(); }
    Sale *sale() const { return m_window->sale(); }
    QString label(const char *name) const { return m_window->text(name); }
    QPushButton *tool(const char *name) const
    {
        // Toolbar buttons are searched under the toolbar itself rather than the whole window.
        return screen()->toolBar()->findChild<QPushButton *>(QLatin1String(name));
    }
    static bool click(QWidget *widget) { return SaleWindow::click(widget); }
    bool tap(const QString &category, const QString &product) { return m_window->tap(category, product); }
    EntryDialog *entryDialog() { return m_window->entryDialog(); }
    static void enter(EntryDialog *dialog, const QString &text) { SaleWindow::enter(dialog, text); }

    void startWindow()
    {
        // Replacing the pointer destroys any previous window first.
        m_window.reset(new SaleWindow);
        QVERIFY(m_window->ready());
        QVERIFY(screen());
    }

private slots:
    // Entries such as "0,5" and amounts such as "55,00" depend on the Turkish locale set here.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void init()
    {
        m_db.reset(new SaleDatabase(QStringLiteral("QSQLITE")));
        QVERIFY(m_db->ready());
        QVERIFY(RPSingleSQLite().loadSampleCatalogue().isSuccess());
        AppSettings::instance()->setValue(QStringLiteral("repositoryType"), 0);
        AppSettings::instance()->setValue(QStringLiteral("cashierName"), QStringLiteral("Ayşe"));
        // The settings are written before the repository and window, which read them when they
        // start.
        QVERIFY(createRepository(RepositorySingleSQLite));
        startWindow();
    }

    void cleanup()
    {
        // Same order as setup, reversed: window, devices, repository, database.
        m_window.reset();
        DeviceRegistry::releaseAll();
        createRepository(RepositoryDemo);
        m_db.reset();
    }

    // Taps add lines (a repeated tap raises the quantity); the header and totals follow.
    void tapsRingUp()
    {
        QVERIFY(child<QWidget>("btOpenPaused")->isVisible());
        QVERIFY(tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Çay")));
        QVERIFY(tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Çay")));
        QVERIFY(tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Fincan Çay")));
        // A repeated tap adds to the line, so two taps of Çay give one line with quantity 2000, in
        // thousandths.
        QCOMPARE(sale()->lineCount(), 2);
        QCOMPARE(sale()->line(0)->quantity, 2000);
        auto *list = child<VxSaledItemListView>("listSaledItems");
        QCOMPARE(list->lineCount(), 2);
        QCOMPARE(list->line(1)->name, QStringLiteral("Fincan Çay"));
        QCOMPARE(label("lbBelgeTipi"), QStringLiteral("e-Fiş"));
        QCOMPARE(label("lbBelgeNo"), QStringLiteral("ref #%1").arg(sale()->document()->reference));
        QVERIFY(label("lbBelgeZamani").endsWith(QStringLiteral("Ayşe başlattı")));
        // 2 × 15,00 for Çay and 25,00 for Fincan Çay give 55,00.
        QCOMPARE(child<QPushButton>("btCash")->text(), QStringLiteral("55,00 ₺"));
        QCOMPARE(label("lbUrunler"), QStringLiteral("55,00"));
        QCOMPARE(label("lbOdenen"), QStringLiteral("0,00"));
        QVERIFY(!child<QWidget>("btOpenPaused")->isVisible());
        QCOMPARE(m_window->window()->documentId(), sale()->document()->id);
    }

    void barcodeField()
    {
        auto *field = screen()->toolBar()->findChild<QLineEdit *>(QStringLiteral("teBarcode"));
        QTest::keyClicks(field, QStringLiteral("123"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(screen()->toolBar()->notice(), QStringLiteral("Ürün bulunamadı: 123"));
        // An unknown code shows a notice but does not open a sale.
        QVERIFY(!sale()->hasDocument());
        QTest::keyClicks(field, QStringLiteral("2710001012503")); // 1.250 kg of white cheese
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(sale()->lineCount(), 1);
        QCOMPARE(sale()->line(0)->quantity, 1250);
        // The field is emptied after a code is found, ready for the next scan.
        QVERIFY(field->text().isEmpty());
    }

    // Without a scale the keypad asks for the weight; a refused value keeps it open.
    void weighedWithoutScale()
    {
        QVERIFY(tap(QStringLiteral("Şarküteri"), QStringLiteral("Beyaz Peynir")));
        EntryDialog *dialog = entryDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->kind(), EntryDialog::Weight);
        enter(dialog, QStringLiteral("0"));
        // Zero is refused and the dialog stays open for another try.
        QCOMPARE(dialog->error(), QStringLiteral("Miktar sıfır olamaz."));
        QVERIFY(dialog->isVisible());
        enter(dialog, QStringLiteral("0,5"));
        // The dialog closes through the event loop, so its absence is polled.
        QTRY_VERIFY(!m_window->window()->findChild<EntryDialog *>());
        QCOMPARE(sale()->line(0)->quantity, 500);
        // 0,5 kg at 320,00 per kg is 160,00, stored as 16000.
        QCOMPARE(sale()->line(0)->amount, 16000);
    }

    void lineTools()
    {
        QVERIFY(tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Çay")));
        QVERIFY(tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Fincan Çay")));
        // The line tools below act on the selected line, here Çay.
        m_window->selectLine(0);
        QCOMPARE(child<VxSaledItemListView>("listSaledItems")->selectedRows(), QList<int>{0});

        QVERIFY(click(tool("btQuantity")));
        EntryDialog *dialog = entryDialog();
        enter(dialog, QStringLiteral("abc"));
        QCOMPARE(dialog->error(), QStringLiteral("Miktar sayı olmalı: abc"));
        enter(dialog, QStringLiteral("3"));
        QTRY_VERIFY(!m_window->window()->findChild<EntryDialog *>());
        QCOMPARE(sale()->line(0)->quantity, 3000);

        QVERIFY(click(tool("btDiscount")));
        dialog = entryDialog();
        dialog->setPercent(true);
        enter(dialog, QStringLiteral("10"));
        QTRY_VERIFY(!m_window->window()->findChild<EntryDialog *>());
        // 10 % of 3 × 15,00 = 45,00 is 4,50, stored as 450.
        QCOMPARE(sale()->line(0)->discount, 450);
        QCOMPARE(label("lbIndirimler"), QStringLiteral("4,50"));

        QVERIFY(click(tool("btNote")));
        dialog = entryDialog();
        QCOMPARE(dialog->kind(), EntryDialog::Note);
        enter(dialog, QStringLiteral("Açık olsun"));
        QTRY_VERIFY(!m_window->window()->findChild<EntryDialog *>());
        QCOMPARE(sale()->line(0)->notes, QStringLiteral("Açık olsun"));

        QVERIFY(click(tool("btVoid")));
        QCOMPARE(sale()->lineCount(), 1);
        QCOMPARE(child<VxSaledItemListView>("listSaledItems")->lineCount(), 1);
        // A voided line leaves the sale and the list, but its row stays in the table with
        // voided=1.
        QCOMPARE(SaleDatabase::scalar("select count(*) from POS_DOCUMENT_LINE where voided=1"), QStringLiteral("1"));
    }

    // One paused sale opens directly; with two the list page asks which.
    void pausedSales()
    {
        QVERIFY(tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Çay")));
        const qint32 first = sale()->document()->id;
        QVERIFY(click(child<QPushButton>("btPause")));
        QVERIFY(!sale()->hasDocument());
        // The window's document id is -1 while no sale is open.
        QCOMPARE(m_window->window()->documentId(), -1);
        QVERIFY(click(child<QPushButton>("btOpenPaused")));
        // With one paused sale the button reopens it directly, with the same id.
        QCOMPARE(sale()->document()->id, first);

        QVERIFY(click(child<QPushButton>("btPause")));
        QVERIFY(tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Fincan Çay")));
        QVERIFY(click(child<QPushButton>("btPause")));
        QVERIFY(click(child<QPushButton>("btOpenPaused")));
        auto *content = child<QStackedWidget>("content");
        auto *page = qobject_cast<PausedSalesPage *>(content->currentWidget());
        QVERIFY(page);
        QCOMPARE(page->rowCount(), 2);
        auto *list = page->findChild<QListWidget *>(QStringLiteral("lstPaused"));
        // The click lands on the centre of the second row, which the test expects to be the Fincan
        // Çay sale.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(sale()->line(0)->name, QStringLiteral("Fincan Çay"));
        // Choosing a paused sale returns the stack to the sale page at index 0.
        QTRY_COMPARE(content->currentIndex(), 0);
    }

    // A part payment by card, the rest in cash with the exact amount button; the page shows the
    // change and the screen has no sale afterwards.
    void paymentPage()
    {
        QVERIFY(tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Çay")));
        QVERIFY(tap(QStringLiteral("Kahvaltı"), QStringLiteral("Simit")));
        QVERIFY(click(child<QPushButton>("btCash")));
        auto *content = child<QStackedWidget>("content");
        auto *page = qobject_cast<PaymentPage *>(content->currentWidget());
        QVERIFY(page);
        auto *tendered = page->findChild<QLineEdit *>(QStringLiteral("teTendered"));
        auto *card = page->findChild<QPushButton *>(QStringLiteral("btPayType2"));
        QVERIFY(card);
        QTest::keyClicks(tendered, QStringLiteral("40"));
        QVERIFY(click(card));
        // Card may pay at most what is left: 40,00 is refused against 30,00 due.
        QCOMPARE(page->message(), QStringLiteral("Kredi Kartı ile kalan tutardan (30,00 ₺) fazla ödeme alınamaz."));
        tendered->clear();
        QTest::keyClicks(tendered, QStringLiteral("10"));
        QVERIFY(click(card));
        QCOMPARE(sale()->paid(), 1000);
        QCOMPARE(label("lbOdenen"), QStringLiteral("10,00"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lbDue"))->text(), QStringLiteral("20,00 ₺"));
        // 100,00 in cash against the remaining 20,00 closes the sale with 80,00 change.
        QVERIFY(click(page->findChild<QPushButton *>(QStringLiteral("btQuick2")))); // 100,00 in cash
        QVERIFY(!sale()->hasDocument());
        QCOMPARE(sale()->lastFinished()->changeTotal, 8000);
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lbChange"))->text(), QStringLiteral("80,00 ₺"));
        QCOMPARE(m_window->window()->documentId(), -1);
        // The test expects status 2 and receipt number 1 once the sale is completed.
        QCOMPARE(SaleDatabase::scalar("select status || '/' || receipt_no from POS_DOCUMENT"), QStringLiteral("2/1"));
        QVERIFY(click(page->findChild<QPushButton *>(QStringLiteral("btClose"))));
        QTRY_COMPARE(content->currentIndex(), 0);
    }

    void creditPaysTheRest()
    {
        QVERIFY(tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Çay")));
        QSignalSpy completed(screen(), &SaleScreen::saleCompleted);
        QVERIFY(click(child<QPushButton>("btCredit")));
        QVERIFY(!sale()->hasDocument());
        QCOMPARE(sale()->lastFinished()->payments.first()->typeName, QStringLiteral("Kredi Kartı"));
        // The signal may come before the check or shortly after, so either case passes.
        QVERIFY(completed.count() == 1 || completed.wait(5000)); // no printer: no dialog
    }

    void cancelAsksFirst()
    {
        QVERIFY(tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Çay")));
        {
            // Answers the confirmation with no; the scope ends the answerer before the next one.
            DialogAnswerer no({false});
            QVERIFY(click(tool("btCancelSale")));
            QCOMPARE(no.lastText(), QStringLiteral("Satış iptal edilsin mi?"));
        }
        QVERIFY(sale()->hasDocument());
        DialogAnswerer yes({true});
        QVERIFY(click(tool("btCancelSale")));
        QVERIFY(!sale()->hasDocument());
        // The test expects status 3 for the cancelled document.
        QCOMPARE(SaleDatabase::scalar("select status from POS_DOCUMENT"), QStringLiteral("3"));
    }

    // The open sale is back after the program starts again.
    void openSaleComesBack()
    {
        QVERIFY(tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Çay")));
        QVERIFY(tap(QStringLiteral("Sıcak İçecekler"), QStringLiteral("Fincan Çay")));
        m_window.reset();
        // The window, repository and connection are all dropped, so the new window has to load the
        // open sale from the database again.
        createRepository(RepositoryDemo);
        Connection::reset();
        QVERIFY(createRepository(RepositorySingleSQLite));
        startWindow();
        QCOMPARE(sale()->lineCount(), 2);
        QCOMPARE(child<VxSaledItemListView>("listSaledItems")->lineCount(), 2);
        // 15,00 + 25,00 from the two lines saved before the restart.
        QCOMPARE(child<QPushButton>("btCash")->text(), QStringLiteral("40,00 ₺"));
    }

    void drawerFailureIsShown()
    {
        // Set after the window has started; init sets no drawer port.
        AppSettings::instance()->setValue(QStringLiteral("cashDrawerModel"), QStringLiteral("CASHDRAWER_IBM_SUREPOS500"));
        DialogAnswerer answerer;
        QVERIFY(click(child<QPushButton>("btCashDrawer")));
        // The error reaches the dialog through the event loop, so its text is polled.
        QTRY_COMPARE(answerer.lastText(), QStringLiteral("Cant open port"));
    }
};

QTEST_MAIN(TstSaleScreen)
#include "tst_salescreen.moc"

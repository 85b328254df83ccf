/*
 * Qt Test suite that drives the back-office pages (cash in and out, receipt copies, the cashier
 * page, the cashier list and the Z report) through their public slots and checks the texts they
 * show, the signals they emit and the rows they leave in the database. Each test builds its own
 * BackofficeTill, mostly once per SQL driver, and skips when the till is not ready. PinAnswerer
 * and DialogAnswerer hold scripted answers for the PIN pad and for yes/no questions, and they
 * record what was asked. State shared between tests lives in singletons (CashierSession,
 * AppSettings, DeviceRegistry), so cleanup resets the session and the devices after every test.
 */
#include "backoffice/cashierlistmodel.h"
#include "backoffice/cashierlistpage.h"
#include "backoffice/cashierpage.h"
#include "backoffice/cashiersession.h"
#include "backoffice/cashmovementpage.h"
#include "backoffice/cashmovements.h"
#include "backoffice/pindigest.h"
#include "backoffice/receiptcopypage.h"
#include "backoffice/zreportpage.h"
#include "component/contentpageregistry.h"
#include "device/deviceregistry.h"
#include "main/appsettings.h"
#include "main/contentpages.h"
#include "repository/repositoryfactory.h"
#include "repository/rpdemo.h"
#include "support/backofficetill.h"
#include "support/dialoganswerer.h"
#include "support/pinanswerer.h"
#include "support/ptypair.h"

#include <QSignalSpy>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtTest>

#include <memory>

namespace {

// Both PINs are stored with the staff and also given as answers to the PIN pad; "0000" in the
// withdrawal test matches neither, so it is the wrong PIN.
const QString ManagerPin = QStringLiteral("9753");
const QString CashierPin = QStringLiteral("2468");

// Returns the row count as text, as SaleDatabase::scalar gives it, so callers compare with "0",
// "1" and so on; the table name is pasted in unquoted, so only fixed names belong here.
QString count(const QString &table)
{
    return SaleDatabase::scalar(QStringLiteral("select count(*) from %1").arg(table));
}

} // namespace

// The back office's pages on real databases: what they store, what they refuse and say, and
// who has to approve.
class TstBackofficePages : public QObject
{
    Q_OBJECT

private:
    // Fills the driver column shared by the data-driven tests; each of their _data slots only
    // calls this.
    static void drivers() { SaleDatabase::addDriverRows(); }
    // A manager (PIN 9753) and a cashier (2468), their keys made once for the whole test.
    void addStaff(IRepository *repository)
    {
        // Called after the test's till exists: the staff made once in initTestCase are written
        // into this till's repository, and their ids land in m_manager and m_cashier.
        VX_OK(storeStaff(repository, &m_manager, &m_cashier));
    }
    // The session is a singleton, so a login lasts past the page under test until cleanup logs
    // out.
    void logIn(const RDtoCashier &cashier) { CashierSession::instance()->logIn(cashier); }
    // Drawer cash in kuruş as CashMovements computes it; for example 10000 in and then 5000 out
    // gives 5000 in withdrawalNeedsAManager, and a 1500 sale less a 2000 withdrawal gives -500.
    static qint64 expectedCash(IRepository *repository)
    {
        qint64 expected = 0;
        CashMovements(repository).expectedCash(1, &expected);
        return expected;
    }

    // Filled by makeStaff; m_cashier.id is later compared with the cashier_id stored with a
    // movement.
    RDtoCashier m_manager;
    RDtoCashier m_cashier;

private slots:
    void initTestCase()
    {
        // Amounts are typed and shown with Turkish separators ("150,50", "21.474.836,47"), so the
        // default locale has to be set before any page parses or formats them.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // Lets QSignalSpy keep the RDtoCashMovement argument of movementRecorded, which
        // value<RDtoCashMovement>() then reads back.
        qRegisterMetaType<RDtoCashMovement>();
        // Fills ContentPageRegistry, which ContentPageRegistry::find(201) in zReportNeedsAManager
        // depends on.
        registerContentPages();
        makeStaff(&m_manager, ManagerPin, &m_cashier, CashierPin);
    }
    void cleanup()
    {
        // Order of the reset: log out, mark a successful PIN entry so wrong PINs entered by one
        // test do not carry over to the next, and release devices such as the pseudo-terminal
        // printer.
        CashierSession::instance()->logOut();
        CashierSession::instance()->pinGuard().recordSuccess();
        DeviceRegistry::releaseAll();
    }

    // Each refused amount says why and stores nothing.
    void badAmounts_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        // Each case is added once per driver; the driver name is put in front of the row name so
        // the names stay unique.
        for (const char *driver : {"QSQLITE", "QPSQL"}) {
            const QString d = QLatin1String(driver);
            // Returns the QTestData so the amount and the message can be chained after the driver.
            const auto row = [&d](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(d + QLatin1Char(' ') + QLatin1String(name))) << d;
            };
            row("zero") << "0" << "Tutar sıfır olamaz.";
            // "0,00" parses as zero, so it gets the same refusal as "0".
            row("zero with decimals") << "0,00" << "Tutar sıfır olamaz.";
            row("negative") << "-5" << "Tutar negatif olamaz.";
            // 21474837 lira is 2147483700 kuruş, just above the 32-bit limit 2147483647 kuruş,
            // which is 21.474.836,47 lira.
            row("above 32 bits") << "21474837" << "Tutar en çok 21.474.836,47 olabilir.";
            // Twenty digits overflow even a 64-bit integer, yet the refusal must be the same range
            // message and not a parse error.
            row("far above") << "99999999999999999999" << "Tutar en çok 21.474.836,47 olabilir.";
            row("not a number") << "on lira" << "Tutar sayı olmalı: on lira";
            row("three decimals") << "1,005" << "Tutar en çok iki ondalık basamak alır.";
            // Blanks only count as no amount at all.
            row("empty") << "  " << "Tutarı yazın.";
        }
    }
    void badAmounts()
    {
        QFETCH(QString, driver);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        // Both directions share the validation; the spy shows that a refused page stays open.
        for (RDtoCashMovement::Kind kind : {RDtoCashMovement::In, RDtoCashMovement::Out}) {
            CashMovementPage page(kind, till.repository());
            QSignalSpy closed(&page, &VxContentPage::closeRequested);
            page.setAmountText(amount);
            QVERIFY(!page.save());
            QCOMPARE(page.message(), message);
            QCOMPARE(closed.count(), 0);
        }
        // Checked after both kinds: neither stored anything.
        QCOMPARE(count(QStringLiteral("POS_CASH_MOVEMENT")), QStringLiteral("0"));
    }

    void reasonsAreChecked()
    {
        QString reason;
        // Leading and trailing blanks are removed and the inner tab becomes one blank.
        QVERIFY(CashMovements::checkReason(QStringLiteral(" bozuk\tpara "), &reason).isSuccess());
        QCOMPARE(reason, QStringLiteral("bozuk para"));
        // 201 characters is one over the 200-character limit in the message.
        const RDtoResult tooLong = CashMovements::checkReason(QString(201, QLatin1Char('x')), &reason);
        QCOMPARE(tooLong.code, int(CashMovements::ErrorInput));
        QCOMPARE(tooLong.message, QStringLiteral("Açıklama en çok 200 karakter olabilir."));
    }

    // "Kasa Giriş": stored with the cashier and the time, the slip printed, the drawer opened
    // (here the printer's drawer kick), and the page closes.
    void cashInPrintsAndOpensTheDrawer()
    {
        BackofficeTill till(QStringLiteral("QSQLITE"));
        QVERIFY(till.ready());
        PtyPair printer;
        QVERIFY2(printer.isReady(), qPrintable(printer.errorText()));
        // A generic thermal printer with paper: its status, and its automatic status back.
        printer.addReply(QByteArray("\x10\x04\x01"), QByteArray("\x16"));
        // The length argument is needed because the reply holds zero bytes; without it the array
        // would end at the first zero.
        printer.addReply(QByteArray("\x1d\x61\x15"), QByteArray("\x10\x00\x00\x00", 4));
        AppSettings *settings = AppSettings::instance();
        // Together these point the generic thermal driver at the pseudo-terminal and open the
        // drawer through the printer.
        settings->setValue(QStringLiteral("printerModel"), QStringLiteral("GENERIC_THERMAL"));
        settings->setValue(QStringLiteral("printerPort"), printer.deviceSpec());
        settings->setValue(QStringLiteral("cashDrawerModel"), QStringLiteral("CASHDRAWER_PRINTER"));
        addStaff(till.repository());
        logIn(m_cashier);

        CashMovementPage page(RDtoCashMovement::In, till.repository());
        QSignalSpy recorded(&page, &CashMovementPage::movementRecorded);
        QSignalSpy closed(&page, &VxContentPage::closeRequested);
        page.setAmountText(QStringLiteral("150,50"));
        page.setReasonText(QStringLiteral("Bozuk para"));
        QVERIFY(page.save());
        QCOMPARE(recorded.count(), 1);
        const RDtoCashMovement movement = recorded.at(0).at(0).value<RDtoCashMovement>();
        // "150,50" is stored as 15050 kuruş.
        QCOMPARE(movement.amount, 15050);
        // Kind 1 is the cash-in kind here, while the withdrawal test selects kind=2; created_at is
        // only checked for being filled, because its value depends on the clock.
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select kind || '/' || amount || '/' || reason || '/' || cashier_id "
                                                     "|| '/' || cashier_name from POS_CASH_MOVEMENT")),
                 QStringLiteral("1/15050/Bozuk para/%1/Ayşe").arg(m_cashier.id));
        QVERIFY(!SaleDatabase::scalar(QStringLiteral("select created_at from POS_CASH_MOVEMENT")).isEmpty());
        // The slip and the kick go out from the event loop, after save() returned.
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 30000);
        const QByteArray sent = printer.received();
        QVERIFY(sent.contains("TUTAR"));
        QVERIFY(sent.contains("150,50"));
        // Five bytes are given explicitly because of the zero byte, and the drawer sequence must
        // come after the amount, so the slip goes out before the drawer opens.
        QVERIFY(sent.indexOf(QByteArray("\x1b\x70\x00\x05\x05", 5)) > sent.indexOf("150,50"));
        // This movement is the only cash in this test, so the expected cash equals it.
        QCOMPARE(expectedCash(till.repository()), 15050);
    }

    // A withdrawal needs a manager: a wrong PIN is refused on the pad, the manager's lets it
    // through; leaving the pad stores nothing.
    void withdrawalNeedsAManager_data() { drivers(); }
    void withdrawalNeedsAManager()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        addStaff(till.repository());
        logIn(m_cashier);
        // 100,00 is put in directly, so the 50 withdrawal stays within the expected cash and only
        // the manager rule is under test.
        RDtoCashMovement in;
        in.amount = 10000;
        VX_OK(till.repository()->addCashMovement(&in));

        {
            CashMovementPage page(RDtoCashMovement::Out, till.repository());
            // An empty answer leaves the pad.
            PinAnswerer answerer({QString()});
            page.setAmountText(QStringLiteral("50"));
            QVERIFY(!page.save());
            QCOMPARE(page.message(), QStringLiteral("Kasa çıkışı için yönetici onayı gerekiyor."));
            QCOMPARE(answerer.pads(), 1);
            // The pad's reason shows the amount with the currency symbol.
            QCOMPARE(answerer.reasons().at(0), QStringLiteral("Kasa Çıkış: 50,00 ₺"));
        }
        // Only the seeded cash-in is stored.
        QCOMPARE(count(QStringLiteral("POS_CASH_MOVEMENT")), QStringLiteral("1"));
        {
            CashMovementPage page(RDtoCashMovement::Out, till.repository());
            // Answers in order: a wrong PIN, a valid PIN that is not a manager's, then the
            // manager's. Only the first two leave a message, which is why two are expected.
            PinAnswerer answerer({QStringLiteral("0000"), CashierPin, ManagerPin});
            page.setAmountText(QStringLiteral("50"));
            QVERIFY(page.save());
            QCOMPARE(answerer.messages(), QStringList({QStringLiteral("PIN yanlış."),
                                                       QStringLiteral("Bu işlem için bir yöneticinin PIN'i gerekiyor.")}));
        }
        // 10000 in less 5000 out.
        QCOMPARE(expectedCash(till.repository()), 5000);
        // The one who asked is recorded, not the manager who approved.
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select cashier_name from POS_CASH_MOVEMENT where kind=2")),
                 QStringLiteral("Ayşe"));
    }

    // Taking more than the drawer should hold asks a manager and says so; a manager at the till
    // is asked to confirm.
    void withdrawalAboveTheCash_data() { drivers(); }
    void withdrawalAboveTheCash()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        addStaff(till.repository());
        // A tea sale is the only cash, so the expected cash is 15,00.
        QVERIFY(till.sellForCash(till.tea) > 0); // 15,00 in the drawer
        const QString above = QStringLiteral("Çekilecek tutar kasada beklenen nakitten (15,00 ₺) fazla: yönetici onayı gerekiyor.");

        logIn(m_cashier);
        {
            CashMovementPage page(RDtoCashMovement::Out, till.repository());
            PinAnswerer answerer({QString()});
            // 20 is above the 15,00 expected, so even with a cashier logged in the reason given is
            // the excess, not the plain withdrawal text.
            page.setAmountText(QStringLiteral("20"));
            QVERIFY(!page.save());
            QCOMPARE(answerer.reasons(), QStringList{above});
            QCOMPARE(page.message(), above);
        }
        {
            CashMovementPage page(RDtoCashMovement::Out, till.repository());
            PinAnswerer answerer({ManagerPin});
            // A "no" answer would refuse any question, so zero questions proves the PIN alone
            // approved it.
            DialogAnswerer questions({false});
            page.setAmountText(QStringLiteral("20"));
            QVERIFY(page.save());
            QCOMPARE(questions.count(), 0); // the manager's PIN was the approval
        }
        // 1500 in sales less 2000 out.
        QCOMPARE(expectedCash(till.repository()), -500);

        logIn(m_manager);
        {
            // A logged-in manager gets no pad, only a yes/no question; the message shows the
            // negative expected cash as -5,00 ₺.
            CashMovementPage page(RDtoCashMovement::Out, till.repository());
            DialogAnswerer questions({false});
            page.setAmountText(QStringLiteral("1"));
            QVERIFY(!page.save());
            QCOMPARE(questions.count(), 1);
            QVERIFY(questions.lastText().startsWith(
                QStringLiteral("Çekilecek tutar kasada beklenen nakitten (-5,00 ₺) fazla")));
        }
        {
            CashMovementPage page(RDtoCashMovement::Out, till.repository());
            DialogAnswerer questions({true});
            page.setAmountText(QStringLiteral("1"));
            QVERIFY(page.save());
        }
        // Two withdrawals; the sale is not a cash movement.
        QCOMPARE(count(QStringLiteral("POS_CASH_MOVEMENT")), QStringLiteral("2"));
    }

    // The receipts of the day, newest first, searched; earlier days; the copy is marked and
    // logged, and counted in the X of the day it was printed.
    void receiptCopies_data() { drivers(); }
    void receiptCopies()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        // Three receipts fall before the Z and two after it.
        for (qint32 product : {till.tea, till.coffee, till.cake})
            QVERIFY(till.sellForCash(product) > 0);
        RDtoDayReport z;
        z.tillNumber = 1;
        // The Z closes the business day, so receipt numbers start again at 1 for the bread and the
        // second tea.
        VX_OK(till.repository()->takeZReport(&z));
        QVERIFY(till.sellForCash(till.bread) > 0);
        QVERIFY(till.sellForCash(till.tea) > 0);

        ReceiptCopyPage page(till.repository());
        QVERIFY(page.dayText().startsWith(QStringLiteral("Bugün")));
        QCOMPARE(page.receiptNumbers(), QList<int>({2, 1}));
        // Only receipt 1 of today matches "7,50".
        page.search(QStringLiteral("7,50"));
        QCOMPARE(page.receiptNumbers(), QList<int>({1}));
        page.search(QString());
        // Today has no later day, and the day before today is the closed one with its three
        // receipts.
        QVERIFY(!page.showLaterDay());
        QVERIFY(page.showEarlierDay());
        QCOMPARE(page.receiptNumbers(), QList<int>({3, 2, 1}));
        // There is no day before the closed one.
        QVERIFY(!page.showEarlierDay());
        // Receipt 2 of the closed day, the coffee, matches "45".
        page.search(QStringLiteral("45"));
        QCOMPARE(page.receiptNumbers(), QList<int>({2}));
        // Printing needs a chosen receipt first.
        QVERIFY(!page.printCopy());
        QCOMPARE(page.message(), QStringLiteral("Önce bir fiş seçin."));
        page.choose(0);
        // The copy is marked twice in the preview.
        QCOMPARE(page.preview().count(QStringLiteral("KOPYA")), 2);
        QVERIFY(page.preview().contains(QStringLiteral("Türk Kahvesi")));
        QVERIFY(page.printCopy());
        QTRY_COMPARE(page.message(), QStringLiteral("Kopya yazdırıldı."));
        QCOMPARE(count(QStringLiteral("POS_REPRINT")), QStringLiteral("1"));
        RDtoDayReport x;
        VX_OK(till.repository()->dayReport(&x, false));
        // The copy counts in the X of the open day, a different business day from the Z's, even
        // though the sale belongs to the closed day.
        QCOMPARE(x.figures.reprintCount, qint64(1));
        QVERIFY(x.businessDayId != z.businessDayId);
    }

    // "Kasiyer": who is logged in and their X; the till's X when nobody is; logging out; the
    // cashier list after a manager's approval.
    void cashierPage_data() { drivers(); }
    void cashierPage()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        addStaff(till.repository());
        CashierPage page(till.repository());
        // With nobody logged in the page shows the till's X report.
        QCOMPARE(page.cashierText(), QStringLiteral("Giriş yapan kasiyer yok"));
        QVERIFY(page.preview().contains(QStringLiteral("X RAPORU")));

        logIn(m_cashier);
        // The sale records the cashier, so the coffee shows up in Ayşe's X.
        till.sale()->setCashier(m_cashier.name, m_cashier.id);
        QVERIFY(till.sellForCash(till.coffee) > 0);
        // showTill(false) switches to the logged-in cashier's report.
        page.showTill(false);
        QCOMPARE(page.cashierText(), QStringLiteral("Ayşe (Kasiyer)"));
        QVERIFY(page.preview().contains(QStringLiteral("KASİYER X RAPORU")));
        QVERIFY(page.preview().contains(QStringLiteral("Kasiyer: Ayşe")));
        // The coffee is the only sale, so NET SATIŞ ends with 45,00.
        QVERIFY(page.reportLines().filter(QStringLiteral("NET SATIŞ")).value(0).endsWith(QStringLiteral("45,00")));
        QVERIFY(page.printReport());

        QSignalSpy requested(&page, &VxContentPage::contentRequested);
        {
            // Leaving the pad emits no contentRequested; the manager's PIN emits it once with page
            // id 202.
            PinAnswerer answerer({QString()});
            page.openCashierList();
            QCOMPARE(requested.count(), 0);
        }
        {
            PinAnswerer answerer({ManagerPin});
            page.openCashierList();
            QCOMPARE(requested.count(), 1);
            QCOMPARE(requested.at(0).at(0).toInt(), 202);
        }
        QSignalSpy closed(&page, &VxContentPage::closeRequested);
        // Logging out ends the session and closes the page.
        page.logOut();
        QVERIFY(!CashierSession::instance()->isLoggedIn());
        QCOMPARE(closed.count(), 1);
    }

    // The cashier list: adding through the form, the refusals, and the session following a
    // change to the cashier logged in.
    void cashierList_data() { drivers(); }
    void cashierList()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        CashierListPage page(till.repository());
        // A fresh repository has no cashiers, and the first one saved must be a manager.
        QCOMPARE(page.model()->rowCount(), 0);
        page.setForm(QStringLiteral("Ali"), QStringLiteral("1357"), RDtoCashier::Cashier, true);
        QVERIFY(!page.save());
        QCOMPARE(page.message(), QStringLiteral("İlk kasiyer bir yönetici olmalı."));
        page.setForm(QStringLiteral("Ali"), QStringLiteral("1357"), RDtoCashier::Manager, true);
        QVERIFY(page.save());
        QCOMPARE(page.message(), QStringLiteral("Ali kaydedildi."));
        // Starts an empty form, so the next save adds Veli instead of changing Ali.
        page.startNew();
        // PIN 1357 already belongs to Ali.
        page.setForm(QStringLiteral("Veli"), QStringLiteral("1357"), RDtoCashier::Cashier, true);
        QVERIFY(!page.save());
        QCOMPARE(page.message(), QStringLiteral("Bu PIN başka bir kasiyerde kullanılıyor."));
        // Two digits are outside the 4-to-6 range.
        page.setForm(QStringLiteral("Veli"), QStringLiteral("12"), RDtoCashier::Cashier, true);
        QVERIFY(!page.save());
        QCOMPARE(page.message(), QStringLiteral("PIN 4 ile 6 rakamdan oluşmalı."));
        page.setForm(QStringLiteral("Veli"), QStringLiteral("8642"), RDtoCashier::Cashier, true);
        QVERIFY(page.save());
        QCOMPARE(page.model()->rowCount(), 2);
        QCOMPARE(count(QStringLiteral("POS_CASHIER")), QStringLiteral("2"));

        // Veli is logged in; renamed and then deactivated, the session follows.
        const RDtoCashier veli = page.model()->cashiers().at(page.model()->rowOf(
            page.model()->index(1, 0).data(CashierListModel::CashierIdRole).toInt()));
        logIn(veli);
        page.edit(page.model()->rowOf(veli.id));
        // An empty PIN in an edit still saves, and the session takes the new name.
        page.setForm(QStringLiteral("Veli Can"), QString(), RDtoCashier::Cashier, true);
        QVERIFY(page.save());
        QCOMPARE(CashierSession::instance()->current().name, QStringLiteral("Veli Can"));
        // The last argument cleared, the cashier becomes inactive and the session logs out.
        page.setForm(QStringLiteral("Veli Can"), QString(), RDtoCashier::Cashier, false);
        QVERIFY(page.save());
        QVERIFY(!CashierSession::instance()->isLoggedIn());
    }

    // The Z page: refused with an open sale; taken after a yes, printed and shown with its
    // charts; exported as PDF and CSV.
    void zReportPage_data() { drivers(); }
    void zReportPage()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        QTemporaryDir exports;
        // Exports go to a temporary folder that is removed with the QTemporaryDir.
        AppSettings::instance()->setValue(QStringLiteral("reportFolder"), exports.path());
        QVERIFY(till.sellForCash(till.cake) > 0);
        QVERIFY(till.sellForCash(till.tea) > 0);
        // The coffee stays in an open sale, which blocks the Z until it is cancelled.
        VX_OK(till.sale()->addProductById(till.coffee));

        ZReportPage page(till.repository());
        // Only the open day's X exists; its two best sellers are the cake and the tea, not the
        // open coffee.
        QCOMPARE(page.reportCount(), 1);
        QVERIFY(!page.shownReport().isZ());
        QCOMPARE(page.shownReport().figures.bestSellers.size(), 2);
        auto *hours = qobject_cast<QtCharts::QBarSeries *>(page.hourChart()->chart()->series().value(0));
        QVERIFY(hours);
        // The first bar set of the hour chart holds one value.
        QCOMPARE(hours->barSets().at(0)->count(), 1);
        {
            // Answering no refuses the Z without an error message.
            DialogAnswerer questions({false});
            QVERIFY(!page.takeZ());
        }
        {
            DialogAnswerer questions({true});
            // Answering yes is still refused while a sale is open.
            QVERIFY(!page.takeZ());
            QCOMPARE(page.message(),
                     QStringLiteral("Açık ya da bekleyen 1 satış var: önce satışı tamamlayın ya da iptal edin."));
        }
        // The cancelled sale is counted in the Z as cancelledCount 1.
        VX_OK(till.sale()->cancel());
        {
            DialogAnswerer questions({true});
            QVERIFY(page.takeZ());
        }
        QCOMPARE(page.message(), QStringLiteral("Z 1 alındı; yeni iş günü başladı."));
        // Now there are two reports: the new open day and Z 1.
        QCOMPARE(page.reportCount(), 2);
        QVERIFY(page.shownReport().isZ());
        QCOMPARE(page.shownReport().figures.cancelledCount, qint64(1));
        QVERIFY(page.preview().contains(QStringLiteral("Z RAPORU")));
        QVERIFY(page.preview().contains(QStringLiteral("Z No: 1")));

        const QString pdf = page.exportPdf();
        // The PDF takes its name from the Z number, and the CSV separates fields with semicolons.
        QCOMPARE(QFileInfo(pdf).fileName(), QStringLiteral("Z-1-0001.pdf"));
        QVERIFY(QFileInfo(pdf).size() > 1000);
        const QString csv = page.exportCsv();
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("Z Raporu;Z No;1;")));

        // The open day again: empty, and the stored Z is still there.
        page.showReport(0);
        QCOMPARE(page.shownReport().figures.receiptCount, qint64(0));
        page.showReport(1);
        QCOMPARE(page.shownReport().zNumber, 1);
        QVERIFY(page.printShown());
    }

    // The Z page opens for a manager only: a cashier gets the manager's pad first.
    void zReportNeedsAManager()
    {
        BackofficeTill till(QStringLiteral("QSQLITE"));
        QVERIFY(till.ready());
        addStaff(till.repository());
        // Registry-made pages use the global repository, so it is created here and cleared at the
        // end.
        QVERIFY(createRepository(RepositorySingleSQLite));
        logIn(m_cashier);
        // 201 is the id the Z page is registered under.
        const ContentPageRegistry::Entry *entry = ContentPageRegistry::find(201);
        QVERIFY(entry);
        {
            PinAnswerer answerer({QString()});
            // A cashier who leaves the pad gets no page; the pad's reason is the page title.
            QCOMPARE(entry->create(nullptr), nullptr);
            QCOMPARE(answerer.reasons(), QStringList{QStringLiteral("Z Raporu")});
        }
        {
            PinAnswerer answerer({ManagerPin});
            // unique_ptr deletes the page at the end of the block.
            std::unique_ptr<VxContentPage> page(entry->create(nullptr));
            QVERIFY(qobject_cast<ZReportPage *>(page.get()));
        }
        logIn(m_manager);
        {
            // No answers are given, and zero pads shows a manager is not asked for a PIN.
            PinAnswerer answerer({});
            std::unique_ptr<VxContentPage> page(entry->create(nullptr));
            QVERIFY(page);
            QCOMPARE(answerer.pads(), 0);
        }
        clearRepository();
    }

    // On the demonstration back end every page says why it shows nothing.
    void demoRefuses()
    {
        RPDemo demo;
        const QString refusal = QStringLiteral("Demo modunda bu işlem gerçekleştirilemez");
        CashMovementPage in(RDtoCashMovement::In, &demo);
        // The refusal is set as soon as the page is built, before any input.
        QCOMPARE(in.message(), refusal);
        in.setAmountText(QStringLiteral("10"));
        QVERIFY(!in.save());
        QCOMPARE(ReceiptCopyPage(&demo).message(), refusal);
        QCOMPARE(CashierPage(&demo).message(), refusal);
        QCOMPARE(CashierListPage(&demo).message(), refusal);
        QCOMPARE(ZReportPage(&demo).message(), refusal);
    }
};

// QTEST_MAIN builds the application and runs the private slots; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TstBackofficePages)
#include "tst_backofficepages.moc"

/*
 * Drives the main window end to end against a single SQLite repository seeded by a test till,
 * checking that stored cashiers put the sale screen behind the PIN pad, that the pad's keys and
 * lock behave, that voiding needs a manager's approval, and that powering off asks before closing.
 * Each test builds a fresh BackofficeTill, optionally stores the manager and cashier prepared once
 * in initTestCase, and only then calls startWindow. Keys go to the pad as QTest events, and modal
 * prompts are answered by PinAnswerer and DialogAnswerer objects that exist before the action that
 * opens them. cleanup resets the window, the repository, the shared CashierSession and its guard,
 * and the device registry, so no login, lock-out or open device carries into the next test.
 */
#include "backoffice/cashiersession.h"
#include "backoffice/cashierstore.h"
#include "backoffice/loginview.h"
#include "backoffice/pindigest.h"
#include "backoffice/pinpad.h"
#include "device/deviceregistry.h"
#include "main/appsettings.h"
#include "main/salescreen.h"
#include "main/vxmainwindow.h"
#include "main/vxsaleditemlistview.h"
#include "main/vxsidebar.h"
#include "repository/repositoryfactory.h"
#include "sale/saletoolbar.h"
#include "support/backofficetill.h"
#include "support/dialoganswerer.h"
#include "support/pinanswerer.h"
#include "support/ptypair.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {
// Both PINs are four digits and differ, so a lookup shows which one it found; the wrong PINs typed
// below, 0000 and 1111, match neither.
const QString ManagerPin = QStringLiteral("9753");
const QString CashierPin = QStringLiteral("2468");
} // namespace

// The main window with cashiers: it starts at the PIN pad, takes the keyboard's digits, and
// "Kapat" closes the terminal for a manager.
class TstBackofficeWindow : public QObject
{
    Q_OBJECT

private:
    // Must run before startWindow, because the window decides at start-up whether cashiers exist
    // and so whether to show the PIN pad, as noCashiersNoPad shows.
    void addStaff(IRepository *repository)
    {
        VX_OK(storeStaff(repository, &m_manager, &m_cashier));
    }
    // The fixed 1024x768 size gives the list a stable layout for the coordinate-based click in
    // saleScreenTakesTheCashier, and QTRY_VERIFY polls isReady until it turns true instead of
    // checking it once after exposure.
    void startWindow()
    {
        QVERIFY(createRepository(RepositorySingleSQLite));
        m_window.reset(new VxMainWindow);
        m_window->resize(1024, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_VERIFY(m_window->isReady());
    }
    // Sends the digits as key events straight to the login pad, then the given enter key, so
    // callers can cover the keypad's Enter as well as Return; loginView() must be non-null, which
    // holds only while the pad is shown.
    void type(const QString &pin, Qt::Key enter = Qt::Key_Return)
    {
        PinPad *pad = m_window->loginView()->pinPad();
        QTest::keyClicks(pad, pin);
        QTest::keyClick(pad, enter);
    }

    // Filled once in initTestCase with the PINs above and copied into the repository by each test
    // that calls addStaff.
    RDtoCashier m_manager;
    RDtoCashier m_cashier;
    // Owned here and reset first in cleanup, before the repository it reads is cleared.
    std::unique_ptr<VxMainWindow> m_window;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        makeStaff(&m_manager, ManagerPin, &m_cashier, CashierPin);
    }
    // Runs after every test function and data row: logOut returns the singleton session to no
    // cashier, and recordSuccess clears the guard's failure count so the lock reached in
    // wrongPinsLockThePad does not lock later tests' pads; releaseAll then lets go of the display
    // opened in powerOff.
    void cleanup()
    {
        m_window.reset();
        clearRepository();
        CashierSession::instance()->logOut();
        CashierSession::instance()->pinGuard().recordSuccess();
        DeviceRegistry::releaseAll();
    }

    // With cashiers the window starts under the PIN pad, which takes the keyboard's digits and
    // enter key; a right PIN logs in and uncovers the sale screen.
    void startsAtThePinPad()
    {
        BackofficeTill till(QStringLiteral("QSQLITE"));
        QVERIFY(till.ready());
        addStaff(till.repository());
        startWindow();
        LoginView *login = m_window->loginView();
        QVERIFY(login);
        QVERIFY(login->isVisible());
        // The pad's geometry equals the whole window rectangle, so no part of the sale screen is
        // left uncovered.
        QCOMPARE(login->geometry(), m_window->rect());
        // A well-formed PIN that belongs to nobody shows the wrong-PIN message and leaves the
        // session logged out.
        type(QStringLiteral("0000"));
        QCOMPARE(login->pinPad()->message(), QStringLiteral("PIN yanlış."));
        QVERIFY(!CashierSession::instance()->isLoggedIn());
        type(CashierPin, Qt::Key_Enter); // the keypad's enter key
        QVERIFY(CashierSession::instance()->isLoggedIn());
        QCOMPARE(CashierSession::instance()->current().name, QStringLiteral("Ayşe"));
        // After a successful login the window drops its login view, so loginView() returns null.
        QVERIFY(!m_window->loginView());

        // Logging out brings the pad back.
        CashierSession::instance()->logOut();
        // Only the session is told to log out, yet the window builds the pad again, so it follows
        // the session's changes on its own.
        QVERIFY(m_window->loginView());
        QVERIFY(m_window->loginView()->isVisible());
    }

    // The pad's own keys, Backspace and the cancel key.
    void padKeys()
    {
        PinPad pad;
        // The spies count emissions, so the checks below can show that an empty enter emits
        // nothing.
        QSignalSpy entered(&pad, &PinPad::pinEntered);
        QSignalSpy cancelled(&pad, &PinPad::cancelled);
        // Button clicks and key presses feed the same PIN: 4 and 2 from buttons, 7 and 3 from
        // keys, and the letter x is dropped, giving 4273.
        pad.findChild<QPushButton *>(QStringLiteral("bt4"))->click();
        pad.findChild<QPushButton *>(QStringLiteral("bt2"))->click();
        QTest::keyClicks(&pad, QStringLiteral("73x"));
        QCOMPARE(pad.pin(), QStringLiteral("4273"));
        QTest::keyClick(&pad, Qt::Key_Backspace);
        QCOMPARE(pad.pin(), QStringLiteral("427"));
        // Only 1, 2 and 3 fit before the six-digit limit, so 427 becomes 427123 and the remaining
        // digits are ignored.
        QTest::keyClicks(&pad, QStringLiteral("123456"));
        QCOMPARE(pad.pin(), QStringLiteral("427123")); // six digits at most
        // Entering emits pinEntered once with the typed PIN and empties the pad, which is why
        // Backspace afterwards counts as cancel.
        pad.findChild<QPushButton *>(QStringLiteral("btEnter"))->click();
        QCOMPARE(entered.count(), 1);
        QCOMPARE(entered.at(0).at(0).toString(), QStringLiteral("427123"));
        QVERIFY(pad.pin().isEmpty());
        QTest::keyClick(&pad, Qt::Key_Return); // nothing typed: nothing entered
        QCOMPARE(entered.count(), 1);
        QTest::keyClick(&pad, Qt::Key_Backspace); // the PC keyboard's cancel key, nothing typed
        QCOMPARE(cancelled.count(), 1);
        // While locked for three seconds, typed digits are discarded and the message shows the
        // seconds left.
        pad.lockFor(3);
        QVERIFY(pad.isLocked());
        QTest::keyClicks(&pad, QStringLiteral("12"));
        QVERIFY(pad.pin().isEmpty());
        QCOMPARE(pad.message(), QStringLiteral("Çok fazla yanlış PIN girildi: 3 saniye bekleyin."));
        // The 10-second timeout leaves room over the 3-second lock before the pad takes digits
        // again.
        QTRY_VERIFY_WITH_TIMEOUT(!pad.isLocked(), 10000);
        QTest::keyClicks(&pad, QStringLiteral("12"));
        QCOMPARE(pad.pin(), QStringLiteral("12"));
    }

    // Five wrong PINs lock the login pad.
    void wrongPinsLockThePad()
    {
        BackofficeTill till(QStringLiteral("QSQLITE"));
        QVERIFY(till.ready());
        addStaff(till.repository());
        startWindow();
        // MaxFailures wrong PINs in a row are exactly enough to lock the window's pad through the
        // session's guard.
        for (int i = 0; i < PinGuard::MaxFailures; ++i)
            type(QStringLiteral("1111"));
        PinPad *pad = m_window->loginView()->pinPad();
        QVERIFY(pad->isLocked());
        QVERIFY(pad->message().contains(QStringLiteral("saniye")));
        // Even the right PIN does not log in while the pad is locked.
        type(CashierPin);
        QVERIFY(!CashierSession::instance()->isLoggedIn());
    }

    // Without cashiers the till stays open, until the first one is made.
    void noCashiersNoPad()
    {
        BackofficeTill till(QStringLiteral("QSQLITE"));
        QVERIFY(till.ready());
        // No staff are stored here, so the window starts without a login view and the till is
        // open.
        startWindow();
        QVERIFY(!m_window->loginView());
        CashierStore store(till.repository());
        RDtoCashier first;
        first.name = QStringLiteral("Müdür");
        first.role = RDtoCashier::Manager;
        VX_OK(store.save(&first, ManagerPin));
        RDtoCashierList list;
        VX_OK(store.list(&list));
        // The window learns of the new cashier from this session call with the fresh list, after
        // which it puts up the pad.
        CashierSession::instance()->cashiersChanged(list);
        QVERIFY(m_window->loginView());
    }

    // The sale screen rings up under the cashier who logged in on the pad, and a cashier's void
    // needs a manager's PIN: a pad left alone voids nothing.
    void saleScreenTakesTheCashier_data()
    {
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<bool>("voided");
        // Each entry in pins answers one prompt on the approval pad and an empty string leaves it;
        // in the second row the cashier's own PIN is refused and the empty answer then leaves the
        // same pad, so pads() still counts one.
        QTest::newRow("manager approves") << QStringList{ManagerPin} << true;
        QTest::newRow("cashier's own pin, then left") << QStringList{CashierPin, QString()} << false;
    }
    void saleScreenTakesTheCashier()
    {
        QFETCH(QStringList, pins);
        QFETCH(bool, voided);
        BackofficeTill till(QStringLiteral("QSQLITE"));
        QVERIFY(till.ready());
        addStaff(till.repository());
        startWindow();
        QVERIFY(m_window->saleScreen());
        type(CashierPin);
        QVERIFY(!m_window->loginView());

        // Tapping a product by its id starts a sale document, which carries the logged-in
        // cashier's name on the document, on the time label and in the POS_DOCUMENT row together
        // with the cashier's id.
        m_window->saleScreen()->productTapped(QString::number(till.tea));
        const RDtoSale *document = m_window->saleScreen()->sale()->document();
        QVERIFY(document);
        QCOMPARE(document->startedBy, QStringLiteral("Ayşe"));
        QVERIFY(m_window->findChild<QLabel *>(QStringLiteral("lbBelgeZamani"))->text().endsWith(QStringLiteral("Ayşe başlattı")));
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select cashier_name || '/' || cashier_id from POS_DOCUMENT")),
                 QStringLiteral("Ayşe/%1").arg(m_cashier.id));

        // Clicks a quarter of the way across the first row's vertical centre to select row 0, the
        // line the void button then acts on.
        auto *list = m_window->findChild<VxSaledItemListView *>(QStringLiteral("listSaledItems"));
        const QRect rect = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(list->width() / 4, rect.center().y()));
        QCOMPARE(list->selectedRows(), QList<int>{0});
        // The answerer must exist before the void button is clicked, since the click opens the
        // approval pad it answers, with a reason beginning with the line-void text.
        PinAnswerer answerer(pins);
        m_window->saleScreen()->toolBar()->findChild<QPushButton *>(QStringLiteral("btVoid"))->click();
        QCOMPARE(answerer.pads(), 1);
        QVERIFY(answerer.reasons().first().startsWith(QStringLiteral("Satır iptali")));
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select count(*) from POS_DOCUMENT_LINE where voided=1")),
                 voided ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // "Kapat": a manager's approval where cashiers are defined, a yes/no question, then the
    // display's closed lines, the devices let go and the window closed.
    void powerOff_data()
    {
        // staff says whether cashiers are stored, pins answers the approval pad, yes answers the
        // close question, pads and questions are the expected prompt counts, and closed is what
        // powerOff returns.
        QTest::addColumn<bool>("staff");
        QTest::addColumn<bool>("manager"); // who is logged in
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("pads");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closed");
        // With a cashier logged in, the manager's pad comes first and the question only after
        // approval; a logged-in manager, or a till without cashiers, gets the question straight
        // away.
        QTest::newRow("cashier, manager approves, yes") << true << false << QStringList{ManagerPin} << true << 1 << 1 << true;
        QTest::newRow("cashier, pad left") << true << false << QStringList{QString()} << true << 1 << 0 << false;
        QTest::newRow("cashier's own pin") << true << false << QStringList{CashierPin, QString()} << true << 1 << 0 << false;
        QTest::newRow("manager, no") << true << true << QStringList() << false << 0 << 1 << false;
        QTest::newRow("manager, yes") << true << true << QStringList() << true << 0 << 1 << true;
        QTest::newRow("no cashiers, yes") << false << false << QStringList() << true << 0 << 1 << true;
    }
    void powerOff()
    {
        QFETCH(bool, staff);
        QFETCH(bool, manager);
        QFETCH(QStringList, pins);
        QFETCH(bool, yes);
        QFETCH(int, pads);
        QFETCH(int, questions);
        QFETCH(bool, closed);
        BackofficeTill till(QStringLiteral("QSQLITE"));
        QVERIFY(till.ready());
        // The customer display is configured on one end of a pseudo-terminal pair so the test can
        // read back what the window sends to it.
        PtyPair display;
        QVERIFY2(display.isReady(), qPrintable(display.errorText()));
        AppSettings *settings = AppSettings::instance();
        // These settings are written before startWindow, which is when the window opens the
        // display at 9600 baud and takes its closed-panel text.
        settings->setValue(QStringLiteral("vfdModel"), QStringLiteral("VFD_CD7220"));
        settings->setValue(QStringLiteral("vfdPort"), display.deviceSpec(9600));
        settings->setValue(QStringLiteral("panelClosedMessage1"), QStringLiteral("KASA KAPALI"));
        if (staff) {
            addStaff(till.repository());
            // Logging in before the window starts puts the window straight on the sale screen, as
            // the check below expects.
            CashierSession::instance()->logIn(manager ? m_manager : m_cashier);
        }
        VX_OK(till.sale()->addProductById(till.tea)); // an open sale, kept for the next start
        startWindow();
        QVERIFY(!m_window->loginView());
        QVERIFY(DeviceRegistry::customerDisplay());
        // Waits for the start-up output to stop and drops it, so the closed-panel text found later
        // can only have been sent by powerOff.
        display.waitForQuiet();
        display.clearReceived();

        PinAnswerer pinAnswerer(pins);
        DialogAnswerer answerer({yes});
        // On true the window is hidden and the customer display released; on false both stay as
        // they were.
        QCOMPARE(m_window->powerOff(), closed);
        QCOMPARE(pinAnswerer.pads(), pads);
        QCOMPARE(answerer.questions(), questions);
        QCOMPARE(m_window->isVisible(), !closed);
        QCOMPARE(DeviceRegistry::hasCustomerDisplay(), !closed);
        if (closed)
            QVERIFY(display.waitForContains("KASA KAPALI").contains("KASA KAPALI"));
        // The one POS_DOCUMENT row keeps status 0 in every data row, so neither closing nor
        // refusing changes the open sale.
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select status from POS_DOCUMENT")), QStringLiteral("0"));
    }

    // The sidebar's "Kapat" asks.
    void sidebarButton()
    {
        BackofficeTill till(QStringLiteral("QSQLITE"));
        QVERIFY(till.ready());
        startWindow();
        // Checking the menu button opens the sidebar, which the window then returns from
        // sidebar().
        m_window->findChild<QPushButton *>(QStringLiteral("btMenu"))->setChecked(true);
        QVERIFY(m_window->sidebar());
        // Answering no to the close question leaves the window visible.
        DialogAnswerer answerer({false});
        m_window->sidebar()->findChild<QPushButton *>(QStringLiteral("btPowerOff"))->click();
        QCOMPARE(answerer.questions(), 1);
        QCOMPARE(answerer.lastText(), QStringLiteral("Program kapatılsın mı?"));
        QVERIFY(m_window->isVisible());
    }
};

QTEST_MAIN(TstBackofficeWindow)
#include "tst_backofficewindow.moc"

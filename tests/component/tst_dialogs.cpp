/*
 * Tests the question dialog and its base dialog class. Calls such as DlgQuestion::ask block in the
 * dialog's own event loop, so each of those tests first builds a DialogDriver. The driver's timer
 * finds the active modal dialog, sends the test's keys or clicks to its named buttons, and lets
 * the blocked call return the answer that the test then compares. DeviceRegistry::releaseAll runs
 * before and after every test. Checks that need no event loop build dialogs directly and look up
 * their child widgets by object name.
 */
#include "component/basedialog.h"
#include "component/dlgquestion.h"
#include "device/deviceregistry.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

// Runs the action on the next modal dialog once it is up; a watchdog rejects any dialog that
// is still open after a few seconds, so a failing test never hangs.
class DialogDriver : public QObject
{
public:
    using Action = std::function<void(QDialog *)>;

    // Build the driver before the blocking call. Its timers only fire from inside the dialog's
    // event loop, and it lives on the test's stack, so it outlasts that call.
    explicit DialogDriver(Action action) : m_action(std::move(action))
    {
        // Polls rather than waiting for a show event, because the dialog is created inside the
        // call under test. m_done makes the action run at most once, even if another modal dialog
        // shows up later while the driver is still alive.
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog && dialog->isVisible() && !m_done) {
                m_done = true;
                m_poll.stop();
                m_action(dialog);
            }
        });
        m_poll.start(20);
        m_watchdog.setSingleShot(true);
        // Single-shot: after 5000 ms, any modal dialog still up is finished with -7, which is
        // neither Accepted nor Rejected. The blocked call then returns and the test fails on its
        // comparison instead of waiting forever.
        connect(&m_watchdog, &QTimer::timeout, this, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->done(-7);
        });
        m_watchdog.start(5000);
    }
    // Tests check this to prove that the answer came from the action and not from the watchdog.
    bool acted() const { return m_done; }

private:
    Action m_action;
    QTimer m_poll;
    QTimer m_watchdog;
    bool m_done = false;
};

// Looks the button up by object name and sends the key to that button. When the lookup fails,
// QVERIFY marks the test failed but only returns from this helper.
void pressOn(QDialog *dialog, const char *button, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    auto *target = dialog->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY(target);
    // Keys travel through data rows as int, so they are cast back to Qt::Key here.
    QTest::keyClick(target, Qt::Key(key), mods);
}

// Counts how often BaseDialog calls the onLoad hook, so the run-once rule can be checked.
class LoadCounter : public BaseDialog
{
public:
    using BaseDialog::BaseDialog;
    int loads = 0;
    void onLoad() override { ++loads; }
};

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void askAnsweredByKeys_data();
    void askAnsweredByKeys();
    void askAnsweredByClicking_data();
    void askAnsweredByClicking();
    void askFollowsKeyboardModel();
    void keyGuide();
    void showMessage();
    void form();
    void escapeHandling();
    void onLoadRunsOnce();
    void framelessFlag();
};

// Clearing the registry here and again in cleanup means each test starts from the state releaseAll
// leaves, whatever the previous row did.
void TestDialogs::init()
{
    TestSettings settings;
    DeviceRegistry::releaseAll();
}

void TestDialogs::cleanup() { DeviceRegistry::releaseAll(); }

// With the default keyboard model, the answer depends only on the key: Return gives true and
// Backspace gives false, whichever button receives it.
void TestDialogs::askAnsweredByKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    // The PC keyboard: Backspace cancels, Return confirms; on either button.
    QTest::newRow("enter on Ok") << "btOk" << int(Qt::Key_Return) << true;
    QTest::newRow("enter on Cancel") << "btCancel" << int(Qt::Key_Return) << true;
    QTest::newRow("cancel on Ok") << "btOk" << int(Qt::Key_Backspace) << false;
    QTest::newRow("cancel on Cancel") << "btCancel" << int(Qt::Key_Backspace) << false;
}

void TestDialogs::askAnsweredByKeys()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, answer);
    // The lambda captures the fetched row values by reference. It runs while ask is still on the
    // stack, so they are alive.
    DialogDriver driver([&](QDialog *dialog) {
        // Keys that are neither enter nor cancel change nothing.
        pressOn(dialog, "btOk", Qt::Key_Escape);
        pressOn(dialog, "btOk", Qt::Key_Space);
        pressOn(dialog, "btCancel", Qt::Key_A);
        // If Escape, Space or A had closed the dialog, this fails before the real key is sent.
        QVERIFY(dialog->isVisible());
        pressOn(dialog, button.toLatin1().constData(), key);
    });
    QCOMPARE(DlgQuestion::ask(nullptr, QStringLiteral("Silinsin mi?"), true), answer);
    QVERIFY(driver.acted());
}

// Unlike keys, a mouse click answers according to the button: Ok gives true and Cancel gives
// false.
void TestDialogs::askAnsweredByClicking_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Ok") << "btOk" << true;
    QTest::newRow("Cancel") << "btCancel" << false;
}

void TestDialogs::askAnsweredByClicking()
{
    QFETCH(QString, button);
    QFETCH(bool, answer);
    DialogDriver driver([&](QDialog *dialog) {
        auto *target = dialog->findChild<QPushButton *>(button);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
    });
    QCOMPARE(DlgQuestion::ask(nullptr, QStringLiteral("Devam?"), false), answer);
}

void TestDialogs::askFollowsKeyboardModel()
{
    // The Toshiba keyboard cancels with G and confirms with the keypad Enter.
    TestSettings settings;
    // With this model the PC keys are ignored. The cancel driver is still alive during the second
    // ask, but it has already acted, so only the enter driver's action runs there.
    settings.set(QStringLiteral("keyboardModel"), QStringLiteral("KEYBOARD_TOSHIBA_67"));
    DialogDriver cancel([](QDialog *dialog) {
        pressOn(dialog, "btOk", Qt::Key_Backspace); // the PC cancel key means nothing here
        QVERIFY(dialog->isVisible());
        pressOn(dialog, "btOk", Qt::Key_G);
    });
    QCOMPARE(DlgQuestion::ask(nullptr, QStringLiteral("?"), true), false);

    DialogDriver enter([](QDialog *dialog) {
        pressOn(dialog, "btOk", Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        pressOn(dialog, "btOk", Qt::Key_Enter, Qt::KeypadModifier);
    });
    QCOMPARE(DlgQuestion::ask(nullptr, QStringLiteral("?"), true), true);
}

void TestDialogs::keyGuide()
{
    // The label starts hidden. Setting a non-empty guide shows it with that text, and setting an
    // empty string hides it again.
    DlgQuestion dialog(nullptr, true);
    auto *guide = dialog.findChild<QLabel *>(QStringLiteral("lbKeyGuide"));
    QVERIFY(guide);
    QVERIFY(guide->isHidden());
    dialog.setKeyGuide(QStringLiteral("[İptal] tuşu Vazgeç, [Enter] tuşu Tamam"));
    QVERIFY(!guide->isHidden());
    QCOMPARE(guide->text(), QStringLiteral("[İptal] tuşu Vazgeç, [Enter] tuşu Tamam"));
    dialog.setKeyGuide(QString());
    QVERIFY(guide->isHidden());

    QString seenGuide;
    bool seenVisible = false;
    DialogDriver driver([&](QDialog *d) {
        auto *label = d->findChild<QLabel *>(QStringLiteral("lbKeyGuide"));
        seenGuide = label->text();
        seenVisible = label->isVisible();
        pressOn(d, "btOk", Qt::Key_Return);
    });
    // The third argument of ask decides the guide. With true, the label is visible and shows the
    // text checked here; with false, it stays hidden.
    QVERIFY(DlgQuestion::ask(nullptr, QStringLiteral("Soru"), true));
    QVERIFY(seenVisible);
    QCOMPARE(seenGuide, QStringLiteral("[İptal] tuşu Vazgeç, [Enter] tuşu Tamam"));

    DialogDriver withoutGuide([&](QDialog *d) {
        seenVisible = d->findChild<QLabel *>(QStringLiteral("lbKeyGuide"))->isVisible();
        pressOn(d, "btOk", Qt::Key_Return);
    });
    QVERIFY(DlgQuestion::ask(nullptr, QStringLiteral("Soru"), false));
    QVERIFY(!seenVisible);
}

void TestDialogs::showMessage()
{
    // The flags start opposite to the expected results, so the asserts fail if the driver never
    // read the dialog. Values are read inside the action because the dialog is gone once
    // showMessage returns.
    QString title, text, accessible;
    bool cancelVisible = true, okVisible = false;
    DialogDriver driver([&](QDialog *d) {
        title = d->windowTitle();
        text = d->findChild<QLabel *>(QStringLiteral("lbMessage"))->text();
        accessible = d->accessibleName();
        cancelVisible = d->findChild<QPushButton *>(QStringLiteral("btCancel"))->isVisible();
        okVisible = d->findChild<QPushButton *>(QStringLiteral("btOk"))->isVisible();
        // Neither F5 nor Escape closes a message, so the dialog must still be visible before the
        // cancel key.
        pressOn(d, "btOk", Qt::Key_F5);
        pressOn(d, "btOk", Qt::Key_Escape);
        QVERIFY(d->isVisible());
        pressOn(d, "btOk", Qt::Key_Backspace); // cancel closes a message as well
    });
    // The dialog is created under this parent, so finding no DlgQuestion children afterwards shows
    // that it was deleted.
    QPointer<QWidget> parent = new QWidget;
    DlgQuestion::showMessage(parent, QStringLiteral("Hata"), QStringLiteral("Yazıcı bulunamadı"));
    QVERIFY(driver.acted());
    QCOMPARE(title, QStringLiteral("Hata"));
    QCOMPARE(text, QStringLiteral("Yazıcı bulunamadı"));
    QVERIFY(!cancelVisible);
    QVERIFY(okVisible);
    // The "confirm" accessible name belongs to the (parent, true) construction checked in form,
    // not to messages.
    QVERIFY(accessible != QStringLiteral("confirm"));
    QVERIFY(parent->findChildren<DlgQuestion *>().isEmpty()); // deleted after its run
    delete parent.data();
}

void TestDialogs::form()
{
    // Covers what construction with the second argument true sets: title, a 640 maximum width,
    // mode 0, the default Ok button, and the named form widgets and layouts. A default-constructed
    // dialog lacks the "confirm" name.
    DlgQuestion dialog(nullptr, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Onay"));
    QCOMPARE(dialog.maximumWidth(), 640);
    QCOMPARE(dialog.accessibleName(), QStringLiteral("confirm"));
    QCOMPARE(dialog.mode(), 0);
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btOk"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("btCancel"));
    auto *message = dialog.findChild<QLabel *>(QStringLiteral("lbMessage"));
    QVERIFY(ok && cancel && message);
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    QCOMPARE(ok->accessibleName(), QStringLiteral("primary"));
    QVERIFY(ok->isDefault());
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(cancel->accessibleName(), QStringLiteral("cancelOp"));
    QCOMPARE(message->accessibleName(), QStringLiteral("message"));
    QCOMPARE(message->text(), QStringLiteral("Değer Giriniz :"));
    QVERIFY(message->alignment() & Qt::AlignHCenter);
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("widget")));
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("widget_2")));
    QVERIFY(dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout_2")));
    QVERIFY(dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout_3")));
    DlgQuestion plain;
    QVERIFY(plain.accessibleName() != QStringLiteral("confirm"));
}

void TestDialogs::escapeHandling()
{
    BaseDialog dialog;
    // The flag is switched on the dialog while it is shown. Escape is ignored while the flag is
    // false and rejects the dialog once it is true.
    dialog.setEscapeCloses(false);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    dialog.setEscapeCloses(true);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestDialogs::onLoadRunsOnce()
{
    // isLoaded turns true at show, but onLoad is deferred. QTRY_COMPARE polls until it has run,
    // and a second hide and show within 150 ms must not call it again.
    LoadCounter dialog;
    QVERIFY(!dialog.isLoaded());
    dialog.show();
    QVERIFY(dialog.isLoaded());
    QCOMPARE(dialog.loads, 0); // not yet: it waits for the window
    QTRY_COMPARE(dialog.loads, 1);
    dialog.hide();
    dialog.show();
    QTest::qWait(150);
    QCOMPARE(dialog.loads, 1);
}

void TestDialogs::framelessFlag()
{
    // The second constructor argument chooses FramelessWindowHint. A frameless dialog also reports
    // that Escape closes it.
    BaseDialog framed(nullptr, false);
    QVERIFY(!(framed.windowFlags() & Qt::FramelessWindowHint));
    BaseDialog frameless(nullptr, true);
    QVERIFY(frameless.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(frameless.escapeClosesDialog());
}

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots in order, with
// init and cleanup around each one.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

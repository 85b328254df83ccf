/*
 * Tests the on-screen touch keyboard against a window holding a line edit, a spin box and a
 * button. init makes the keyboard the global instance and connects the application's focus changes
 * to it. Focusing a widget therefore opens the keyboard, picks its layout and sets its control.
 * Taps are mouse clicks on keys found by their face text. A KeyRecorder event filter on both
 * editors captures the key events the keyboard posts, so tests check key codes, text and
 * timestamps alongside the editor text. QSignalSpy watches editingFinished, whose arguments are
 * the control and a bool.
 */
#include "component/vxtouchkeyboard.h"
#include "component/vxtouchkeyboardkey.h"
#include "main/appsettings.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

namespace {

// A copy of one key press, so the values outlive the event object.
struct Posted {
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers;
    ulong timestamp;
};

// Records the key presses that reach a widget.
class KeyRecorder : public QObject
{
public:
    QList<Posted> keys;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            keys.append({key->key(), key->text(), key->modifiers(), key->timestamp()});
        }
        // Returning false lets every event reach the widget, so recording never changes what gets
        // typed.
        return false;
    }
};

// Keyboard heights are fractions of the primary screen's height, not of the window's.
int screenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }

} // namespace

class TstTouchKeyboard : public QObject
{
    Q_OBJECT

private:
    QWidget *m_window = nullptr;
    // The keyboard is a child of m_window, so deleting the window in cleanup also deletes it.
    VxTouchKeyboard *m_keyboard = nullptr;
    QLineEdit *m_edit = nullptr;
    QSpinBox *m_spin = nullptr;
    QPushButton *m_button = nullptr;
    KeyRecorder m_recorder;

    void tap(const QString &face)
    {
        // On a missing face, QVERIFY2 prints the face and returns from this helper only.
        VxTouchKeyboardKey *key = m_keyboard->key(face);
        QVERIFY2(key, qPrintable(face));
        QTest::mouseClick(key, Qt::LeftButton);
    }
    void focus(QWidget *widget)
    {
        // MouseFocusReason mimics a touch. QTRY_COMPARE polls until focus lands, and the keyboard
        // reacts to that change through focusChanged.
        widget->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }
    QStringList visibleFaces() const
    {
        // isVisibleTo(m_keyboard) judges each key relative to the keyboard, so the list shows the
        // current layout. It keeps the order of keys(), which the numeric-layout test depends on.
        QStringList faces;
        for (VxTouchKeyboardKey *key : m_keyboard->keys())
            if (key->isVisibleTo(m_keyboard))
                faces << key->face();
        return faces;
    }

private slots:
    void init()
    {
        m_window = new QWidget;
        auto *layout = new QVBoxLayout(m_window);
        m_edit = new QLineEdit(m_window);
        m_spin = new QSpinBox(m_window);
        m_button = new QPushButton(QStringLiteral("OK"), m_window);
        layout->addWidget(m_edit);
        layout->addWidget(m_spin);
        layout->addWidget(m_button);
        // A width of 800 matches the window; textFieldShowsFullLayout expects the keyboard
        // geometry to be 800 wide.
        m_keyboard = new VxTouchKeyboard(m_window, 800);
        VxTouchKeyboard::setInstance(m_keyboard);
        connect(qApp, &QApplication::focusChanged, m_keyboard, &VxTouchKeyboard::focusedControlChanged);
        m_window->resize(800, 600);
        m_window->show();
        // Focus only moves inside an active window, and the keyboard only opens on focus, so every
        // test waits for activation here.
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        // The recorder is a member reused across tests. It is emptied and installed on the fresh
        // editors of each run.
        m_recorder.keys.clear();
        m_edit->installEventFilter(&m_recorder);
        m_spin->installEventFilter(&m_recorder);
    }
    void cleanup()
    {
        delete m_window;
        QVERIFY(!VxTouchKeyboard::instance()); // the keyboard went with its parent
    }

    void construction()
    {
        {
            // This instance lives in its own scope, so it is destroyed before the shared keyboard
            // is checked. Unshown, it has no control and carries FramelessWindowHint.
            VxTouchKeyboard fresh(nullptr, 100);
            QVERIFY(fresh.isHidden());
            QVERIFY(!fresh.control());
            QVERIFY(fresh.windowFlags() & Qt::FramelessWindowHint);
        }
        // Five rows of 17, 13, 13, 11 and 8 keys, 62 in all.
        QCOMPARE(m_keyboard->keys().count(), 17 + 13 + 13 + 11 + 8);
        QCOMPARE(m_keyboard->shiftKey()->face(), QStringLiteral("Shift"));
        const QList<int> special{Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Shift, Qt::Key_Escape, Qt::Key_Tab,
                                 Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return};
        QCOMPARE(m_keyboard->specialKeys(), special);
        QCOMPARE(m_keyboard->key(QStringLiteral("I"))->shiftFace(), QStringLiteral("ı"));
        QCOMPARE(m_keyboard->key(QStringLiteral("İ"))->shiftFace(), QStringLiteral("i"));
        QCOMPARE(m_keyboard->key(QStringLiteral("7"))->shiftFace(), QStringLiteral("{"));
        // SPACE is three keys wide.
        auto *row = qobject_cast<QHBoxLayout *>(m_keyboard->key(QStringLiteral("SPACE"))->parentWidget()->layout()->itemAt(4)->layout());
        QVERIFY(row);
        QCOMPARE(row->stretch(2), 3);
        QCOMPARE(row->stretch(0), 1);
    }

    void textFieldShowsFullLayout()
    {
        focus(m_edit);
        QCOMPARE(m_keyboard->control(), m_edit);
        QVERIFY(m_keyboard->isVisible());
        QCOMPARE(m_keyboard->layoutMode(), 1);
        QVERIFY(!visibleFaces().contains(QStringLiteral("Tab")));
        QVERIFY(visibleFaces().contains(QStringLiteral("Ğ")));
        // Full layout height is ceil(screen × 0.29). On a 1080-pixel screen that is 313.2, so 314,
        // and the keyboard sits at y = 766 along the bottom edge.
        const int height = int(std::ceil(screenHeight() * 0.29));
        QCOMPARE(m_keyboard->keyboardHeight(), height);
        QCOMPARE(m_keyboard->geometry(), QRect(0, screenHeight() - height, 800, height));
        QCOMPARE(QApplication::focusWidget(), m_edit); // the keyboard never takes the focus
    }

    void spinBoxShowsNumericLayout()
    {
        focus(m_spin);
        QCOMPARE(m_keyboard->control(), m_spin);
        QCOMPARE(m_keyboard->layoutMode(), 2);
        const QStringList expected{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "+", "<-",
                                   "Close", "Tab", "Left", "Right", "Up", "Down", "Enter"};
        QCOMPARE(visibleFaces(), expected);
        // Numeric layout height is ceil(screen × 0.13): 140.4, so 141 on a 1080-pixel screen. The
        // minimum height is held at the same value.
        QCOMPARE(m_keyboard->keyboardHeight(), int(std::ceil(screenHeight() * 0.13)));
        QCOMPARE(m_keyboard->minimumHeight(), m_keyboard->keyboardHeight());
    }

    void focusToButtonFinishes()
    {
        focus(m_edit);
        QSignalSpy finished(m_keyboard, &VxTouchKeyboard::editingFinished);
        // Moving focus to a non-editing widget emits editingFinished(previous control, true) once
        // and clears the control. The keyboard hides later, within one second.
        focus(m_button);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).value<QWidget *>(), m_edit);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        QVERIFY(!m_keyboard->control());
        QVERIFY(m_keyboard->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(m_keyboard->isHidden(), 1000);
    }

    void typing_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << QStringList{"Q", "W"} << "QW";
        QTest::newRow("shift once") << QStringList{"Shift", "Q", "Q"} << "qQ";
        QTest::newRow("turkish i") << QStringList{"Shift", "I", "Shift", "İ", "I"} << "ıiI";
        QTest::newRow("shift digits") << QStringList{"Shift", "1", "1"} << "!1";
        QTest::newRow("space") << QStringList{"A", "SPACE", "B"} << "A B";
        QTest::newRow("backspace") << QStringList{"A", "B", "<-"} << "A";
        QTest::newRow("quote keeps under shift") << QStringList{"Shift", "\""} << "\"";
    }
    void typing()
    {
        QFETCH(QStringList, taps);
        focus(m_edit);
        for (const QString &face : taps)
            tap(face);
        // Posted key events are only delivered here, so the text is read afterwards. Every row
        // ends on a typed key, so Shift must be off.
        QCoreApplication::processEvents();
        QTEST(m_edit->text(), "text");
        for (const Posted &posted : qAsConst(m_recorder.keys))
            QCOMPARE(posted.timestamp, ulong(1));
        QVERIFY(!m_keyboard->isShiftActive());
    }

    void keyEvents()
    {
        focus(m_edit);
        tap(QStringLiteral("SPACE"));
        tap(QStringLiteral("Enter"));
        tap(QStringLiteral("Left"));
        QCoreApplication::processEvents();
        QCOMPARE(m_recorder.keys.count(), 3);
        // SPACE is posted with key code 0 and text " ". Enter is posted as Key_Return with no
        // text.
        QCOMPARE(m_recorder.keys.at(0).key, 0);
        QCOMPARE(m_recorder.keys.at(0).text, QStringLiteral(" "));
        QCOMPARE(m_recorder.keys.at(1).key, int(Qt::Key_Return));
        QVERIFY(m_recorder.keys.at(1).text.isEmpty());
        QCOMPARE(m_recorder.keys.at(2).key, int(Qt::Key_Left));
    }

    void shiftTwicePostsNothing()
    {
        focus(m_edit);
        tap(QStringLiteral("Shift"));
        QVERIFY(m_keyboard->isShiftActive());
        // While Shift is active, the Q key shows lowercase and Shift is coloured 90,90,90. A
        // second tap turns Shift off and posts no key at all.
        QCOMPARE(m_keyboard->key(QStringLiteral("Q"))->shownText(), QStringLiteral("q"));
        QCOMPARE(m_keyboard->shiftKey()->color(), QColor(90, 90, 90));
        tap(QStringLiteral("Shift"));
        QCoreApplication::processEvents();
        QVERIFY(!m_keyboard->isShiftActive());
        QCOMPARE(m_keyboard->key(QStringLiteral("Q"))->shownText(), QStringLiteral("Q"));
        QVERIFY(m_recorder.keys.isEmpty());
    }

    void enterDoesNotFinish()
    {
        focus(m_edit);
        QSignalSpy finished(m_keyboard, &VxTouchKeyboard::editingFinished);
        // Enter is posted to the edit but ends nothing: no signal fires and the control is kept.
        tap(QStringLiteral("Enter"));
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
        QCOMPARE(m_keyboard->control(), m_edit);
    }

    void tabFinishes()
    {
        focus(m_spin);
        QSignalSpy finished(m_keyboard, &VxTouchKeyboard::editingFinished);
        // Tab emits editingFinished(…, true) synchronously, before any events are processed. The
        // Key_Tab it posts reaches the spin box afterwards.
        tap(QStringLiteral("Tab"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        QCoreApplication::processEvents();
        QCOMPARE(m_recorder.keys.first().key, int(Qt::Key_Tab));
    }

    void close_data()
    {
        QTest::addColumn<bool>("shifted");
        QTest::newRow("plain") << false;
        QTest::newRow("under shift") << true; // keys without a shifted face keep their job
    }
    void close()
    {
        QFETCH(bool, shifted);
        focus(m_edit);
        if (shifted)
            tap(QStringLiteral("Shift"));
        QSignalSpy finished(m_keyboard, &VxTouchKeyboard::editingFinished);
        // Close reports false as the second argument, unlike Tab or a focus change. It also takes
        // focus off the edit and hides the keyboard within one second.
        tap(QStringLiteral("Close"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).value<QWidget *>(), m_edit);
        QCOMPARE(finished.at(0).at(1).toBool(), false);
        QVERIFY(!m_edit->hasFocus());
        QTRY_VERIFY_WITH_TIMEOUT(m_keyboard->isHidden(), 1000);
    }

    // "Close" hands the focus to the widget before the control, so hardware keys still reach the
    // screen; the keyboard does not open again for that widget.
    void closeMovesFocusToTheWidgetBefore()
    {
        focus(m_spin);
        QCOMPARE(m_keyboard->control(), m_spin);
        tap(QStringLiteral("Close"));
        // The edit comes before the spin box in the layout's focus order, so it receives the
        // focus.
        QCOMPARE(QApplication::focusWidget(), m_edit);
        QVERIFY(!m_keyboard->control());
        QTRY_VERIFY_WITH_TIMEOUT(m_keyboard->isHidden(), 1000);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
        QCOMPARE(m_edit->text(), QStringLiteral("ab"));
        // The next field the cashier picks opens the keyboard as usual.
        focus(m_spin);
        QCOMPARE(m_keyboard->control(), m_spin);
        QVERIFY(m_keyboard->isVisible());
    }

    // The key's release flash ends after Shift has coloured the key; the shifted look stays
    // until Shift goes off.
    void shiftKeepsItsLookAfterTheFlash()
    {
        focus(m_edit);
        VxTouchKeyboardKey *shift = m_keyboard->shiftKey();
        tap(QStringLiteral("Shift"));
        QVERIFY(m_keyboard->isShiftActive());
        // The shifted look is checked only once the release flash has finished, shown by the key
        // having no child animations left.
        QTRY_VERIFY_WITH_TIMEOUT(shift->findChildren<QAbstractAnimation *>().isEmpty(), 5000);
        QCOMPARE(shift->styleSheet(), QStringLiteral("background-color:rgb(90,90,90);"));
        QCOMPARE(shift->color(), QColor(90, 90, 90));
        // Another key typed under Shift ends it, and with it the look.
        tap(QStringLiteral("Q"));
        QVERIFY(!m_keyboard->isShiftActive());
        QTRY_VERIFY_WITH_TIMEOUT(m_keyboard->key(QStringLiteral("Q"))->findChildren<QAbstractAnimation *>().isEmpty(), 5000);
        QVERIFY(shift->styleSheet().isEmpty());
        QVERIFY(m_keyboard->key(QStringLiteral("Q"))->styleSheet().isEmpty());
    }

    void slidingOffAKeyDoesNotType()
    {
        focus(m_edit);
        VxTouchKeyboardKey *key = m_keyboard->key(QStringLiteral("A"));
        // The press point is kept on the key. Releasing 40 pixels past its right edge resets it to
        // -1 and types nothing.
        QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
        QCOMPARE(key->pressX(), 3);
        QCOMPARE(key->pressY(), 4);
        QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, QPoint(key->width() + 40, 4));
        QCOMPARE(key->pressX(), -1);
        QCoreApplication::processEvents();
        QVERIFY(m_edit->text().isEmpty());
    }

    void physicalKeysAreForwarded()
    {
        focus(m_edit);
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        // Key events sent to the keyboard itself are forwarded to its control: x, x, then
        // Backspace leaves "x".
        QCoreApplication::sendEvent(m_keyboard, &letter);
        QCoreApplication::sendEvent(m_keyboard, &letter);
        QCoreApplication::sendEvent(m_keyboard, &backspace);
        QCoreApplication::processEvents();
        QCOMPARE(m_edit->text(), QStringLiteral("x"));
    }

    void host()
    {
        auto *page = new QWidget(m_window);
        auto *pageLayout = new QVBoxLayout(page);
        m_window->layout()->addWidget(page);
        page->show();
        // Attaching reparents the keyboard into the page and ends editing. Focus then places it in
        // the page's layout, and focusing the button does not hide it while it stays attached.
        VxTouchKeyboard::attachToHost(page, false);
        QCOMPARE(m_keyboard->host(), page);
        QCOMPARE(m_keyboard->parentWidget(), page);
        QVERIFY(!m_keyboard->control()); // editing ended with the move
        focus(m_spin);
        QVERIFY(pageLayout->indexOf(m_keyboard) >= 0);
        QVERIFY(m_keyboard->isVisible());
        focus(m_button);
        QTest::qWait(200);
        QVERIFY(m_keyboard->isVisible()); // held by the host
        {
            // Nothing is being edited: a tap on Tab finishes nothing.
            QSignalSpy finished(m_keyboard, &VxTouchKeyboard::editingFinished);
            tap(QStringLiteral("Tab"));
            QCOMPARE(finished.count(), 0);
        }
        // Detaching takes the keyboard out of the page layout and back to m_window, so deleting
        // the page leaves the instance alive.
        VxTouchKeyboard::attachToHost(nullptr, false);
        QCOMPARE(pageLayout->indexOf(m_keyboard), -1);
        QCOMPARE(m_keyboard->parentWidget(), m_window);
        delete page;
        QVERIFY(VxTouchKeyboard::instance()); // not deleted with the page
    }

    void install()
    {
        QWidget window;
        // With osdKeyboardEnabled false, install returns null and leaves the current instance in
        // place. Once the setting is removed, install creates a screen-wide keyboard under the
        // window and makes it the instance.
        AppSettings::instance()->setValue(QStringLiteral("osdKeyboardEnabled"), false);
        QVERIFY(!VxTouchKeyboard::install(&window));
        QCOMPARE(VxTouchKeyboard::instance(), m_keyboard);
        AppSettings::instance()->remove(QStringLiteral("osdKeyboardEnabled"));
        VxTouchKeyboard *keyboard = VxTouchKeyboard::install(&window);
        QVERIFY(keyboard);
        QCOMPARE(VxTouchKeyboard::instance(), keyboard);
        QCOMPARE(keyboard->parentWidget(), &window);
        QCOMPARE(keyboard->keyboardWidth(), QGuiApplication::primaryScreen()->geometry().width());
        // It follows the focus like the one start-up makes.
        keyboard->focusedControlChanged(nullptr, m_edit);
        QCOMPARE(keyboard->control(), m_edit);
        // The installed keyboard dies with the local window. Restoring the shared keyboard keeps
        // cleanup's instance check about m_keyboard.
        VxTouchKeyboard::setInstance(m_keyboard);
    }

    void keyColor()
    {
        VxTouchKeyboardKey *key = m_keyboard->key(QStringLiteral("A"));
        // setColor writes a background-color style sheet, and a fully transparent colour clears
        // it.
        key->setColor(QColor(10, 20, 30));
        QCOMPARE(key->styleSheet(), QStringLiteral("background-color:rgb(10,20,30);"));
        key->setColor(QColor(0, 0, 0, 0));
        QVERIFY(key->styleSheet().isEmpty());
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot between init and cleanup.
QTEST_MAIN(TstTouchKeyboard)

#include "tst_touchkeyboard.moc"

/*
 * An on-screen keyboard frame built from five rows of key widgets, where each key's mask decides
 * whether it shows in the full layout, the numeric one or both. install creates the single
 * process-wide keyboard and connects application focus changes to focusedControlChanged, which
 * calls showFor on widgets that take text and finishEditing otherwise. Taps arrive in
 * onKeyClicked, which either toggles Shift or posts a synthetic key press to the control being
 * edited. setHost moves the keyboard into a host widget's layout; m_host and m_closeWhenDone then
 * decide whether finishing an edit closes it.
 */
#include "component/vxtouchkeyboard.h"

#include "component/vxtouchkeyboardkey.h"
#include "logging/log.h"
#include "main/appsettings.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
// A QPointer, so instance() yields null once the keyboard is deleted.
QPointer<VxTouchKeyboard> s_instance;
} // namespace

VxTouchKeyboard::VxTouchKeyboard(QWidget *parent, int keyboardWidth, int keyboardHeight)
    : QFrame(parent)
    , m_homeParent(parent)
    , m_keyboardWidth(keyboardWidth)
    , m_keyboardHeight(keyboardHeight)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The frame itself never takes the focus, so showing it leaves the edited widget focused.
    setFocusPolicy(Qt::NoFocus);

    auto *rows = new QVBoxLayout(this);
    rows->setSpacing(1);
    rows->setContentsMargins(1, 1, 1, 1);
    QList<QHBoxLayout *> row;
    // Five empty rows, filled in order below; row[i] is the i-th line from the top.
    for (int i = 0; i < 5; ++i) {
        auto *line = new QHBoxLayout;
        line->setSpacing(1);
        line->setContentsMargins(1, 1, 1, 1);
        rows->addLayout(line, 0);
        row.append(line);
    }
    const Qt::KeyboardModifiers none = Qt::NoModifier;

    // Row 1: digits and signs.
    addKey(row[0], QStringLiteral("\""), QString(), 0, 0, none, 1);
    const QString digits = QStringLiteral("1234567890");
    // This list must hold one entry per digit, because shifted.at(i) is read for each of the ten
    // digits.
    const QStringList shifted = {QStringLiteral("!"), QStringLiteral("'"), QStringLiteral("^"), QStringLiteral("|"),
                                 QStringLiteral("%"), QStringLiteral("&"), QStringLiteral("{"), QStringLiteral("("),
                                 QStringLiteral(")"), QStringLiteral("}")};
    for (int i = 0; i < digits.size(); ++i)
        addKey(row[0], digits.mid(i, 1), shifted.at(i), 0, 0, none, 3);
    addKey(row[0], QStringLiteral("?"), QStringLiteral("\\"), 0, 0, none, 1);
    addKey(row[0], QStringLiteral("-"), QStringLiteral("_"), 0, 0, none, 3);
    addKey(row[0], QStringLiteral("+"), QStringLiteral("="), 0, 0, none, 3);
    addKey(row[0], QStringLiteral("*"), QStringLiteral("<"), 0, 0, none, 1);
    addKey(row[0], QStringLiteral("/"), QStringLiteral(">"), 0, 0, none, 1);
    // The backspace key, like every key with a non-zero sendKey, is recorded in m_specialKeys.
    addKey(row[0], QStringLiteral("<-"), QString(), Qt::Key_Backspace, 0, none, 3);

    // Rows 2 to 4: letters; upper case normally, lower case under Shift (Turkish I pairs).
    auto letters = [this](QLayout *line, const QString &upper, const QString &lower) {
        // upper and lower are paired by position; if lower is shorter, the later keys get no
        // shifted face and keep typing the upper letter under Shift.
        for (int i = 0; i < upper.size(); ++i)
            addKey(line, upper.mid(i, 1), lower.mid(i, 1), 0, 0, Qt::NoModifier, 1);
    };
    addKey(row[1], QStringLiteral("Next"), QString(), Qt::Key_Tab, 0, none, 1);
    letters(row[1], QStringLiteral("QWERTYUIOPĞÜ"), QStringLiteral("qwertyuıopğü"));
    // Prior sends Tab with the Shift modifier, so the focus moves backwards.
    addKey(row[2], QStringLiteral("Prior"), QString(), Qt::Key_Tab, 0, Qt::ShiftModifier, 1);
    letters(row[2], QStringLiteral("ASDFGHJKLŞİ,"), QStringLiteral("asdfghjklşi;"));
    // The Shift key sends a non-zero code under either face, which onKeyClicked needs in order to
    // treat it as the toggle.
    addKey(row[3], QStringLiteral("Shift"), QStringLiteral("Shift"), Qt::Key_Shift, 32, none, 1);
    // addKey appends, so last() is the Shift key just created.
    m_shiftKey = m_keys.last();
    letters(row[3], QStringLiteral("ZXCVBNMÖÇ."), QStringLiteral("zxcvbnmöç:"));

    // Row 5: editing keys.
    addKey(row[4], QStringLiteral("Close"), QString(), Qt::Key_Escape, 0, none, 3);
    addKey(row[4], QStringLiteral("Tab"), QString(), Qt::Key_Tab, 0, none, 2);
    addKey(row[4], QStringLiteral("SPACE"), QString(), Qt::Key_Space, 0, none, 1);
    addKey(row[4], QStringLiteral("Left"), QString(), Qt::Key_Left, 0, none, 3);
    addKey(row[4], QStringLiteral("Right"), QString(), Qt::Key_Right, 0, none, 3);
    addKey(row[4], QStringLiteral("Up"), QString(), Qt::Key_Up, 0, none, 3);
    addKey(row[4], QStringLiteral("Down"), QString(), Qt::Key_Down, 0, none, 3);
    addKey(row[4], QStringLiteral("Enter"), QString(), Qt::Key_Return, 0, none, 3);

    // There is no control until the focus lands on an input widget, and the keyboard stays hidden
    // until then.
    m_control = nullptr;
    hide();
}

VxTouchKeyboard::~VxTouchKeyboard() = default;

VxTouchKeyboard *VxTouchKeyboard::install(QWidget *mainWindow)
{
    // When disabled in the settings there is no keyboard and no focus tracking at all.
    if (!AppSettings::instance()->boolValue(QStringLiteral("osdKeyboardEnabled"), true))
        return nullptr;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The width comes from the primary screen (0 without one); the height is left at 0 and
    // computed for each control in showFor.
    auto *keyboard = new VxTouchKeyboard(mainWindow, screen ? screen->geometry().width() : 0);
    setInstance(keyboard);
    // The keyboard is the receiver context, so the connection goes when the keyboard is deleted.
    connect(qApp, &QApplication::focusChanged, keyboard, &VxTouchKeyboard::focusedControlChanged);
    return keyboard;
}

VxTouchKeyboard *VxTouchKeyboard::instance() { return s_instance.data(); }

void VxTouchKeyboard::setInstance(VxTouchKeyboard *keyboard) { s_instance = keyboard; }

void VxTouchKeyboard::attachToHost(QWidget *host, bool closeWhenDone)
{
    if (VxTouchKeyboard *keyboard = instance())
        keyboard->setHost(host, closeWhenDone);
}

void VxTouchKeyboard::addKey(QLayout *row, const QString &face, const QString &shiftFace, int sendKey,
                             int shiftSendKey, Qt::KeyboardModifiers modifiers, int mask)
{
    // m_specialKeys can hold a code more than once (Tab is sent by several keys); only contains()
    // is asked of it.
    if (sendKey != 0)
        m_specialKeys.append(sendKey);
    auto *key = new VxTouchKeyboardKey(face, shiftFace, sendKey, shiftSendKey, modifiers, mask, this);
    // row must be a horizontal layout; the space key gets stretch 3 and every other key gets 1.
    static_cast<QHBoxLayout *>(row)->addWidget(key, sendKey == Qt::Key_Space ? 3 : 1);
    // Touching a key must never take the focus from the widget being edited.
    key->setFocusProxy(this);
    key->setFocusPolicy(Qt::NoFocus);
    connect(key, &VxTouchKeyboardKey::clicked, this, &VxTouchKeyboard::onKeyClicked);
    m_keys.append(key);
}

VxTouchKeyboardKey *VxTouchKeyboard::key(const QString &face) const
{
    for (VxTouchKeyboardKey *k : m_keys) {
        if (k->face() == face)
            return k;
    }
    return nullptr;
}

// Decided by the widget itself rather than its class: an I-beam cursor or a touchKeyboard marker
// in the accessible description is enough, and a non-editable combo box answers false.
bool VxTouchKeyboard::wantsKeyboard(QWidget *widget) const
{
    if (widget->cursor().shape() == Qt::IBeamCursor)
        return true;
    if (widget->accessibleDescription().contains(QLatin1String("touchKeyboard")))
        return true;
    // Spin boxes and editable combo boxes take the focus for their inner line edit, whose
    // I-beam cursor they do not show themselves.
    if (qobject_cast<QAbstractSpinBox *>(widget))
        return true;
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->isEditable();
    return false;
}

// Called on every application focus change. Focus lost to nothing, moved onto the keyboard, or
// moved by finishEditing(true) while m_leavingControl is set is ignored. Otherwise an input widget
// gets the keyboard, and any other widget ends the current edit with a commit.
void VxTouchKeyboard::focusedControlChanged(QWidget *from, QWidget *to)
{
    Q_UNUSED(from)
    if (!to || to == this || m_leavingControl)
        return;
    if (wantsKeyboard(to))
        showFor(to);
    else if (m_control)
        finishEditing(false);
}

void VxTouchKeyboard::showFor(QWidget *widget)
{
    if (!widget)
        return;
    // Refocusing the same control only brings the keyboard back, with no layout change, resize or
    // beep.
    if (widget == m_control) {
        if (isHidden())
            show();
        raise();
        return;
    }
    m_control = widget;
    const QByteArray className = widget->metaObject()->className();
    // The check uses exact class names, so a subclass of QSpinBox with its own class name gets the
    // full layout.
    const bool numeric = className == "QSpinBox" || className == "QDoubleSpinBox";
    setLayoutMode(numeric ? NumericLayout : FullLayout);

    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    // The height is a share of the screen height, rounded up: on a 1080-pixel screen it is 141 for
    // numeric (0.13) and 314 for full (0.29).
    m_keyboardHeight = int(std::ceil(screenHeight * (numeric ? 0.13 : 0.29)));
    setMinimumHeight(m_keyboardHeight);

    // Inside a host's layout the keyboard is added only once, and later calls find it there.
    // Without a host layout it is placed along the bottom at full keyboard width, at y = screen
    // height minus keyboard height in the parent's coordinates.
    if (m_host && m_host->layout()) {
        if (m_host->layout()->indexOf(this) < 0)
            m_host->layout()->addWidget(this);
    }
    else
        setGeometry(0, screenHeight - m_keyboardHeight, m_keyboardWidth, m_keyboardHeight);
    show();
    QApplication::beep();
}

void VxTouchKeyboard::setLayoutMode(int mode)
{
    // If the mode is unchanged the visibilities are already right; m_layoutMode starts at 0, so
    // the first call always applies.
    if (mode == m_layoutMode)
        return;
    // A key shows when its mask shares a bit with the mode: mask 3 keys appear in both layouts,
    // mask 1 keys only in FullLayout.
    for (VxTouchKeyboardKey *k : qAsConst(m_keys))
        k->setVisible((k->mask() & mode) != 0);
    m_layoutMode = mode;
}

void VxTouchKeyboard::onKeyClicked(VxTouchKeyboardKey *button, QMouseEvent *clickEvent, QString text, int sendKey,
                                   Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(clickEvent)
    if (sendKey == Qt::Key_Escape) {
        // Close cancels: the focus moves away and editingFinished reports no commit.
        finishEditing(true);
        return;
    }
    // button is null for forwarded hardware keys, so only a tapped Shift key toggles.
    if (sendKey != 0 && button && button == m_shiftKey) {
        setShift(!m_shiftActive);
        return;
    }

    int key = sendKey;
    QString eventText;
    // Space goes out as text with no key code, and text keys likewise as code 0 plus their face;
    // the other special keys go out as a code with empty text.
    if (sendKey == Qt::Key_Space) {
        key = 0;
        eventText = QStringLiteral(" ");
    } else if (sendKey == 0) {
        eventText = text;
    }
    // Allocated on the heap because postEvent takes ownership; when no control is set it is
    // deleted here instead.
    auto *event = new QKeyEvent(QEvent::KeyPress, key, modifiers, eventText, false, 1);
    // A non-zero timestamp: the POS keyboard mappings treat such events like hardware keys.
    event->setTimestamp(1);

    // A keyboard held open by its host may be tapped with nothing being edited.
    if (m_control && (sendKey == Qt::Key_Tab || sendKey == Qt::Key_Enter))
        emit editingFinished(m_control, true);
    // Shift lasts for one key: any key sent clears it.
    if (m_shiftActive)
        setShift(false);
    if (m_control)
        QCoreApplication::postEvent(m_control, event);
    else
        delete event;
}

void VxTouchKeyboard::setShift(bool on)
{
    m_shiftActive = on;
    for (VxTouchKeyboardKey *k : qAsConst(m_keys))
        k->setShifted(on);
    if (m_shiftKey)
        m_shiftKey->setColor(on ? QColor(90, 90, 90) : QColor(0, 0, 0));
}

// Hardware keys that reach the frame are routed through onKeyClicked as if tapped, so they reach
// the control too; with no control they take the usual path.
void VxTouchKeyboard::keyPressEvent(QKeyEvent *event)
{
    if (!m_control) {
        QFrame::keyPressEvent(event);
        return;
    }
    if (m_specialKeys.contains(event->key())) {
        // Only the length of the text is logged.
        VX_TRACE << "touch keypressed text " << event->text().length();
        onKeyClicked(nullptr, nullptr, QString(), event->key(), event->modifiers());
    } else {
        onKeyClicked(nullptr, nullptr, event->text(), 0, event->modifiers());
    }
}

QWidget *VxTouchKeyboard::focusBefore(QWidget *widget) const
{
    // Walks backwards through the focus chain until it wraps round to widget. The first visible,
    // enabled widget that takes Tab focus, lies in the same window and is outside the keyboard is
    // returned.
    for (QWidget *w = widget->previousInFocusChain(); w && w != widget; w = w->previousInFocusChain()) {
        const bool takesFocus = (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
        if (takesFocus && w->window() == widget->window() && w != this && !isAncestorOf(w))
            return w;
    }
    return nullptr;
}

void VxTouchKeyboard::finishEditing(bool cancel)
{
    // m_leavingControl makes focusedControlChanged ignore the focus move that follows, which would
    // otherwise reopen the keyboard on the earlier field.
    if (cancel && m_control) {
        // The focus moves on rather than vanishing, so hardware keys still reach the screen; the
        // widget it lands on is not edited on screen, the keyboard was just closed.
        m_leavingControl = true;
        // With no earlier field, the window itself takes the focus.
        if (QWidget *before = focusBefore(m_control))
            before->setFocus(Qt::OtherFocusReason);
        else
            m_control->window()->setFocus(Qt::OtherFocusReason);
        m_leavingControl = false;
    }
    // shouldCommit is the opposite of cancel.
    if (m_control)
        emit editingFinished(m_control, !cancel);
    m_control = nullptr;
    // A host that keeps the keyboard (closeWhenDone false) leaves it showing.
    if (m_host && !m_closeWhenDone)
        return;
    // Editing may already have moved on to another field within the delay; stay open then.
    QTimer::singleShot(100, this, [this] {
        if (!m_control)
            close();
    });
}

void VxTouchKeyboard::setHost(QWidget *host, bool closeWhenDone)
{
    // The keyboard leaves the old host's layout before changing parent, so that layout keeps no
    // item for it.
    if (m_host && m_host->layout())
        m_host->layout()->removeWidget(this);
    // Without a host the keyboard goes back to its first parent (the main window), so it is
    // neither orphaned nor deleted together with a page that held it.
    setParent(host ? host : m_homeParent.data());
    // setParent resets the window flags, so frameless is set again.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_host = host;
    m_closeWhenDone = closeWhenDone;
    // The next field starts afresh in the new place.
    m_control = nullptr;
    // Stays closed until the next input widget takes the focus.
    close();
}

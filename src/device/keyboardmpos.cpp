/*
 * Builds the MPOS layout and rewrites this keyboard's keys into what each kind of input widget
 * needs. Each translate method gets the target widget and its key event. It returns true when it
 * has handled the key itself, by inserting text or posting replacement key presses, and false to
 * leave the event as it is. Turning translating off makes all five widget methods return false at
 * once.
 */
#include "device/keyboardmpos.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace {
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr int Key_Idot = 0x130;     // İ
constexpr int Key_Scedilla = 0x15E; // Ş

BaseKeyboard::Layout makeLayout(int variant)
{
    BaseKeyboard::Layout l;
    l.mainKey = Qt::Key_Odiaeresis;
    auto &k = l.keys;
    k[8] = {Qt::Key_Odiaeresis};
    k[9] = {Qt::Key_Odiaeresis};
    k[11] = {Qt::Key_Minus};
    k[13] = {Qt::Key_Comma, None, Shift};
    k[14] = {Qt::Key_F4};
    k[15] = {Qt::Key_Space};
    k[16] = {Qt::Key_Up};
    k[17] = {Qt::Key_Backspace};
    k[18] = {Qt::Key_Escape, None, Shift};
    k[19] = {Key_Idot, None, Shift};
    k[20] = {Qt::Key_Right, None, Shift};
    k[21] = {Qt::Key_6, None, Shift};
    k[22] = {Qt::Key_Delete, None, Shift};
    k[23] = {Qt::Key_PageDown};
    k[24] = {Key_Scedilla};
    k[25] = {Qt::Key_Left};
    k[26] = {Qt::Key_Plus};
    k[27] = {Qt::Key_Return};
    k[28] = {Qt::Key_R};
    k[29] = {Qt::Key_R};
    k[30] = {Qt::Key_S};
    k[31] = {Qt::Key_F7, None, Shift};
    k[32] = {Qt::Key_F5, None, Shift};
    // Variant 1 swaps the keys in slots 33 and 35. translatePlainTextEditKey undoes the swap, so
    // in both variants slot 33 types "0" and slot 35 types "000" there.
    k[33] = {variant == 1 ? int(Qt::Key_Ccedilla) : int(Qt::Key_0)};
    k[35] = {variant == 1 ? int(Qt::Key_0) : int(Qt::Key_Ccedilla)};
    k[42] = {Qt::Key_F5, Shift, None};
    // Function keys are listed from F10 down to F5, numbered 10 down to 5.
    for (int f = 10; f >= 5; --f)
        l.functionKeys.append({Qt::Key_F1 + f - 1, f});
    l.labelKeys = BaseKeyboard::letterLabelKeys();
    l.cardStyle = BaseKeyboard::CardStyle::Prefix;
    return l;
}

// Letter key -> (without Shift, with Shift).
struct LetterPair
{
    int key;
    ushort plain;
    ushort shifted;
};
// Only these 16 letter keys translate: Key_A gives 'A', or 'D' with Shift, and any other key gives
// 0.
const LetterPair letterPairs[] = {
    {Qt::Key_A, 'A', 'D'},     {Qt::Key_B, 'B', 'E'},     {Qt::Key_C, 'C', 'F'},
    {Qt::Key_D, 0x00C7, 'G'},  {Qt::Key_E, 0x011E, 'J'},  {Qt::Key_F, 'H', 'K'},
    {Qt::Key_G, 'I', 'L'},     {Qt::Key_H, 0x0130, 'M'},  {Qt::Key_J, 'N', 'Q'},
    {Qt::Key_K, 'O', 'R'},     {Qt::Key_L, 0x00D6, 'S'},  {Qt::Key_M, 'P', 0x015E},
    {Qt::Key_N, 'T', 'W'},     {Qt::Key_O, 'U', 'X'},     {Qt::Key_P, 0x00DC, 'Y'},
    {Qt::Key_Q, 'V', 'Z'},
};

bool isNumericOnly(const QLineEdit *edit)
{
    // A line edit counts as numeric when its numericOnly property is set or when an int or double
    // validator guards it; a regular expression validator does not count.
    if (edit->property("numericOnly").toBool())
        return true;
    const QValidator *v = edit->validator();
    return qobject_cast<const QIntValidator *>(v) || qobject_cast<const QDoubleValidator *>(v);
}
} // namespace

KeyboardMPos::KeyboardMPos(int variant, QObject *parent)
    : QObject(parent), BaseKeyboard(makeLayout(variant)), m_variant(variant)
{
}

int KeyboardMPos::translateKey(const QKeyEvent *event, bool numericOnly)
{
    if (!event)
        return 0;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int key = event->key();
    // F3 is the decimal key: ',' in numeric fields, otherwise '.', or ':' with Shift.
    if (key == Qt::Key_F3)
        return numericOnly ? ',' : (shift ? ':' : '.');
    // F4 types nothing in numeric fields, and '*' or '/' elsewhere.
    if (key == Qt::Key_F4)
        return numericOnly ? 0 : (shift ? '/' : '*');
    // Numeric fields get no letters, so every key but F3 returns 0 there.
    if (numericOnly)
        return 0;
    for (const LetterPair &p : letterPairs) {
        if (p.key == key)
            return shift ? p.shifted : p.plain;
    }
    return 0;
}

bool KeyboardMPos::moveInEdit(QObject *edit, const QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (event->key() == Qt::Key_R) {
        if (shift)
            postKey(edit, Qt::Key_Right);
        else
            postKey(edit, Qt::Key_Tab);
        return true;
    }
    // The backward move posts Backtab together with Shift, the way a real Shift+Tab arrives.
    if (event->key() == Qt::Key_S) {
        if (shift)
            postKey(edit, Qt::Key_Left);
        else
            postKey(edit, Qt::Key_Backtab, Qt::ShiftModifier);
        return true;
    }
    return false;
}

bool KeyboardMPos::translatePlainTextEditKey(QPlainTextEdit *edit, QKeyEvent *event)
{
    if (!m_translating || !edit || !event)
        return false;
    const int key = event->key();
    // The keyboard's Escape acts as Backspace in a plain text edit.
    if (key == Qt::Key_Escape) {
        postKey(edit, Qt::Key_Backspace);
        return true;
    }
    // Navigation is checked before the read-only test, so R and S still move out of a read-only
    // edit.
    if (moveInEdit(edit, event))
        return true;
    // Typing must not change a text the screen only shows.
    if (edit->isReadOnly())
        return false;
    // In variant 0, slot 33 sends Key_0 and this branch inserts "0". In variant 1, slot 33 sends
    // Key_Ccedilla, which the next branch maps to "0".
    if (key == Qt::Key_0) {
        edit->insertPlainText(m_variant == 1 ? QStringLiteral("000") : QStringLiteral("0"));
        return true;
    }
    if (key == Qt::Key_Ccedilla) {
        edit->insertPlainText(m_variant == 1 ? QStringLiteral("0") : QStringLiteral("000"));
        return true;
    }
    const int code = translateKey(event, false);
    if (code == 0)
        return false;
    edit->insertPlainText(QString(QChar(code)));
    return true;
}

bool KeyboardMPos::translateLineEditKey(QLineEdit *edit, QKeyEvent *event)
{
    if (!m_translating || !edit || !event)
        return false;
    if (event->key() == Qt::Key_Escape) {
        // Escape becomes a Backspace that is posted directly with a zero timestamp, not through
        // postKey.
        auto *backspace = new QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(), false, 1);
        backspace->setTimestamp(0);
        QCoreApplication::postEvent(edit, backspace);
        return true;
    }
    if (moveInEdit(edit, event))
        return true;
    if (edit->isReadOnly())
        return false;
    // The triple-zero key appends "000" to the end of the whole text, not at the cursor.
    if (isTripleZeroAppendKey(event)) {
        edit->setText(edit->text() + QStringLiteral("000"));
        return true;
    }
    // Numeric-only edits get the comma and no letters; the character goes in at the cursor.
    const int code = translateKey(event, isNumericOnly(edit));
    if (code == 0)
        return false;
    edit->insert(QString(QChar(code)));
    return true;
}

bool KeyboardMPos::translateComboBoxKey(QComboBox *combo, QKeyEvent *event)
{
    if (!m_translating || !combo || !event)
        return false;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape clears the selection instead of deleting text.
        combo->setCurrentIndex(-1);
        return true;
    // In a combo box, Shift+R and Shift+S step through the items instead of moving by character.
    case Qt::Key_R:
        if (shift)
            postKey(combo, Qt::Key_Down);
        else
            postKey(combo, Qt::Key_Tab);
        return true;
    case Qt::Key_S:
        if (shift)
            postKey(combo, Qt::Key_Up);
        else
            postKey(combo, Qt::Key_Backtab, Qt::ShiftModifier);
        return true;
    default:
        return false;
    }
}

bool KeyboardMPos::translateSpinBoxKey(QAbstractSpinBox *spin, QKeyEvent *event)
{
    if (!m_translating || !spin || !event)
        return false;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        spin->clear();
        return true;
    case Qt::Key_R:
        if (shift)
            postKey(spin, Qt::Key_Down);
        else
            postKey(spin, Qt::Key_Tab);
        return true;
    case Qt::Key_S:
        if (shift)
            postKey(spin, Qt::Key_Up);
        else
            postKey(spin, Qt::Key_Backtab, Qt::ShiftModifier);
        return true;
    case Qt::Key_F3:
        // The decimal comma must carry its text, or the spin box would ignore it.
        postKey(spin, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
        return true;
    default:
        return false;
    }
}

bool KeyboardMPos::translateItemViewKey(QAbstractItemView *view, QKeyEvent *event)
{
    if (!m_translating || !view || !event)
        return false;
    const int key = event->key();
    if (key != Qt::Key_R && key != Qt::Key_S)
        return false;
    // With no model or an empty root, the key is still swallowed: true is returned and nothing is
    // posted.
    const bool hasRows = view->model() && view->model()->rowCount(view->rootIndex()) > 0;
    if (hasRows) {
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        if (key == Qt::Key_R)
            postKey(view, shift ? Qt::Key_PageDown : Qt::Key_Down);
        else
            postKey(view, shift ? Qt::Key_PageUp : Qt::Key_Up);
    }
    return true;
}

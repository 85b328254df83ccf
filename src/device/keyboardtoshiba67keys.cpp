/*
 * Describes the Toshiba 67-key layout, where most letter keys act as sale and function keys, and
 * handles its triple-zero key in text edits. Both translate methods act only on that key in an
 * editable widget: they insert "000" at the cursor and return true. In every other case they
 * return false and leave the event alone.
 */
#include "device/keyboardtoshiba67keys.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
constexpr int Key_Scedilla = 0x15E; // Ş

BaseKeyboard::Layout makeLayout()
{
    BaseKeyboard::Layout l;
    l.mainKey = Qt::Key_Period;
    auto &k = l.keys;
    k[8] = {Qt::Key_Period};
    k[9] = {Qt::Key_Period};
    k[10] = {Qt::Key_Backspace};
    k[11] = {Qt::Key_U};
    k[13] = {Qt::Key_H};
    k[14] = {Qt::Key_C};
    k[15] = {Qt::Key_Z};
    k[16] = {Qt::Key_Y};
    k[17] = {Qt::Key_G};
    k[18] = {Qt::Key_QuoteDbl};
    k[19] = {Key_Scedilla};
    k[21] = {Qt::Key_I};
    k[22] = {Qt::Key_B};
    k[23] = {Qt::Key_Alt};
    k[24] = {Qt::Key_Control};
    k[25] = {Qt::Key_Tab};
    // Slots 26 and 27 both map to Enter, not Return.
    k[26] = {Qt::Key_Enter};
    k[27] = {Qt::Key_Enter};
    k[28] = {Qt::Key_O};
    k[29] = {Qt::Key_A};
    k[30] = {Qt::Key_N};
    k[31] = {Qt::Key_Minus, Qt::NoModifier, Qt::ShiftModifier};
    k[32] = {Qt::Key_T};
    k[33] = {Qt::Key_Insert};
    k[34] = {Qt::Key_Delete};
    k[35] = {Qt::Key_Pause};
    k[42] = {Qt::Key_Asterisk};
    // Function keys 1 to 6 are the letters F, L, R and X, then the Ö and Ç keys.
    l.functionKeys = {{Qt::Key_F, 1}, {Qt::Key_L, 2}, {Qt::Key_R, 3},
                      {Qt::Key_X, 4}, {Qt::Key_Odiaeresis, 5}, {Qt::Key_Ccedilla, 6}};
    // Most letters are sale keys or function keys here: the free ones and F1-F6 are the
    // programmable keys, Shift gives the second sixteen.
    l.labelKeys = BaseKeyboard::shiftedLabelKeys({Qt::Key_D, Qt::Key_E, Qt::Key_J, Qt::Key_K, Qt::Key_M,
                                                  Qt::Key_P, Qt::Key_Q, Qt::Key_S, Qt::Key_V, Qt::Key_W,
                                                  Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5,
                                                  Qt::Key_F6});
    l.cardStyle = BaseKeyboard::CardStyle::Prefix;
    return l;
}
} // namespace

KeyboardToshiba67Keys::KeyboardToshiba67Keys(QObject *parent) : QObject(parent), BaseKeyboard(makeLayout()) {}

bool KeyboardToshiba67Keys::translatePlainTextEditKey(QPlainTextEdit *edit, QKeyEvent *event)
{
    // A null edit, a read-only edit or any other key falls through with false.
    if (!edit || edit->isReadOnly() || !isTripleZeroKey(event))
        return false;
    edit->insertPlainText(QStringLiteral("000"));
    return true;
}

bool KeyboardToshiba67Keys::translateLineEditKey(QLineEdit *edit, QKeyEvent *event)
{
    if (!edit || edit->isReadOnly() || !isTripleZeroKey(event))
        return false;
    // Unlike the MPOS handling, which appends to the end, this inserts at the cursor and replaces
    // any selected text.
    edit->insert(QStringLiteral("000"));
    return true;
}

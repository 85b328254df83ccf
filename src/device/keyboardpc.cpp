/*
 * Builds the layout for an ordinary PC keyboard once and shares it. pcLayout keeps the layout in a
 * function-local static, and every KeyboardPC is constructed from it.
 */
#include "device/keyboardpc.h"

namespace {
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr int Key_Idot = 0x130; // İ

BaseKeyboard::Layout makeLayout()
{
    BaseKeyboard::Layout l;
    l.mainKey = Qt::Key_F6;
    auto &k = l.keys;
    k[8] = {Qt::Key_F6};
    k[9] = {Qt::Key_F6};
    k[11] = {Qt::Key_Question};
    k[13] = {Key_Idot, Shift, None};
    k[14] = {Qt::Key_Asterisk};
    k[15] = {Qt::Key_Space};
    k[16] = {Qt::Key_F2};
    k[17] = {Qt::Key_Backspace};
    k[18] = {Qt::Key_Escape};
    k[19] = {Key_Idot};
    // Right is split by Shift: slot 20 takes it without Shift, slot 21 with it.
    k[20] = {Qt::Key_Right, None, Shift};
    k[21] = {Qt::Key_Right, Shift, None};
    k[22] = {Qt::Key_F1};
    k[23] = {Qt::Key_F3};
    k[24] = {Qt::Key_F4};
    k[25] = {Qt::Key_Left};
    k[26] = {Qt::Key_F5};
    k[27] = {Qt::Key_Return};
    k[28] = {Qt::Key_Down};
    k[29] = {Qt::Key_Down};
    k[30] = {Qt::Key_Up};
    k[31] = {Qt::Key_F11, None, Shift};
    k[32] = {Qt::Key_F12, None, Shift};
    k[33] = {Qt::Key_0};
    k[35] = {Qt::Key_Ccedilla};
    k[42] = {Qt::Key_F12, Shift, None};
    // F7 to F12 become function keys 7 to 12.
    for (int f = 7; f <= 12; ++f)
        l.functionKeys.append({Qt::Key_F1 + f - 1, f});
    l.labelKeys = BaseKeyboard::letterLabelKeys();
    l.cardStyle = BaseKeyboard::CardStyle::Prefix;
    return l;
}
} // namespace

const BaseKeyboard::Layout &KeyboardPC::pcLayout()
{
    static const Layout layout = makeLayout();
    return layout;
}

KeyboardPC::KeyboardPC(QObject *parent) : QObject(parent), BaseKeyboard(pcLayout()) {}

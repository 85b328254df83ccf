/*
 * Builds the iPOS S78B layout and passes it to BaseKeyboard at construction; unlike the cached
 * layouts, each keyboard gets a freshly built copy.
 */
#include "device/keyboardipos.h"

namespace {
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;

BaseKeyboard::Layout makeLayout()
{
    BaseKeyboard::Layout l;
    l.mainKey = Qt::Key_End;
    auto &k = l.keys;
    // Slots 8 and 9 repeat the main key, End.
    k[8] = {Qt::Key_End};
    k[9] = {Qt::Key_End};
    k[11] = {Qt::Key_Minus};
    k[13] = {Qt::Key_F3};
    k[14] = {Qt::Key_F4};
    k[15] = {Qt::Key_Space};
    k[16] = {Qt::Key_Up};
    k[17] = {Qt::Key_Backspace};
    k[18] = {Qt::Key_Escape};
    k[19] = {Qt::Key_Home};
    k[20] = {Qt::Key_Tab};
    k[21] = {Qt::Key_Right};
    k[22] = {Qt::Key_Delete};
    k[23] = {Qt::Key_PageDown};
    k[24] = {Qt::Key_PageUp};
    k[25] = {Qt::Key_Left};
    k[26] = {Qt::Key_Plus};
    k[27] = {Qt::Key_Return};
    k[28] = {Qt::Key_F1};
    k[29] = {Qt::Key_F1};
    k[30] = {Qt::Key_F2};
    k[31] = {Qt::Key_F11, None, Shift};
    k[32] = {Qt::Key_F12, None, Shift};
    k[33] = {Qt::Key_0};
    k[35] = {Qt::Key_Ccedilla};
    // F10 alone is function key 10; the drawer needs Shift with it.
    k[42] = {Qt::Key_F10, Shift, None};
    // F5 to F10 become function keys 5 to 10: for f = 5 the key is Qt::Key_F1 + 4, which is F5.
    for (int f = 5; f <= 10; ++f)
        l.functionKeys.append({Qt::Key_F1 + f - 1, f});
    // The letter keys serve as the label keys, as on a PC keyboard.
    l.labelKeys = BaseKeyboard::letterLabelKeys();
    l.cardStyle = BaseKeyboard::CardStyle::PercentPrefixColon;
    return l;
}
} // namespace

KeyboardIPos::KeyboardIPos(QObject *parent) : QObject(parent), BaseKeyboard(makeLayout()) {}

/*
 * Turns the Hengyu keyboard's serial input into key presses and drives its display. readData
 * splits each chunk into lines. decodeKey reads each line as decimal numbers: the last is the key
 * code, and a leading 135 or 67 becomes Alt or GroupSwitch. The result is posted to the focused
 * object. The layout built here classifies those codes and modifiers, and writeLines sends display
 * text after the selector for the chosen glass.
 */
#include "device/keyboardhengyu.h"

#include "logging/log.h"
#include "main/appsettings.h"

#include <QGuiApplication>

namespace {
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;

BaseKeyboard::Layout makeLayout()
{
    BaseKeyboard::Layout l;
    l.mainKey = 'm';
    auto &k = l.keys;
    k[8] = {'m'};
    k[9] = {'m'};
    k[11] = {'w'};
    k[13] = {'r'};
    k[14] = {'t'};
    k[15] = {'q'};
    k[16] = {'v'};
    k[17] = {'('};
    k[18] = {'s'};
    k[19] = {'D'};
    k[20] = {'y'};
    k[21] = {'{'};
    k[22] = {'B'};
    k[23] = {'O'};
    k[24] = {'P'};
    k[25] = {'u'};
    k[26] = {'k'};
    k[27] = {Qt::Key_Return};
    k[28] = {'('};
    k[29] = {'R'};
    k[30] = {'S'};
    k[31] = {'0', Qt::AltModifier, None};
    k[32] = {'j'};
    // One "0" code serves three keys; the prefix it came with tells them apart, so a plain 0
    // never also reads as the double-zero or the cash key.
    k[33] = {'0', None, Qt::AltModifier | Qt::GroupSwitchModifier};
    k[35] = {'0', Qt::GroupSwitchModifier, None};
    // The serial codes that are no sale key, in order; the keyboard has no Shift, and a code
    // behind a prefix is another key.
    const char labelCodes[] = "ACEFGHIJKLMNQTUVWXYZabcdefghilno";
    // The assert fails the build unless exactly 32 codes are listed. A key's label number is its
    // position plus one, so 'A' is key 1 and 'o' is key 32.
    static_assert(sizeof(labelCodes) == 32 + 1, "32 programmable keys");
    for (int i = 0; i < 32; ++i)
        l.labelKeys.append({{labelCodes[i], None, Qt::AltModifier | Qt::GroupSwitchModifier}, i + 1});
    l.cardStyle = BaseKeyboard::CardStyle::PercentPrefixColon;
    return l;
}

QString portSetting(const QString &portSpec)
{
    // A non-empty spec wins; otherwise the vfdPort setting is used, with "SttyS3|9600" as its
    // default.
    if (!portSpec.isEmpty())
        return portSpec;
    return AppSettings::instance()->textValue(QStringLiteral("vfdPort"), QStringLiteral("SttyS3|9600"));
}
} // namespace

const BaseKeyboard::Layout &KeyboardHengyu::hengyuLayout()
{
    static const Layout layout = makeLayout();
    return layout;
}

const OperatorVfd::Texts &KeyboardHengyu::hengyuTexts()
{
    static const Texts texts{QStringLiteral("Ara Toplam:"), QStringLiteral("Ara Toplam :"),
                             QStringLiteral("Bakiye     :"), true, Glass::Customer};
    return texts;
}

KeyboardHengyu::KeyboardHengyu(const QString &portSpec, QObject *parent)
    : OperatorVfd(hengyuTexts(), parent), BaseKeyboard(hengyuLayout())
{
    startUp(portSetting(portSpec), AppSettings::instance()->boolValue(QStringLiteral("hwFlowVFD"), false), {});
}

bool KeyboardHengyu::decodeKey(const QByteArray &line, int *key, Qt::KeyboardModifiers *modifiers, QString *text)
{
    const QList<QByteArray> parts = line.trimmed().split(' ');
    QVector<int> numbers;
    for (const QByteArray &part : parts) {
        if (part.isEmpty())
            continue;
        bool ok = false;
        const int n = part.toInt(&ok);
        // One bad token rejects the whole line, so "135 x9" posts nothing; empty tokens from
        // repeated spaces are skipped.
        if (!ok || n < 0 || n > 0xffff)
            return false;
        numbers.append(n);
    }
    if (numbers.isEmpty())
        return false;
    // Only the first and last numbers count: "135 109" gives key 109 ('m') with Alt, and a lone
    // "13" gives Return.
    const int code = numbers.last();
    *modifiers = Qt::NoModifier;
    text->clear();
    if (numbers.size() == 1) {
        switch (code) {
        // A lone 115 and a lone 8 both read as Backspace, so a plain 115 is never posted as a
        // letter.
        case 115:
        case 8:
            *key = Qt::Key_Backspace;
            return true;
        case 13:
            *key = Qt::Key_Return;
            return true;
        case 27:
            *key = Qt::Key_Escape;
            return true;
        default:
            break;
        }
        *key = code;
        if (QChar(code).isPrint())
            *text = QChar(code);
        return true;
    }
    // A leading number other than the two prefixes leaves the modifiers empty but still posts the
    // last code.
    if (numbers.first() == AltPrefix)
        *modifiers |= Qt::AltModifier;
    else if (numbers.first() == GroupSwitchPrefix)
        *modifiers |= Qt::GroupSwitchModifier;
    *key = code;
    // Any prefixed '0' carries the text "00", whichever prefix came with it.
    if (code == '0')
        *text = QStringLiteral("00");
    else if (QChar(code).isPrint())
        *text = QChar(code);
    return true;
}

void KeyboardHengyu::readData(QByteArray &data)
{
    // Keys that arrive together in one chunk are each posted.
    QByteArray chunk = data;
    // Carriage returns become newlines, so CR, LF and CRLF endings all split into lines; the blank
    // pieces fail decodeKey and are dropped.
    chunk.replace('\r', '\n');
    for (const QByteArray &line : chunk.split('\n')) {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        QString text;
        if (!decodeKey(line, &key, &modifiers, &text))
            continue;
        // With nothing focused, the key is discarded.
        if (QObject *target = QGuiApplication::focusObject())
            postKey(target, key, modifiers, text);
    }
}

bool KeyboardHengyu::writeLines(Glass glass, const QString &line1, const QString &line2)
{
    if (!m_enabled || !openPort())
        return false;
    const QByteArray select = selector(glass);
    VX_DEBUG << "VFD ler " << select.toHex() << line1 << line2;
    QByteArray buffer = select;
    if (!line1.isEmpty() || line2.isEmpty()) {
        buffer += '\x0b';
        buffer += foldedLine(line1);
        if (!writeBytes(buffer, QStringLiteral("VFD")))
            return false;
    }
    if (!line2.isEmpty()) {
        buffer += QByteArray("\x0b\x0a\x18");
        buffer += foldedLine(line2);
        if (!writeBytes(buffer, QStringLiteral("VFD")))
            return false;
    }
    return true;
}

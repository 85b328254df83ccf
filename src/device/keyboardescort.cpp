/*
 * Builds the Escort keyboard's key layout and display texts once, keeps them as function-local
 * statics, and gives both to the display and keyboard bases before the constructor starts the
 * port. writeLines ignores which glass it is asked for and sends each line as a fixed control
 * prefix followed by escortLine's bytes.
 */
#include "device/keyboardescort.h"

#include "main/appsettings.h"
#include "util/format.h"

namespace {
BaseKeyboard::Layout makeLayout()
{
    BaseKeyboard::Layout l;
    l.mainKey = Qt::Key_unknown;
    l.keys[27] = {Qt::Key_Return};
    // Wired like a PC keyboard, with no letter taken by another key.
    l.labelKeys = BaseKeyboard::letterLabelKeys();
    l.cardStyle = BaseKeyboard::CardStyle::PercentPrefixColon;
    return l;
}
} // namespace

const BaseKeyboard::Layout &KeyboardEscort::escortLayout()
{
    static const Layout layout = makeLayout();
    return layout;
}

const OperatorVfd::Texts &KeyboardEscort::escortTexts()
{
    static const Texts texts{QStringLiteral("Ara Toplam:"), QStringLiteral("Ara Toplam :"),
                             QStringLiteral("Bakiye     :"), true, Glass::Both};
    return texts;
}

KeyboardEscort::KeyboardEscort(const QString &portSpec, QObject *parent)
    : OperatorVfd(escortTexts(), parent), BaseKeyboard(escortLayout())
{
    // An empty spec falls back to the vfdPort setting, and to "SttyS3|9600" when that is unset.
    const QString spec = portSpec.isEmpty() ? AppSettings::instance()->textValue(QStringLiteral("vfdPort"),
                                                                                 QStringLiteral("SttyS3|9600"))
                                            : portSpec;
    startUp(spec, AppSettings::instance()->boolValue(QStringLiteral("hwFlowVFD"), false), {});
}

QByteArray KeyboardEscort::escortLine(const QString &text)
{
    if (text.isEmpty())
        return QByteArray("\x18");
    // The text is folded for the display, centred to LineWidth, and then has its control bytes
    // blanked.
    return blankControls(Format::centerTextBytes(Format::foldTurkish(text, true), LineWidth));
}

bool KeyboardEscort::writeLines(Glass, const QString &line1, const QString &line2)
{
    if (!m_enabled || !openPort())
        return false;
    return writeBytes(QByteArray("\x1b\x40\x1b\x6c\x01\x01") + escortLine(line1), QStringLiteral("VFD"))
        && writeBytes(QByteArray("\x1b\x6c\x01\x02") + escortLine(line2), QStringLiteral("VFD"));
}

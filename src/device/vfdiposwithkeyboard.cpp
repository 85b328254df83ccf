/*
 * Sets up the iPOS display, with customer and operator glasses, on top of OperatorVfd. The
 * constructor passes fixed label texts and the start-up chain, and writeLines sends two addressed
 * rows to the chosen glass.
 */
#include "device/vfdiposwithkeyboard.h"

#include "main/appsettings.h"

VFDIPosWithKeyboard::VFDIPosWithKeyboard(const QString &portSpec, QObject *parent)
    : OperatorVfd(iposTexts(), parent)
{
    // Hardware flow control comes from the hwFlowVFD setting and stays off when the setting is
    // absent.
    startUp(portSpec, AppSettings::instance()->boolValue(QStringLiteral("hwFlowVFD"), false), startUpChain());
}

const BaseVfd::CommandList &VFDIPosWithKeyboard::startUpChain()
{
    static const CommandList chain = {
        {QStringLiteral("CONTROLSET"), QByteArray("\x1b\x3d\x30")},
        {QStringLiteral("SETOVERWRITEMODE"), QByteArray("\x1b\x40")},
    };
    return chain;
}

const OperatorVfd::Texts &VFDIPosWithKeyboard::iposTexts()
{
    static const Texts texts{QStringLiteral("Aratoplam:"), QStringLiteral("Aratoplam:"),
                             QStringLiteral("Bakiye   :"), false, Glass::Both};
    return texts;
}

bool VFDIPosWithKeyboard::writeLines(Glass glass, const QString &line1, const QString &line2)
{
    if (!m_enabled || !openPort())
        return false;
    const QByteArray select = selector(glass);
    // The second row is sent only when the first write succeeded.
    return writeBytes(select + QByteArray("\x1f\x24\x01\x01") + foldedLine(line1), QStringLiteral("VFD"))
        && writeBytes(select + QByteArray("\x1f\x24\x01\x02") + foldedLine(line2), QStringLiteral("VFD"));
}

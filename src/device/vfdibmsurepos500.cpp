/*
 * Drives the IBM SurePOS 500 customer display. The constructor sends the two-entry start-up chain,
 * and showLines writes each line as its own prefixed record, opening the port before and closing
 * it after.
 */
#include "device/vfdibmsurepos500.h"

VFDIbmSurePos500::VFDIbmSurePos500(const QString &portSpec, QObject *parent) : BaseVfd(parent)
{
    startUp(portSpec, false, startUpChain());
}

const BaseVfd::CommandList &VFDIbmSurePos500::startUpChain()
{
    static const CommandList chain = {
        {QStringLiteral("INIT"), QByteArray("\x01\x11\x14")},
        {QStringLiteral("INIT"), QByteArray("\x02\x05")},
    };
    return chain;
}

void VFDIbmSurePos500::showLines(const QString &line1, const QString &line2)
{
    if (!m_enabled || !openPort())
        return;
    // The length is given because the prefix holds a zero byte, which would otherwise end the
    // literal early.
    writeBytes(QByteArray("\x10\x00", 2) + codePageLine(line1), QStringLiteral("VFD"));
    writeBytes(QByteArray("\x10\x14") + codePageLine(line2), QStringLiteral("VFD"));
    closePort();
}

QString VFDIbmSurePos500::testSequence()
{
    if (!writeCommand(0x11114, QString()))
        return QString();
    return tr("Sıfırlama ve Test Sinyali başarıyla gönderildi. Port : %1");
}

/*
 * Drives a CD7220 pole display through BaseVfd. The constructor runs the start-up command chain on
 * the given port. Each showLines call opens the port, sends both lines in a single write and then
 * closes it again.
 */
#include "device/vfdcd7220.h"

VFDCD7220::VFDCD7220(const QString &portSpec, QObject *parent) : BaseVfd(parent)
{
    startUp(portSpec, false, startUpChain());
}

const BaseVfd::CommandList &VFDCD7220::startUpChain()
{
    // Built once on first use and shared by the constructor and testSequence.
    static const CommandList chain = {
        {QStringLiteral("INIT"), QByteArray("\x1b\x3d\x31")},
        {QStringLiteral("SETOVERWRITEMODE"), QByteArray("\x1b\x11")},
    };
    return chain;
}

void VFDCD7220::showItem(bool toOperator, const QString &name, const QString &quantity, const QString &unit,
                         int, const QString &amount, int)
{
    if (toOperator)
        showOperatorLines(itemLine1(name), itemLine2(quantity, unit, amount));
    else
        showLines(itemLine1(name), itemLine2(quantity, unit, amount));
}

void VFDCD7220::showLines(const QString &line1, const QString &line2)
{
    if (!m_enabled || !openPort())
        return;
    // The same bytes as the chain's INIT entry lead every update, and each line sent ends with a
    // carriage-return byte.
    QByteArray out("\x1b\x3d\x31");
    // An empty line leaves that line of the glass as it was; two empty lines blank line 1.
    if (!line1.isEmpty() || line2.isEmpty())
        out += QByteArray("\x1b\x51\x41") + foldedLine(line1) + '\x0d';
    if (!line2.isEmpty())
        out += QByteArray("\x1b\x51\x42") + foldedLine(line2) + '\x0d';
    writeBytes(out, QStringLiteral("VFD"));
    closePort();
}

QString VFDCD7220::testSequence()
{
    return runChain(startUpChain()) ? successText() : QString();
}

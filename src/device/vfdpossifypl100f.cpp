/*
 * Drives a Possify PL100F pole display. The constructor runs a three-entry start-up chain that
 * ends with a code-page command. showLines resends the initialisation, then places each row with a
 * positioning command, a row byte and the code-page-encoded text.
 */
#include "device/vfdpossifypl100f.h"

VFDPossifyPL100F::VFDPossifyPL100F(const QString &portSpec, QObject *parent) : BaseVfd(parent)
{
    startUp(portSpec, false, startUpChain());
}

const BaseVfd::CommandList &VFDPossifyPL100F::startUpChain()
{
    static const CommandList chain = {
        {QStringLiteral("INIT"), QByteArray("\x1b\x40")},
        {QStringLiteral("SETOVERWRITEMODE"), QByteArray("\x1b\x11")},
        {QStringLiteral("CODEPAGETURKISH"), QByteArray("\x1b\x74\x08"), true},
    };
    return chain;
}

void VFDPossifyPL100F::showItem(bool toOperator, const QString &name, const QString &quantity,
                                const QString &unit, int, const QString &amount, int)
{
    if (toOperator)
        showOperatorLines(itemLine1(name), itemLine2(quantity, unit, amount));
    else
        showLines(itemLine1(name), itemLine2(quantity, unit, amount));
}

void VFDPossifyPL100F::showLines(const QString &line1, const QString &line2)
{
    if (!m_enabled || !openPort())
        return;
    // When the initialisation command fails nothing else is written, but the port is still closed.
    if (writeCommand(0x1B40, QStringLiteral("INIT"))) {
        // Starts true so that row B still goes out when row A is skipped, as with an empty line1
        // and a non-empty line2.
        bool rowAWritten = true;
        if (!line1.isEmpty() || line2.isEmpty()) {
            rowAWritten = writeCommand(0x1F2401, QStringLiteral("ROWA"));
            writeNoWait(QByteArray("\x01"));
            writeBytes(codePageLine(line1), QStringLiteral("ROWA"));
        }
        if (!line2.isEmpty() && rowAWritten) {
            writeCommand(0x1F2401, QStringLiteral("ROWB"));
            writeNoWait(QByteArray("\x02"));
            writeBytes(codePageLine(line2), QStringLiteral("ROWB"));
        }
    }
    closePort();
}

QString VFDPossifyPL100F::testSequence()
{
    // Only the first two entries are run; the test leaves out the chain's code-page entry.
    const CommandList chain = {startUpChain().at(0), startUpChain().at(1)};
    return runChain(chain) ? successText() : QString();
}

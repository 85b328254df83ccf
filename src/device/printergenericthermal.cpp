/*
 * Sets up a roll-only printer on BasePrinter with command and tag tables, logo printing and a
 * wake-up status request at construction. initPrinter sends INIT and ASB. readData then keeps the
 * paper, cover and online flags from the newest four-byte block, and text goes through
 * Format::encodeForPrinter.
 */
#include "device/printergenericthermal.h"

#include "logging/log.h"
#include "util/format.h"

namespace {

bool bit(char byte, int n) { return (quint8(byte) >> n) & 1; }

} // namespace

PrinterGenericThermal::PrinterGenericThermal(QObject *parent, const QString &portSpec)
    : BasePrinter(parent, portSpec)
{
    setCommands({
        {QStringLiteral("STATUS"), hex("100401")},
        {QStringLiteral("INIT"), hex("1B40")},
        {QStringLiteral("ASB"), hex("1D6115")},
        {QStringLiteral("PCUT"), hex("1D5600")},
        {QStringLiteral("DKA"), hex("1B70000505")},
        {QStringLiteral("FONTA"), hex("1B4D00")},
        {QStringLiteral("FONTB"), hex("1B4D01")},
        {QStringLiteral("ENABLEBIG"), hex("1D2101")},
        {QStringLiteral("DISABLEBIG"), hex("1D2100")},
        {QStringLiteral("ENABLEBOLD"), hex("1B4701")},
        {QStringLiteral("DISABLEBOLD"), hex("1B4700")},
        {QStringLiteral("ENABLEINVERSE"), hex("1D4201")},
        {QStringLiteral("DISABLEINVERSE"), hex("1D4200")},
        {QStringLiteral("BEEP3x"), hex("1B284105006164191905")},
    });
    // Tags match including their trailing space. @QR: is listed with TagAction::Nothing and no
    // command name.
    setTags({
        {QStringLiteral("@FONTA "), TagAction::Command, QStringLiteral("FONTA")},
        {QStringLiteral("@FONTB "), TagAction::Command, QStringLiteral("FONTB")},
        {QStringLiteral("@QR:"), TagAction::Nothing, QString()},
        {QStringLiteral("@BIGSTART "), TagAction::Command, QStringLiteral("ENABLEBIG")},
        {QStringLiteral("@BIGEND "), TagAction::Command, QStringLiteral("DISABLEBIG")},
        {QStringLiteral("@BOLDSTART "), TagAction::Command, QStringLiteral("ENABLEBOLD")},
        {QStringLiteral("@BOLDEND "), TagAction::Command, QStringLiteral("DISABLEBOLD")},
        {QStringLiteral("@INVERSESTART "), TagAction::Command, QStringLiteral("ENABLEINVERSE")},
        {QStringLiteral("@INVERSEEND "), TagAction::Command, QStringLiteral("DISABLEINVERSE")},
        {QStringLiteral("@RESET "), TagAction::Reset, QString()},
        {QStringLiteral("@HR "), TagAction::Rule, QString()},
    });
    setPrintsLogo(true);
    // The first status request wakes some printers; its answer is not needed.
    if (openPort()) {
        sendCommand(QStringLiteral("STATUS"));
        read();
        closePort();
    }
}

bool PrinterGenericThermal::hasPaper(bool) { return !m_status.paperEnd; }

bool PrinterGenericThermal::initPrinter(bool thermal, int timeoutMs)
{
    setPortTimeout(timeoutMs);
    // A slip request returns false only after the timeout is set and the port is opened. The port
    // is left open.
    if (!openPort() || !thermal)
        return false;
    VX_DEBUG << "initing for" << "thermal";
    // ASB is sent only if INIT went out.
    return sendCommand(QStringLiteral("INIT")) && sendCommand(QStringLiteral("ASB"));
}

void PrinterGenericThermal::readData(QByteArray &data)
{
    const int n = data.size();
    // Only the first and third of the last four bytes are decoded. A chunk under four bytes leaves
    // the flags as they were.
    if (n < 4)
        return;
    const char first = data.at(n - 4);
    const char third = data.at(n - 2);
    m_status.drawerSignal = bit(first, 2);
    m_status.online = !bit(first, 3);
    m_status.coverOpen = bit(first, 5);
    m_status.feedButton = bit(first, 6);
    m_status.nearEnd = bit(third, 0) || bit(third, 1);
    m_status.paperEnd = bit(third, 2) || bit(third, 3);
    m_status.received = true;
}

QByteArray PrinterGenericThermal::encodeText(const QString &text) const
{
    return Format::encodeForPrinter(withoutControlCharacters(text));
}

bool PrinterGenericThermal::openDrawer()
{
    if (!openPort())
        return false;
    const bool ok = sendCommand(QStringLiteral("DKA"));
    // The port is closed right after the kick, whether or not it succeeded.
    closePort();
    return ok;
}

// The roll test goes through the shared helper with true as its second argument.
bool PrinterGenericThermal::printTestPage(bool thermal) { return printTestLines(thermal, true); }

/*
 * Drives the IBM 4610 on BasePrinter with a roll and a slip station. Paper state lives in two
 * status bits that hasPaper() reads, and notePaperStatus() sets them together with the generic
 * flags. Text is trimmed and encoded by Format::encodeForPrinter, and openDrawer sends both drawer
 * commands.
 */
#include "device/printeribm4610.h"

#include "util/format.h"

namespace {

bool bit(char byte, int n) { return (quint8(byte) >> n) & 1; }

} // namespace

PrinterIbm4610::PrinterIbm4610(QObject *parent, const QString &portSpec) : BasePrinter(parent, portSpec)
{
    setCommands({
        {QStringLiteral("INIT"), hex("1B40")},
        {QStringLiteral("SLIPPAPER"), hex("1B633004")},
        {QStringLiteral("CODEPAGE"), hex("1B7408")},
        {QStringLiteral("PCUT"), hex("0C")},
        {QStringLiteral("SLIPEJECT"), hex("0C")},
        {QStringLiteral("FONTA"), hex("1B2100")},
        {QStringLiteral("FONTB"), hex("1B2103")},
        {QStringLiteral("BIGGER"), hex("1B6801")},
        {QStringLiteral("ENABLEBOLD"), hex("1B4701")},
        {QStringLiteral("BEEP3x"), hex("1B76")},
        {QStringLiteral("DKA"), hex("1B70005050")},
        {QStringLiteral("DKB"), hex("1B70015050")},
    });
    setTags(stationPrinterTags(QStringLiteral("ENABLEBOLD")));
    setLogPrefix(QStringLiteral("EpsonTMH6000-III "));
}

bool PrinterIbm4610::hasPaper(bool thermal)
{
    // The roll uses bit 6 of the third status byte and the slip uses bit 1 of the fourth. A set
    // bit means no paper.
    return thermal ? !m_status.thirdBit6 : !m_status.fourthBit1;
}

bool PrinterIbm4610::initPrinter(bool thermal, int timeoutMs)
{
    return initTwoStation(thermal, timeoutMs, QStringLiteral("IBM 4610"));
}

void PrinterIbm4610::notePaperStatus(bool thermal, bool problem)
{
    // Set the flags hasPaper() reads too, so a reported paper problem is not ignored.
    if (thermal) {
        m_status.paperEnd = problem;
        m_status.thirdBit6 = problem;
    } else {
        m_status.thirdBit5 = problem;
        m_status.fourthBit1 = problem;
    }
}

bool PrinterIbm4610::startJob(bool) { return sendCommand(QStringLiteral("CODEPAGE")); }

QByteArray PrinterIbm4610::lineFeedBytes(int count) const
{
    // The count is clamped to 0..255 so it fits the single count byte.
    return hex("1B64") + char(quint8(qBound(0, count, 255)));
}

void PrinterIbm4610::readData(QByteArray &data)
{
    const int n = data.size();
    if (n < 4)
        return;
    // The newest status: the last four bytes of the chunk.
    const char third = data.at(n - 2);
    const char fourth = data.at(n - 1);
    // The first two bytes are not decoded here, so the online, cover and drawer flags keep
    // whatever they held.
    m_status.nearEnd = bit(third, 0) || bit(third, 1);
    m_status.paperEnd = bit(third, 2) || bit(third, 3);
    m_status.thirdBit5 = bit(third, 5);
    m_status.thirdBit6 = bit(third, 6);
    m_status.fourthBit0 = bit(fourth, 0);
    m_status.fourthBit1 = bit(fourth, 1);
    m_status.received = true;
}

QByteArray PrinterIbm4610::encodeText(const QString &text) const
{
    QString clean = withoutControlCharacters(text);
    int end = clean.size();
    while (end > 0 && clean.at(end - 1).isSpace())
        --end;
    // Trailing whitespace is cut before encoding, so "Toplam \t" is sent as "Toplam".
    clean.truncate(end);
    return Format::encodeForPrinter(clean);
}

bool PrinterIbm4610::openDrawer()
{
    if (!openPort())
        return false;
    // DKB is sent only if DKA succeeded. The port is closed either way.
    const bool ok = sendCommand(QStringLiteral("DKA")) && sendCommand(QStringLiteral("DKB"));
    closePort();
    return ok;
}

bool PrinterIbm4610::printTestPage(bool thermal) { return printTestLines(thermal, false); }

/*
 * Sets up BasePrinter for the TM-H6000III with a named command table, the shared station tags and
 * the two-station init. Status arrives as four-byte blocks that readData decodes into m_status.
 * paperStatusRequest and notePaperStatus feed the same two paper flags that hasPaper() reads.
 * encodeText maps text to single printer bytes, code point by code point.
 */
#include "device/printerepsontmh6000iii.h"

#include "logging/log.h"

namespace {

// Bit n counts from the least significant bit. The cast to quint8 keeps a negative char from
// sign-extending.
bool bit(char byte, int n) { return (quint8(byte) >> n) & 1; }

} // namespace

PrinterEpsonTMH6000III::PrinterEpsonTMH6000III(QObject *parent, const QString &portSpec)
    : BasePrinter(parent, portSpec)
{
    // sendCommand() looks these byte strings up by name, for example CODEPAGE at each job start
    // and DKA for the drawer.
    setCommands({
        {QStringLiteral("INIT"), hex("1B40")},
        {QStringLiteral("ASB"), hex("1D6174")},
        {QStringLiteral("SLIPPAPER"), hex("1B633004")},
        {QStringLiteral("CODEPAGE"), hex("1B7402")},
        {QStringLiteral("PCUT"), hex("1D560149")},
        {QStringLiteral("SLIPEJECT"), hex("0C")},
        {QStringLiteral("FONTA"), hex("1B2100")},
        {QStringLiteral("FONTB"), hex("1B2101")},
        {QStringLiteral("BIGGER"), hex("1D2110")},
        {QStringLiteral("EMPHASIZED"), hex("1B4515")},
        {QStringLiteral("BEEP3x"), hex("1B2841040030550315")},
        {QStringLiteral("DKA"), hex("1B700019FA")},
    });
    setTags(stationPrinterTags(QStringLiteral("EMPHASIZED")));
    setLogPrefix(QStringLiteral("EpsonTMH6000-III "));
}

bool PrinterEpsonTMH6000III::hasPaper(bool thermal)
{
    // The roll is tracked by paperEnd and the slip by bit 5 of the third status byte.
    // notePaperStatus() writes exactly these two flags.
    return thermal ? !m_status.paperEnd : !m_status.thirdBit5;
}

bool PrinterEpsonTMH6000III::initPrinter(bool thermal, int timeoutMs)
{
    return initTwoStation(thermal, timeoutMs, QStringLiteral("EpsonTMH6000-III"));
}

QByteArray PrinterEpsonTMH6000III::paperStatusRequest(bool thermal) const
{
    // The request differs only in its last byte: 04 for the roll, 05 for the slip.
    return thermal ? hex("100404") : hex("100405");
}

void PrinterEpsonTMH6000III::notePaperStatus(bool thermal, bool problem)
{
    if (thermal)
        m_status.paperEnd = problem;
    else
        m_status.thirdBit5 = problem;
}

bool PrinterEpsonTMH6000III::startJob(bool) { return sendCommand(QStringLiteral("CODEPAGE")); }

QByteArray PrinterEpsonTMH6000III::lineFeedBytes(int count) const
{
    // The count is clamped to one byte, so 300 sends 255 and a negative count sends 0.
    return hex("1B64") + char(quint8(qBound(0, count, 255)));
}

void PrinterEpsonTMH6000III::readData(QByteArray &data)
{
    const int n = data.size();
    // A chunk shorter than one block is ignored, and the previous flags stay.
    if (n < 4)
        return;
    // Only the last four bytes are decoded, so the newest block wins when several arrive in one
    // chunk.
    const char first = data.at(n - 4);
    const char second = data.at(n - 3);
    const char third = data.at(n - 2);
    const char fourth = data.at(n - 1);
    m_status.drawerSignal = bit(first, 2);
    // A set bit 3 in the first byte means offline, hence the negation.
    m_status.online = !bit(first, 3);
    m_status.coverOpen = bit(first, 5);
    m_status.feedButton = bit(first, 6);
    m_status.secondBit0 = bit(second, 0);
    m_status.secondBit1 = bit(second, 1);
    m_status.mechanicalError = bit(second, 2);
    m_status.cutterError = bit(second, 3);
    m_status.unrecoverableError = bit(second, 5);
    m_status.autoRecoverableError = bit(second, 6);
    // Either bit of a pair sets the flag. For example, a third byte of 0x04 gives paperEnd true
    // and nearEnd false.
    m_status.nearEnd = bit(third, 0) || bit(third, 1);
    m_status.paperEnd = bit(third, 2) || bit(third, 3);
    m_status.thirdBit5 = bit(third, 5);
    m_status.thirdBit6 = bit(third, 6);
    m_status.fourthBit0 = bit(fourth, 0);
    m_status.fourthBit1 = bit(fourth, 1);
    m_status.received = true;
}

QByteArray PrinterEpsonTMH6000III::encodeText(const QString &text) const
{
    // The printer runs code page 2 with a few Turkish letters of its own; the others lose
    // their marks. Anything else outside ASCII prints as "?".
    const QString clean = withoutControlCharacters(text);
    int end = clean.size();
    // Trailing whitespace is dropped before encoding, so "Süt  " becomes three bytes: 'S', 0x81,
    // 't'.
    while (end > 0 && clean.at(end - 1).isSpace())
        --end;
    QByteArray out;
    out.reserve(end);
    // toUcs4 turns a surrogate pair into one code point, so a character outside the BMP becomes a
    // single '?'.
    for (const uint c : clean.left(end).toUcs4()) {
        switch (c) {
        case 0x00FC: out += char(0x81); break; // ü
        case 0x00DC: out += char(0x9A); break; // Ü
        case 0x00F6: out += char(0x94); break; // ö
        case 0x00D6: out += char(0x99); break; // Ö
        case 0x00E7: out += char(0x87); break; // ç
        case 0x00C7: out += char(0x80); break; // Ç
        case 0x011F: out += 'g'; break;        // ğ
        case 0x011E: out += char(0xD1); break; // Ğ
        case 0x0131: out += 'i'; break;        // ı
        case 0x0130: out += 'I'; break;        // İ
        case 0x015F: out += 's'; break;        // ş
        case 0x015E: out += 'S'; break;        // Ş
        default: out += c < 0x80 ? char(c) : '?';
        }
    }
    return out;
}

bool PrinterEpsonTMH6000III::openDrawer()
{
    VX_DEBUG << "Çekmece açma isteği alındı";
    // If the port cannot be opened, nothing is sent and the request fails.
    if (!openPort()) {
        VX_DEBUG << "Port açık değil!";
        return false;
    }
    VX_DEBUG << "Çekmece açma isteği işleniyor...";
    VX_DEBUG << "Çekmece A açılıyor...";
    const bool ok = sendCommand(QStringLiteral("DKA"));
    VX_DEBUG << "Çekmece A açma " << (ok ? "true" : "false");
    // The port stays open: a drawer is often kicked right before the receipt prints.
    return ok;
}

bool PrinterEpsonTMH6000III::printTestPage(bool thermal) { return printTestLines(thermal, false); }

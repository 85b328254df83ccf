/*
 * Drives a slip-only printer whose status is one byte, asked for with STATUS. queryStatus()
 * presets every flag to the failure side, sends the request, then pumps the event loop until
 * readData marks an answer or about 2 s pass. hasPaper, initPrinter, finishJob and the slip wait
 * all depend on it.
 */
#include "device/printerstarsp298.h"

#include "component/dlgquestion.h"
#include "logging/log.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Takes an int because the status value has already been reduced below 127.
bool bit(int byte, int n) { return (byte >> n) & 1; }

} // namespace

PrinterStarSp298::PrinterStarSp298(QObject *parent, const QString &portSpec) : BasePrinter(parent, portSpec)
{
    setCommands({
        {QStringLiteral("INIT"), hex("1B40")},
        {QStringLiteral("STATUS"), hex("04")},
        {QStringLiteral("SLIPEJECT"), hex("1B0C03")},
        {QStringLiteral("FONTA"), hex("1B4D")},
        {QStringLiteral("FONTB"), hex("1B50")},
        {QStringLiteral("BIGGER"), hex("1B34")},
        {QStringLiteral("ENABLEBOLD"), hex("1B45")},
        {QStringLiteral("BEEP3x"), hex("1E1E")},
        {QStringLiteral("TEST"), hex("1B3F0A00")},
    });
    setTags(stationPrinterTags(QStringLiteral("ENABLEBOLD")));
}

void PrinterStarSp298::readData(QByteArray &data)
{
    if (data.isEmpty())
        return;
    // Only the last byte counts, reduced modulo 127. For example, 0x84 (132) becomes 5, so bits 0
    // and 2 are set and paperEnd is true.
    const int value = quint8(data.at(data.size() - 1)) % 127;
    // A zero byte is not taken as an answer. A value of 1 counts as an answer but leaves the flags
    // as queryStatus preset them.
    if (value != 0)
        m_status.received = true;
    if (value <= 1)
        return;
    m_status.paperEnd = bit(value, 2);
    m_status.flag3 = bit(value, 3);
    m_status.flag6 = bit(value, 6);
    m_status.flag7 = bit(value, 7);
}

bool PrinterStarSp298::queryStatus()
{
    // The flags start as if the printer reported trouble, so an unanswered query leaves paperEnd
    // set and hasPaper() false.
    m_status.received = false;
    m_status.paperEnd = true;
    m_status.flag3 = true;
    m_status.flag6 = true;
    m_status.flag7 = true;
    if (!sendCommand(QStringLiteral("STATUS"))) {
        VX_ERROR << "ERROR: Could not send read status command";
        return false;
    }
    // Twenty rounds of 100 ms bound the wait at about 2 s. Events are processed around each sleep
    // so readData can be delivered meanwhile.
    for (int step = 0; step < 20 && !m_status.received; ++step) {
        QCoreApplication::processEvents();
        if (m_status.received)
            break;
        QThread::msleep(100);
        QCoreApplication::processEvents();
    }
    return m_status.received;
}

bool PrinterStarSp298::hasPaper(bool)
{
    if (!queryStatus())
        return false;
    QCoreApplication::processEvents();
    return !m_status.paperEnd;
}

bool PrinterStarSp298::initPrinter(bool, int timeoutMs)
{
    setPortTimeout(timeoutMs);
    if (!openPort())
        return false;
    // The printer must both take INIT and answer a status request.
    return sendCommand(QStringLiteral("INIT")) && queryStatus();
}

QByteArray PrinterStarSp298::lineFeedBytes(int count) const
{
    // The count is clamped to one byte and sent after the 1B61 prefix.
    return hex("1B61") + char(quint8(qBound(0, count, 255)));
}

bool PrinterStarSp298::endPage(bool) { return sendCommand(QStringLiteral("SLIPEJECT")); }

int PrinterStarSp298::waitAfterPage(bool thermal)
{
    // The roll never waits. The slip wait queries status every 500 ms for at most 45 s while
    // paperEnd is clear, and waitWhile's result is returned.
    if (thermal)
        return 0;
    // Until the operator has taken the slip out.
    return waitWhile([this] { return !m_status.paperEnd; }, 45000, 500, [this] { queryStatus(); });
}

QByteArray PrinterStarSp298::encodeText(const QString &text) const
{
    QByteArray out;
    const QString clean = withoutControlCharacters(text);
    out.reserve(clean.size());
    // Unlike the Epson mapping, trailing whitespace is not trimmed here. Ç and Ğ become plain
    // ASCII, so "Çay" is sent as 'C', 'a', 'y'.
    for (const uint c : clean.toUcs4()) {
        switch (c) {
        case 0x00FC: out += char(0xBE); break; // ü
        case 0x00DC: out += char(0xA2); break; // Ü
        case 0x00F6: out += char(0xB9); break; // ö
        case 0x00D6: out += char(0xA1); break; // Ö
        case 0x00E7: out += char(0xC3); break; // ç
        case 0x00C7: out += 'C'; break;        // Ç
        case 0x011F: out += 'g'; break;        // ğ
        case 0x011E: out += 'G'; break;        // Ğ
        case 0x0131: out += 'i'; break;        // ı
        case 0x0130: out += 'I'; break;        // İ
        case 0x015F: out += 's'; break;        // ş
        case 0x015E: out += 'S'; break;        // Ş
        default: out += c < 0x80 ? char(c) : '?';
        }
    }
    return out;
}

bool PrinterStarSp298::printTestPage(bool thermal)
{
    // The port is opened for the test and closed afterwards whatever the outcome.
    if (!openPort())
        return false;
    bool ok = false;
    // hasPaper() runs a fresh status query. Without paper, a message box is shown and the test
    // returns false.
    if (hasPaper(thermal))
        ok = sendCommand(QStringLiteral("TEST"));
    else
        DlgQuestion::showMessage(nullptr, tr("Kağıt"), tr("Kağıt Yok!"));
    closePort();
    return ok;
}

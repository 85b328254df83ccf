/*
 * Driver for a serial barcode scanner that ends each code with a line end. Incoming bytes go into
 * a LineBuffer split on CR and LF and capped at MaxBarcode. Each complete record is trimmed,
 * checked by isBarcodeText and emitted as barcode_read. wake and sleep each send one control byte.
 * open and close clear the buffer so that a partial code is never joined to the next one, and
 * testDevice checks that a command can be written.
 */
#include "device/barcodeperkon.h"

#include "logging/log.h"
#include "main/appsettings.h"
#include "repository/rdtoresult.h"

namespace {
constexpr int PortTimeoutMs = 3000;
// Far longer than any linear code; a longer run without a line end is noise.
constexpr int MaxBarcode = 512;
constexpr char Wake = '\x14';
constexpr char Sleep = '\x12';
constexpr char GroupSeparator = '\x1d';
} // namespace

BarcodePerkon::BarcodePerkon(const QString &portSpec, QObject *parent)
    : IBarcodeDevice(parent),
      m_model(AppSettings::instance()->textValue(QStringLiteral("barcodeModel"))),
      m_lines(QByteArray("\r\n"), MaxBarcode)
{
    // An empty spec falls back to the configured port; a failed attach is only logged, and the
    // driver stays without a usable port.
    const QString spec = portSpec.isEmpty()
                             ? AppSettings::instance()->textValue(QStringLiteral("barcodePort"))
                             : portSpec;
    if (!attachPort(spec, PortTimeoutMs, false))
        VX_DEBUG << "Couldnt configure port " << spec;
}

bool BarcodePerkon::wake()
{
    return openPort() && writeBytes(QByteArray(1, Wake), QStringLiteral("WAKE"));
}

bool BarcodePerkon::sleep()
{
    return openPort() && writeBytes(QByteArray(1, Sleep), QStringLiteral("SLEEP"));
}

bool BarcodePerkon::open()
{
    // Cleared before opening so that bytes left from an earlier session cannot become the start of
    // the next code.
    m_lines.clear();
    return openPort();
}

void BarcodePerkon::close()
{
    closePort();
    m_lines.clear();
}

RDtoResult *BarcodePerkon::testDevice(const QString &portSpec, bool hwFlow)
{
    auto *result = new RDtoResult;
    if (!openTestPort(portSpec, PortTimeoutMs, hwFlow, result))
        return result;
    // The test writes SLEEP and reads no answer, so success means only that the write went
    // through.
    const bool written = writeBytes(QByteArray(1, Sleep), QStringLiteral("SLEEP"));
    closePort();
    if (!written) {
        result->code = -9902;
        result->message = tr("Port write error");
        return result;
    }
    result->info = tr("Veri aktarımı başarıyla tamamlandı. Port : %1").arg(portSpec);
    return result;
}

bool BarcodePerkon::isBarcodeText(const QByteArray &record)
{
    for (const char c : record) {
        const auto byte = static_cast<unsigned char>(c);
        // Any control byte other than GS, and anything above 0x7e (DEL and all non-ASCII bytes),
        // rejects the whole record.
        if ((byte < 0x20 && c != GroupSeparator) || byte > 0x7e)
            return false;
    }
    return true;
}

void BarcodePerkon::readData(QByteArray &data)
{
    VX_DEBUG << "Barkod Okutuldu. " << data.toHex(' ');
    // What the buffer holds with this chunk, before complete codes leave it.
    VX_DEBUG << "Barkod Hafızaya alındı Son Hali . " << (m_lines.pending() + data).trimmed();
    // Returns complete records only; a code split over several chunks stays pending until its line
    // end arrives.
    const QList<QByteArray> records = m_lines.append(data);
    if (records.isEmpty())
        return;
    VX_DEBUG << "* * *Barcode isleniyor: " << records;
    for (const QByteArray &record : records) {
        const QByteArray code = record.trimmed();
        // Records that trim to nothing, such as whitespace alone, are skipped.
        if (code.isEmpty())
            continue;
        if (!isBarcodeText(code)) {
            // A garbled read must not ring up some other product; the cashier scans again.
            VX_WARN << "Barcode with line noise dropped" << code.toHex(' ');
            continue;
        }
        // Latin-1 decoding is exact here, because isBarcodeText let through only ASCII bytes.
        emit barcode_read(QString::fromLatin1(code));
    }
    VX_DEBUG << "Barkod Hafızası temizlendi";
}

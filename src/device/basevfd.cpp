/*
 * Shared customer-display code: startUp picks the port (the "vfdPort" setting when none is given),
 * opens it and writes a model's command chain, and the show methods build two lines for the
 * model's showLines. The line helpers pad or cut text to fixed widths and blank control bytes;
 * testDevice runs testSequence and reports through an RDtoResult.
 */
#include "device/basevfd.h"

#include "main/appsettings.h"
#include "repository/rdtoresult.h"
#include "util/format.h"

#include <QTextCodec>

namespace {
// A product name or settings text with a control byte (ESC, CR ...) would reach the display
// as a command of its own; on the glass it is a blank.
void blankControlsIn(QByteArray &bytes)
{
    // Runs on encoded bytes, so code-page bytes from 0x80 up are kept.
    for (char &c : bytes) {
        if (uchar(c) < 0x20 || uchar(c) == 0x7f)
            c = ' ';
    }
}
} // namespace

BaseVfd::BaseVfd(QObject *parent) : IVfdDevice(parent) {}

QString BaseVfd::setting(const char *key) { return AppSettings::instance()->textValue(QLatin1String(key)); }

QString BaseVfd::successText() { return tr("Veri aktarımı başarıyla tamamlandı. Port : %1"); }

bool BaseVfd::startUp(const QString &portSpec, bool hwFlow, const CommandList &chain)
{
    const QString spec = portSpec.isEmpty() ? setting("vfdPort") : portSpec;
    // The result is not checked; openPort decides.
    attachPort(spec, PortTimeoutMs, hwFlow);
    if (!openPort())
        return false;
    return runChain(chain);
}

// After a failed write, an unmarked command ends the chain with false, while one marked
// evenAfterFailure is written and its result becomes ok: with A failing, B marked and succeeding
// and C unmarked, B and C are both written and the chain can still return true.
bool BaseVfd::runChain(const CommandList &chain)
{
    bool ok = true;
    for (const Command &command : chain) {
        if (!ok && !command.evenAfterFailure)
            return false;
        ok = writeBytes(command.bytes, command.label);
    }
    return ok;
}

void BaseVfd::showWelcome() { showLines(setting("panelWelcomeMessage1"), setting("panelWelcomeMessage2")); }

void BaseVfd::showBye() { showLines(setting("panelByeMessage1"), setting("panelByeMessage2")); }

void BaseVfd::showClosed() { showLines(setting("panelClosedMessage1"), setting("panelClosedMessage2")); }

void BaseVfd::showItem(bool, const QString &name, const QString &quantity, const QString &unit, int,
                       const QString &amount, int)
{
    showLines(itemLine1(name), itemLine2(quantity, unit, amount));
}

void BaseVfd::showRateLine(bool, const QString &name, const QString &rate, const QString &label,
                           const QString &amount, int, int)
{
    showLines(itemLine1(name), rateLine2(rate, label, amount, false));
}

// Only opens and closes the port; the mode arguments are ignored.
void BaseVfd::setMode(int, int)
{
    if (openPort())
        closePort();
}

void BaseVfd::readData(QByteArray &) {}

// Cut to LineWidth so a long name cannot spill onto line two.
QString BaseVfd::itemLine1(const QString &name) { return name.leftJustified(LineWidth, QLatin1Char(' '), true); }

// Widths 5, 4 and 6 give 20 characters when every field fits; fields are padded but not cut, so
// longer values lengthen the line.
QString BaseVfd::itemLine2(const QString &quantity, const QString &unit, const QString &amount)
{
    return quantity.leftJustified(5) + QLatin1Char(' ') + unit.leftJustified(4) + QLatin1Char(' ')
           + amount.rightJustified(6) + QStringLiteral(" TL");
}

// Unspaced 2+1+1+6+10 = 20 characters, spaced 23; only the label is cut.
QString BaseVfd::rateLine2(const QString &rate, const QString &label, const QString &amount, bool spaced)
{
    return rate.leftJustified(2) + (spaced ? QStringLiteral("  %") : QStringLiteral("%"))
           + (spaced ? QStringLiteral("  ") : QStringLiteral(" ")) + label.leftJustified(6, QLatin1Char(' '), true)
           + amount.rightJustified(10);
}

QByteArray BaseVfd::blankControls(QByteArray bytes)
{
    blankControlsIn(bytes);
    return bytes;
}

// Encoded with the printer codec, cut at the first NUL byte, blanked, then centred to LineWidth.
QByteArray BaseVfd::codePageLine(const QString &text)
{
    QByteArray bytes = Format::printerCodec()->fromUnicode(text);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    blankControlsIn(bytes);
    return Format::centerBytes(bytes, LineWidth);
}

// Folded and centred first, blanked after, so the centring sees the original characters.
QByteArray BaseVfd::foldedLine(const QString &text, int width)
{
    QByteArray bytes = Format::centerTextBytes(Format::foldTurkish(text), width);
    blankControlsIn(bytes);
    return bytes;
}

void BaseVfd::showTestLines() { showLines(QStringLiteral("Voxenta"), QStringLiteral("1.0.23")); }

RDtoResult *BaseVfd::testDevice(const QString &portSpec, bool hwFlow)
{
    auto *result = new RDtoResult;
    if (!openTestPort(portSpec, PortTimeoutMs, hwFlow, result))
        return result;
    // testSequence returns a template whose %1 gets the port spec; empty means the test bytes were
    // not written.
    const QString info = testSequence();
    showTestLines();
    // The test lines are shown and the port closed before the result is judged.
    closePort();
    // An installer reads the code: a display that did not take its test bytes is no success.
    if (info.isEmpty()) {
        result->code = -9902;
        result->message = tr("Port write error");
        return result;
    }
    result->info = info.arg(portSpec);
    return result;
}

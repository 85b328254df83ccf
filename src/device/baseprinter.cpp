/*
 * Turns a list of text lines into printer bytes: printDocument opens the port, initialises through
 * initPrinter and the startJob hook, then passes each line to carryOut and closes a page at every
 * separator with endPage and waitAfterPage. sendCommand looks names up in the command table, and
 * carryOut reads the tag set; setCommands and setTags fill both. The TwoStation helpers keep
 * m_station so a roll/slip printer is reinitialised only when the station changes, and m_status is
 * cleared by resetStatus after each job.
 */
#include "device/baseprinter.h"

#include "logging/log.h"
#include "main/appsettings.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Port time-out for attachPort and for every initPrinter call in this file.
const int JobTimeoutMs = 3000;

// Lines for printTestLines; the last two hold letters outside ASCII, so the driver's encodeText
// code page shows on paper.
const QStringList &testLines()
{
    static const QStringList lines = {
        QStringLiteral("Test A"),
        QStringLiteral("Test B"),
        QStringLiteral("Test C"),
        QStringLiteral("ÖÖÇÇŞŞİİĞĞÜÜ"),
        QStringLiteral("ööççşşıığğüü"),
    };
    return lines;
}

} // namespace

// A failed configuration is only logged; construction goes on.
BasePrinter::BasePrinter(QObject *parent, const QString &portSpec) : IPrinterDevice(parent)
{
    const QString spec = portSpec.isEmpty()
                             ? AppSettings::instance()->textValue(QStringLiteral("printerPort"))
                             : portSpec;
    if (!configurePort(spec))
        VX_DEBUG << "Couldnt configure port " << spec;
}

bool BasePrinter::configurePort(const QString &spec) { return attachPort(spec, JobTimeoutMs, false); }

bool BasePrinter::close() { return closePort(); }

bool BasePrinter::beep() { return sendCommand(QStringLiteral("BEEP3x")); }

// Compares exactly, so "@CUT extra" is no separator and goes to carryOut.
bool BasePrinter::isPageSeparator(const QString &trimmedLine)
{
    return trimmedLine == QLatin1String("@CUT") || trimmedLine == QLatin1String("@FINISH")
        || trimmedLine == QLatin1String("@STARTNEW");
}

// Only C0 controls and DEL become spaces; the length stays the same and characters from 0x80 up
// are left for encodeText.
QString BasePrinter::withoutControlCharacters(const QString &text)
{
    QString clean = text;
    for (QChar &c : clean) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return clean;
}

// A negative count gives no bytes instead of failing.
QByteArray BasePrinter::lineFeedBytes(int count) const { return QByteArray(qMax(count, 0), '\n'); }

// An unknown name is logged and returns false, which stops printDocument's loop like a failed
// write.
bool BasePrinter::sendCommand(const QString &name)
{
    const auto it = m_commands.constFind(name);
    if (it == m_commands.constEnd()) {
        VX_ERROR << "Printer has no command" << name;
        return false;
    }
    return writeBytes(it.value(), name);
}

bool BasePrinter::sendLineFeeds(int count)
{
    return writeBytes(lineFeedBytes(count), QStringLiteral("LINEFEED"));
}

// The logo bytes go out only after setPrintsLogo(true); a failed write is ignored.
void BasePrinter::printLogo()
{
    if (m_printsLogo)
        writeBytes(hex("1D2F00"), QString());
}

bool BasePrinter::startJob(bool) { return true; }

bool BasePrinter::endPage(bool thermal)
{
    if (!thermal)
        return true;
    // The cut is not sent when the feeds fail.
    return sendLineFeeds(4) && sendCommand(QStringLiteral("PCUT"));
}

int BasePrinter::waitAfterPage(bool thermal)
{
    if (thermal)
        return 0;
    // The operator takes the slip out.
    return waitWhile([this] { return hasPaper(false); }, 45000, 350);
}

// Each pass sleeps, handles pending events so port data can arrive, runs afterStep and subtracts
// stepMs. Returns maxMs when the condition is false at once, and can end below zero: with 45000
// and 350 a condition that never clears stops after 129 steps at -150.
int BasePrinter::waitWhile(const std::function<bool()> &condition, int maxMs, int stepMs,
                           const std::function<void()> &afterStep)
{
    int left = maxMs;
    while (left > 0 && condition()) {
        QThread::msleep(ulong(stepMs));
        QCoreApplication::processEvents();
        if (afterStep)
            afterStep();
        left -= stepMs;
    }
    return left;
}

bool BasePrinter::printDocument(bool thermal, QStringList *document)
{
    // Without a port or a document no page signal is emitted.
    if (!document || document->isEmpty() || !openPort())
        return false;
    // When this fails no line is printed, but the clean-up below still runs.
    bool ok = initPrinter(thermal, JobTimeoutMs) && startJob(thermal);
    if (ok) {
        // The caller's list gains the final "@FINISH", so the last page always ends through
        // endPage.
        document->append(QStringLiteral("@FINISH"));
        const QStringList lines = *document;
        // total counts every separator, the appended one included: a document with one "@CUT" line
        // gives 2.
        int total = 0;
        for (const QString &line : lines) {
            if (isPageSeparator(line.trimmed()))
                ++total;
        }
        int page = 1;
        VX_DEBUG << m_logPrefix + QStringLiteral("page startingA") << page << " / " << total;
        emit pageStarting(page, total);
        printLogo();

        const QString totalText = QString::number(total);
        for (int i = 0; i < lines.size() && ok; ++i) {
            QString line = lines.at(i);
            // Placeholders are filled before trimming: "Page {1}/{2}" on the first of two pages
            // prints "Page 1/2".
            line.replace(QLatin1String("{1}"), QString::number(page));
            line.replace(QLatin1String("{2}"), totalText);
            const QString trimmed = line.trimmed();
            if (!isPageSeparator(trimmed)) {
                ok = carryOut(thermal, line, trimmed);
                continue;
            }
            ok = endPage(thermal);
            if (!ok)
                break;
            VX_DEBUG << m_logPrefix + QStringLiteral("page spooled") << page;
            emit pageSpooled(page);
            const int left = waitAfterPage(thermal);
            QCoreApplication::processEvents();
            VX_DEBUG << m_logPrefix + QStringLiteral("page finished") << page << left;
            // Only "@STARTNEW" reinitialises and advances the page number; after "@CUT" the next
            // lines keep the same number.
            if (trimmed == QLatin1String("@STARTNEW")) {
                if (initPrinter(thermal, JobTimeoutMs))
                    startJob(thermal);
                VX_DEBUG << m_logPrefix + QStringLiteral("page startingB") << page << " / " << total;
                ++page;
                emit pageStarting(page, total);
                printLogo();
            }
        }
        emit printSent();
    }
    // Runs whether or not printing succeeded.
    finishJob();
    resetStatus();
    closePort();
    return ok;
}

// Tags are tried in order and the first prefix that starts the raw line decides; a tag line is
// never printed as text. A rule is as long as the whole line with its prefix: "@HR " plus 28
// characters gives 32 dashes.
bool BasePrinter::carryOut(bool thermal, const QString &line, const QString &trimmed)
{
    for (const Tag &tag : qAsConst(m_tags)) {
        if (!line.startsWith(tag.prefix))
            continue;
        switch (tag.action) {
        case TagAction::Command:
            return sendCommand(tag.command);
        case TagAction::Nothing:
            return true;
        case TagAction::Reset:
            return initPrinter(thermal, JobTimeoutMs) && startJob(thermal);
        case TagAction::Rule:
            return writeBytes(QByteArray(line.size(), '-') + '\n', QStringLiteral("HR"));
        }
    }
    // Any other '@' line, such as "@BIG" without the space a tag prefix needs, is dropped.
    if (line.startsWith(QLatin1Char('@')))
        return true;
    // A blank or whitespace-only line still feeds one line.
    if (trimmed.isEmpty())
        return sendLineFeeds(1);
    return writeBytes(encodeText(line) + '\n', QStringLiteral("LINE"));
}

bool BasePrinter::initTwoStation(bool thermal, int timeoutMs, const QString &logName)
{
    setPortTimeout(timeoutMs);
    if (!openPort())
        return false;
    const Station wanted = thermal ? Station::Roll : Station::Slip;
    // With the station already active no command is sent.
    if (wanted == m_station)
        return true;
    VX_DEBUG << logName + QStringLiteral(" initing for ")
             << (thermal ? QStringLiteral("thermal") : QStringLiteral("slip"));
    if (!sendCommand(QStringLiteral("INIT")))
        return false;
    if (commandBytes(QStringLiteral("ASB")).size() && !sendCommand(QStringLiteral("ASB")))
        return false;
    if (!thermal && !sendCommand(QStringLiteral("SLIPPAPER")))
        return false;
    // The paper status is asked for only while no automatic status has arrived.
    if (!m_status.received) {
        if (!writeBytes(paperStatusRequest(thermal), QStringLiteral("PAPERSTATUS")))
            return false;
        const QByteArray reply = read();
        // Four-byte messages the printer sent on its own (automatic status back) may come
        // before the one-byte answer, or arrive alone while the answer is still on its way.
        const int ownStatus = reply.size() - reply.size() % 4;
        if (ownStatus > 0) {
            QByteArray status = reply.left(ownStatus);
            readData(status);
        }
        // Without an answer byte (empty reply or a multiple of four) a problem is noted unless
        // received was set meanwhile.
        if (reply.size() % 4 != 0) {
            notePaperStatus(thermal, quint8(reply.at(ownStatus)) != 0x12);
            if (thermal)
                m_status.rollPaperAnswered = true;
        } else if (!m_status.received)
            notePaperStatus(thermal, true);
    }
    // Recorded only after every step succeeded, so a failed initialisation is repeated on the next
    // call.
    m_station = wanted;
    return true;
}

bool BasePrinter::endPageTwoStation(bool thermal)
{
    if (thermal)
        return sendLineFeeds(4) && sendCommand(QStringLiteral("PCUT"));
    return sendCommand(QStringLiteral("SLIPEJECT"));
}

int BasePrinter::waitAfterPageTwoStation(bool thermal)
{
    int left = 0;
    if (thermal) {
        // Roll: up to 2 s until some status exists and shows paper.
        left = waitWhile([this] { return !((m_status.received || m_status.rollPaperAnswered) && hasPaper(true)); },
                         2000, 350);
    } else {
        left = waitWhile([this] { return hasPaper(false); }, 45000, 350);
    }
    // Forces initTwoStation to reinitialise for the next page.
    m_station = Station::None;
    return left;
}

// If opening or initialising fails no cut is sent, but the port is always closed.
bool BasePrinter::printTestLines(bool thermal, bool withLogo)
{
    bool ok = openPort() && initPrinter(thermal, JobTimeoutMs);
    if (ok && withLogo)
        printLogo();
    for (const QString &line : testLines()) {
        if (!ok)
            break;
        ok = writeBytes(encodeText(line), QStringLiteral("LINE")) && sendLineFeeds(2);
    }
    ok = ok && sendLineFeeds(4) && sendCommand(QStringLiteral("PCUT"));
    closePort();
    return ok;
}

// Every prefix ends in a space; only the emphasize command differs between drivers.
QVector<BasePrinter::Tag> BasePrinter::stationPrinterTags(const QString &emphasizeCommand)
{
    return {
        {QStringLiteral("@FONTA "), TagAction::Command, QStringLiteral("FONTA")},
        {QStringLiteral("@FONTB "), TagAction::Command, QStringLiteral("FONTB")},
        {QStringLiteral("@BIG "), TagAction::Command, QStringLiteral("BIGGER")},
        {QStringLiteral("@EMPHASIZE "), TagAction::Command, emphasizeCommand},
        {QStringLiteral("@RESET "), TagAction::Reset, QString()},
        {QStringLiteral("@HR "), TagAction::Rule, QString()},
    };
}

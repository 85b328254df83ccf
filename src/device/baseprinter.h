#pragma once

#include "device/iprinterdevice.h"

#include <QHash>
#include <QVector>

#include <functional>

// The last status a printer reported, as plain flags. Which bytes and bits fill which flag
// depends on the model; the paper flags start (and are reset after every job) as "near end"
// and "end", so a printer counts as out of paper until it says otherwise.
struct PrinterStatus
{
    bool received = false;
    // The roll's paper-status request was answered (a printer without automatic status back
    // reports only then).
    bool rollPaperAnswered = false;
    // first byte of a four-byte status
    bool drawerSignal = false;
    bool online = false;
    bool coverOpen = false;
    bool feedButton = false;
    // second byte: error conditions (bits 0, 1, 2, 3, 5, 6)
    bool secondBit0 = false;
    bool secondBit1 = false;
    bool mechanicalError = false;
    bool cutterError = false;
    bool unrecoverableError = false;
    bool autoRecoverableError = false;
    // third byte: paper sensors
    bool nearEnd = true;
    bool paperEnd = true;
    bool thirdBit5 = false; // Epson: slip paper missing; IBM: slip flag
    bool thirdBit6 = false; // Epson: slip flag; IBM: roll paper missing
    // fourth byte
    bool fourthBit0 = false;
    bool fourthBit1 = false; // IBM: slip paper missing
    // single-byte status (Star): bits 3, 6 and 7
    bool flag3 = false;
    bool flag6 = false;
    bool flag7 = false;
};

// What the printer drivers share: description and code, the named command table, the tag set
// and the one page loop that turns a document into commands. A driver fills its tables in its
// constructor and overrides only what really differs (status decoding, stations, page end).
class BasePrinter : public IPrinterDevice
{
    Q_OBJECT
public:
    // An empty spec means the one in the setting "printerPort".
    BasePrinter(QObject *parent, const QString &portSpec);

    bool configurePort(const QString &spec) override;
    QString description() const override { return m_description; }
    void setDescription(const QString &description) override { m_description = description; }
    QString code() const override { return m_code; }
    void setCode(const QString &code) override { m_code = code; }
    bool close() override;
    bool printDocument(bool thermal, QStringList *document) override;
    bool canPrintMarkup() const override { return true; }
    bool beep() override;

    const PrinterStatus &status() const { return m_status; }
    // The bytes of a named command of this driver (empty when it has no such command).
    QByteArray commandBytes(const QString &name) const { return m_commands.value(name); }
    // A text line as this printer receives it, without the line feed.
    virtual QByteArray encodeText(const QString &text) const = 0;
    virtual QByteArray lineFeedBytes(int count) const;

    static bool isPageSeparator(const QString &trimmedLine);
    // Control characters in a text line would reach the printer as commands (a cut, a drawer
    // kick); they print as blanks instead.
    static QString withoutControlCharacters(const QString &text);

protected:
    enum class TagAction { Command, Nothing, Reset, Rule };
    struct Tag
    {
        QString prefix;
        TagAction action;
        QString command;
    };
    enum class Station { None, Roll, Slip };

    void setCommands(const QHash<QString, QByteArray> &commands) { m_commands = commands; }
    void setTags(const QVector<Tag> &tags) { m_tags = tags; }
    // The markup of the Epson, IBM and Star printers: fonts, big, emphasized (each printer's own
    // command), reset and rule.
    static QVector<Tag> stationPrinterTags(const QString &emphasizeCommand);
    void setPrintsLogo(bool on) { m_printsLogo = on; }
    void setLogPrefix(const QString &prefix) { m_logPrefix = prefix; }
    static QByteArray hex(const char *digits) { return QByteArray::fromHex(digits); }

    bool sendCommand(const QString &name);
    bool sendLineFeeds(int count);
    void printLogo();
    void resetStatus() { m_status = PrinterStatus(); }

    // Hooks of the page loop.
    // After every initialisation within a job (its start, "@STARTNEW", "@RESET ").
    virtual bool startJob(bool thermal);
    // Feeds and cuts on the roll; the slip needs nothing here.
    virtual bool endPage(bool thermal);
    // Waits after a page; returns the wait left over (for the log).
    virtual int waitAfterPage(bool thermal);
    // Just before the port closes at the end of a job.
    virtual void finishJob() {}

    // Repeats step() (sleeping stepMs and processing events between) while condition holds,
    // for at most maxMs; returns the time left.
    int waitWhile(const std::function<bool()> &condition, int maxMs, int stepMs,
                  const std::function<void()> &afterStep = {});

    // Printers with a roll and a slip station (Epson, IBM): initialise only when the station
    // changes, ask for the paper status until the printer has reported on its own.
    bool initTwoStation(bool thermal, int timeoutMs, const QString &logName);
    virtual void notePaperStatus(bool /*thermal*/, bool /*problem*/) {}
    virtual QByteArray paperStatusRequest(bool /*thermal*/) const { return QByteArray(); }
    bool endPageTwoStation(bool thermal);
    // The roll only waits until the printer's paper status is known to be fine (a roll is never
    // taken out); the slip waits until it has been taken out.
    int waitAfterPageTwoStation(bool thermal);

    // The five test lines, each followed by two line feeds, then four feeds and the cut.
    bool printTestLines(bool thermal, bool withLogo);

    PrinterStatus m_status;
    Station m_station = Station::None;

private:
    bool carryOut(bool thermal, const QString &line, const QString &trimmed);

    QString m_description;
    QString m_code;
    QHash<QString, QByteArray> m_commands;
    QVector<Tag> m_tags;
    bool m_printsLogo = false;
    QString m_logPrefix;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A receipt, bill or slip printer. A document is a list of text lines; lines starting with "@"
// are control lines (page ends, fonts, rules). The thermal flag picks the roll station when true
// and the slip station when false.
//
// The signals are declared here as pure virtual functions so that a holder of this interface can
// name them; to connect, cast the printer to QObject.
class IPrinterDevice
{
public:
    virtual ~IPrinterDevice() = default;

    virtual bool isDefined() const = 0;
    virtual bool configurePort(const QString &spec) = 0;
    virtual QString portSpec() const = 0;
    virtual QString description() const = 0;
    virtual void setDescription(const QString &description) = 0;
    virtual QString code() const = 0;
    virtual void setCode(const QString &code) = 0;
    // Paper present according to the last status the printer reported.
    virtual bool hasPaper(bool thermal) = 0;
    virtual bool hasThermalStation() const = 0;
    virtual bool hasSlipStation() const = 0;
    // Sets the port timeout, opens the port (left open) and prepares the station.
    virtual bool initPrinter(bool thermal, int timeoutMs) = 0;
    virtual bool close() = 0;
    // Prints the whole document; the caller's list gets "@FINISH" appended. True when every
    // step succeeded.
    virtual bool printDocument(bool thermal, QStringList *document) = 0;
    virtual bool openDrawer() = 0;
    virtual bool printTestPage(bool thermal) = 0;
    virtual bool canPrintMarkup() const = 0;
    virtual int lineWidth(bool smallFont) const = 0;
    virtual bool beep() = 0;

    // signals
    virtual void serial_status(int status) = 0;
    virtual void serial_error(const QString &s) = 0;
    virtual void serial_message(const QString &s) = 0;
    virtual void serial_timeout() = 0;
    virtual void serial_read(QByteArray &read) = 0;
    virtual void pageStarting(int page, int total) = 0;
    virtual void pageSpooled(int page) = 0;
    virtual void printSent() = 0;
};

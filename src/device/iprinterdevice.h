#pragma once

#include "device/basedevice.h"

#include <QString>
#include <QStringList>

// A receipt, bill or slip printer. A document is a list of text lines; lines starting with "@"
// are control lines (page ends, fonts, rules). The thermal flag picks the roll station when true
// and the slip station when false.
//
// Every printer is a device on a byte port (isDefined and portSpec come from there); a holder
// of this interface connects to its signals directly.
class IPrinterDevice : public BaseDevice
{
    Q_OBJECT
public:
    explicit IPrinterDevice(QObject *parent = nullptr) : BaseDevice(parent) {}

    virtual bool configurePort(const QString &spec) = 0;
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

signals:
    // Emitted from inside printDocument: a page begins, a page has gone to the printer, the
    // whole document has been handed over.
    void pageStarting(int page, int total);
    void pageSpooled(int page);
    void printSent();
};

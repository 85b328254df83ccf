/*
 * Declares the TM-H6000III driver. It reports both a roll and a slip station and sizes lines at 42
 * or 55 columns. It leaves page ending and the wait after a page to BasePrinter's two-station
 * helpers.
 */
#pragma once

#include "device/baseprinter.h"

// Epson TM-H6000III: roll and slip stations, automatic status back, its own Turkish letters.
class PrinterEpsonTMH6000III : public BasePrinter
{
    Q_OBJECT
public:
    explicit PrinterEpsonTMH6000III(QObject *parent = nullptr, const QString &portSpec = QString());

    bool hasPaper(bool thermal) override;
    bool hasThermalStation() const override { return true; }
    bool hasSlipStation() const override { return true; }
    bool initPrinter(bool thermal, int timeoutMs) override;
    bool openDrawer() override;
    bool printTestPage(bool thermal) override;
    // Characters per line in the normal and the small font.
    static constexpr int Columns = 42;
    static constexpr int SmallColumns = 55;
    int lineWidth(bool smallFont) const override { return smallFont ? SmallColumns : Columns; }
    QByteArray encodeText(const QString &text) const override;
    QByteArray lineFeedBytes(int count) const override;

public slots:
    void readData(QByteArray &data) override;

protected:
    bool startJob(bool thermal) override;
    // Page ending and the wait after a page are shared two-station behaviour. This model supplies
    // only startJob, the paper status request and the paper note.
    bool endPage(bool thermal) override { return endPageTwoStation(thermal); }
    int waitAfterPage(bool thermal) override { return waitAfterPageTwoStation(thermal); }
    void notePaperStatus(bool thermal, bool problem) override;
    QByteArray paperStatusRequest(bool thermal) const override;
};

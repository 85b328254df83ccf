#pragma once

#include "device/baseprinter.h"

// Star SP298 slip printer (also the INTER INT295): one slip station, a one-byte status that is
// asked for, no cutter and no drawer.
class PrinterStarSp298 : public BasePrinter
{
    Q_OBJECT
public:
    explicit PrinterStarSp298(QObject *parent = nullptr, const QString &portSpec = QString());

    // Asks the printer for its status and runs the event loop until it answers (at most 2 s).
    bool queryStatus();

    bool hasPaper(bool thermal) override;
    bool hasThermalStation() const override { return false; }
    bool hasSlipStation() const override { return true; }
    bool initPrinter(bool thermal, int timeoutMs) override;
    bool openDrawer() override { return true; }
    bool printTestPage(bool thermal) override;
    // Characters per line in the normal and the small font.
    static constexpr int Columns = 42;
    static constexpr int SmallColumns = 42;
    int lineWidth(bool smallFont) const override { return smallFont ? SmallColumns : Columns; }
    QByteArray encodeText(const QString &text) const override;
    QByteArray lineFeedBytes(int count) const override;

public slots:
    void readData(QByteArray &data) override;

protected:
    bool endPage(bool thermal) override;
    int waitAfterPage(bool thermal) override;
    void finishJob() override { queryStatus(); }
};

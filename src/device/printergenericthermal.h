#pragma once

#include "device/baseprinter.h"

// Any receipt printer speaking the common thermal command set: roll station only, automatic
// status back, logo from the printer's memory at every page start, text in code page 857.
class PrinterGenericThermal : public BasePrinter
{
    Q_OBJECT
public:
    explicit PrinterGenericThermal(QObject *parent = nullptr, const QString &portSpec = QString());

    bool hasPaper(bool thermal) override;
    bool hasThermalStation() const override { return true; }
    bool hasSlipStation() const override { return false; }
    bool initPrinter(bool thermal, int timeoutMs) override;
    bool openDrawer() override;
    bool printTestPage(bool thermal) override;
    int lineWidth(bool smallFont) const override { return smallFont ? 61 : 48; }
    QByteArray encodeText(const QString &text) const override;

public slots:
    void readData(QByteArray &data) override;
};

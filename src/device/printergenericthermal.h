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
    // Characters per line in the normal and the small font.
    static constexpr int Columns = 48;
    static constexpr int SmallColumns = 61;
    int lineWidth(bool smallFont) const override { return smallFont ? SmallColumns : Columns; }
    QByteArray encodeText(const QString &text) const override;

public slots:
    void readData(QByteArray &data) override;
};

#pragma once

#include "device/icashdrawerdevice.h"

// The drawer on a receipt printer's kick-out connector: hands the request to the receipt
// printer, or to the bill printer when there is no receipt printer. It never builds a printer.
class CashDrawerPrinter : public ICashDrawerDevice
{
    Q_OBJECT
public:
    explicit CashDrawerPrinter(QObject *parent = nullptr);

    RDtoResult *openDrawer(int drawer) override;
    RDtoResult *openDrawer() override { return openDrawer(-1); }
};

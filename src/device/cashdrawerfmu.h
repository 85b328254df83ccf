#pragma once

#include "device/icashdrawerdevice.h"

// A drawer the fiscal memory unit opens by itself: the request is only logged.
class CashDrawerFMU : public ICashDrawerDevice
{
    Q_OBJECT
public:
    explicit CashDrawerFMU(QObject *parent = nullptr);

    RDtoResult *openDrawer(int drawer) override;
    RDtoResult *openDrawer() override { return openDrawer(-1); }
};

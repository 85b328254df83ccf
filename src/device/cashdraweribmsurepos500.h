#pragma once

#include "device/icashdrawerdevice.h"

// The drawer of the IBM SurePOS 500: it hangs on the customer display's port ("vfdPort") and
// opens on the byte 07.
class CashDrawerIbmSurePos500 : public ICashDrawerDevice
{
    Q_OBJECT
public:
    // An empty spec means the one in the setting "vfdPort".
    explicit CashDrawerIbmSurePos500(const QString &portSpec = QString(), QObject *parent = nullptr);

    RDtoResult *openDrawer(int drawer) override;
    RDtoResult *openDrawer() override { return openDrawer(-1); }
};

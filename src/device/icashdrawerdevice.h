#pragma once

#include "device/basedevice.h"

class RDtoResult;

// A cash drawer. openDrawer returns a new result the caller owns and deletes: success has code
// -1 and an empty message; a failure has a negative code (-9902 port, -9799 otherwise) and a
// message. The drawer number is passed through; no driver needs it. Only some drawers have a
// port of their own (the others work through a printer or not at all); none reads from it.
class ICashDrawerDevice : public BaseDevice
{
    Q_OBJECT
public:
    explicit ICashDrawerDevice(QObject *parent = nullptr) : BaseDevice(parent) {}

    virtual RDtoResult *openDrawer(int drawer) = 0; // 1
    virtual RDtoResult *openDrawer() = 0;           // 2: drawer -1

signals:
    // For drawer state reports; no driver sends any yet.
    void cashdrawer_status(int status);

public slots:
    void readData(QByteArray &) override {}
};

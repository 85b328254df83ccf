#pragma once

#include "device/basedevice.h"

#include <QDateTime>
#include <QString>

class RDtoResult;

// A caller-ID unit on the telephone line. Each incoming call arrives through incoming_call once
// startMonitoring() succeeded.
class ICallerIDDevice : public BaseDevice
{
    Q_OBJECT
public:
    explicit ICallerIDDevice(QObject *parent = nullptr) : BaseDevice(parent) {}

    // Opens the port and prepares the unit; the caller owns the result.
    virtual RDtoResult *testDevice() = 0;     // 1
    virtual void setEnabled(bool on) = 0;     // 2
    virtual bool startMonitoring() = 0;       // 3
    virtual void close() = 0;                 // 4

signals:
    void incoming_call(const QDateTime &when, int lineNo, const QString &phone);
};

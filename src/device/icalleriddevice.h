#pragma once

class RDtoResult;

// A caller-ID unit on the telephone line. Each incoming call arrives through the driver's
// signal incoming_call(const QDateTime &when, int lineNo, const QString &phone) once
// startMonitoring() succeeded.
class ICallerIDDevice
{
public:
    virtual ~ICallerIDDevice() = default;

    // Opens the port and prepares the unit; the caller owns the result.
    virtual RDtoResult *testDevice() = 0;     // 1
    virtual void setEnabled(bool on) = 0;     // 2
    virtual bool startMonitoring() = 0;       // 3
    virtual void close() = 0;                 // 4
};

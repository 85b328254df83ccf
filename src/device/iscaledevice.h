#pragma once

#include "device/basedevice.h"

#include <QString>

class RDtoResult;

// A weighing scale on a byte port. Weights are integers: the scale's text without its decimal
// point, so a scale showing kilograms with three decimals gives grams; -1 means unknown.
// Readings are pulled with requestWeight or pushed through the driver's signal
// scale_read while the scale is open and nobody is waiting.
class IScaleDevice : public BaseDevice
{
    Q_OBJECT
public:
    explicit IScaleDevice(QObject *parent = nullptr) : BaseDevice(parent) {}

    // Asks for a reading and waits for it (about 2.5 s at most, processing events).
    virtual bool requestWeight(int &net, int &tare) = 0;                      // 1
    // Reads one weight through the given port; the caller owns the result.
    virtual RDtoResult *testDevice(const QString &portSpec, bool hwFlow) = 0; // 2
    virtual void setEnabled(bool on) = 0;                                     // 3
    virtual bool openScale() = 0;                                             // 4
    virtual void closeScale() = 0;                                            // 5
    virtual bool isAvailable() = 0;                                           // 6

signals:
    void scale_read(int net, int tare);
};

#pragma once

#include <QString>

class RDtoResult;

// A serial barcode scanner. Every scanned code arrives through the driver's signal
// barcode_read(const QString &barcode) while the port is open.
class IBarcodeDevice
{
public:
    virtual ~IBarcodeDevice() = default;

    virtual bool wake() = 0;                                                  // 1
    virtual bool sleep() = 0;                                                 // 2
    virtual QString modelName() const = 0;                                    // 3
    // Talks to the scanner through the given port; the caller owns the result.
    virtual RDtoResult *testDevice(const QString &portSpec, bool hwFlow) = 0; // 4
    virtual void close() = 0;                                                 // 5
    virtual bool open() = 0;                                                  // 6
};

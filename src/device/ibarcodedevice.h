#pragma once

#include "device/basedevice.h"

#include <QString>

class RDtoResult;

// A serial barcode scanner. Every scanned code arrives through barcode_read while the port is
// open.
class IBarcodeDevice : public BaseDevice
{
    Q_OBJECT
public:
    explicit IBarcodeDevice(QObject *parent = nullptr) : BaseDevice(parent) {}

    virtual bool wake() = 0;                                                  // 1
    virtual bool sleep() = 0;                                                 // 2
    virtual QString modelName() const = 0;                                    // 3
    // Talks to the scanner through the given port; the caller owns the result.
    virtual RDtoResult *testDevice(const QString &portSpec, bool hwFlow) = 0; // 4
    virtual void close() = 0;                                                 // 5
    virtual bool open() = 0;                                                  // 6

signals:
    void barcode_read(const QString &barcode);
};

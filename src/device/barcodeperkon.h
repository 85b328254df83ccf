#pragma once

#include "device/ibarcodedevice.h"
#include "device/linebuffer.h"

// Perkon PS4200 serial scanner: each code ends with CR (or LF). The port comes from
// "barcodePort" when no spec is given; the model text from "barcodeModel".
class BarcodePerkon : public IBarcodeDevice
{
    Q_OBJECT
public:
    explicit BarcodePerkon(const QString &portSpec = QString(), QObject *parent = nullptr);

    bool wake() override;
    bool sleep() override;
    QString modelName() const override { return m_model; }
    RDtoResult *testDevice(const QString &portSpec, bool hwFlow) override;
    void close() override;
    bool open() override;

    const QByteArray &pending() const { return m_lines.pending(); }

    // Whether a received record can be a barcode: printable ASCII, plus GS as the GS1 separator.
    static bool isBarcodeText(const QByteArray &record);

public slots:
    void readData(QByteArray &data) override;

private:
    QString m_model;
    LineBuffer m_lines;
};

#pragma once

#include "device/iscaledevice.h"

#include <QByteArray>
#include <QString>

class RDtoResult;

// What the scale models share: the port from "scalePort", the pulled and pushed readings and
// the device test. A model adds its weight request and its frame decoding.
class BaseScale : public IScaleDevice
{
    Q_OBJECT
public:
    // An empty spec means the one in the setting "scalePort".
    explicit BaseScale(const QString &portSpec = QString(), QObject *parent = nullptr);

    // True with net and tare -1 when the scale answered without a weight (an overload shows
    // "-OVER-"): there is no point waiting for the time-out then.
    bool requestWeight(int &net, int &tare) override;
    RDtoResult *testDevice(const QString &portSpec, bool hwFlow) override;
    void setEnabled(bool on) override { m_enabled = on; }
    bool openScale() override;
    void closeScale() override;
    bool isAvailable() override { return true; }

    bool isEnabled() const { return m_enabled; }
    bool isRequesting() const { return m_requesting; }
    int net() const { return m_net; }
    int tare() const { return m_tare; }

    // The weight in a scale's text: the number without its decimal point ("1.250" is 1250).
    // False for anything that is not a number, so a garbled frame never reads as a weight.
    static bool parseWeight(const QString &text, int *weight);
    // A value of the line-based models: '-' as its second character marks a tare ("T-0.100").
    // False when the value holds no weight.
    static bool parseSignedValue(const QString &value, int *net, int *tare);

public slots:
    void readData(QByteArray &data) override;

protected:
    // The bytes that ask for a reading; empty for a scale that sends on its own.
    virtual QByteArray weightRequest() const = 0;
    // Takes one chunk from the port into the model's buffer and decodes what is complete.
    virtual void decode(const QByteArray &chunk) = 0;
    virtual void clearBuffer() = 0;

    // A decoded frame: stored, and announced unless requestWeight is waiting for it.
    void takeReading(int net, int tare);
    // A reading that replaces the last one without being announced.
    void storeReading(int net, int tare);
    // A whole frame came, but with no weight in it.
    void takeUnreadable();

private:
    int m_net = -1;
    int m_tare = -1;
    bool m_requesting = false;
    bool m_enabled = true;
    bool m_writeFailed = false;
    bool m_unreadable = false;
};

#pragma once

#include "device/basescale.h"

// Inter EcoLCD: answers "$" with a frame of two lines, the net and the tare, each after an
// eight-character label ("NET:    1.250kg"); frames are separated by zero bytes. A bare number
// without any line end or zero byte is a net weight with no tare.
class ScaleInterEcoLcd : public BaseScale
{
    Q_OBJECT
public:
    explicit ScaleInterEcoLcd(const QString &portSpec = QString(), QObject *parent = nullptr);

    const QByteArray &buffer() const { return m_buffer; }

protected:
    QByteArray weightRequest() const override;
    void decode(const QByteArray &chunk) override;
    void clearBuffer() override { m_buffer.clear(); }

private:
    enum class Frame { None, Weight, Unreadable };
    Frame decodeFrame(const QByteArray &piece, bool closed, int *net, int *tare) const;

    QByteArray m_buffer;
};

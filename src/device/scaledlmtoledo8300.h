#pragma once

#include "device/basescale.h"
#include "device/linebuffer.h"

// Mettler Toledo 8300: answers "W" with STX, the weight and CR ("\x02" "01.250" "\r"); a '-' as
// the value's second character marks a tare.
class ScaleDLMToledo8300 : public BaseScale
{
    Q_OBJECT
public:
    explicit ScaleDLMToledo8300(const QString &portSpec = QString(), QObject *parent = nullptr);

    const QByteArray &pending() const { return m_lines.pending(); }

protected:
    QByteArray weightRequest() const override { return QByteArray(1, '\x57'); }
    void decode(const QByteArray &chunk) override;
    void clearBuffer() override { m_lines.clear(); }

private:
    LineBuffer m_lines;
};

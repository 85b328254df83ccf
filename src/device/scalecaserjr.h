#pragma once

#include "device/basescale.h"
#include "device/linebuffer.h"

// CAS ER Jr: sends its readings on its own, one line each ("S" first, then the value with
// "kg"); a '-' as the value's second character marks a tare. Nothing is sent to ask.
class ScaleCasERJr : public BaseScale
{
    Q_OBJECT
public:
    explicit ScaleCasERJr(const QString &portSpec = QString(), QObject *parent = nullptr);

    const QByteArray &pending() const { return m_lines.pending(); }

protected:
    QByteArray weightRequest() const override { return QByteArray(); }
    void decode(const QByteArray &chunk) override;
    void clearBuffer() override { m_lines.clear(); }

private:
    LineBuffer m_lines;
};

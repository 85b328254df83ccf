#include "device/scaledlmtoledo8300.h"

namespace {
constexpr int MaxFrame = 128;
constexpr char Stx = '\x02';
} // namespace

ScaleDLMToledo8300::ScaleDLMToledo8300(const QString &portSpec, QObject *parent)
    // Only CR ends a frame: a buffer that ends otherwise is kept until the CR arrives.
    : BaseScale(portSpec, parent), m_lines(QByteArray("\r"), MaxFrame)
{
}

void ScaleDLMToledo8300::decode(const QByteArray &chunk)
{
    const QList<QByteArray> frames = m_lines.append(chunk);
    for (int i = frames.size() - 1; i >= 0; --i) {
        // Bytes before the STX are line noise.
        const int stx = frames.at(i).lastIndexOf(Stx);
        if (stx < 0)
            continue;
        const QString text = QString::fromLatin1(frames.at(i).mid(stx + 1)).trimmed();
        if (text.size() <= 5)
            continue;
        int net = -1;
        int tare = -1;
        // The latest frame counts even without a weight in it ("-OVER-", "------").
        if (parseSignedValue(text.simplified(), &net, &tare))
            takeReading(net, tare);
        else
            takeUnreadable();
        return;
    }
}

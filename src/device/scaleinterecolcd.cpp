#include "device/scaleinterecolcd.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
// A frame is a few dozen bytes; more than this without a frame is noise.
constexpr int MaxBuffer = 512;
constexpr int LabelWidth = 8;

bool hasFrameEnd(const QByteArray &bytes)
{
    return bytes.contains('\0') || bytes.contains('\n') || bytes.contains('\r');
}

// An open piece that holds two ended lines is finished, frame or not.
bool isFinished(const QByteArray &piece)
{
    if (!piece.endsWith('\n'))
        return false;
    int lines = 0;
    for (const QByteArray &line : piece.split('\n')) {
        if (!line.trimmed().isEmpty())
            ++lines;
    }
    return lines >= 2;
}

QString valueText(const QString &line)
{
    static const QRegularExpression kg(QStringLiteral("kg"), QRegularExpression::CaseInsensitiveOption);
    QString text = line.mid(LabelWidth).simplified();
    text.remove(kg);
    return text.trimmed();
}
} // namespace

ScaleInterEcoLcd::ScaleInterEcoLcd(const QString &portSpec, QObject *parent) : BaseScale(portSpec, parent) {}

QByteArray ScaleInterEcoLcd::weightRequest() const { return QByteArray(1, '\x24'); }

// The last two lines of a piece are the net and the tare line (lines before them are noise). An
// open piece, not yet closed by a zero byte, counts only once its tare line has ended.
ScaleInterEcoLcd::Frame ScaleInterEcoLcd::decodeFrame(const QByteArray &piece, bool closed, int *net, int *tare) const
{
    if (!closed && !piece.endsWith('\n'))
        return Frame::None;
    QStringList lines;
    for (const QString &line : QString::fromLatin1(piece).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    if (lines.size() < 2)
        return Frame::None;
    const QString netText = valueText(lines.at(lines.size() - 2));
    const QString tareText = valueText(lines.last());
    *tare = 0;
    // A whole frame without a weight: an overload ("-OVER-") or a scale that is not settled.
    if (netText.isEmpty() || !parseWeight(netText, net) || (!tareText.isEmpty() && !parseWeight(tareText, tare)))
        return Frame::Unreadable;
    return Frame::Weight;
}

void ScaleInterEcoLcd::decode(const QByteArray &chunk)
{
    m_buffer.append(chunk);
    if (m_buffer.size() <= 5)
        return;
    if (!hasFrameEnd(m_buffer)) {
        int weight = 0;
        if (parseWeight(QString::fromLatin1(m_buffer).trimmed(), &weight)) {
            storeReading(weight, 0);
            m_buffer.clear();
        } else if (m_buffer.size() > MaxBuffer) {
            m_buffer.clear();
        }
        // Otherwise the start of a frame whose line end is still on its way.
        return;
    }
    const QList<QByteArray> pieces = m_buffer.split('\0');
    const int last = pieces.size() - 1;
    int net = -1;
    int tare = -1;
    int foundAt = -1;
    Frame frame = Frame::None;
    for (int i = last; i >= 0 && foundAt < 0; --i) {
        if (pieces.at(i).size() > 5)
            frame = decodeFrame(pieces.at(i), i < last, &net, &tare);
        if (frame != Frame::None)
            foundAt = i;
    }
    // Keep only an open piece that may still become a frame.
    QByteArray rest = pieces.at(last);
    if (foundAt == last || isFinished(rest) || rest.size() > MaxBuffer)
        rest.clear();
    m_buffer = rest;
    if (frame == Frame::Weight)
        takeReading(net, tare);
    else if (frame == Frame::Unreadable)
        takeUnreadable();
}

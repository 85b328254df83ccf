#include "device/scalecaserjr.h"

#include <QRegularExpression>

namespace {
constexpr int MaxLine = 128;
constexpr int MinFrameLength = 10;
} // namespace

ScaleCasERJr::ScaleCasERJr(const QString &portSpec, QObject *parent)
    : BaseScale(portSpec, parent), m_lines(QByteArray("\r\n"), MaxLine)
{
}

void ScaleCasERJr::decode(const QByteArray &chunk)
{
    static const QRegularExpression kg(QStringLiteral("kg"), QRegularExpression::CaseInsensitiveOption);
    const QList<QByteArray> lines = m_lines.append(chunk);
    // Several lines may have come at once: the latest reading counts.
    for (int i = lines.size() - 1; i >= 0; --i) {
        const QString line = QString::fromLatin1(lines.at(i));
        const QString trimmed = line.trimmed();
        if (!line.startsWith(QLatin1Char('S')) || trimmed.size() < MinFrameLength)
            continue;
        QString value = trimmed.mid(2).simplified();
        value.remove(kg);
        value = value.trimmed();
        int net = -1;
        int tare = -1;
        // The latest frame counts even without a weight in it ("-OVER-", "------").
        if (value.isEmpty() || !parseSignedValue(value, &net, &tare))
            takeUnreadable();
        else
            takeReading(net, tare);
        return;
    }
}

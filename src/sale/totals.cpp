/*
 * Integer money arithmetic for a sale, with the rounding left to Format. spread splits an amount
 * over weights so the parts sum exactly. vatBreakdown groups the lines by VAT rate, and summarize
 * adds up the line amounts and takes the VAT bases from that breakdown.
 */
#include "sale/totals.h"

#include "repository/rdtosaleditem.h"
#include "util/format.h"

#include <QMap>

#include <algorithm>
#include <limits>
#include <numeric>

namespace Totals {

bool fits(qint64 value)
{
    return value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max();
}

qint64 lineAmount(qint64 quantity, qint64 unitPrice)
{
    // Quantity is in thousandths. Example: 1,500 × 1,250 = 1,875,000, and dividing by 1000 gives
    // 1,875 hundredths.
    return Format::divideRounded(quantity * unitPrice, 1000);
}

qint64 percentOf(qint64 amount, qint64 rate)
{
    return Format::divideRounded(amount * rate, WholePercent);
}

QVector<qint64> spread(qint64 total, const QVector<qint64> &weights)
{
    QVector<qint64> parts(weights.size(), 0);
    if (weights.isEmpty())
        return parts;
    const qint64 sum = std::accumulate(weights.begin(), weights.end(), qint64(0));
    // Weights summing to zero or less would divide by zero, so the whole total goes to the first
    // part.
    if (sum <= 0) {
        parts[0] = total;
        return parts;
    }
    QVector<qint64> remainders(weights.size());
    qint64 given = 0;
    for (int i = 0; i < weights.size(); ++i) {
        // total and the weights stay within 32 bits, so the product fits 64.
        const qint64 share = total * weights.at(i);
        parts[i] = share / sum;
        remainders[i] = share % sum;
        given += parts.at(i);
    }
    QVector<int> order(weights.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&remainders](int a, int b) { return remainders.at(a) > remainders.at(b); });
    // Hands out the shortfall one hundredth at a time. Example: 100 over weights 1, 1, 1 gives 33
    // each with remainder 1 each. The stable sort keeps index order, so part 0 takes the extra
    // hundredth, giving 34, 33, 33.
    for (int i = 0; given < total && i < order.size(); ++i, ++given)
        ++parts[order.at(i)];
    return parts;
}

QVector<VatLine> vatBreakdown(const QList<RDtoSaledItem *> &lines)
{
    // QMap keeps the rates ascending and sums each rate's net amounts before any VAT rounding, so
    // rounding happens once per rate, not once per line.
    QMap<qint32, qint64> gross;
    for (const RDtoSaledItem *line : lines)
        gross[line->vatRate] += line->netAmount;
    QVector<VatLine> result;
    for (auto it = gross.cbegin(); it != gross.cend(); ++it) {
        VatLine vat;
        vat.rate = it.key();
        vat.gross = it.value();
        vat.base = Format::netOfVatRounded(vat.gross, vat.rate);
        vat.vat = vat.gross - vat.base;
        result.append(vat);
    }
    return result;
}

Summary summarize(const QList<RDtoSaledItem *> &lines)
{
    Summary s;
    for (const RDtoSaledItem *line : lines) {
        s.gross += line->amount;
        s.discount += line->discount;
        s.net += line->netAmount;
    }
    // netOfVat is the sum of the bases per rate, so it agrees with the breakdown.
    for (const VatLine &vat : vatBreakdown(lines))
        s.netOfVat += vat.base;
    return s;
}

} // namespace Totals

#pragma once

#include <QList>
#include <QVector>
#include <QtGlobal>

class RDtoSaledItem;

// The arithmetic of a sale, in integers: amounts in hundredths, quantities in thousandths,
// percentages in hundredths of a percent. Multiply before dividing, check the 32-bit range
// before anything is stored; VAT is rounded by Format::netOfVatRounded only.
namespace Totals {

// 99,999.999 units: the largest quantity a line takes.
constexpr qint32 MaxQuantity = 99999999;
// 100 %.
constexpr qint32 WholePercent = 10000;

// Whether a value can be stored (32-bit signed).
bool fits(qint64 value);
// quantity x unit price / 1000, rounded to the nearest hundredth.
qint64 lineAmount(qint64 quantity, qint64 unitPrice);
// rate (hundredths of a percent) of amount, rounded to the nearest hundredth.
qint64 percentOf(qint64 amount, qint64 rate);
// Splits total over the weights in proportion, so that the parts add up to total exactly: each
// part is rounded down and the hundredths left over go to the largest remainders (earlier
// parts first on a tie). All weights 0: everything goes to the first part. No parts: empty.
QVector<qint64> spread(qint64 total, const QVector<qint64> &weights);

// One VAT rate of a sale: what was sold at it (VAT included), its base and its VAT.
struct VatLine {
    qint32 rate = 0;
    qint64 gross = 0;
    qint64 base = 0;
    qint64 vat = 0;
};
// Per rate, ascending, from the lines' net amounts; VAT is rounded once per rate.
QVector<VatLine> vatBreakdown(const QList<RDtoSaledItem *> &lines);

// The totals of a list of lines.
struct Summary {
    qint64 gross = 0;    // sum of the line amounts
    qint64 discount = 0; // line and sale discounts
    qint64 net = 0;      // what is due
    qint64 netOfVat = 0; // the VAT bases
};
Summary summarize(const QList<RDtoSaledItem *> &lines);

} // namespace Totals

/*
 * Computes the till's cash figures from its payment rows and converts DayFigures to and from a
 * JSON object. toJson writes each 64-bit count and amount as a double, since a JSON number is one,
 * and nests the payments, VAT rates, hours and best sellers as arrays of objects. fromJson reads
 * the same keys back through number(), so the two must name every key alike. A key or array
 * missing from the JSON reads as 0 or as an empty list, so an object from a reading without the
 * Z-report parts still loads.
 */
#include "data/dayfigures.h"

#include <QJsonArray>

namespace {

// JSON numbers are doubles: exact up to 2^53, far above any day's sums.
qint64 number(const QJsonObject &o, const char *key)
{
    return qint64(o.value(QLatin1String(key)).toDouble());
}

} // namespace

qint64 DayFigures::cashTendered() const
{
    // Only cash payments (kind 0) add their tendered amount; a card payment's tendered amount is
    // left out.
    qint64 sum = 0;
    for (const Payment &p : payments)
        sum += p.kind == 0 ? p.tendered : 0;
    return sum;
}

qint64 DayFigures::changeGiven() const
{
    // Sums the change of payments of every kind, unlike cashTendered, which keeps only cash.
    qint64 sum = 0;
    for (const Payment &p : payments)
        sum += p.change;
    return sum;
}

qint64 DayFigures::expectedCash() const
{
    // For example, a cash payment of 42.50 tendered as 50.00 with 7.50 change, plus a card
    // payment, 100.00 cash in and 20.00 cash out, give 5000 - 750 + 10000 - 2000 = 12250, that is
    // 122.50 in the drawer.
    return cashTendered() - changeGiven() + cashIn - cashOut;
}

QJsonObject DayFigures::toJson() const
{
    QJsonArray paymentList;
    for (const Payment &p : payments)
        paymentList.append(QJsonObject{{QStringLiteral("name"), p.name},
                                       {QStringLiteral("kind"), p.kind},
                                       {QStringLiteral("count"), double(p.count)},
                                       {QStringLiteral("amount"), double(p.amount)},
                                       {QStringLiteral("tendered"), double(p.tendered)},
                                       {QStringLiteral("change"), double(p.change)}});
    QJsonArray vatList;
    for (const Vat &v : vat)
        vatList.append(QJsonObject{{QStringLiteral("rate"), v.rate},
                                   {QStringLiteral("gross"), double(v.gross)},
                                   {QStringLiteral("base"), double(v.base)},
                                   {QStringLiteral("vat"), double(v.vat)}});
    QJsonArray hourList;
    for (const Hour &h : hours)
        hourList.append(QJsonObject{{QStringLiteral("hour"), h.hour},
                                    {QStringLiteral("count"), double(h.count)},
                                    {QStringLiteral("amount"), double(h.amount)}});
    QJsonArray productList;
    for (const Product &p : bestSellers)
        productList.append(QJsonObject{{QStringLiteral("productId"), p.productId},
                                       {QStringLiteral("name"), p.name},
                                       {QStringLiteral("quantity"), double(p.quantity)},
                                       {QStringLiteral("amount"), double(p.amount)}});
    // Counts and amounts go out as doubles, exact below 2^53; the 32-bit receipt numbers, like
    // kind, rate, hour and productId in the nested objects, go out as they are.
    return QJsonObject{{QStringLiteral("receiptCount"), double(receiptCount)},
                       {QStringLiteral("firstReceipt"), firstReceipt},
                       {QStringLiteral("lastReceipt"), lastReceipt},
                       {QStringLiteral("grossTotal"), double(grossTotal)},
                       {QStringLiteral("discountTotal"), double(discountTotal)},
                       {QStringLiteral("netTotal"), double(netTotal)},
                       {QStringLiteral("voidedCount"), double(voidedCount)},
                       {QStringLiteral("voidedAmount"), double(voidedAmount)},
                       {QStringLiteral("cancelledCount"), double(cancelledCount)},
                       {QStringLiteral("cancelledAmount"), double(cancelledAmount)},
                       {QStringLiteral("cashInCount"), double(cashInCount)},
                       {QStringLiteral("cashIn"), double(cashIn)},
                       {QStringLiteral("cashOutCount"), double(cashOutCount)},
                       {QStringLiteral("cashOut"), double(cashOut)},
                       {QStringLiteral("reprintCount"), double(reprintCount)},
                       {QStringLiteral("payments"), paymentList},
                       {QStringLiteral("vat"), vatList},
                       {QStringLiteral("hours"), hourList},
                       {QStringLiteral("bestSellers"), productList}};
}

DayFigures DayFigures::fromJson(const QJsonObject &o)
{
    DayFigures f;
    f.receiptCount = number(o, "receiptCount");
    f.firstReceipt = qint32(number(o, "firstReceipt"));
    f.lastReceipt = qint32(number(o, "lastReceipt"));
    f.grossTotal = number(o, "grossTotal");
    f.discountTotal = number(o, "discountTotal");
    f.netTotal = number(o, "netTotal");
    f.voidedCount = number(o, "voidedCount");
    f.voidedAmount = number(o, "voidedAmount");
    f.cancelledCount = number(o, "cancelledCount");
    f.cancelledAmount = number(o, "cancelledAmount");
    f.cashInCount = number(o, "cashInCount");
    f.cashIn = number(o, "cashIn");
    f.cashOutCount = number(o, "cashOutCount");
    f.cashOut = number(o, "cashOut");
    f.reprintCount = number(o, "reprintCount");
    // A non-object element reads as an empty object, and so as a payment with an empty name and
    // every number 0.
    for (const QJsonValue &value : o.value(QLatin1String("payments")).toArray()) {
        const QJsonObject p = value.toObject();
        // The braces fill Payment in its declaration order (name, kind, count, amount, tendered,
        // change); moving a member in the struct would move these values with it.
        f.payments.append({p.value(QLatin1String("name")).toString(), qint32(number(p, "kind")), number(p, "count"),
                           number(p, "amount"), number(p, "tendered"), number(p, "change")});
    }
    for (const QJsonValue &value : o.value(QLatin1String("vat")).toArray()) {
        const QJsonObject v = value.toObject();
        // Filled in Vat's declaration order: rate, gross, base, vat.
        f.vat.append({qint32(number(v, "rate")), number(v, "gross"), number(v, "base"), number(v, "vat")});
    }
    for (const QJsonValue &value : o.value(QLatin1String("hours")).toArray()) {
        const QJsonObject h = value.toObject();
        f.hours.append({int(number(h, "hour")), number(h, "count"), number(h, "amount")});
    }
    for (const QJsonValue &value : o.value(QLatin1String("bestSellers")).toArray()) {
        const QJsonObject p = value.toObject();
        f.bestSellers.append({qint32(number(p, "productId")), p.value(QLatin1String("name")).toString(),
                              number(p, "quantity"), number(p, "amount")});
    }
    return f;
}

/*
 * Computes the X and Z report figures of one business day as a series of SQL aggregate reads into
 * a single DayFigures. Every reader builds its statement from fixed text plus forCashier and binds
 * values() in the same order, business day first and cashier second, so the cashier filter and its
 * placeholder appear or vanish together. readDay always runs the base readers and runs the VAT,
 * hour and best-seller readers only for Full. It fills a local copy that reaches the caller only
 * when every reader succeeds. unfinishedSales is a separate count per till.
 */
#include "data/reportdao.h"

#include "core/connection.h"
#include "data/dayfigures.h"
#include "data/daohelpers.h"

namespace {

// Only the cashier's rows when one is given.
QString forCashier(const char *column, qint32 cashierId)
{
    // Zero or a negative id adds nothing, so the whole till is read. The column name is pasted
    // into the SQL, so it comes only from the fixed names in this file.
    return cashierId > 0 ? QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral("=?") : QString();
}

QVariantList values(qint32 businessDayId, qint32 cashierId)
{
    // Must get the same cashierId as forCashier so the bound values match the placeholders: day 7
    // with cashier 0 gives {7}, day 7 with cashier 3 gives {7, 3}.
    return cashierId > 0 ? QVariantList{businessDayId, cashierId} : QVariantList{businessDayId};
}

bool readDocuments(qint32 dayId, qint32 cashierId, DayFigures &f)
{
    QSqlQuery q = Dao::query();
    // One pass over the day's documents with conditional aggregates. Status 2 rows feed the
    // receipt count, the first and last receipt numbers and the three totals; status 3 rows feed
    // the cancelled count and amount. With no matching row, sum, min and max return NULL, and the
    // Dao conversions decide the figures.
    if (!Dao::run(q,
                  QStringLiteral("SELECT sum(CASE WHEN status=2 THEN 1 ELSE 0 END),"
                                 "min(CASE WHEN status=2 THEN receipt_no END),max(CASE WHEN status=2 THEN receipt_no END),"
                                 "sum(CASE WHEN status=2 THEN products_total ELSE 0 END),"
                                 "sum(CASE WHEN status=2 THEN discount_total ELSE 0 END),"
                                 "sum(CASE WHEN status=2 THEN amount_due ELSE 0 END),"
                                 "sum(CASE WHEN status=3 THEN 1 ELSE 0 END),"
                                 "sum(CASE WHEN status=3 THEN amount_due ELSE 0 END) "
                                 "FROM POS_DOCUMENT d WHERE business_day_id=?") +
                      forCashier("d.cashier_id", cashierId),
                  values(dayId, cashierId), "report documents") ||
        !q.next())
        return false;
    f.receiptCount = Dao::toLong(q.value(0));
    f.firstReceipt = Dao::toInt(q.value(1));
    f.lastReceipt = Dao::toInt(q.value(2));
    f.grossTotal = Dao::toLong(q.value(3));
    f.discountTotal = Dao::toLong(q.value(4));
    f.netTotal = Dao::toLong(q.value(5));
    f.cancelledCount = Dao::toLong(q.value(6));
    f.cancelledAmount = Dao::toLong(q.value(7));
    return true;
}

bool readPayments(qint32 dayId, qint32 cashierId, DayFigures &f)
{
    QSqlQuery q = Dao::query();
    // Only status 2 documents count. Rows are grouped per kind and type name, so two payment types
    // with the same name but different kinds stay apart. The cashier filter sits before GROUP BY
    // so that its placeholder follows the business day's.
    if (!Dao::run(q,
                  QStringLiteral("SELECT p.type_name,p.kind,count(*),sum(p.amount),sum(p.tendered),sum(p.change_amount) "
                                 "FROM POS_PAYMENT p JOIN POS_DOCUMENT d ON d.id=p.document_id "
                                 "WHERE d.business_day_id=? AND d.status=2") +
                      forCashier("d.cashier_id", cashierId) +
                      QStringLiteral(" GROUP BY p.kind,p.type_name ORDER BY p.kind,p.type_name"),
                  values(dayId, cashierId), "report payments"))
        return false;
    while (q.next())
        f.payments.append({q.value(0).toString(), Dao::toInt(q.value(1)), Dao::toLong(q.value(2)),
                           Dao::toLong(q.value(3)), Dao::toLong(q.value(4)), Dao::toLong(q.value(5))});
    return true;
}

bool readVoids(qint32 dayId, qint32 cashierId, DayFigures &f)
{
    QSqlQuery q = Dao::query();
    // Voided lines are counted from every document of the day, whatever its status.
    if (!Dao::run(q,
                  QStringLiteral("SELECT count(*),sum(l.amount) FROM POS_DOCUMENT_LINE l "
                                 "JOIN POS_DOCUMENT d ON d.id=l.document_id WHERE d.business_day_id=? AND l.voided=1") +
                      forCashier("d.cashier_id", cashierId),
                  values(dayId, cashierId), "report voids") ||
        !q.next())
        return false;
    f.voidedCount = Dao::toLong(q.value(0));
    f.voidedAmount = Dao::toLong(q.value(1));
    return true;
}

bool readCash(qint32 dayId, qint32 cashierId, DayFigures &f)
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q,
                  QStringLiteral("SELECT kind,count(*),sum(amount) FROM POS_CASH_MOVEMENT WHERE business_day_id=?") +
                      forCashier("cashier_id", cashierId) + QStringLiteral(" GROUP BY kind"),
                  values(dayId, cashierId), "report cash"))
        return false;
    while (q.next()) {
        // Kind 1 fills the cash-in count and amount, and any other kind fills the cash-out ones. A
        // side with no rows keeps the values DayFigures starts with.
        const bool in = Dao::toInt(q.value(0)) == 1;
        (in ? f.cashInCount : f.cashOutCount) = Dao::toLong(q.value(1));
        (in ? f.cashIn : f.cashOut) = Dao::toLong(q.value(2));
    }
    // The same query object is reused for the reprint count, with the same cashier filter and
    // bound values.
    if (!Dao::run(q,
                  QStringLiteral("SELECT count(*) FROM POS_REPRINT WHERE business_day_id=?") +
                      forCashier("cashier_id", cashierId),
                  values(dayId, cashierId), "report copies") ||
        !q.next())
        return false;
    f.reprintCount = Dao::toLong(q.value(0));
    return true;
}

// VAT as the receipts print it: per receipt and rate, the base rounded once
// (Format::netOfVatRounded: halves away from zero), then summed per rate.
bool readVat(qint32 dayId, qint32 cashierId, DayFigures &f)
{
    // gross is one receipt's line total at one rate, and divisor is the rate plus 100. With
    // integer columns, adding half the divisor before integer division rounds halves away from
    // zero, and negative totals are mirrored. Example: 1500 at 10 percent gives (150000+55)/110 =
    // 1364 as the base, so 136 VAT; -1500 gives -1364.
    const QString gross = QStringLiteral("sum(l.net_amount)");
    const QString divisor = QStringLiteral("(100+l.vat_rate)");
    const QString base = QStringLiteral("CASE WHEN %1>=0 THEN (%1*100+%2/2)/%2 ELSE -((-%1*100+%2/2)/%2) END")
                             .arg(gross, divisor);
    QSqlQuery q = Dao::query();
    // The inner query groups per document and rate, so each receipt's base is rounded once; the
    // outer query sums those per rate. Only status 2 documents and unvoided lines count.
    if (!Dao::run(q,
                  QStringLiteral("SELECT t.vat_rate,sum(t.gross),sum(t.base) FROM (SELECT l.vat_rate AS vat_rate,") +
                      gross + QStringLiteral(" AS gross,") + base +
                      QStringLiteral(" AS base FROM POS_DOCUMENT_LINE l JOIN POS_DOCUMENT d ON d.id=l.document_id "
                                     "WHERE d.business_day_id=? AND d.status=2 AND l.voided=0") +
                      forCashier("d.cashier_id", cashierId) +
                      QStringLiteral(" GROUP BY l.document_id,l.vat_rate) t GROUP BY t.vat_rate ORDER BY t.vat_rate"),
                  values(dayId, cashierId), "report vat"))
        return false;
    while (q.next()) {
        DayFigures::Vat v;
        v.rate = Dao::toInt(q.value(0));
        v.gross = Dao::toLong(q.value(1));
        v.base = Dao::toLong(q.value(2));
        // VAT is gross minus the rounded base, so base plus VAT always equals the gross of each
        // rate.
        v.vat = v.gross - v.base;
        f.vat.append(v);
    }
    return true;
}

bool readHours(qint32 dayId, qint32 cashierId, DayFigures &f)
{
    // Connection::hourPart supplies the hour expression, which is repeated in GROUP BY and ORDER
    // BY. The value is read through toString, so a text or a numeric hour both convert to int.
    const QString hour = Connection::hourPart(QStringLiteral("d.finished_at"));
    QSqlQuery q = Dao::query();
    if (!Dao::run(q,
                  QStringLiteral("SELECT ") + hour +
                      QStringLiteral(",count(*),sum(d.amount_due) FROM POS_DOCUMENT d "
                                     "WHERE d.business_day_id=? AND d.status=2") +
                      forCashier("d.cashier_id", cashierId) + QStringLiteral(" GROUP BY ") + hour +
                      QStringLiteral(" ORDER BY ") + hour,
                  values(dayId, cashierId), "report hours"))
        return false;
    while (q.next())
        f.hours.append({q.value(0).toString().toInt(), Dao::toLong(q.value(1)), Dao::toLong(q.value(2))});
    return true;
}

bool readBestSellers(qint32 dayId, qint32 cashierId, DayFigures &f)
{
    // Ties go by product id, which orders alike on both databases (names would follow collations).
    QSqlQuery q = Dao::query();
    // Lines with no product id group under 0 by their name. Rows are ordered by amount, then
    // quantity, then id and name, and only the top ten are kept.
    if (!Dao::run(q,
                  QStringLiteral("SELECT coalesce(l.product_id,0),l.name,sum(l.quantity),sum(l.net_amount) "
                                 "FROM POS_DOCUMENT_LINE l JOIN POS_DOCUMENT d ON d.id=l.document_id "
                                 "WHERE d.business_day_id=? AND d.status=2 AND l.voided=0") +
                      forCashier("d.cashier_id", cashierId) +
                      QStringLiteral(" GROUP BY coalesce(l.product_id,0),l.name "
                                     "ORDER BY sum(l.net_amount) DESC,sum(l.quantity) DESC,coalesce(l.product_id,0),"
                                     "l.name LIMIT 10"),
                  values(dayId, cashierId), "report best sellers"))
        return false;
    while (q.next())
        f.bestSellers.append(
            {Dao::toInt(q.value(0)), q.value(1).toString(), Dao::toLong(q.value(2)), Dao::toLong(q.value(3))});
    return true;
}

} // namespace

bool ReportDao::readDay(qint32 businessDayId, qint32 cashierId, Detail detail, DayFigures *figures)
{
    DayFigures f;
    // The || chain stops at the first failing reader, and the readers after it are not run.
    if (!readDocuments(businessDayId, cashierId, f) || !readPayments(businessDayId, cashierId, f) ||
        !readVoids(businessDayId, cashierId, f) || !readCash(businessDayId, cashierId, f))
        return false;
    // Summary skips these three reads, which leaves the VAT, hour and best-seller lists empty.
    if (detail == Full &&
        (!readVat(businessDayId, cashierId, f) || !readHours(businessDayId, cashierId, f) ||
         !readBestSellers(businessDayId, cashierId, f)))
        return false;
    *figures = f;
    return true;
}

int ReportDao::unfinishedSales(qint32 tillNumber)
{
    QSqlQuery q = Dao::query();
    // Counts every document of the till with status 0 or 1, on any business day; -1 when the query
    // fails.
    if (!Dao::run(q, QStringLiteral("SELECT count(*) FROM POS_DOCUMENT WHERE till_no=? AND status IN (0,1)"),
                  {tillNumber}, "unfinished sales") ||
        !q.next())
        return -1;
    return Dao::toInt(q.value(0));
}

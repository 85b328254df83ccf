/*
 * Stores and reads Z reports in POS_Z_REPORT. createTable defines the table with unique indexes on
 * till plus Z number and on the business day. nextNumber gives the number a new report should
 * carry, and insert writes the report and keeps the generated id. find and listForTill rebuild
 * entities through read, whose column order follows Columns.
 */
#include "data/zreportdao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/autodisposerlist.h"
#include "data/daohelpers.h"
#include "data/zreportentity.h"

namespace {

// read() takes values by position in this order, so the two must change together.
const QString Columns =
    QStringLiteral("id,till_no,z_no,business_day_id,taken_at,cashier_id,cashier_name,content");

// Returns a new entity without a parent; whoever receives it deletes it, directly or through the
// list it is put in.
ZReportEntity *read(const QSqlQuery &q)
{
    auto *z = new ZReportEntity;
    z->id = Dao::toInt(q.value(0));
    z->tillNumber = Dao::toInt(q.value(1));
    z->zNumber = Dao::toInt(q.value(2));
    z->businessDayId = Dao::toInt(q.value(3));
    z->takenAt = Dao::toTimestamp(q.value(4));
    z->cashierId = Dao::toInt(q.value(5));
    z->cashierName = q.value(6).toString();
    z->content = q.value(7).toString();
    return z;
}

} // namespace

bool ZReportDao::createTable()
{
    TableManipulator t(Connection::database());
    t.createTable(QStringLiteral("POS_Z_REPORT"));
    t.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    // till_no defaults to 1, the same as ZReportEntity's default.
    t.addColumn(QStringLiteral("till_no"), TableManipulator::Integer, 0, false, QStringLiteral("1"));
    t.addColumn(QStringLiteral("z_no"), TableManipulator::Integer, 0, false);
    t.addColumn(QStringLiteral("business_day_id"), TableManipulator::Integer, 0, false, QString(), false,
                QStringLiteral("POS_BUSINESS_DAY"), QStringLiteral("id"));
    t.addColumn(QStringLiteral("taken_at"), TableManipulator::Timestamp, 0, false, QStringLiteral("now"));
    t.addColumn(QStringLiteral("cashier_id"), TableManipulator::Integer);
    t.addColumn(QStringLiteral("cashier_name"), TableManipulator::Varchar, 100);
    t.addColumn(QStringLiteral("content"), TableManipulator::Clob, 0, false);
    // The second index is unique too, so a business day can hold only one Z report, and a second
    // insert for the same day fails.
    return t.execute() && t.createIndex(QStringLiteral("POS_Z_REPORT_NUMBER"), QStringLiteral("till_no,z_no"), true) &&
           t.createIndex(QStringLiteral("POS_Z_REPORT_DAY"), QStringLiteral("business_day_id"), true);
}

qint32 ZReportDao::nextNumber(qint32 tillNumber)
{
    QSqlQuery q = Dao::query();
    // coalesce makes a till with no reports start at 1, and a till with reports 1 to 7 gets 8. A
    // return of 0 means the query failed.
    if (!Dao::run(q, QStringLiteral("SELECT coalesce(max(z_no),0)+1 FROM POS_Z_REPORT WHERE till_no=?"), {tillNumber},
                  "z number") ||
        !q.next())
        return 0;
    return Dao::toInt(q.value(0));
}

bool ZReportDao::insert(ZReportEntity &z)
{
    // A cashier id of 0 and an empty name go in through Dao::idOrNull and Dao::textOrNull. Success
    // is judged only by the returned id being positive.
    z.id = Dao::insertReturningId(QStringLiteral("INSERT INTO POS_Z_REPORT (till_no,z_no,business_day_id,taken_at,"
                                                 "cashier_id,cashier_name,content) VALUES (?,?,?,?,?,?,?)"),
                                  {z.tillNumber, z.zNumber, z.businessDayId, z.takenAt, Dao::idOrNull(z.cashierId),
                                   Dao::textOrNull(z.cashierName), z.content},
                                  "z report insert");
    return z.id > 0;
}

ZReportEntity *ZReportDao::find(qint32 id)
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM POS_Z_REPORT WHERE id=?"), {id},
                  "z report find") ||
        !q.next())
        return nullptr;
    return read(q);
}

int ZReportDao::listForTill(qint32 tillNumber, int limit, AutoDisposerList *list)
{
    QSqlQuery q = Dao::query();
    // Rows are appended to the caller's list, which is not cleared first, so the count covers only
    // the rows this call added.
    if (!Dao::run(q,
                  QStringLiteral("SELECT ") + Columns +
                      QStringLiteral(" FROM POS_Z_REPORT WHERE till_no=? ORDER BY z_no DESC LIMIT ?"),
                  {tillNumber, limit}, "z report list"))
        return -1;
    int count = 0;
    while (q.next()) {
        list->append(read(q));
        ++count;
    }
    return count;
}

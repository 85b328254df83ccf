/*
 * Keeps each till's business days in POS_BUSINESS_DAY, through the Dao helpers on the shared
 * connection. openDayId returns the till's open row or inserts one, nextReceiptNumber raises that
 * row's counter and reads it back, and close stamps closed_at on a still open row. Reads map rows
 * through readDay; single finds hand a new entity to the caller, and listForTill appends to an
 * AutoDisposerList that takes ownership.
 */
#include "data/businessdaydao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/autodisposerlist.h"
#include "data/businessdayentity.h"
#include "data/daohelpers.h"

bool BusinessDayDao::createTable()
{
    TableManipulator table(Connection::database());
    table.createTable(QStringLiteral("POS_BUSINESS_DAY"));
    table.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    table.addColumn(QStringLiteral("till_no"), TableManipulator::Integer, 0, false, QStringLiteral("1"));
    table.addColumn(QStringLiteral("opened_at"), TableManipulator::Timestamp, 0, false, QStringLiteral("now"));
    table.addColumn(QStringLiteral("closed_at"), TableManipulator::Timestamp);
    table.addColumn(QStringLiteral("last_receipt_no"), TableManipulator::Integer, 0, false, QStringLiteral("0"));
    if (!table.execute())
        return false;
    // One open day per till.
    QSqlQuery q = Dao::query();
    // The index counts only rows whose closed_at is null, so a till's closed days never clash. A
    // second open day for the same till fails its INSERT, and insertReturningId in openDayId then
    // returns 0.
    return Dao::run(q, QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS POS_BUSINESS_DAY_OPEN ON POS_BUSINESS_DAY"
                                      "(till_no) WHERE closed_at IS NULL"),
                    {}, "business day index");
}

namespace {

// readDay reads by position, so this order must match its value indexes 0 to 4.
const QString Columns = QStringLiteral("id,till_no,opened_at,closed_at,last_receipt_no");

BusinessDayEntity *readDay(const QSqlQuery &q)
{
    auto *day = new BusinessDayEntity;
    day->id = Dao::toInt(q.value(0));
    day->tillNumber = Dao::toInt(q.value(1));
    day->openedAt = Dao::toTimestamp(q.value(2));
    day->closedAt = Dao::toTimestamp(q.value(3));
    day->lastReceiptNumber = Dao::toInt(q.value(4));
    return day;
}

} // namespace

BusinessDayEntity *BusinessDayDao::openDay(qint32 tillNumber)
{
    QSqlQuery q = Dao::query();
    // A failed query and a till without an open day both give null.
    if (!Dao::run(q, QStringLiteral("SELECT ") + Columns +
                         QStringLiteral(" FROM POS_BUSINESS_DAY WHERE till_no=? AND closed_at IS NULL"),
                  {tillNumber}, "business day find") ||
        !q.next())
        return nullptr;
    return readDay(q);
}

qint32 BusinessDayDao::openDayId(qint32 tillNumber)
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT id FROM POS_BUSINESS_DAY WHERE till_no=? AND closed_at IS NULL"),
                  {tillNumber}, "business day open id"))
        return 0;
    if (q.next())
        return Dao::toInt(q.value(0));
    // The insert names only till_no, so opened_at and last_receipt_no take their column defaults;
    // with the counter at 0, the new day's first receipt is numbered 1.
    return Dao::insertReturningId(QStringLiteral("INSERT INTO POS_BUSINESS_DAY (till_no) VALUES (?)"), {tillNumber},
                                  "business day open");
}

qint32 BusinessDayDao::nextReceiptNumber(qint32 dayId)
{
    QSqlQuery q = Dao::query();
    // An unknown dayId changes no row, so the numRowsAffected check returns 0 before any read. For
    // example, a counter at 41 is raised to 42, and the select then returns 42.
    if (!Dao::run(q, QStringLiteral("UPDATE POS_BUSINESS_DAY SET last_receipt_no=last_receipt_no+1 WHERE id=?"),
                  {dayId}, "receipt number") ||
        q.numRowsAffected() != 1)
        return 0;
    if (!Dao::run(q, QStringLiteral("SELECT last_receipt_no FROM POS_BUSINESS_DAY WHERE id=?"), {dayId},
                  "receipt number read") ||
        !q.next())
        return 0;
    return Dao::toInt(q.value(0));
}

BusinessDayEntity *BusinessDayDao::find(qint32 dayId)
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM POS_BUSINESS_DAY WHERE id=?"), {dayId},
                  "business day by id") ||
        !q.next())
        return nullptr;
    return readDay(q);
}

bool BusinessDayDao::close(qint32 dayId, const QString &closedAt)
{
    QSqlQuery q = Dao::query();
    // The closed_at IS NULL condition makes a second close match no row, so it returns false and
    // leaves the first closing time in place.
    return Dao::run(q, QStringLiteral("UPDATE POS_BUSINESS_DAY SET closed_at=? WHERE id=? AND closed_at IS NULL"),
                    {closedAt, dayId}, "business day close") &&
           q.numRowsAffected() == 1;
}

int BusinessDayDao::listForTill(qint32 tillNumber, int limit, AutoDisposerList *list)
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT ") + Columns +
                         QStringLiteral(" FROM POS_BUSINESS_DAY WHERE till_no=? ORDER BY id DESC LIMIT ?"),
                  {tillNumber, limit}, "business day list"))
        return -1;
    int count = 0;
    while (q.next()) {
        // The list is not cleared first; the count is only the rows this call appended.
        list->append(readDay(q));
        ++count;
    }
    return count;
}

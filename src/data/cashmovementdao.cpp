/*
 * Stores cash put into or taken out of a till's drawer in POS_CASH_MOVEMENT. createTable builds
 * the table and an index on business_day_id. insert writes one movement and sets its id from the
 * returned key.
 */
#include "data/cashmovementdao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/cashmovemententity.h"
#include "data/daohelpers.h"

bool CashMovementDao::createTable()
{
    TableManipulator t(Connection::database());
    t.createTable(QStringLiteral("POS_CASH_MOVEMENT"));
    t.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    t.addColumn(QStringLiteral("till_no"), TableManipulator::Integer, 0, false, QStringLiteral("1"));
    // The last two arguments name POS_BUSINESS_DAY's id column as the one business_day_id refers
    // to.
    t.addColumn(QStringLiteral("business_day_id"), TableManipulator::Integer, 0, false, QString(), false,
                QStringLiteral("POS_BUSINESS_DAY"), QStringLiteral("id"));
    t.addColumn(QStringLiteral("kind"), TableManipulator::Integer, 0, false);
    t.addColumn(QStringLiteral("amount"), TableManipulator::Long, 0, false);
    t.addColumn(QStringLiteral("reason"), TableManipulator::Varchar, 200);
    t.addColumn(QStringLiteral("cashier_id"), TableManipulator::Integer);
    t.addColumn(QStringLiteral("cashier_name"), TableManipulator::Varchar, 100);
    t.addColumn(QStringLiteral("created_at"), TableManipulator::Timestamp, 0, false, QStringLiteral("now"));
    // The index is created only when the table statement succeeded, because && stops at the first
    // false.
    return t.execute() &&
           t.createIndex(QStringLiteral("POS_CASH_MOVEMENT_DAY"), QStringLiteral("business_day_id"), false);
}

bool CashMovementDao::insert(CashMovementEntity &m)
{
    // Empty reason and cashier name, and a cashierId of 0 or less, are stored as NULL. created_at
    // is listed, so its column default does not apply on this path.
    m.id = Dao::insertReturningId(
        QStringLiteral("INSERT INTO POS_CASH_MOVEMENT (till_no,business_day_id,kind,amount,reason,cashier_id,"
                       "cashier_name,created_at) VALUES (?,?,?,?,?,?,?,?)"),
        {m.tillNumber, m.businessDayId, m.kind, m.amount, Dao::textOrNull(m.reason), Dao::idOrNull(m.cashierId),
         Dao::textOrNull(m.cashierName), m.createdAt},
        "cash movement insert");
    return m.id > 0;
}

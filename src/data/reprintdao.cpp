/*
 * Creates the POS_REPRINT log of receipt copies and appends to it. createTable links each row to
 * POS_DOCUMENT and POS_BUSINESS_DAY and indexes business_day_id, the column that ReportDao's
 * reprint count filters on. insert writes one row with the caller's time and returns the new id
 * from Dao::insertReturningId.
 */
#include "data/reprintdao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/daohelpers.h"

bool ReprintDao::createTable()
{
    TableManipulator t(Connection::database());
    t.createTable(QStringLiteral("POS_REPRINT"));
    t.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    t.addColumn(QStringLiteral("document_id"), TableManipulator::Integer, 0, false, QString(), false,
                QStringLiteral("POS_DOCUMENT"), QStringLiteral("id"));
    t.addColumn(QStringLiteral("till_no"), TableManipulator::Integer, 0, false, QStringLiteral("1"));
    t.addColumn(QStringLiteral("business_day_id"), TableManipulator::Integer, 0, false, QString(), false,
                QStringLiteral("POS_BUSINESS_DAY"), QStringLiteral("id"));
    t.addColumn(QStringLiteral("cashier_id"), TableManipulator::Integer);
    t.addColumn(QStringLiteral("cashier_name"), TableManipulator::Varchar, 100);
    t.addColumn(QStringLiteral("printed_at"), TableManipulator::Timestamp, 0, false, QStringLiteral("now"));
    // The index is created only after the table itself succeeds, and both must succeed for true.
    return t.execute() && t.createIndex(QStringLiteral("POS_REPRINT_DAY"), QStringLiteral("business_day_id"), false);
}

qint32 ReprintDao::insert(qint32 documentId, qint32 tillNumber, qint32 businessDayId, qint32 cashierId,
                          const QString &cashierName, const QString &printedAt)
{
    // The cashier id passes through Dao::idOrNull and the name through Dao::textOrNull. printedAt
    // is bound as given, so the column default is not used here.
    return Dao::insertReturningId(QStringLiteral("INSERT INTO POS_REPRINT (document_id,till_no,business_day_id,"
                                                 "cashier_id,cashier_name,printed_at) VALUES (?,?,?,?,?,?)"),
                                  {documentId, tillNumber, businessDayId, Dao::idOrNull(cashierId),
                                   Dao::textOrNull(cashierName), printedAt},
                                  "reprint insert");
}

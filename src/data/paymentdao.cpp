/*
 * Writes the payments of sale documents to POS_PAYMENT and reads them back per document. Statement
 * running, binding and value conversion are left to the Dao helpers. insert fills the entity's id
 * from the database, and listForDocument builds new entities into a caller's AutoDisposerList.
 */
#include "data/paymentdao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/autodisposerlist.h"
#include "data/daohelpers.h"
#include "data/paymententity.h"

bool PaymentDao::createTable()
{
    TableManipulator t(Connection::database());
    t.createTable(QStringLiteral("POS_PAYMENT"));
    t.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    // payment_type_id, unlike document_id, gets true as its fourth argument, and insert writes it
    // through Dao::idOrNull.
    t.addColumn(QStringLiteral("document_id"), TableManipulator::Integer, 0, false, QString(), false,
                QStringLiteral("POS_DOCUMENT"), QStringLiteral("id"));
    t.addColumn(QStringLiteral("payment_type_id"), TableManipulator::Integer, 0, true, QString(), false,
                QStringLiteral("POS_PAYMENT_TYPE"), QStringLiteral("id"));
    t.addColumn(QStringLiteral("type_name"), TableManipulator::Varchar, 50, false);
    t.addColumn(QStringLiteral("kind"), TableManipulator::Integer, 0, false, QStringLiteral("0"));
    // The money columns are Long, while the entity holds qint32 and listForDocument reads them
    // with Dao::toInt.
    t.addColumn(QStringLiteral("amount"), TableManipulator::Long, 0, false);
    t.addColumn(QStringLiteral("tendered"), TableManipulator::Long, 0, false);
    t.addColumn(QStringLiteral("change_amount"), TableManipulator::Long, 0, false, QStringLiteral("0"));
    t.addColumn(QStringLiteral("paid_at"), TableManipulator::Timestamp, 0, false, QStringLiteral("now"));
    // The index on document_id serves the WHERE of listForDocument. The short-circuit means the
    // index is only attempted after the table statement succeeded.
    return t.execute() && t.createIndex(QStringLiteral("POS_PAYMENT_DOCUMENT"), QStringLiteral("document_id"), false);
}

bool PaymentDao::insert(PaymentEntity &p)
{
    // The eight values follow the column list one to one, and paid_at is bound from p.paidAt
    // rather than left to the column default. The returned id overwrites p.id even when it marks
    // failure, and only a positive id counts as success.
    p.id = Dao::insertReturningId(
        QStringLiteral("INSERT INTO POS_PAYMENT (document_id,payment_type_id,type_name,kind,amount,tendered,"
                       "change_amount,paid_at) VALUES (?,?,?,?,?,?,?,?)"),
        {p.documentId, Dao::idOrNull(p.paymentTypeId), p.typeName, p.kind, p.amount, p.tendered, p.change, p.paidAt},
        "payment insert");
    return p.id > 0;
}

int PaymentDao::listForDocument(qint32 documentId, AutoDisposerList *list)
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT id,document_id,payment_type_id,type_name,kind,amount,tendered,"
                                    "change_amount,paid_at FROM POS_PAYMENT WHERE document_id=? ORDER BY id"),
                  {documentId}, "payment list"))
        return -1;
    // count holds only the rows this call appended, not the list's size. list must not be null, as
    // it is used without a check. On failure -1 comes back before anything is appended.
    int count = 0;
    while (q.next()) {
        auto *p = new PaymentEntity;
        p->id = Dao::toInt(q.value(0));
        p->documentId = Dao::toInt(q.value(1));
        p->paymentTypeId = Dao::toInt(q.value(2));
        p->typeName = q.value(3).toString();
        p->kind = Dao::toInt(q.value(4));
        p->amount = Dao::toInt(q.value(5));
        p->tendered = Dao::toInt(q.value(6));
        p->change = Dao::toInt(q.value(7));
        p->paidAt = Dao::toTimestamp(q.value(8));
        list->append(p);
        ++count;
    }
    return count;
}

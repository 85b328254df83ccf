/*
 * Stores and reads sale documents in POS_DOCUMENT through the Dao helpers. A document is inserted
 * without receipt number or finish time, its sale fields are rewritten by updateHeader, and finish
 * later sets the receipt number, business day and paid amounts; changeStatus moves it between
 * statuses. Values are bound by position, so headerValues must follow the column order of both
 * insert and updateHeader, and readDocument must follow Columns. The status updates test the
 * previous status in their WHERE clause and succeed only when exactly one row changed, which stops
 * a second finish or a stale status move.
 */
#include "data/documentdao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/autodisposerlist.h"
#include "data/daohelpers.h"
#include "data/documententity.h"

namespace {

// Every reader selects these columns and readDocument takes them back by position, so a column
// added or moved here must be added or moved there in step.
const QString Columns = QStringLiteral(
    "id,till_no,reference_no,receipt_no,business_day_id,document_type,status,started_at,finished_at,cashier_name,"
    "cashier_id,customer_code,customer_name,customer_id,table_label,products_total,discount_total,promotion_total,"
    "net_of_vat_total,amount_due,paid_total,change_total,sale_discount,sale_discount_rate");

void readDocument(const QSqlQuery &q, DocumentEntity &d)
{
    // i walks Columns left to right; the amount columns, declared Long, are read into the entity's
    // 32-bit fields through Dao::toInt.
    int i = 0;
    d.id = Dao::toInt(q.value(i++));
    d.tillNumber = Dao::toInt(q.value(i++));
    d.referenceNumber = Dao::toInt(q.value(i++));
    d.receiptNumber = Dao::toInt(q.value(i++));
    d.businessDayId = Dao::toInt(q.value(i++));
    d.documentType = Dao::toInt(q.value(i++));
    d.status = Dao::toInt(q.value(i++));
    d.startedAt = Dao::toTimestamp(q.value(i++));
    d.finishedAt = Dao::toTimestamp(q.value(i++));
    d.cashierName = q.value(i++).toString();
    d.cashierId = Dao::toInt(q.value(i++));
    d.customerCode = q.value(i++).toString();
    d.customerName = q.value(i++).toString();
    d.customerId = Dao::toInt(q.value(i++));
    d.tableLabel = q.value(i++).toString();
    d.productsTotal = Dao::toInt(q.value(i++));
    d.discountTotal = Dao::toInt(q.value(i++));
    d.promotionTotal = Dao::toInt(q.value(i++));
    d.netOfVatTotal = Dao::toInt(q.value(i++));
    d.amountDue = Dao::toInt(q.value(i++));
    d.paidTotal = Dao::toInt(q.value(i++));
    d.changeTotal = Dao::toInt(q.value(i++));
    d.saleDiscount = Dao::toInt(q.value(i++));
    d.saleDiscountRate = Dao::toInt(q.value(i++));
}

// The values updateHeader writes, in the order of its statement.
QVariantList headerValues(const DocumentEntity &d)
{
    // Fifteen values: six cashier, customer and table fields, then nine amounts. insert appends
    // them after its own first six columns; updateHeader appends the id after them.
    return {Dao::textOrNull(d.cashierName), Dao::idOrNull(d.cashierId), Dao::textOrNull(d.customerCode),
            Dao::textOrNull(d.customerName), Dao::idOrNull(d.customerId), Dao::textOrNull(d.tableLabel),
            d.productsTotal, d.discountTotal, d.promotionTotal, d.netOfVatTotal, d.amountDue, d.paidTotal,
            d.changeTotal, d.saleDiscount, d.saleDiscountRate};
}

} // namespace

bool DocumentDao::createTable()
{
    // The table is built first and its indexes after; the && chain stops at the first failure, so
    // no index is attempted on a table that was not created, and false reports either.
    TableManipulator t(Connection::database());
    t.createTable(QStringLiteral("POS_DOCUMENT"));
    t.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    t.addColumn(QStringLiteral("till_no"), TableManipulator::Integer, 0, false, QStringLiteral("1"));
    t.addColumn(QStringLiteral("reference_no"), TableManipulator::Long, 0, false);
    t.addColumn(QStringLiteral("receipt_no"), TableManipulator::Integer);
    t.addColumn(QStringLiteral("business_day_id"), TableManipulator::Integer, 0, true, QString(), false,
                QStringLiteral("POS_BUSINESS_DAY"), QStringLiteral("id"));
    t.addColumn(QStringLiteral("document_type"), TableManipulator::Integer, 0, false, QStringLiteral("16"));
    t.addColumn(QStringLiteral("status"), TableManipulator::Integer, 0, false, QStringLiteral("0"));
    t.addColumn(QStringLiteral("started_at"), TableManipulator::Timestamp, 0, false, QStringLiteral("now"));
    t.addColumn(QStringLiteral("finished_at"), TableManipulator::Timestamp);
    t.addColumn(QStringLiteral("cashier_name"), TableManipulator::Varchar, 100);
    t.addColumn(QStringLiteral("cashier_id"), TableManipulator::Integer);
    t.addColumn(QStringLiteral("customer_code"), TableManipulator::Varchar, 50);
    t.addColumn(QStringLiteral("customer_name"), TableManipulator::Varchar, 150);
    t.addColumn(QStringLiteral("customer_id"), TableManipulator::Integer);
    t.addColumn(QStringLiteral("table_label"), TableManipulator::Varchar, 50);
    // The eight amount columns are declared alike, as Long with a default of 0.
    for (const char *amount : {"products_total", "discount_total", "promotion_total", "net_of_vat_total",
                               "amount_due", "paid_total", "change_total", "sale_discount"})
        t.addColumn(QLatin1String(amount), TableManipulator::Long, 0, false, QStringLiteral("0"));
    t.addColumn(QStringLiteral("sale_discount_rate"), TableManipulator::Integer, 0, false, QStringLiteral("0"));
    return t.execute() && t.createIndex(QStringLiteral("POS_DOCUMENT_REFERENCE"), QStringLiteral("reference_no"), true) &&
           // Receipt numbers restart per business day, and every day belongs to one till.
           t.createIndex(QStringLiteral("POS_DOCUMENT_RECEIPT"), QStringLiteral("business_day_id,receipt_no"), true) &&
           t.createIndex(QStringLiteral("POS_DOCUMENT_TILL_STATUS"), QStringLiteral("till_no,status"), false);
}

bool DocumentDao::insert(DocumentEntity &d)
{
    // The first six values fill till_no through started_at; receipt_no and finished_at stay unset
    // until finish writes them. With headerValues this makes 21 values for the 21 placeholders.
    QVariantList values{d.tillNumber, d.referenceNumber, Dao::idOrNull(d.businessDayId), d.documentType, d.status,
                        d.startedAt};
    values += headerValues(d);
    d.id = Dao::insertReturningId(
        QStringLiteral("INSERT INTO POS_DOCUMENT (till_no,reference_no,business_day_id,document_type,status,started_at,"
                       "cashier_name,cashier_id,customer_code,customer_name,customer_id,table_label,products_total,"
                       "discount_total,promotion_total,net_of_vat_total,amount_due,paid_total,change_total,"
                       "sale_discount,sale_discount_rate) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        values, "document insert");
    // insertReturningId gives 0 on failure, so a positive id is the only sign of success and a
    // failed insert leaves d.id at 0.
    return d.id > 0;
}

bool DocumentDao::updateHeader(const DocumentEntity &d)
{
    QSqlQuery q = Dao::query();
    QVariantList values = headerValues(d);
    // The id fills the WHERE placeholder after the fifteen SET ones.
    values << d.id;
    return Dao::run(q,
                    QStringLiteral("UPDATE POS_DOCUMENT SET cashier_name=?,cashier_id=?,customer_code=?,customer_name=?,"
                                   "customer_id=?,table_label=?,products_total=?,discount_total=?,promotion_total=?,"
                                   "net_of_vat_total=?,amount_due=?,paid_total=?,change_total=?,sale_discount=?,"
                                   "sale_discount_rate=? WHERE id=?"),
                    values, "document update");
}

bool DocumentDao::changeStatus(qint32 id, qint32 from, qint32 to)
{
    QSqlQuery q = Dao::query();
    // A compare-and-set: if the document is no longer in `from`, for example a pause from 0 to 1
    // on a document already in 2, no row matches and numRowsAffected is 0, so false is returned
    // although the statement ran.
    return Dao::run(q, QStringLiteral("UPDATE POS_DOCUMENT SET status=? WHERE id=? AND status=?"), {to, id, from},
                    "document status") &&
           q.numRowsAffected() == 1;
}

bool DocumentDao::finish(const DocumentEntity &d)
{
    QSqlQuery q = Dao::query();
    // Only a document in status 0 is finished; one in status 1 must first be moved back with
    // changeStatus. paid_total and change_total are written again here, with the amounts the
    // entity holds at payment.
    return Dao::run(q,
                    QStringLiteral("UPDATE POS_DOCUMENT SET status=2,receipt_no=?,business_day_id=?,finished_at=?,"
                                   "paid_total=?,change_total=? WHERE id=? AND status=0"),
                    {d.receiptNumber, d.businessDayId, d.finishedAt, d.paidTotal, d.changeTotal, d.id},
                    "document finish") &&
           q.numRowsAffected() == 1;
}

DocumentEntity *DocumentDao::find(qint32 id)
{
    QSqlQuery q = Dao::query();
    // A failed statement and an id without a row both give nullptr.
    if (!Dao::run(q, QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM POS_DOCUMENT WHERE id=?"), {id},
                  "document find") ||
        !q.next())
        return nullptr;
    // Created without a parent, and only once a row was found.
    auto *document = new DocumentEntity;
    readDocument(q, *document);
    return document;
}

qint32 DocumentDao::newestId(qint32 tillNumber, qint32 status)
{
    QSqlQuery q = Dao::query();
    // Takes the largest id among the till's documents in that status as the newest; a failed
    // statement or no result row gives 0.
    if (!Dao::run(q, QStringLiteral("SELECT max(id) FROM POS_DOCUMENT WHERE till_no=? AND status=?"),
                  {tillNumber, status}, "document newest") ||
        !q.next())
        return 0;
    return Dao::toInt(q.value(0));
}

namespace {
int readList(QSqlQuery &q, AutoDisposerList *list)
{
    // Appends one new entity per remaining row, in the query's order, and counts them, so an empty
    // result gives 0, apart from the -1 the callers return for a failed statement.
    int count = 0;
    while (q.next()) {
        auto *document = new DocumentEntity;
        readDocument(q, *document);
        list->append(document);
        ++count;
    }
    return count;
}
} // namespace

int DocumentDao::list(qint32 tillNumber, qint32 status, AutoDisposerList *list)
{
    QSqlQuery q = Dao::query();
    // Documents with the same started_at are ordered by id.
    if (!Dao::run(q, QStringLiteral("SELECT ") + Columns +
                         QStringLiteral(" FROM POS_DOCUMENT WHERE till_no=? AND status=? ORDER BY started_at,id"),
                  {tillNumber, status}, "document list"))
        return -1;
    return readList(q, list);
}

int DocumentDao::listForDay(qint32 businessDayId, qint32 status, AutoDisposerList *list)
{
    QSqlQuery q = Dao::query();
    // Newest first by receipt number; id orders documents whose receipt numbers are equal.
    if (!Dao::run(q, QStringLiteral("SELECT ") + Columns +
                         QStringLiteral(" FROM POS_DOCUMENT WHERE business_day_id=? AND status=? "
                                        "ORDER BY receipt_no DESC,id DESC"),
                  {businessDayId, status}, "document list for day"))
        return -1;
    return readList(q, list);
}

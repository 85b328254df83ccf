/*
 * Stores, rewrites and reads document lines in POS_DOCUMENT_LINE. All three statements are built
 * from the one Changeable column list, and values() gives a line's fields in the same order, so
 * insert, update and listForDocument stay in step only while the list, values() and the reads
 * share that order. No line is deleted here: update writes every changeable column, the voided
 * flag included, and listForDocument returns voided lines with the rest.
 */
#include "data/documentlinedao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/autodisposerlist.h"
#include "data/daohelpers.h"
#include "data/documentlineentity.h"

namespace {

// The changeable columns, in the order of values().
const QStringList Changeable = {
    QStringLiteral("line_no"),  QStringLiteral("product_id"), QStringLiteral("barcode"),   QStringLiteral("name"),
    QStringLiteral("secondary_code"), QStringLiteral("unit"), QStringLiteral("quantity"), QStringLiteral("unit_price"),
    QStringLiteral("amount"),   QStringLiteral("discount"),   QStringLiteral("sale_discount"),
    QStringLiteral("net_amount"), QStringLiteral("net_of_vat"), QStringLiteral("vat_rate"), QStringLiteral("edited"),
    QStringLiteral("gift"),     QStringLiteral("notes"),      QStringLiteral("voided")};

QVariantList values(const DocumentLineEntity &l)
{
    // Eighteen values, one per Changeable column; flags become 0/1 and optional texts NULL when
    // empty, while name is bound as it is, not through textOrNull.
    return {l.lineNo,   Dao::idOrNull(l.productId), Dao::textOrNull(l.barcode), l.name,
            Dao::textOrNull(l.secondaryCode), Dao::textOrNull(l.unit), l.quantity, l.unitPrice,
            l.amount,   l.discount, l.saleDiscount, l.netAmount, l.netOfVat, l.vatRate, Dao::flag(l.edited),
            Dao::flag(l.gift), Dao::textOrNull(l.notes), Dao::flag(l.voided)};
}

} // namespace

bool DocumentLineDao::createTable()
{
    // insert never names created_at, so its default fills it; the index on document_id,line_no
    // matches the filter and order of listForDocument.
    TableManipulator t(Connection::database());
    t.createTable(QStringLiteral("POS_DOCUMENT_LINE"));
    t.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    t.addColumn(QStringLiteral("document_id"), TableManipulator::Integer, 0, false, QString(), false,
                QStringLiteral("POS_DOCUMENT"), QStringLiteral("id"));
    t.addColumn(QStringLiteral("line_no"), TableManipulator::Integer, 0, false);
    t.addColumn(QStringLiteral("product_id"), TableManipulator::Integer, 0, true, QString(), false,
                QStringLiteral("POS_PRODUCT"), QStringLiteral("id"));
    t.addColumn(QStringLiteral("barcode"), TableManipulator::Varchar, 50);
    t.addColumn(QStringLiteral("name"), TableManipulator::Varchar, 150, false);
    t.addColumn(QStringLiteral("secondary_code"), TableManipulator::Varchar, 50);
    t.addColumn(QStringLiteral("unit"), TableManipulator::Varchar, 20);
    t.addColumn(QStringLiteral("quantity"), TableManipulator::Integer, 0, false);
    // The six money columns are declared alike, as Long with a default of 0; quantity, in
    // thousandths, is an Integer.
    for (const char *amount : {"unit_price", "amount", "discount", "sale_discount", "net_amount", "net_of_vat"})
        t.addColumn(QLatin1String(amount), TableManipulator::Long, 0, false, QStringLiteral("0"));
    t.addColumn(QStringLiteral("vat_rate"), TableManipulator::Integer, 0, false, QStringLiteral("0"));
    t.addColumn(QStringLiteral("edited"), TableManipulator::Boolean, 0, false, QStringLiteral("0"));
    t.addColumn(QStringLiteral("gift"), TableManipulator::Boolean, 0, false, QStringLiteral("0"));
    t.addColumn(QStringLiteral("notes"), TableManipulator::Clob);
    t.addColumn(QStringLiteral("voided"), TableManipulator::Boolean, 0, false, QStringLiteral("0"));
    t.addColumn(QStringLiteral("created_at"), TableManipulator::Timestamp, 0, false, QStringLiteral("now"));
    return t.execute() &&
           t.createIndex(QStringLiteral("POS_DOCUMENT_LINE_DOCUMENT"), QStringLiteral("document_id,line_no"), false);
}

bool DocumentLineDao::insert(DocumentLineEntity &line)
{
    // document_id leads, ahead of the changeable columns; update never writes it again.
    QVariantList v{line.documentId};
    v += values(line);
    // One mark for document_id plus one per changeable column: 1 + 18 = 19 placeholders for 19
    // values.
    QString marks = QStringLiteral("?");
    for (int i = 0; i < Changeable.size(); ++i)
        marks += QStringLiteral(",?");
    line.id = Dao::insertReturningId(QStringLiteral("INSERT INTO POS_DOCUMENT_LINE (document_id,") +
                                         Changeable.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + marks +
                                         QLatin1Char(')'),
                                     v, "line insert");
    // A failed insert leaves id at 0 and returns false.
    return line.id > 0;
}

bool DocumentLineDao::update(const DocumentLineEntity &line)
{
    // Joining with "=?," and closing with "=?" gives line_no=?,product_id=?,...,voided=?; being
    // static, the text is built on the first call only.
    static const QString sql = QStringLiteral("UPDATE POS_DOCUMENT_LINE SET ") +
                               Changeable.join(QStringLiteral("=?,")) + QStringLiteral("=? WHERE id=?");
    QVariantList v = values(line);
    // The id fills the WHERE placeholder after the eighteen SET values.
    v << line.id;
    QSqlQuery q = Dao::query();
    // A line whose id is not stored matches no row, so the update reports false though the
    // statement succeeded.
    return Dao::run(q, sql, v, "line update") && q.numRowsAffected() == 1;
}

int DocumentLineDao::listForDocument(qint32 documentId, AutoDisposerList *list)
{
    QSqlQuery q = Dao::query();
    // id and document_id come first, then the changeable columns in list order; the reads below
    // take them by position in that same order.
    if (!Dao::run(q, QStringLiteral("SELECT id,document_id,") + Changeable.join(QLatin1Char(',')) +
                         QStringLiteral(" FROM POS_DOCUMENT_LINE WHERE document_id=? ORDER BY line_no,id"),
                  {documentId}, "line list"))
        return -1;
    int count = 0;
    while (q.next()) {
        auto *l = new DocumentLineEntity;
        int i = 0;
        l->id = Dao::toInt(q.value(i++));
        l->documentId = Dao::toInt(q.value(i++));
        l->lineNo = Dao::toInt(q.value(i++));
        l->productId = Dao::toInt(q.value(i++));
        l->barcode = q.value(i++).toString();
        l->name = q.value(i++).toString();
        l->secondaryCode = q.value(i++).toString();
        l->unit = q.value(i++).toString();
        l->quantity = Dao::toInt(q.value(i++));
        l->unitPrice = Dao::toInt(q.value(i++));
        l->amount = Dao::toInt(q.value(i++));
        l->discount = Dao::toInt(q.value(i++));
        l->saleDiscount = Dao::toInt(q.value(i++));
        l->netAmount = Dao::toInt(q.value(i++));
        l->netOfVat = Dao::toInt(q.value(i++));
        l->vatRate = Dao::toInt(q.value(i++));
        // Flags go through toFlag because PostgreSQL hands numeric(1) columns back as text or
        // double.
        l->edited = Dao::toFlag(q.value(i++));
        l->gift = Dao::toFlag(q.value(i++));
        l->notes = q.value(i++).toString();
        l->voided = Dao::toFlag(q.value(i++));
        list->append(l);
        ++count;
    }
    return count;
}

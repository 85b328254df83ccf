/*
 * Reads and writes products in POS_PRODUCT, with their barcodes in POS_PRODUCT_BARCODE, through
 * the Dao helpers. Full reads fill entities with readProduct in the order of Columns, and writes
 * bind changeableValues in the order of ChangeableColumns, so each of those pairs must change
 * together. Lookups by id, barcode or code share one statement shape from lookupStatement, which
 * adds the smallest barcode as a twelfth column. The bulk readers walk products and barcodes as
 * two id-ordered results merged in step, reusing one object for every row.
 */
#include "data/productdao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/daohelpers.h"
#include "data/productentity.h"

namespace {

// The columns every product read takes, in this order (see readProduct).
const QString Columns = QStringLiteral("p.id,p.group_id,p.code,p.name,p.unit,p.price,p.vat_rate,p.weighed,"
                                       "p.picture_id,p.active,p.sort_order");

// Indexes 0 to 10 follow Columns exactly. Barcodes are left untouched, so callers either clear
// them or fill them themselves.
void readProduct(const QSqlQuery &q, ProductEntity &p)
{
    p.id = Dao::toInt(q.value(0));
    p.groupId = Dao::toInt(q.value(1));
    p.code = q.value(2).toString();
    p.name = q.value(3).toString();
    p.unit = q.value(4).toString();
    p.price = Dao::toInt(q.value(5));
    p.vatRate = Dao::toInt(q.value(6));
    p.weighed = Dao::toFlag(q.value(7));
    p.pictureId = Dao::toInt(q.value(8));
    p.active = Dao::toFlag(q.value(9));
    p.sortOrder = Dao::toInt(q.value(10));
}

// The row of a lookup statement, if any.
bool readLookup(QSqlQuery &q, std::unique_ptr<ProductEntity> *product)
{
    // The pointer is cleared first, so a missing row leaves it null while the result stays true.
    // False is kept for a failed statement, which the caller's Dao::run reports.
    product->reset();
    if (!q.next())
        return true;
    product->reset(new ProductEntity);
    readProduct(q, **product);
    // Column 11 is the min(barcode) subquery of lookupStatement, which is null for a product
    // without barcodes. Only that one barcode is filled, not the full list.
    if (!q.value(11).isNull())
        (*product)->barcodes.append(q.value(11).toString());
    return true;
}

// The columns a product write sets, in the order of changeableValues().
const QStringList ChangeableColumns = {
    QStringLiteral("group_id"), QStringLiteral("code"),    QStringLiteral("name"),       QStringLiteral("unit"),
    QStringLiteral("price"),    QStringLiteral("vat_rate"), QStringLiteral("weighed"),    QStringLiteral("picture_id"),
    QStringLiteral("active"),   QStringLiteral("sort_order")};

QVariantList changeableValues(const ProductEntity &p)
{
    // Ten values, matching the ten placeholders of insert and the ten =? of update. The id is not
    // among them, so update appends it for its WHERE.
    return {p.groupId, p.code,  p.name, p.unit, p.price, p.vatRate, Dao::flag(p.weighed), Dao::idOrNull(p.pictureId),
            Dao::flag(p.active), p.sortOrder};
}

bool addBarcodes(qint32 productId, const QStringList &barcodes)
{
    QSqlQuery q = Dao::query();
    // One query object is re-run per barcode. The first failure stops the loop and leaves the
    // barcodes already added in place. An empty list succeeds without running any statement.
    for (const QString &barcode : barcodes) {
        if (!Dao::run(q, QStringLiteral("INSERT INTO POS_PRODUCT_BARCODE (product_id,barcode) VALUES (?,?)"),
                      {productId, barcode}, "barcode insert"))
            return false;
    }
    return true;
}

qint32 idOf(const QString &sql, const QString &value, const char *context)
{
    // Returns -1 for a failed statement, 0 when no row matches, and otherwise the first row's id.
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, sql, {value}, context))
        return -1;
    return q.next() ? Dao::toInt(q.value(0)) : 0;
}

} // namespace

// POS_PRODUCT comes first, because the barcode table's product_id refers to it. Each step ends the
// chain on failure, so the barcode table is not attempted if a product index fails.
bool ProductDao::createTable()
{
    const QSqlDatabase db = Connection::database();
    TableManipulator products(db);
    products.createTable(QStringLiteral("POS_PRODUCT"));
    products.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    products.addColumn(QStringLiteral("group_id"), TableManipulator::Integer, 0, false, QString(), false,
                       QStringLiteral("POS_PRODUCT_GROUP"), QStringLiteral("id"));
    products.addColumn(QStringLiteral("code"), TableManipulator::Varchar, 30, false);
    products.addColumn(QStringLiteral("name"), TableManipulator::Varchar, 150, false);
    products.addColumn(QStringLiteral("unit"), TableManipulator::Varchar, 20, false, QStringLiteral("Adet"));
    products.addColumn(QStringLiteral("price"), TableManipulator::Long, 0, false, QStringLiteral("0"));
    products.addColumn(QStringLiteral("vat_rate"), TableManipulator::Integer, 0, false, QStringLiteral("0"));
    products.addColumn(QStringLiteral("weighed"), TableManipulator::Boolean, 0, false, QStringLiteral("0"));
    products.addColumn(QStringLiteral("picture_id"), TableManipulator::Integer, 0, true, QString(), false,
                       QStringLiteral("POS_PICTURE"), QStringLiteral("id"));
    products.addColumn(QStringLiteral("active"), TableManipulator::Boolean, 0, false, QStringLiteral("1"));
    products.addColumn(QStringLiteral("sort_order"), TableManipulator::Integer, 0, false, QStringLiteral("0"));
    // code is indexed with true, as barcode is below. This fits idOfCode returning a single id and
    // the one-product-per-barcode rule.
    if (!products.execute() || !products.createIndex(QStringLiteral("POS_PRODUCT_CODE"), QStringLiteral("code"), true) ||
        !products.createIndex(QStringLiteral("POS_PRODUCT_GROUP_ORDER"), QStringLiteral("group_id,sort_order"), false))
        return false;

    TableManipulator barcodes(db);
    barcodes.createTable(QStringLiteral("POS_PRODUCT_BARCODE"));
    barcodes.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    barcodes.addColumn(QStringLiteral("product_id"), TableManipulator::Integer, 0, false, QString(), false,
                       QStringLiteral("POS_PRODUCT"), QStringLiteral("id"));
    barcodes.addColumn(QStringLiteral("barcode"), TableManipulator::Varchar, 50, false);
    return barcodes.execute() &&
           barcodes.createIndex(QStringLiteral("POS_PRODUCT_BARCODE_CODE"), QStringLiteral("barcode"), true) &&
           barcodes.createIndex(QStringLiteral("POS_PRODUCT_BARCODE_PRODUCT"), QStringLiteral("product_id"), false);
}

bool ProductDao::insert(ProductEntity &p)
{
    // The statement is built from ChangeableColumns with ten placeholders. Barcodes are added only
    // once a positive id has come back, since each barcode row needs it as product_id.
    p.id = Dao::insertReturningId(QStringLiteral("INSERT INTO POS_PRODUCT (") + ChangeableColumns.join(QLatin1Char(',')) +
                                      QStringLiteral(") VALUES (?,?,?,?,?,?,?,?,?,?)"),
                                  changeableValues(p), "product insert");
    return p.id > 0 && addBarcodes(p.id, p.barcodes);
}

QString ProductDao::lookupStatement(LookupKey key)
{
    QString where;
    // Each key adds its own condition, always with p.active=1, so a lookup never finds an inactive
    // product. ByBarcode joins the barcode table as c, separate from the b of the barcode
    // subquery.
    switch (key) {
    case ById:
        where = QStringLiteral("WHERE p.id=? AND p.active=1");
        break;
    case ByBarcode:
        where = QStringLiteral("JOIN POS_PRODUCT_BARCODE c ON c.product_id=p.id WHERE c.barcode=? AND p.active=1");
        break;
    case ByCode:
        where = QStringLiteral("WHERE p.code=? AND p.active=1");
        break;
    }
    // Example for ByCode: "SELECT p.id,...,p.sort_order,(SELECT min(b.barcode) ...) FROM
    // POS_PRODUCT p WHERE p.code=? AND p.active=1". Every shape has exactly one placeholder, which
    // both lookUp overloads bind.
    return QStringLiteral("SELECT ") + Columns +
           QStringLiteral(",(SELECT min(b.barcode) FROM POS_PRODUCT_BARCODE b WHERE b.product_id=p.id) "
                          "FROM POS_PRODUCT p ") +
           where;
}

bool ProductDao::lookUp(LookupKey key, const QVariant &value, std::unique_ptr<ProductEntity> *product)
{
    QSqlQuery q = Dao::query();
    // The statement is prepared and run on each call, and readLookup runs only when the statement
    // succeeded.
    return Dao::run(q, lookupStatement(key), {value}, "product lookup") && readLookup(q, product);
}

bool ProductDao::lookUp(QSqlQuery &prepared, const QVariant &value, std::unique_ptr<ProductEntity> *product)
{
    // Dao::rerun binds the new value to the statement the caller already prepared, so many lookups
    // need lookupStatement prepared only once.
    return Dao::rerun(prepared, {value}, "product lookup") && readLookup(prepared, product);
}

bool ProductDao::forEachOnShelf(const std::function<void(const ProductEntity &)> &visit, qint32 groupId)
{
    // A catalogue has tens of thousands of products: only the columns the tiles need.
    QSqlQuery q = Dao::query();
    // The indexes read below follow this select list, not Columns. A groupId above zero adds the
    // filter and its one bound value.
    const QString sql = QStringLiteral("SELECT id,group_id,name,price,picture_id,sort_order FROM POS_PRODUCT "
                                       "WHERE active=1") +
                        (groupId > 0 ? QStringLiteral(" AND group_id=?") : QString()) + QStringLiteral(" ORDER BY id");
    if (!Dao::run(q, sql, groupId > 0 ? QVariantList{groupId} : QVariantList(), "product list"))
        return false;
    // One entity is reused for every row. Code, unit, vatRate, weighed, active and barcodes are
    // never set here, so they keep whatever the new entity held.
    ProductEntity product;
    while (q.next()) {
        product.id = Dao::toInt(q.value(0));
        product.groupId = Dao::toInt(q.value(1));
        product.name = q.value(2).toString();
        product.price = Dao::toInt(q.value(3));
        product.pictureId = Dao::toInt(q.value(4));
        product.sortOrder = Dao::toInt(q.value(5));
        visit(product);
    }
    return true;
}

int ProductDao::count()
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT count(*) FROM POS_PRODUCT"), {}, "product count") || !q.next())
        return -1;
    return Dao::toInt(q.value(0));
}

bool ProductDao::forEachProduct(const std::function<void(const ProductEntity &)> &visit)
{
    // Two passes side by side, both in product order (a join would make the database sort).
    // PostgreSQL streams a forward-only query row by row and a second query would end it, so
    // the barcodes are fetched whole first.
    QSqlQuery barcodes(Connection::database());
    QSqlQuery products = Dao::query();
    if (!Dao::run(barcodes, QStringLiteral("SELECT product_id,barcode FROM POS_PRODUCT_BARCODE ORDER BY product_id,id"),
                  {}, "product barcodes") ||
        !Dao::run(products, QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM POS_PRODUCT p ORDER BY p.id"),
                  {}, "product cards"))
        return false;
    // Merge walk, for example with barcodes (1,A), (1,B), (3,C) and products 1, 2, 3. Product 1
    // takes A and B and stops at owner 3. Product 2 sees owner 3 ahead and gets none. Product 3
    // takes C, and the barcodes run out. A barcode whose owner is below the current product
    // belongs to no product read, and is passed over.
    bool barcodeAhead = barcodes.next();
    ProductEntity product;
    while (products.next()) {
        readProduct(products, product);
        // The reused entity's barcodes are cleared for each product, because readProduct does not
        // touch them.
        product.barcodes.clear();
        while (barcodeAhead) {
            const qint32 owner = Dao::toInt(barcodes.value(0));
            if (owner > product.id)
                break;
            if (owner == product.id)
                product.barcodes.append(barcodes.value(1).toString());
            barcodeAhead = barcodes.next();
        }
        visit(product);
    }
    return true;
}

bool ProductDao::forEachListEntry(const std::function<void(ProductListEntry &)> &visit)
{
    // Two passes side by side, both in product order, as in forEachProduct, with only the
    // columns a list row shows: letting the database join and aggregate the barcodes costs more
    // than the second pass (SQLite looks each product's barcodes up on its own, PostgreSQL sorts
    // every group). The barcodes are fetched whole first, as there.
    QSqlQuery barcodes(Connection::database());
    QSqlQuery products = Dao::query();
    if (!Dao::run(barcodes, QStringLiteral("SELECT product_id,barcode FROM POS_PRODUCT_BARCODE ORDER BY product_id,id"),
                  {}, "product barcodes") ||
        !Dao::run(products,
                  QStringLiteral("SELECT id,group_id,code,name,price,vat_rate,picture_id,active FROM POS_PRODUCT "
                                 "ORDER BY id"),
                  {}, "product list"))
        return false;
    // This is the same walk as in forEachProduct, written as a for loop: an owner ahead ends the
    // product, an owner behind is skipped, and a match is added to the text.
    bool barcodeAhead = barcodes.next();
    ProductListEntry entry;
    while (products.next()) {
        entry.id = Dao::toInt(products.value(0));
        entry.groupId = Dao::toInt(products.value(1));
        entry.code = products.value(2).toString();
        entry.name = products.value(3).toString();
        entry.price = Dao::toInt(products.value(4));
        entry.vatRate = Dao::toInt(products.value(5));
        entry.pictureId = Dao::toInt(products.value(6));
        // active is compared with 0 here rather than read through Dao::toFlag.
        entry.active = Dao::toInt(products.value(7)) != 0;
        entry.barcodes.clear();
        for (; barcodeAhead; barcodeAhead = barcodes.next()) {
            const qint32 owner = Dao::toInt(barcodes.value(0));
            if (owner > entry.id)
                break;
            if (owner < entry.id)
                continue;
            // Barcodes A then B give "A B". A product without barcodes gets an empty string, since
            // the text is cleared for each entry.
            if (!entry.barcodes.isEmpty())
                entry.barcodes += QLatin1Char(' ');
            entry.barcodes += barcodes.value(1).toString();
        }
        visit(entry);
    }
    return true;
}

bool ProductDao::forEachCode(const std::function<void(qint32, const QString &)> &visit)
{
    QSqlQuery q = Dao::query();
    // There is no ORDER BY, so the visit order is whatever the database returns.
    if (!Dao::run(q, QStringLiteral("SELECT id,code FROM POS_PRODUCT"), {}, "product codes"))
        return false;
    while (q.next())
        visit(Dao::toInt(q.value(0)), q.value(1).toString());
    return true;
}

ProductEntity *ProductDao::findAny(qint32 id)
{
    // Only the single product row is needed from this query, and readProduct copies it out before
    // the barcode statement runs. The caller owns the returned entity; it is deleted here when the
    // barcode statement fails.
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM POS_PRODUCT p WHERE p.id=?"), {id},
                  "product card") ||
        !q.next())
        return nullptr;
    auto *product = new ProductEntity;
    readProduct(q, *product);
    QSqlQuery b = Dao::query();
    if (!Dao::run(b, QStringLiteral("SELECT barcode FROM POS_PRODUCT_BARCODE WHERE product_id=? ORDER BY id"), {id},
                  "product barcodes")) {
        delete product;
        return nullptr;
    }
    while (b.next())
        product->barcodes.append(b.value(0).toString());
    return product;
}

bool ProductDao::update(const ProductEntity &p)
{
    QSqlQuery q = Dao::query();
    // ChangeableColumns joined with "=?," gives "group_id=?,code=?,...,sort_order", and the
    // literal adds the last "=?" and "WHERE id=?". p.id is appended to the values to fill that
    // last placeholder. An id with no row affects 0 rows and gives false.
    return Dao::run(q,
                    QStringLiteral("UPDATE POS_PRODUCT SET ") + ChangeableColumns.join(QStringLiteral("=?,")) +
                        QStringLiteral("=? WHERE id=?"),
                    changeableValues(p) << p.id, "product update") &&
           q.numRowsAffected() == 1;
}

bool ProductDao::replaceBarcodes(qint32 productId, const QStringList &barcodes)
{
    QSqlQuery q = Dao::query();
    // The old barcodes are deleted before the new ones go in, so a barcode kept in the new list
    // does not meet its own old row.
    return Dao::run(q, QStringLiteral("DELETE FROM POS_PRODUCT_BARCODE WHERE product_id=?"), {productId},
                    "barcode delete") &&
           addBarcodes(productId, barcodes);
}

bool ProductDao::remove(qint32 id)
{
    QSqlQuery q = Dao::query();
    // Barcodes are deleted first, because their product_id refers to the product row. A product
    // that does not exist still gives true.
    return Dao::run(q, QStringLiteral("DELETE FROM POS_PRODUCT_BARCODE WHERE product_id=?"), {id}, "barcode delete") &&
           Dao::run(q, QStringLiteral("DELETE FROM POS_PRODUCT WHERE id=?"), {id}, "product delete");
}

bool ProductDao::setActive(qint32 id, bool active)
{
    QSqlQuery q = Dao::query();
    // The result is true also when no row has that id; only a failed statement gives false.
    return Dao::run(q, QStringLiteral("UPDATE POS_PRODUCT SET active=? WHERE id=?"), {Dao::flag(active), id},
                    "product activity");
}

int ProductDao::isInSales(qint32 id)
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT count(*) FROM POS_DOCUMENT_LINE WHERE product_id=?"), {id},
                  "product in sales") ||
        !q.next())
        return -1;
    // Any count above zero collapses to 1.
    return Dao::toInt(q.value(0)) > 0 ? 1 : 0;
}

qint32 ProductDao::idOfCode(const QString &code)
{
    // Both code and barcode lookups go through idOf, and neither checks active.
    return idOf(QStringLiteral("SELECT id FROM POS_PRODUCT WHERE code=?"), code, "product code");
}

qint32 ProductDao::idOfBarcode(const QString &barcode)
{
    return idOf(QStringLiteral("SELECT product_id FROM POS_PRODUCT_BARCODE WHERE barcode=?"), barcode,
                "barcode owner");
}

bool ProductDao::countActiveByGroup(QHash<qint32, int> *counts)
{
    QSqlQuery q = Dao::query();
    // Groups without an active product get no entry. Entries already in *counts for other groups
    // are kept, and equal ids are overwritten. counts must not be null.
    if (!Dao::run(q, QStringLiteral("SELECT group_id,count(*) FROM POS_PRODUCT WHERE active=1 GROUP BY group_id"), {},
                  "products per group"))
        return false;
    while (q.next())
        counts->insert(Dao::toInt(q.value(0)), Dao::toInt(q.value(1)));
    return true;
}

bool ProductDao::insertMany(const QVector<const ProductEntity *> &products)
{
    // Each row carries the ten changeable values in ChangeableColumns order, so the id is left to
    // the database.
    QVector<QVariantList> rows;
    rows.reserve(products.size());
    for (const ProductEntity *p : products)
        rows.append(changeableValues(*p));
    return Dao::insertRows(QStringLiteral("POS_PRODUCT"), ChangeableColumns, rows, "product import");
}

bool ProductDao::insertBarcodes(const QVector<QPair<qint32, QString>> &barcodes)
{
    QVector<QVariantList> rows;
    rows.reserve(barcodes.size());
    // Each pair becomes a row of product_id and barcode, in that order.
    for (const auto &barcode : barcodes)
        rows.append({barcode.first, barcode.second});
    return Dao::insertRows(QStringLiteral("POS_PRODUCT_BARCODE"),
                           {QStringLiteral("product_id"), QStringLiteral("barcode")}, rows, "barcode import");
}

#include "data/productdao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/daohelpers.h"
#include "data/productentity.h"

namespace {

// The columns every product read takes, in this order (see readProduct).
const QString Columns = QStringLiteral("p.id,p.group_id,p.code,p.name,p.unit,p.price,p.vat_rate,p.weighed,"
                                       "p.picture_id,p.active,p.sort_order");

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

ProductEntity *findOne(const QString &where, const QVariant &value, const char *context)
{
    QSqlQuery q = Dao::query();
    const QString sql = QStringLiteral("SELECT ") + Columns +
                        QStringLiteral(",(SELECT min(b.barcode) FROM POS_PRODUCT_BARCODE b WHERE b.product_id=p.id) "
                                       "FROM POS_PRODUCT p ") +
                        where;
    if (!Dao::runLiteral(q, sql, {value}, context) || !q.next())
        return nullptr;
    auto *product = new ProductEntity;
    readProduct(q, *product);
    if (!q.value(11).isNull())
        product->barcodes.append(q.value(11).toString());
    return product;
}

} // namespace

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
    p.id = Dao::insertReturningId(
        QStringLiteral("INSERT INTO POS_PRODUCT (group_id,code,name,unit,price,vat_rate,weighed,picture_id,active,"
                       "sort_order) VALUES (?,?,?,?,?,?,?,?,?,?)"),
        {p.groupId, p.code, p.name, p.unit, p.price, p.vatRate, Dao::flag(p.weighed), Dao::idOrNull(p.pictureId),
         Dao::flag(p.active), p.sortOrder},
        "product insert");
    if (p.id <= 0)
        return false;
    QSqlQuery q = Dao::query();
    for (const QString &barcode : qAsConst(p.barcodes)) {
        if (!Dao::run(q, QStringLiteral("INSERT INTO POS_PRODUCT_BARCODE (product_id,barcode) VALUES (?,?)"),
                      {p.id, barcode}, "barcode insert"))
            return false;
    }
    return true;
}

ProductEntity *ProductDao::find(qint32 id)
{
    return findOne(QStringLiteral("WHERE p.id=? AND p.active=1"), id, "product find");
}

ProductEntity *ProductDao::findByBarcode(const QString &barcode)
{
    return findOne(QStringLiteral("JOIN POS_PRODUCT_BARCODE c ON c.product_id=p.id WHERE c.barcode=? AND p.active=1"),
                   barcode, "product by barcode");
}

ProductEntity *ProductDao::findByCode(const QString &code)
{
    return findOne(QStringLiteral("WHERE p.code=? AND p.active=1"), code, "product by code");
}

bool ProductDao::forEachOnShelf(const std::function<void(const ProductEntity &)> &visit, qint32 groupId)
{
    // A catalogue has tens of thousands of products: only the columns the tiles need.
    QSqlQuery q = Dao::query();
    const QString sql = QStringLiteral("SELECT id,group_id,name,price,picture_id,sort_order FROM POS_PRODUCT "
                                       "WHERE active=1") +
                        (groupId > 0 ? QStringLiteral(" AND group_id=?") : QString()) + QStringLiteral(" ORDER BY id");
    if (!Dao::run(q, sql, groupId > 0 ? QVariantList{groupId} : QVariantList(), "product list"))
        return false;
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

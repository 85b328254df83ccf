#pragma once

#include "data/basedao.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

class ProductEntity;

// A product as the product page's list shows, searches and filters it, and no more.
struct ProductListEntry {
    qint32 id = 0;
    qint32 groupId = 0;
    QString code;
    QString name;
    QString barcodes; // separated by single spaces (a barcode holds no blank), in the order given
    qint32 price = 0;
    qint32 vatRate = 0;
    qint32 pictureId = 0;
    bool active = true;
};

// Products in POS_PRODUCT and their barcodes in POS_PRODUCT_BARCODE (a barcode belongs to one
// product only).
class ProductDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    // Stores a new product with its barcodes and sets its id.
    bool insert(ProductEntity &product);
    // Looking an active product up by id, barcode or code: false when the statement failed;
    // *product is null when there is no such product.
    enum LookupKey { ById, ByBarcode, ByCode };
    // On the shared connection.
    bool lookUp(LookupKey key, const QVariant &value, std::unique_ptr<ProductEntity> *product);
    // With the statement of lookupStatement(key), prepared by the caller (on the lookup connection).
    static bool lookUp(QSqlQuery &prepared, const QVariant &value, std::unique_ptr<ProductEntity> *product);
    static QString lookupStatement(LookupKey key);
    // Every active product in id order, one row at a time (the entity is reused: copy what you
    // keep), with what the product tiles show only: id, group, name, price, picture and sort
    // order. (Id order is the table's own order: no index is walked.) False on failure.
    // With a group id, that group's products only.
    bool forEachOnShelf(const std::function<void(const ProductEntity &)> &visit, qint32 groupId = 0);
    // Number of products, active or not; -1 on failure.
    int count();

    // ---- the catalogue pages and the import ---------------------------------------------------
    // Every product, active or not, by id, with its barcodes in the order they were given. The
    // entity is reused.
    bool forEachProduct(const std::function<void(const ProductEntity &)> &visit);
    // Every product, active or not, by id, with its barcodes. The entry is reused: take what
    // you keep.
    bool forEachListEntry(const std::function<void(ProductListEntry &)> &visit);
    // Every product's id and code.
    bool forEachCode(const std::function<void(qint32 id, const QString &code)> &visit);
    // A product, active or not, with all its barcodes; null when there is none.
    ProductEntity *findAny(qint32 id);
    // Changes every column but the id; false also when there is no such product.
    bool update(const ProductEntity &product);
    // The product's barcodes become exactly these, in this order.
    bool replaceBarcodes(qint32 productId, const QStringList &barcodes);
    // Deletes the product and its barcodes.
    bool remove(qint32 id);
    bool setActive(qint32 id, bool active);
    // 1 when a sale line refers to the product, 0 when none does, -1 on failure.
    int isInSales(qint32 id);
    // The id of the product (active or not) with that code or barcode; 0 for none, -1 on failure.
    qint32 idOfCode(const QString &code);
    qint32 idOfBarcode(const QString &barcode);
    // Active products per group id. False on failure.
    bool countActiveByGroup(QHash<qint32, int> *counts);
    // Stores many new products (without barcodes or pictures) in few statements; their ids are
    // not read back (find them by code).
    bool insertMany(const QVector<const ProductEntity *> &products);
    // Adds barcodes: pairs of product id and barcode.
    bool insertBarcodes(const QVector<QPair<qint32, QString>> &barcodes);
};

#pragma once

#include "data/basedao.h"

#include <functional>

class ProductEntity;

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
    // An active product, owned by the caller; null when there is none (or on failure).
    ProductEntity *find(qint32 id);
    ProductEntity *findByBarcode(const QString &barcode);
    ProductEntity *findByCode(const QString &code);
    // Every active product in group and sort order, one row at a time (the entity is reused:
    // copy what you keep). Without barcodes. False on failure.
    bool forEachActive(const std::function<void(const ProductEntity &)> &visit);
    // Number of products, active or not; -1 on failure.
    int count();
};

#pragma once

#include "data/basedao.h"

#include <QHash>

class AutoDisposerList;
class ProductGroupEntity;

// Product groups in POS_PRODUCT_GROUP; each belongs to a category.
class ProductGroupDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    bool insert(ProductGroupEntity &group);
    // The active groups by category, then sort order; -1 on failure.
    int listActive(AutoDisposerList *list);
    // Every group, active or not, by category and sort order; -1 on failure.
    int listAll(AutoDisposerList *list);
    // Changes category, name, order and activity; false also when there is no such group.
    bool update(const ProductGroupEntity &group);
    bool setSortOrder(qint32 id, qint32 sortOrder);
    // Active groups per category id. False on failure.
    bool countActiveByCategory(QHash<qint32, int> *counts);
};

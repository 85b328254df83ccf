#pragma once

#include "data/basedao.h"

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
};

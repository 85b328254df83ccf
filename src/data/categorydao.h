#pragma once

#include "data/basedao.h"

class AutoDisposerList;
class CategoryEntity;

// Product categories in POS_CATEGORY.
class CategoryDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    // Stores a new category and sets its id; false on failure.
    bool insert(CategoryEntity &category);
    // The active categories by sort order, appended to list; -1 on failure.
    int listActive(AutoDisposerList *list);
};

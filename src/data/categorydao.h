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
    // Every category, active or not, by sort order; -1 on failure.
    int listAll(AutoDisposerList *list);
    // Changes name, order and activity; false also when there is no such category.
    bool update(const CategoryEntity &category);
    bool setSortOrder(qint32 id, qint32 sortOrder);
};

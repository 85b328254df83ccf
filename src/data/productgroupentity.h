#pragma once

#include "data/baseentity.h"

#include <QString>

// One row of POS_PRODUCT_GROUP: a group of products inside a category.
class ProductGroupEntity : public BaseEntity
{
    Q_OBJECT
public:
    using BaseEntity::BaseEntity;

    qint32 id = 0;
    qint32 categoryId = 0;
    QString code;
    QString name;
    qint32 sortOrder = 0;
    bool active = true;
};

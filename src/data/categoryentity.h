#pragma once

#include "data/baseentity.h"

#include <QString>

// One row of POS_CATEGORY: the first level of the product navigator.
class CategoryEntity : public BaseEntity
{
    Q_OBJECT
public:
    using BaseEntity::BaseEntity;

    qint32 id = 0;
    QString code;
    QString name;
    qint32 sortOrder = 0;
    bool active = true;
};

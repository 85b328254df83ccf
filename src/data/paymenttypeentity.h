#pragma once

#include "data/baseentity.h"

#include <QString>

// One row of POS_PAYMENT_TYPE. kind: 0 cash, 1 card, 2 other.
class PaymentTypeEntity : public BaseEntity
{
    Q_OBJECT
public:
    using BaseEntity::BaseEntity;

    qint32 id = 0;
    QString name;
    qint32 kind = 0;
    bool opensDrawer = false;
    qint32 sortOrder = 0;
    bool active = true;
};

#pragma once

#include "data/baseentity.h"

#include <QString>

// One row of POS_CASH_MOVEMENT: cash put into (kind 1) or taken out of (kind 2) a till's drawer
// outside a sale. amount in hundredths, always positive.
class CashMovementEntity : public BaseEntity
{
    Q_OBJECT
public:
    using BaseEntity::BaseEntity;

    qint32 id = 0;
    qint32 tillNumber = 1;
    qint32 businessDayId = 0;
    qint32 kind = 1;
    qint32 amount = 0;
    QString reason;
    qint32 cashierId = 0;
    QString cashierName;
    QString createdAt;
};

#pragma once

#include "data/baseentity.h"

#include <QString>

// One row of POS_BUSINESS_DAY: a till's business day, from its opening to its Z report. Receipt
// numbers count per business day (lastReceiptNumber is the counter).
class BusinessDayEntity : public BaseEntity
{
    Q_OBJECT
public:
    using BaseEntity::BaseEntity;

    qint32 id = 0;
    qint32 tillNumber = 1;
    QString openedAt;
    QString closedAt; // empty while open
    qint32 lastReceiptNumber = 0;
};

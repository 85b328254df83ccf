#pragma once

#include "data/baseentity.h"

#include <QString>

// One row of POS_PAYMENT. kind: 0 cash, 1 card, 2 other. amount is what it pays of the sale,
// tendered what was handed over, change what went back.
class PaymentEntity : public BaseEntity
{
    Q_OBJECT
public:
    using BaseEntity::BaseEntity;

    qint32 id = 0;
    qint32 documentId = 0;
    qint32 paymentTypeId = 0;
    QString typeName;
    qint32 kind = 0;
    qint32 amount = 0;
    qint32 tendered = 0;
    qint32 change = 0;
    QString paidAt;
};

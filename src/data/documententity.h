#pragma once

#include "data/baseentity.h"

#include <QString>

// One row of POS_DOCUMENT: a sale document (receipt). Amounts in hundredths.
// status: 0 open, 1 paused, 2 finished, 3 cancelled.
class DocumentEntity : public BaseEntity
{
    Q_OBJECT
public:
    using BaseEntity::BaseEntity;

    qint32 id = 0;
    qint32 tillNumber = 1;
    qint32 referenceNumber = 0; // unique on the database, across tills
    qint32 receiptNumber = 0;   // per till and business day; 0 until finished
    qint32 businessDayId = 0;
    qint32 documentType = 16;
    qint32 status = 0;
    QString startedAt;
    QString finishedAt;
    QString cashierName;
    qint32 cashierId = 0;
    QString customerCode;
    QString customerName;
    qint32 customerId = 0;
    QString tableLabel;
    qint32 productsTotal = 0;
    qint32 discountTotal = 0;
    qint32 promotionTotal = 0;
    qint32 netOfVatTotal = 0;
    qint32 amountDue = 0;
    qint32 paidTotal = 0;
    qint32 changeTotal = 0;
    qint32 saleDiscount = 0;
    qint32 saleDiscountRate = 0; // hundredths of a percent; 0 when given as an amount
};

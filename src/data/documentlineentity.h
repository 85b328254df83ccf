#pragma once

#include "data/baseentity.h"

#include <QString>

// One row of POS_DOCUMENT_LINE. Quantity in thousandths, amounts in hundredths; discount holds
// the line's own discount plus saleDiscount, its share of the discount on the whole sale.
class DocumentLineEntity : public BaseEntity
{
    Q_OBJECT
public:
    using BaseEntity::BaseEntity;

    qint32 id = 0;
    qint32 documentId = 0;
    qint32 lineNo = 0;
    qint32 productId = 0;
    QString barcode;
    QString name;
    QString secondaryCode;
    QString unit;
    qint32 quantity = 0;
    qint32 unitPrice = 0;
    qint32 amount = 0;
    qint32 discount = 0;
    qint32 saleDiscount = 0;
    qint32 netAmount = 0;
    qint32 netOfVat = 0;
    qint32 vatRate = 0;
    bool edited = false;
    bool gift = false;
    QString notes;
    bool voided = false;
};

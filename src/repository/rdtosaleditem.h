#pragma once

#include <QString>

class IRepository;

// One line of a sale document. Amounts in hundredths, quantity in thousandths.
class RDtoSaledItem
{
public:
    qint32 id = 0;
    IRepository *repository = nullptr; // not owned
    QString barcode;
    QString name;
    QString secondaryCode;
    QString unit;
    qint32 quantity = 0;
    qint32 unitPrice = 0;
    qint32 amount = 0;    // quantity x unit price / 1000
    qint32 discount = 0;  // the line's own discount plus its share of the sale discount
    qint32 netAmount = 0; // amount - discount
    qint32 netOfVat = 0;
    bool editedFlag = false;
    bool giftFlag = false;
    QString notes;

    // Kept by the database back ends.
    qint32 productId = 0;    // 0: no catalogue product
    qint32 vatRate = 0;      // percent
    qint32 saleDiscount = 0; // the part of discount that is this line's share of the sale discount
    qint32 lineNo = 0;       // position in the document, from 1
    bool voided = false;     // stays in the database, out of the totals and the list
};

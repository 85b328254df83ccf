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
    qint32 discount = 0;
    qint32 netAmount = 0; // amount - discount
    qint32 netOfVat = 0;
    bool editedFlag = false;
    bool giftFlag = false;
    QString notes;
};

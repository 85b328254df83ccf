#pragma once

#include <QList>
#include <QString>

// How a payment type settles: cash may be tendered above the amount due (change); card and the
// other kinds pay at most what is due.
enum class PaymentKind { Cash = 0, Card = 1, Other = 2 };

// A way to pay ("Nakit", "Kredi Kartı", "Yemek Kartı", ...).
class RDtoPaymentType
{
public:
    qint32 id = 0;
    QString name;
    PaymentKind kind = PaymentKind::Cash;
    bool opensDrawer = false;
};

using RDtoPaymentTypeList = QList<RDtoPaymentType>;

#pragma once

#include "repository/rdtopaymenttype.h"

#include <QMetaType>
#include <QString>

// One payment of a sale. amount is what it pays of the sale; tendered what the customer handed
// over (cash only may exceed amount, the difference is change).
class RDtoPayment
{
public:
    qint32 id = 0;
    qint32 typeId = 0;
    QString typeName;
    PaymentKind kind = PaymentKind::Cash;
    qint32 amount = 0;
    qint32 tendered = 0;
    qint32 change = 0;
    QString paidAt; // yyyy-MM-dd hh:mm:ss
};

Q_DECLARE_METATYPE(RDtoPayment)

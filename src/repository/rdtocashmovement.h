#pragma once

#include <QMetaType>
#include <QString>

// Cash put into ("Kasa Giriş") or taken out of ("Kasa Çıkış") the drawer outside a sale.
// amount in hundredths, always above 0.
class RDtoCashMovement
{
public:
    // Stored as these numbers.
    enum Kind { In = 1, Out = 2 };

    qint32 id = 0; // set when stored, with the business day and the time
    qint32 tillNumber = 1;
    qint32 businessDayId = 0;
    Kind kind = In;
    qint32 amount = 0;
    QString reason;
    qint32 cashierId = 0; // 0: no cashier logged in
    QString cashierName;
    QString createdAt; // yyyy-MM-dd hh:mm:ss
};

Q_DECLARE_METATYPE(RDtoCashMovement)

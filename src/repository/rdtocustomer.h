#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// A customer card ("cari kart"). The phone is kept cleaned: the last ten digits, no signs.
class RDtoCustomer
{
public:
    qint32 id = 0; // 0: not stored yet
    QString code;  // given on saving when empty
    QString name;
    QString phone;
    QString email;
    QString taxOffice;
    QString taxNumber; // a VKN (10 digits) or a TCKN (11 digits), or empty
    QString address;
    QString notes;
    bool active = true;
};

Q_DECLARE_METATYPE(RDtoCustomer)

using RDtoCustomerList = QList<RDtoCustomer>;

#pragma once

#include "data/baseentity.h"

#include <QString>

// One row of POS_CUSTOMER. The phone is stored cleaned (the last ten digits), so that a caller
// ID number finds its customer.
class CustomerEntity : public BaseEntity
{
    Q_OBJECT
public:
    using BaseEntity::BaseEntity;

    qint32 id = 0;
    QString code;
    QString name;
    QString phone;
    QString email;
    QString taxOffice;
    QString taxNumber;
    QString address;
    QString notes;
    bool active = true;
};

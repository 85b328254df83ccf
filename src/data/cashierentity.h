#pragma once

#include "data/baseentity.h"

#include <QString>

// One row of POS_CASHIER. role: 0 cashier ("Kasiyer"), 1 manager ("Yönetici"). The PIN is kept
// only as its PBKDF2-SHA256 key (hex) with the salt (hex) and iteration count it was made with.
class CashierEntity : public BaseEntity
{
    Q_OBJECT
public:
    using BaseEntity::BaseEntity;

    qint32 id = 0;
    QString name;
    qint32 role = 0;
    bool active = true;
    QString pinKey;
    QString pinSalt;
    qint32 pinIterations = 0;
};

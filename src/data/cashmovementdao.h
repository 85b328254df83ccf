#pragma once

#include "data/basedao.h"

class CashMovementEntity;

// Cash put into or taken out of the drawer, in POS_CASH_MOVEMENT, per till and business day.
class CashMovementDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    // Stores a new movement and sets its id.
    bool insert(CashMovementEntity &movement);
};

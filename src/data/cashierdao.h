#pragma once

#include "data/basedao.h"

class AutoDisposerList;
class CashierEntity;

// The till's staff in POS_CASHIER. An active cashier's PIN key is unique (an index), so two
// tills adding the same PIN at once cannot both succeed.
class CashierDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    // Stores a new cashier and sets its id.
    bool insert(CashierEntity &cashier);
    // Writes name, role, active flag and PIN; false when there is no such row.
    bool update(const CashierEntity &cashier);
    // Every cashier (inactive ones too), oldest first; -1 on failure.
    int list(AutoDisposerList *list);
};

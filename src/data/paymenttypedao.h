#pragma once

#include "data/basedao.h"

class AutoDisposerList;
class PaymentTypeEntity;

// The ways to pay, in POS_PAYMENT_TYPE.
class PaymentTypeDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    // Creates the table, and fills a new one with the three defaults: "Nakit" (cash, opens the drawer),
    // "Kredi Kartı" (card) and "Yemek Kartı" (other).
    static bool createTable();
    bool insert(PaymentTypeEntity &type);
    // The active types by sort order; -1 on failure.
    int listActive(AutoDisposerList *list);
};

#pragma once

#include "data/basedao.h"

class AutoDisposerList;
class PaymentEntity;

// The payments of sale documents in POS_PAYMENT.
class PaymentDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    bool insert(PaymentEntity &payment);
    // In the order they were made; -1 on failure.
    int listForDocument(qint32 documentId, AutoDisposerList *list);
};

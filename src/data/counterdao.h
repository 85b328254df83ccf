#pragma once

#include "data/basedao.h"

#include <QString>

// Named counters in POS_COUNTER, shared by every till on the database (the document reference
// numbers).
class CounterDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    // The counter of document reference numbers.
    static const char *const DocumentReference;

    // Creates the table with the given counters at 0.
    static bool createTable(const QStringList &counters);
    // Adds one and returns the new value; the row stays locked until the transaction ends, so
    // no two tills get the same value. 0 on failure (or for an unknown counter).
    qint32 next(const QString &name);
};

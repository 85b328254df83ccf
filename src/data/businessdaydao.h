#pragma once

#include "data/basedao.h"

class AutoDisposerList;
class BusinessDayEntity;

// Business days per till in POS_BUSINESS_DAY. A till has at most one open day (closed_at NULL);
// closing it (the Z report) and opening the next restarts the receipt numbers.
class BusinessDayDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    // The till's open day, owned by the caller; null when none is open (or on failure).
    BusinessDayEntity *openDay(qint32 tillNumber);
    // The id of the till's open day, opening one when there is none; 0 on failure.
    qint32 openDayId(qint32 tillNumber);
    // The day's next receipt number. The counter row stays locked until the transaction ends,
    // so two tills (or two programs on one till) never get the same number; 0 on failure.
    qint32 nextReceiptNumber(qint32 dayId);
    // Owned by the caller; null when absent (or on failure).
    BusinessDayEntity *find(qint32 dayId);
    // Closes an open day; false when it was not open (so a day is closed once). The row stays
    // locked until the transaction ends.
    bool close(qint32 dayId, const QString &closedAt);
    // The till's days, newest first, at most limit of them; -1 on failure.
    int listForTill(qint32 tillNumber, int limit, AutoDisposerList *list);
};

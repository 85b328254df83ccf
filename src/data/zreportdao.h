#pragma once

#include "data/basedao.h"

class AutoDisposerList;
class ZReportEntity;

// The stored Z reports in POS_Z_REPORT. A business day has at most one, and a till's Z numbers
// are unique (both are indexes), so a Z is never taken twice.
class ZReportDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    // The till's next Z number (1 for its first); 0 on failure.
    qint32 nextNumber(qint32 tillNumber);
    bool insert(ZReportEntity &report);
    // Owned by the caller; null when absent (or on failure).
    ZReportEntity *find(qint32 id);
    // The till's reports, newest first, at most limit of them; -1 on failure.
    int listForTill(qint32 tillNumber, int limit, AutoDisposerList *list);
};

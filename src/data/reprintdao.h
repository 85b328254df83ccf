#pragma once

#include "data/basedao.h"

#include <QString>

// The log of receipt copies in POS_REPRINT: which receipt was printed again, on which till and
// business day, by whom and when. The X and Z reports count them.
class ReprintDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    // The new row's id, 0 on failure.
    qint32 insert(qint32 documentId, qint32 tillNumber, qint32 businessDayId, qint32 cashierId,
                  const QString &cashierName, const QString &printedAt);
};

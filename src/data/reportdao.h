#pragma once

#include "data/basedao.h"

struct DayFigures;

// The X and Z figures of a business day, read with SQL aggregates that give the same numbers
// on SQLite and PostgreSQL. cashierId 0 reads the whole till, any other id that cashier's
// share (the sales they started, their cash movements and receipt copies).
class ReportDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    enum Detail {
        Summary, // counts, totals, payments, cash, copies: the X report
        Full     // also VAT per rate, sales per hour and the best sellers: the Z report
    };

    bool readDay(qint32 businessDayId, qint32 cashierId, Detail detail, DayFigures *figures);
    // Open and paused sales of the till (a day with any of them cannot be closed); -1 on failure.
    int unfinishedSales(qint32 tillNumber);
};

#pragma once

#include "data/dayfigures.h"

#include <QString>

// An X report (a till's or one cashier's figures since the last Z) or a Z report (the figures
// of the business day it closed). The caller fills the question (till, day, cashier); the
// repository answers the rest.
class RDtoDayReport
{
public:
    bool isZ() const { return zNumber > 0; }

    qint32 tillNumber = 1;
    qint32 businessDayId = 0; // 0: the till's open day
    qint32 cashierId = 0;     // 0: the whole till, else only that cashier's share
    QString cashierName;      // whose share it is
    QString takenBy;          // who asked for it (who took the Z)
    qint32 takenById = 0;

    // Answered by the repository.
    QString dayOpenedAt;
    QString dayClosedAt;
    QString takenAt;
    qint32 id = 0;      // a stored Z
    qint32 zNumber = 0; // 0 for an X report
    DayFigures figures;
};

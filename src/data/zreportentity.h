#pragma once

#include "data/baseentity.h"

#include <QString>

// One row of POS_Z_REPORT: the report that closed a business day. zNumber counts per till and
// never repeats; content holds the figures as printed (DayFigures as JSON).
class ZReportEntity : public BaseEntity
{
    Q_OBJECT
public:
    using BaseEntity::BaseEntity;

    qint32 id = 0;
    qint32 tillNumber = 1;
    qint32 zNumber = 0;
    qint32 businessDayId = 0;
    QString takenAt;
    qint32 cashierId = 0;
    QString cashierName;
    QString content;
};

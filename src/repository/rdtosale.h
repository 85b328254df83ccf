#pragma once

#include "repository/rdtosaleditem.h"

#include <QList>
#include <QString>

class IRepository;

// A sale document (receipt); owns its lines.
class RDtoSale
{
public:
    RDtoSale() = default;
    ~RDtoSale() { qDeleteAll(lines); }
    RDtoSale(const RDtoSale &) = delete;
    RDtoSale &operator=(const RDtoSale &) = delete;

    IRepository *repository = nullptr; // not owned
    QString startedAt;                 // yyyy-MM-dd hh:mm:ss
    QString customerCode;
    QString customerName;
    QString startedBy;
    qint32 productsTotal = 0;
    qint32 discountTotal = 0;
    qint32 promotionTotal = 0;
    qint32 netOfVatTotal = 0;
    qint32 amountDue = 0;
    qint32 documentType = 0; // 16: e-receipt
    qint32 reference = 0;
    QList<RDtoSaledItem *> lines;
};

#pragma once

#include "repository/rdtopayment.h"
#include "repository/rdtosaleditem.h"

#include <QList>
#include <QString>

class IRepository;

// A sale document (receipt); owns its lines and payments.
class RDtoSale
{
public:
    // Where a document stands; stored as these numbers.
    enum Status { Open = 0, Paused = 1, Finished = 2, Cancelled = 3 };
    enum { ElectronicReceipt = 16 }; // documentType shown as "e-Fiş"

    RDtoSale() = default;
    ~RDtoSale()
    {
        qDeleteAll(lines);
        qDeleteAll(voidedLines);
        qDeleteAll(payments);
    }
    RDtoSale(const RDtoSale &) = delete;
    RDtoSale &operator=(const RDtoSale &) = delete;

    // Every field but the lists.
    void copyHeaderFrom(const RDtoSale &other);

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
    QList<RDtoSaledItem *> lines; // the lines on the receipt, in order

    // Kept by the database back ends. Ids are 0 until stored.
    qint32 id = 0;
    qint32 tillNumber = 1;
    qint32 receiptNumber = 0; // per till and business day, given when the sale is finished
    qint32 businessDayId = 0;
    Status status = Open;
    QString finishedAt;
    qint32 cashierId = 0;  // 0: none (cashier logins come later; startedBy holds the name)
    qint32 customerId = 0; // 0: none
    QString tableLabel;
    qint32 saleDiscount = 0;     // discount on the whole sale, spread over the lines
    qint32 saleDiscountRate = 0; // when given as a percentage: hundredths of a percent
    qint32 paidTotal = 0;
    qint32 changeTotal = 0;
    QList<RDtoSaledItem *> voidedLines; // voided lines, kept for the record
    QList<RDtoPayment *> payments;
};

inline void RDtoSale::copyHeaderFrom(const RDtoSale &other)
{
    repository = other.repository;
    startedAt = other.startedAt;
    customerCode = other.customerCode;
    customerName = other.customerName;
    startedBy = other.startedBy;
    productsTotal = other.productsTotal;
    discountTotal = other.discountTotal;
    promotionTotal = other.promotionTotal;
    netOfVatTotal = other.netOfVatTotal;
    amountDue = other.amountDue;
    documentType = other.documentType;
    reference = other.reference;
    id = other.id;
    tillNumber = other.tillNumber;
    receiptNumber = other.receiptNumber;
    businessDayId = other.businessDayId;
    status = other.status;
    finishedAt = other.finishedAt;
    cashierId = other.cashierId;
    customerId = other.customerId;
    tableLabel = other.tableLabel;
    saleDiscount = other.saleDiscount;
    saleDiscountRate = other.saleDiscountRate;
    paidTotal = other.paidTotal;
    changeTotal = other.changeTotal;
}

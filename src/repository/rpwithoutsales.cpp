#include "repository/rpwithoutsales.h"

RPWithoutSales::RPWithoutSales(QObject *parent)
    : QObject(parent)
{
}

RDtoProduct *RPWithoutSales::product(qint32) { return nullptr; }
RDtoProduct *RPWithoutSales::productByBarcode(const QString &) { return nullptr; }
RDtoProduct *RPWithoutSales::productByCode(const QString &) { return nullptr; }
RDtoPaymentTypeList RPWithoutSales::paymentTypes() { return RDtoPaymentTypeList(); }
RDtoResult RPWithoutSales::saveSale(RDtoSale *, const QList<RDtoSaledItem *> &) { return refusal(); }
RDtoResult RPWithoutSales::setSaleStatus(RDtoSale *, RDtoSale::Status) { return refusal(); }
RDtoResult RPWithoutSales::addPayment(RDtoSale *, RDtoPayment *) { return refusal(); }
RDtoResult RPWithoutSales::finishSale(RDtoSale *, RDtoPayment *) { return refusal(); }
qint32 RPWithoutSales::openSaleId(qint32) { return 0; }
QList<RDtoSale *> RPWithoutSales::pausedSales(qint32) { return QList<RDtoSale *>(); }
int RPWithoutSales::productCount() { return -1; }
RDtoResult RPWithoutSales::loadSampleCatalogue() { return refusal(); }
RDtoResult RPWithoutSales::cashiers(RDtoCashierList *) { return refusal(); }
RDtoResult RPWithoutSales::saveCashier(RDtoCashier *) { return refusal(); }
RDtoResult RPWithoutSales::addCashMovement(RDtoCashMovement *) { return refusal(); }
RDtoResult RPWithoutSales::businessDays(qint32, int, QList<RDtoBusinessDay> *) { return refusal(); }
RDtoResult RPWithoutSales::dayReport(RDtoDayReport *, bool) { return refusal(); }
RDtoResult RPWithoutSales::takeZReport(RDtoDayReport *) { return refusal(); }
RDtoResult RPWithoutSales::zReports(qint32, int, QList<RDtoDayReport> *) { return refusal(); }
RDtoResult RPWithoutSales::finishedSales(qint32, QList<RDtoSale *> *) { return refusal(); }
RDtoResult RPWithoutSales::logReceiptCopy(qint32, qint32, qint32, const QString &) { return refusal(); }

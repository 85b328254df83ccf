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

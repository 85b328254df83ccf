#pragma once

#include "repository/irepository.h"

#include <QObject>

// A back end that keeps no sales (the demonstration data, the REST client): the sale operations
// find nothing and answer every write with refusal().
class RPWithoutSales : public QObject, public IRepository
{
    Q_OBJECT
public:
    explicit RPWithoutSales(QObject *parent = nullptr);

    RDtoProduct *product(qint32 productId) override;
    RDtoProduct *productByBarcode(const QString &barcode) override;
    RDtoProduct *productByCode(const QString &code) override;
    RDtoPaymentTypeList paymentTypes() override;
    RDtoResult saveSale(RDtoSale *sale, const QList<RDtoSaledItem *> &lines) override;
    RDtoResult setSaleStatus(RDtoSale *sale, RDtoSale::Status status) override;
    RDtoResult addPayment(RDtoSale *sale, RDtoPayment *payment) override;
    RDtoResult finishSale(RDtoSale *sale, RDtoPayment *lastPayment) override;
    qint32 openSaleId(qint32 tillNumber) override;
    QList<RDtoSale *> pausedSales(qint32 tillNumber) override;
    int productCount() override;
    RDtoResult loadSampleCatalogue() override;

protected:
    // What the writes answer.
    virtual RDtoResult refusal() const = 0;
};

/*
 * Gives the sales, catalogue, customer, cashier and report operations a do-nothing answer, so a
 * subclass overrides only what it actually serves. Queries find nothing: they return null
 * pointers, empty lists, false, 0 or -1. Writes, and calls that would fill an out-parameter,
 * return the subclass's refusal() and leave the out-parameter as it was.
 */
#include "repository/rpwithoutsales.h"

RPWithoutSales::RPWithoutSales(QObject *parent)
    : QObject(parent)
{
}

// Null: there is no catalogue outline to give.
RDtoProductCategoryList *RPWithoutSales::catalogueOutline() { return nullptr; }
// False, and the list passed in gets no products.
bool RPWithoutSales::groupProducts(const QString &, QList<RDtoProduct *> *) { return false; }
RDtoProduct *RPWithoutSales::product(qint32) { return nullptr; }
RDtoProduct *RPWithoutSales::productByBarcode(const QString &) { return nullptr; }
RDtoProduct *RPWithoutSales::productByCode(const QString &) { return nullptr; }
RDtoPaymentTypeList RPWithoutSales::paymentTypes() { return RDtoPaymentTypeList(); }
// Writes go through refusal(), which each subclass defines, so each back end reports the refusal
// with its own error.
RDtoResult RPWithoutSales::saveSale(RDtoSale *, const QList<RDtoSaledItem *> &) { return refusal(); }
RDtoResult RPWithoutSales::setSaleStatus(RDtoSale *, RDtoSale::Status) { return refusal(); }
RDtoResult RPWithoutSales::addPayment(RDtoSale *, RDtoPayment *) { return refusal(); }
RDtoResult RPWithoutSales::finishSale(RDtoSale *, RDtoPayment *) { return refusal(); }
// 0 as the open sale id for every till, meaning that no sale is open.
qint32 RPWithoutSales::openSaleId(qint32) { return 0; }
QList<RDtoSale *> RPWithoutSales::pausedSales(qint32) { return QList<RDtoSale *>(); }
// -1, which stays distinct from a real count of zero.
int RPWithoutSales::productCount() { return -1; }

// The catalogue pages get empty card lists unless a subclass overrides these, as RPDemo does for
// the card and picture reads.
RDtoCategoryCardList RPWithoutSales::categoryCards() { return RDtoCategoryCardList(); }
RDtoGroupCardList RPWithoutSales::groupCards() { return RDtoGroupCardList(); }
RDtoResult RPWithoutSales::saveCategory(RDtoCategoryCard &) { return refusal(); }
RDtoResult RPWithoutSales::saveGroup(RDtoGroupCard &) { return refusal(); }
RDtoResult RPWithoutSales::reorderCategories(const QList<qint32> &) { return refusal(); }
RDtoResult RPWithoutSales::reorderGroups(const QList<qint32> &) { return refusal(); }
RDtoProductCardList RPWithoutSales::productCards() { return RDtoProductCardList(); }
RDtoProductRowList RPWithoutSales::productRows() { return RDtoProductRowList(); }
RDtoProductCard *RPWithoutSales::productCard(qint32) { return nullptr; }
// An empty byte array for any picture id.
QByteArray RPWithoutSales::picture(qint32) { return QByteArray(); }
RDtoResult RPWithoutSales::saveProduct(RDtoProductCard &) { return refusal(); }
RDtoResult RPWithoutSales::removeProduct(qint32) { return refusal(); }
RDtoResult RPWithoutSales::importProducts(const RDtoProductCardList &, RDtoImportCounts *) { return refusal(); }
RDtoCustomerList RPWithoutSales::customers() { return RDtoCustomerList(); }
RDtoCustomer *RPWithoutSales::customerByPhone(const QString &) { return nullptr; }
RDtoResult RPWithoutSales::saveCustomer(RDtoCustomer &) { return refusal(); }
RDtoResult RPWithoutSales::removeCustomer(qint32) { return refusal(); }
// Loading the sample catalogue counts as a write here, so it is refused like the others.
RDtoResult RPWithoutSales::loadSampleCatalogue() { return refusal(); }
// The list pointer is not touched; the caller gets only the refusal result.
RDtoResult RPWithoutSales::cashiers(RDtoCashierList *) { return refusal(); }
RDtoResult RPWithoutSales::saveCashier(RDtoCashier *) { return refusal(); }
RDtoResult RPWithoutSales::addCashMovement(RDtoCashMovement *) { return refusal(); }
// The till, count and list arguments are ignored, and nothing is added to the list.
RDtoResult RPWithoutSales::businessDays(qint32, int, QList<RDtoBusinessDay> *) { return refusal(); }
RDtoResult RPWithoutSales::dayReport(RDtoDayReport *, bool) { return refusal(); }
RDtoResult RPWithoutSales::takeZReport(RDtoDayReport *) { return refusal(); }
RDtoResult RPWithoutSales::zReports(qint32, int, QList<RDtoDayReport> *) { return refusal(); }
RDtoResult RPWithoutSales::finishedSales(qint32, QList<RDtoSale *> *) { return refusal(); }
RDtoResult RPWithoutSales::logReceiptCopy(qint32, qint32, qint32, const QString &) { return refusal(); }

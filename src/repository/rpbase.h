#pragma once

#include "repository/irepository.h"

#include <QObject>

#include <functional>

// What the SQL back ends share: they keep everything in the database of the shared connection.
// Every operation here is written once for SQLite and PostgreSQL; each write is one
// transaction, and reads end theirs too, so an idle till holds no locks.
class RPBase : public QObject, public IRepository
{
    Q_OBJECT
public:
    explicit RPBase(QObject *parent = nullptr);

    bool isDatabaseBacked() override;
    RDtoRepositoryState *state() override;
    // Upgrades the schema, writes the application version and commits; {-1} or
    // {-9799, "Couldnt prepare schema"} with the reason in extra1.
    RDtoResult *prepareSchema() override;
    RDtoProductCategoryList *productCategories() override;
    RDtoSale *document(int documentId) override;

    RDtoProductCategoryList *catalogueOutline() override;
    bool groupProducts(const QString &groupId, QList<RDtoProduct *> *products) override;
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

    RDtoCategoryCardList categoryCards() override;
    RDtoGroupCardList groupCards() override;
    RDtoResult saveCategory(RDtoCategoryCard &category) override;
    RDtoResult saveGroup(RDtoGroupCard &group) override;
    RDtoResult reorderCategories(const QList<qint32> &ids) override;
    RDtoResult reorderGroups(const QList<qint32> &ids) override;
    RDtoProductCardList productCards() override;
    RDtoProductRowList productRows() override;
    RDtoProductCard *productCard(qint32 productId) override;
    QByteArray picture(qint32 pictureId) override;
    RDtoResult saveProduct(RDtoProductCard &product) override;
    RDtoResult removeProduct(qint32 productId) override;
    RDtoResult importProducts(const RDtoProductCardList &products, RDtoImportCounts *counts) override;

    RDtoCustomerList customers() override;
    RDtoCustomer *customerByPhone(const QString &phone) override;
    RDtoResult saveCustomer(RDtoCustomer &customer) override;
    RDtoResult removeCustomer(qint32 customerId) override;
    RDtoResult loadSampleCatalogue() override;

    RDtoResult cashiers(RDtoCashierList *list) override;
    RDtoResult saveCashier(RDtoCashier *cashier) override;
    RDtoResult addCashMovement(RDtoCashMovement *movement) override;
    RDtoResult businessDays(qint32 tillNumber, int limit, QList<RDtoBusinessDay> *days) override;
    RDtoResult dayReport(RDtoDayReport *report, bool full) override;
    RDtoResult takeZReport(RDtoDayReport *report) override;
    RDtoResult zReports(qint32 tillNumber, int limit, QList<RDtoDayReport> *reports) override;
    RDtoResult finishedSales(qint32 businessDayId, QList<RDtoSale *> *sales) override;
    RDtoResult logReceiptCopy(qint32 documentId, qint32 tillNumber, qint32 cashierId,
                              const QString &cashierName) override;

    // Called with a step's name ("closed", "stored", "opened") inside the Z report's
    // transaction; lets a test stop a till in the middle of a Z.
    static void setZReportStepHook(const std::function<void(const char *step)> &hook);

private:
    static std::function<void(const char *)> s_zReportStep;
};

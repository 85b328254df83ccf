#pragma once

#include "repository/rdtocategorycard.h"
#include "repository/rdtocustomer.h"
#include "repository/rdtogroupcard.h"
#include "repository/rdtobusinessday.h"
#include "repository/rdtocashier.h"
#include "repository/rdtocashmovement.h"
#include "repository/rdtodayreport.h"
#include "repository/rdtopaymenttype.h"
#include "repository/rdtoproductcard.h"
#include "repository/rdtoproductcategory.h"
#include "repository/rdtoproductrow.h"
#include "repository/rdtorepositorystate.h"
#include "repository/rdtoresult.h"
#include "repository/rdtosale.h"

// Where the screens get the catalogue and sale documents from. Every record returned is
// newly allocated and belongs to the caller.
//
// The sale, catalogue and customer operations are written once for the database back ends
// (RPBase); each write is one transaction, committed before it returns, and nothing of a
// refused or failed write is stored. The demonstration back end refuses every write with
// {-9799, "Demo modunda bu işlem gerçekleştirilemez"} (its catalogue can be read), the REST
// client with -9901; their other lookups find nothing.
class IRepository
{
public:
    // Error codes of the repositories.
    enum ErrorCode {
        ErrorSchema = -9799,      // schema preparation failed, or not possible in demo mode
        ErrorDatabase = -9798,    // a statement or the commit failed; nothing was stored
        ErrorConflict = -9797,    // the document is not in the state the operation needs, or a code,
                                  // barcode or rule of the catalogue stands in the way
        ErrorInput = -9796,       // the record breaks a rule (empty name, price out of range ...)
        ErrorNotAvailable = -9901 // not offered by the REST client back end
    };

    virtual ~IRepository() = default;

    virtual bool isDatabaseBacked() = 0;
    virtual RDtoRepositoryState *state() = 0;
    virtual RDtoResult *prepareSchema() = 0;
    // A new catalogue (free it with deleteCategories) or null.
    virtual RDtoProductCategoryList *productCategories() = 0;
    // A new document or null. The database back ends fill lines, voided lines and payments.
    virtual RDtoSale *document(int documentId) = 0;

    // ---- the sale -------------------------------------------------------------------------------
    // The catalogue's categories and groups without their products (productsLoaded false), for
    // a quick start with a large catalogue; null when the back end has no such outline.
    virtual RDtoProductCategoryList *catalogueOutline() = 0;
    // The products of a group as its tiles show them, in their order, into products (the caller
    // owns them). False when they could not be read: the group is then still unread.
    virtual bool groupProducts(const QString &groupId, QList<RDtoProduct *> *products) = 0;
    // An active product, or null.
    virtual RDtoProduct *product(qint32 productId) = 0;
    virtual RDtoProduct *productByBarcode(const QString &barcode) = 0;
    // By product code (the weighed-label barcodes carry it).
    virtual RDtoProduct *productByCode(const QString &code) = 0;
    // The active payment types in their order.
    virtual RDtoPaymentTypeList paymentTypes() = 0;

    // Stores the header of an open sale and the given lines. A sale with id 0 is created first:
    // it gets its id, reference number, business day and start time. Lines with id 0 are
    // inserted (and get their id), the others updated.
    virtual RDtoResult saveSale(RDtoSale *sale, const QList<RDtoSaledItem *> &lines) = 0;
    // Pauses an open sale, reopens a paused one or cancels an open or paused one; the status is
    // set on the record when stored.
    virtual RDtoResult setSaleStatus(RDtoSale *sale, RDtoSale::Status status) = 0;
    // Stores a part payment of an open sale (it gets its id).
    virtual RDtoResult addPayment(RDtoSale *sale, RDtoPayment *payment) = 0;
    // In one transaction: the last payment (may be null), the paid totals, and the sale
    // finished with the next receipt number of its till's business day.
    virtual RDtoResult finishSale(RDtoSale *sale, RDtoPayment *lastPayment) = 0;
    // The id of the till's open sale (the one to take up after a restart), or 0.
    virtual qint32 openSaleId(qint32 tillNumber) = 0;
    // The till's paused sales, headers without lines, oldest first; the caller deletes them.
    virtual QList<RDtoSale *> pausedSales(qint32 tillNumber) = 0;
    // Number of products in the catalogue (-1 when unknown).
    virtual int productCount() = 0;

    // ---- catalogue cards ------------------------------------------------------------------------
    // Every category and group, active or not, in their order.
    virtual RDtoCategoryCardList categoryCards() = 0;
    virtual RDtoGroupCardList groupCards() = 0;
    // Adds (id 0) or changes a category or group; the id is set on a new one. Deactivating a
    // category that still has active groups, or a group that still has active products, is
    // refused.
    virtual RDtoResult saveCategory(RDtoCategoryCard &category) = 0;
    virtual RDtoResult saveGroup(RDtoGroupCard &group) = 0;
    // Stores the given order (the position in the list) in one go.
    virtual RDtoResult reorderCategories(const QList<qint32> &ids) = 0;
    virtual RDtoResult reorderGroups(const QList<qint32> &ids) = 0;
    // Every product, active or not, with its barcodes and its category and group names,
    // ordered by name; without picture bytes.
    virtual RDtoProductCardList productCards() = 0;
    // Every product, active or not, as the product list shows it, in id order: one quick read
    // for the page, where the whole card would be read and then thrown away.
    virtual RDtoProductRowList productRows() = 0;
    // One product with its picture bytes, or null; the caller owns it.
    virtual RDtoProductCard *productCard(qint32 productId) = 0;
    // A picture's bytes (empty when there is none).
    virtual QByteArray picture(qint32 pictureId) = 0;
    // Adds (id 0) or changes a product with its barcodes and picture after checking it (empty
    // name, price range, VAT rate, a code or barcode another product has ...).
    virtual RDtoResult saveProduct(RDtoProductCard &product) = 0;
    // Deletes a product; one that appears in sales is only deactivated (the result's info says
    // which happened).
    virtual RDtoResult removeProduct(qint32 productId) = 0;
    // One transaction: products with a known code are updated, the others added; categories and
    // groups are found by name, or made. Any failure stores nothing.
    virtual RDtoResult importProducts(const RDtoProductCardList &products, RDtoImportCounts *counts) = 0;

    // ---- customers ------------------------------------------------------------------------------
    // Every customer, active or not, ordered by name.
    virtual RDtoCustomerList customers() = 0;
    // The active customer with that phone number (any form; it is cleaned first), or null; the
    // caller owns it.
    virtual RDtoCustomer *customerByPhone(const QString &phone) = 0;
    // Adds (id 0) or changes a customer after checking it; a new one without a code gets one.
    virtual RDtoResult saveCustomer(RDtoCustomer &customer) = 0;
    // Deletes a customer; one that appears on documents is only deactivated.
    virtual RDtoResult removeCustomer(qint32 customerId) = 0;
    // Fills an empty catalogue with the sample café catalogue, in one transaction.
    virtual RDtoResult loadSampleCatalogue() = 0;

    // ---- cashiers, cash movements and the day's reports -----------------------------------------
    // The back ends without a database answer every one of these with their refusal.
    // Every cashier, inactive ones too, oldest first.
    virtual RDtoResult cashiers(RDtoCashierList *list) = 0;
    // Stores a cashier: id 0 is inserted (and gets its id), any other updated. Two active
    // cashiers never share a PIN key: {ErrorConflict} then, and nothing is stored.
    virtual RDtoResult saveCashier(RDtoCashier *cashier) = 0;
    // Stores a cash movement in its till's open business day; sets its id, day and time.
    virtual RDtoResult addCashMovement(RDtoCashMovement *movement) = 0;
    // The till's business days, newest first, at most limit of them.
    virtual RDtoResult businessDays(qint32 tillNumber, int limit, QList<RDtoBusinessDay> *days) = 0;
    // Answers an X report: the figures of report->businessDayId (0: the till's open day) for
    // the whole till or report->cashierId. full adds VAT, hours and best sellers (the Z's).
    virtual RDtoResult dayReport(RDtoDayReport *report, bool full) = 0;
    // Takes the Z report of report->tillNumber, in one transaction: the open business day is
    // closed, its figures stored under the till's next Z number, and the next day opened (its
    // receipt numbers start at 1). Refused with {ErrorConflict} while the till has an open or
    // paused sale, and when the day was closed elsewhere in the meantime.
    virtual RDtoResult takeZReport(RDtoDayReport *report) = 0;
    // The till's stored Z reports, newest first, at most limit of them.
    virtual RDtoResult zReports(qint32 tillNumber, int limit, QList<RDtoDayReport> *reports) = 0;
    // The business day's finished sales, headers only, newest first; the caller deletes them.
    virtual RDtoResult finishedSales(qint32 businessDayId, QList<RDtoSale *> *sales) = 0;
    // Logs that a copy of a finished receipt was printed, in the till's open business day.
    virtual RDtoResult logReceiptCopy(qint32 documentId, qint32 tillNumber, qint32 cashierId,
                                      const QString &cashierName) = 0;
};

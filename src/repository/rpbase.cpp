/*
 * Implements the database-backed repository. Each public RPBase operation reads or writes through
 * the data-access objects inside one Transaction on the shared connection. It converts entity rows
 * to and from the DTOs the screens use and reports the outcome as an RDtoResult, a null pointer or
 * an empty list. Writes check their input first, then run their reads, checks and writes, and copy
 * generated ids and numbers back into the caller's objects only after the commit succeeds. Any
 * return before commit or endRead rolls the work back through the Transaction destructor. The
 * operations cover the product navigator, catalogue and customer cards, cashiers, cash movements,
 * and the day and Z reports.
 */
#include "repository/rpbase.h"

#include "catalogue/cataloguetext.h"
#include "catalogue/customerrules.h"
#include "catalogue/productpicture.h"
#include "catalogue/productrules.h"
#include "core/connection.h"
#include "data/autodisposerlist.h"
#include "data/businessdaydao.h"
#include "data/businessdayentity.h"
#include "data/cashierdao.h"
#include "data/cashierentity.h"
#include "data/cashmovementdao.h"
#include "data/cashmovemententity.h"
#include "data/categorydao.h"
#include "data/categoryentity.h"
#include "data/counterdao.h"
#include "data/customerdao.h"
#include "data/customerentity.h"
#include "data/documentdao.h"
#include "data/documententity.h"
#include "data/documentlinedao.h"
#include "data/documentlineentity.h"
#include "data/paymentdao.h"
#include "data/paymententity.h"
#include "data/paymenttypedao.h"
#include "data/paymenttypeentity.h"
#include "data/picturedao.h"
#include "data/productdao.h"
#include "data/productentity.h"
#include "data/productgroupdao.h"
#include "data/productgroupentity.h"
#include "data/reportdao.h"
#include "data/reprintdao.h"
#include "data/samplecatalogue.h"
#include "data/schema.h"
#include "data/zreportdao.h"
#include "data/zreportentity.h"
#include "logging/log.h"
#include "repository/productcards.h"
#include "repository/productimportwriter.h"
#include "util/format.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// One repository operation is one transaction: whatever has not been committed when it ends
// is rolled back.
class Transaction
{
public:
    // Rolls back when neither commit nor endRead ran, which every early return in the operations
    // below relies on: the work done so far is discarded. Nothing in this class starts a
    // transaction; it only ends the one the shared connection is in.
    ~Transaction()
    {
        if (!m_done)
            Connection::rollback();
    }
    // Commits; the result to return.
    RDtoResult commit()
    {
        // m_done is set first so the destructor does not roll back a second time after a failed
        // commit, which is handled right here. Any code other than TransactionOk is logged, rolled
        // back and reported as ErrorDatabase with a translated message.
        m_done = true;
        const int code = Connection::commit();
        if (code == Connection::TransactionOk)
            return RDtoResult();
        VX_ERROR << "Commit failed" << code;
        Connection::rollback();
        return RDtoResult(IRepository::ErrorDatabase, QCoreApplication::translate("RPBase", "Veritabanına yazılamadı."));
    }
    // A read is over: end its transaction so that nothing stays locked.
    void endRead()
    {
        // The commit result is ignored because a read has nothing to keep; only the lock needs
        // releasing. Callers call it after their last read, so a failed read that returns earlier
        // goes through the destructor's rollback instead.
        m_done = true;
        Connection::commit();
    }

private:
    bool m_done = false;
};

// Every database failure is reported as ErrorDatabase; the short tag, for example "line" or
// "payment", is inserted untranslated into the message to tell which step failed.
RDtoResult databaseError(const char *what)
{
    return RDtoResult(IRepository::ErrorDatabase,
                      QCoreApplication::translate("RPBase", "Veritabanı hatası: %1").arg(QLatin1String(what)));
}

// Returns null for a null entity, so lookups can pass an unfilled pointer straight through. The
// numeric id becomes its decimal string, and only the first barcode is kept; a product without
// barcodes leaves barcode at its default.
RDtoProduct *toProduct(const ProductEntity *entity)
{
    if (!entity)
        return nullptr;
    auto *product = new RDtoProduct;
    product->id = QString::number(entity->id);
    product->name = entity->name;
    product->price = entity->price;
    product->code = entity->code;
    product->unit = entity->unit;
    product->vatRate = entity->vatRate;
    product->weighed = entity->weighed;
    if (!entity->barcodes.isEmpty())
        product->barcode = entity->barcodes.first();
    return product;
}

// Shared by product, productByBarcode and productByCode. The key picks the statement and the
// column that value is matched against; the result is a new RDtoProduct or null.
RDtoProduct *lookUp(ProductDao::LookupKey key, const QVariant &value)
{
    std::unique_ptr<ProductEntity> entity;
    // On PostgreSQL a scan waits for one round trip on the lookup connection, with a statement
    // planned once, instead of three in the shared connection's transaction. A lookup connection
    // that fails (a restarted server) is opened again next time; this lookup goes the shared way.
    if (QSqlQuery *prepared = Connection::preparedLookup(ProductDao::lookupStatement(key))) {
        if (ProductDao::lookUp(*prepared, value, &entity))
            return toProduct(entity.get());
        Connection::closeLookup();
    }
    // On the shared connection the read runs in a Transaction that endRead releases. The lookUp
    // result is not checked here, so when the entity stays empty the caller gets the same null as
    // for a miss.
    Transaction transaction;
    ProductDao().lookUp(key, value, &entity);
    transaction.endRead();
    return toProduct(entity.get());
}

// Copies the sale header into a document row field by field; startedBy goes to cashierName and
// reference to referenceNumber. saveSale and finishSale overwrite businessDayId, referenceNumber,
// receiptNumber, status or finishedAt after this call where a fresh value is needed.
void toEntity(const RDtoSale &sale, DocumentEntity &d)
{
    d.id = sale.id;
    d.tillNumber = sale.tillNumber;
    d.referenceNumber = sale.reference;
    d.receiptNumber = sale.receiptNumber;
    d.businessDayId = sale.businessDayId;
    d.documentType = sale.documentType;
    d.status = sale.status;
    d.startedAt = sale.startedAt;
    d.finishedAt = sale.finishedAt;
    d.cashierName = sale.startedBy;
    d.cashierId = sale.cashierId;
    d.customerCode = sale.customerCode;
    d.customerName = sale.customerName;
    d.customerId = sale.customerId;
    d.tableLabel = sale.tableLabel;
    d.productsTotal = sale.productsTotal;
    d.discountTotal = sale.discountTotal;
    d.promotionTotal = sale.promotionTotal;
    d.netOfVatTotal = sale.netOfVatTotal;
    d.amountDue = sale.amountDue;
    d.paidTotal = sale.paidTotal;
    d.changeTotal = sale.changeTotal;
    d.saleDiscount = sale.saleDiscount;
    d.saleDiscountRate = sale.saleDiscountRate;
}

// Reverse of the header copy; the stored integer status is cast straight to RDtoSale::Status.
// saveSale and finishSale call it after commit to hand back the assigned id, numbers and status.
void fromEntity(const DocumentEntity &d, RDtoSale &sale)
{
    sale.id = d.id;
    sale.tillNumber = d.tillNumber;
    sale.reference = d.referenceNumber;
    sale.receiptNumber = d.receiptNumber;
    sale.businessDayId = d.businessDayId;
    sale.documentType = d.documentType;
    sale.status = RDtoSale::Status(d.status);
    sale.startedAt = d.startedAt;
    sale.finishedAt = d.finishedAt;
    sale.startedBy = d.cashierName;
    sale.cashierId = d.cashierId;
    sale.customerCode = d.customerCode;
    sale.customerName = d.customerName;
    sale.customerId = d.customerId;
    sale.tableLabel = d.tableLabel;
    sale.productsTotal = d.productsTotal;
    sale.discountTotal = d.discountTotal;
    sale.promotionTotal = d.promotionTotal;
    sale.netOfVatTotal = d.netOfVatTotal;
    sale.amountDue = d.amountDue;
    sale.paidTotal = d.paidTotal;
    sale.changeTotal = d.changeTotal;
    sale.saleDiscount = d.saleDiscount;
    sale.saleDiscountRate = d.saleDiscountRate;
}

// The document id comes from the caller because a new sale's header id is only known after its
// insert. A line id of 0 is what makes saveSale insert rather than update the row.
void toEntity(const RDtoSaledItem &line, qint32 documentId, DocumentLineEntity &l)
{
    l.id = line.id;
    l.documentId = documentId;
    l.lineNo = line.lineNo;
    l.productId = line.productId;
    l.barcode = line.barcode;
    l.name = line.name;
    l.secondaryCode = line.secondaryCode;
    l.unit = line.unit;
    l.quantity = line.quantity;
    l.unitPrice = line.unitPrice;
    l.amount = line.amount;
    l.discount = line.discount;
    l.saleDiscount = line.saleDiscount;
    l.netAmount = line.netAmount;
    l.netOfVat = line.netOfVat;
    l.vatRate = line.vatRate;
    l.edited = line.editedFlag;
    l.gift = line.giftFlag;
    l.notes = line.notes;
    l.voided = line.voided;
}

// The new line carries a back pointer to the repository it came from. document() then sorts it
// into lines or voidedLines by its voided flag.
RDtoSaledItem *fromEntity(const DocumentLineEntity &l, IRepository *repository)
{
    auto *line = new RDtoSaledItem;
    line->id = l.id;
    line->repository = repository;
    line->lineNo = l.lineNo;
    line->productId = l.productId;
    line->barcode = l.barcode;
    line->name = l.name;
    line->secondaryCode = l.secondaryCode;
    line->unit = l.unit;
    line->quantity = l.quantity;
    line->unitPrice = l.unitPrice;
    line->amount = l.amount;
    line->discount = l.discount;
    line->saleDiscount = l.saleDiscount;
    line->netAmount = l.netAmount;
    line->netOfVat = l.netOfVat;
    line->vatRate = l.vatRate;
    line->editedFlag = l.edited;
    line->giftFlag = l.gift;
    line->notes = l.notes;
    line->voided = l.voided;
    return line;
}

// The payment's own id is not copied because payment rows are only inserted. An empty paidAt is
// filled with the current time, which addPayment and finishSale hand back after commit.
void toEntity(const RDtoPayment &payment, qint32 documentId, PaymentEntity &p)
{
    p.documentId = documentId;
    p.paymentTypeId = payment.typeId;
    p.typeName = payment.typeName;
    p.kind = int(payment.kind);
    p.amount = payment.amount;
    p.tendered = payment.tendered;
    p.change = payment.change;
    p.paidAt = payment.paidAt.isEmpty() ? Format::currentDateTime() : payment.paidAt;
}

// Reverse copy used when a sale is read; the stored kind is cast straight to PaymentKind.
RDtoPayment *fromEntity(const PaymentEntity &p)
{
    auto *payment = new RDtoPayment;
    payment->id = p.id;
    payment->typeId = p.paymentTypeId;
    payment->typeName = p.typeName;
    payment->kind = PaymentKind(p.kind);
    payment->amount = p.amount;
    payment->tendered = p.tendered;
    payment->change = p.change;
    payment->paidAt = p.paidAt;
    return payment;
}

// "data:image/png;base64,..." or the JPEG form, as the navigator's picture cache reads it.
QString dataUrl(const QByteArray &bytes)
{
    // Only bytes that start with the PNG signature are labelled PNG; anything else, including an
    // empty array, gets the JPEG label. The whole file is base64-encoded into the string.
    const bool png = bytes.startsWith("\x89PNG");
    return (png ? QStringLiteral("data:image/png;base64,") : QStringLiteral("data:image/jpeg;base64,")) +
           QString::fromLatin1(bytes.toBase64());
}

// A record that breaks the rules: every problem as a sentence, one per line.
RDtoResult refusedInput(const QStringList &problems)
{
    // Each problem is turned into a sentence by CatalogueText::sentence, and the sentences are
    // joined with newlines, so two problems give a two-line ErrorInput message.
    QStringList sentences;
    for (const QString &problem : problems)
        sentences << CatalogueText::sentence(problem);
    return RDtoResult(IRepository::ErrorInput, sentences.join(QLatin1Char('\n')));
}

// ErrorConflict with the message as given. It is used where the stored state rather than the input
// blocks the change, such as a code already taken or a row removed elsewhere.
RDtoResult conflict(const QString &message)
{
    return RDtoResult(IRepository::ErrorConflict, message);
}

// Plain field copy; saveCustomer sets the same fields in the other direction inline.
RDtoCustomer toCustomer(const CustomerEntity &e)
{
    RDtoCustomer c;
    c.id = e.id;
    c.code = e.code;
    c.name = e.name;
    c.phone = e.phone;
    c.email = e.email;
    c.taxOffice = e.taxOffice;
    c.taxNumber = e.taxNumber;
    c.address = e.address;
    c.notes = e.notes;
    c.active = e.active;
    return c;
}

// The names of categories and groups by id, for the product cards.
struct CatalogueNames {
    QHash<qint32, QString> categories;
    QHash<qint32, QPair<qint32, QString>> groups; // category id, name

    // Reads every category and group, active or not, so cards of inactive items still get names.
    // Returns false before inserting anything when either list cannot be read, leaving both hashes
    // empty.
    bool read()
    {
        AutoDisposerList categoryRows;
        AutoDisposerList groupRows;
        if (CategoryDao().listAll(&categoryRows) < 0 || ProductGroupDao().listAll(&groupRows) < 0)
            return false;
        for (int i = 0; i < categoryRows.count(); ++i) {
            const auto *c = categoryRows.itemAt<CategoryEntity>(i);
            categories.insert(c->id, c->name);
        }
        for (int i = 0; i < groupRows.count(); ++i) {
            const auto *g = groupRows.itemAt<ProductGroupEntity>(i);
            groups.insert(g->id, {g->categoryId, g->name});
        }
        return true;
    }
    // A group id that is not in groups yields the default pair, so the card gets category id 0 and
    // empty names rather than a failure; saveProduct checks groups.contains itself for that
    // reason.
    void name(RDtoProductCard &card) const
    {
        const auto group = groups.value(card.groupId);
        card.categoryId = group.first;
        card.groupName = group.second;
        card.categoryName = categories.value(group.first);
    }
};

} // namespace

RPBase::RPBase(QObject *parent)
    : QObject(parent)
{
}

bool RPBase::isDatabaseBacked() { return true; }

// Each call returns a new object with fixed values; nothing about the state is read from the
// database.
RDtoRepositoryState *RPBase::state() { return new RDtoRepositoryState(false, false, -1); }

// On failure the detail from Schema::prepare goes into extra1 while the message stays a fixed
// string; ErrorSchema keeps it apart from ordinary database errors.
RDtoResult *RPBase::prepareSchema()
{
    QString error;
    if (Schema::prepare(&error))
        return new RDtoResult;
    auto *result = new RDtoResult(ErrorSchema, QStringLiteral("Couldnt prepare schema"));
    result->extra1 = error;
    return result;
}

namespace {

// Categories and groups of the catalogue, the groups without products yet; null on failure.
RDtoProductCategoryList *readOutline(QHash<qint32, RDtoProductGroup *> *groups)
{
    AutoDisposerList categoryRows;
    AutoDisposerList groupRows;
    // Only active rows are listed. A failed read returns before the list is allocated, so nothing
    // is built on that path.
    if (CategoryDao().listActive(&categoryRows) < 0 || ProductGroupDao().listActive(&groupRows) < 0)
        return nullptr;
    auto *list = new RDtoProductCategoryList;
    QHash<qint32, RDtoProductCategory *> categories;
    for (int i = 0; i < categoryRows.count(); ++i) {
        const auto *row = categoryRows.itemAt<CategoryEntity>(i);
        auto *category = new RDtoProductCategory;
        category->id = QString::number(row->id);
        category->name = row->name;
        list->append(category);
        categories.insert(row->id, category);
    }
    for (int i = 0; i < groupRows.count(); ++i) {
        const auto *row = groupRows.itemAt<ProductGroupEntity>(i);
        RDtoProductCategory *category = categories.value(row->categoryId);
        // A group whose category is inactive or unknown is left out, so readShelves never fills it
        // and its products stay off the navigator.
        if (!category)
            continue;
        auto *group = new RDtoProductGroup;
        group->id = QString::number(row->id);
        group->name = row->name;
        // productsLoaded false marks a group whose products still have to come, either from
        // readShelves in the same call or later through groupProducts.
        group->productsLoaded = false;
        category->groups.append(group);
        // The caller's hash only points at groups held in the list; readShelves uses it to find
        // each product's group.
        groups->insert(row->id, group);
    }
    return list;
}

// Fills the groups with their products (with a group id: that group only), each group in its
// sort order; false on failure.
bool readShelves(const QHash<qint32, RDtoProductGroup *> &groups, qint32 groupId)
{
    // Pictures are shared by key: one text per picture, however many products show it.
    QHash<qint32, QString> pictures;
    // The same groupId is passed to both the picture read and the product read; productCategories
    // passes 0 for every group. A failed picture read returns before any product is made, and
    // productsLoaded stays false.
    if (!PictureDao().forEachUsed([&pictures](qint32 id, const QByteArray &bytes) { pictures.insert(id, dataUrl(bytes)); },
                                  groupId))
        return false;
    // keys holds one key string per picture id, so products showing the same picture share one
    // QString; picture 42, for example, gives "p42" to each of them.
    QHash<qint32, QString> keys;
    // The products come in id order; each group puts its own in sort order afterwards.
    QHash<RDtoProductGroup *, std::vector<std::pair<qint32, RDtoProduct *>>> shelves;
    const bool read = ProductDao().forEachOnShelf(
        [&](const ProductEntity &row) {
            RDtoProductGroup *group = groups.value(row.groupId);
            // Products of a group not in the hash, such as an inactive group or a group other than
            // the one asked for, are dropped here.
            if (!group)
                return;
            auto *product = new RDtoProduct;
            product->id = QString::number(row.id);
            product->name = row.name;
            product->price = row.price;
            // A product whose picture id is not among the pictures read keeps an empty picture and
            // key.
            if (row.pictureId > 0) {
                const auto picture = pictures.constFind(row.pictureId);
                if (picture != pictures.constEnd()) {
                    product->picture = picture.value();
                    QString &key = keys[row.pictureId];
                    if (key.isEmpty())
                        key = QStringLiteral("p") + QString::number(row.pictureId);
                    product->pictureKey = key;
                }
            }
            shelves[group].emplace_back(row.sortOrder, product);
        },
        groupId);
    for (auto it = shelves.begin(); it != shelves.end(); ++it) {
        std::vector<std::pair<qint32, RDtoProduct *>> &shelf = it.value();
        // stable_sort keeps the id order among equal sort orders: ids 10, 11 and 12 with sort
        // orders 3, 1 and 1 end up as 11, 12, 10.
        std::stable_sort(shelf.begin(), shelf.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        it.key()->products.reserve(int(shelf.size()));
        for (const auto &entry : shelf)
            it.key()->products.append(entry.second);
    }
    // Every group in the hash is marked, including those that got no products, so an empty group
    // counts as loaded after a successful read. When the product read fails, the products already
    // collected are still appended, but productsLoaded is false.
    for (RDtoProductGroup *group : groups)
        group->productsLoaded = read;
    return read;
}

} // namespace

RDtoProductCategoryList *RPBase::productCategories()
{
    Transaction transaction;
    QHash<qint32, RDtoProductGroup *> groups;
    RDtoProductCategoryList *list = readOutline(&groups);
    if (!list)
        return nullptr;
    // groupId 0 loads every group in one pass. If it fails, the whole tree is freed with
    // deleteCategories and the transaction rolls back on return.
    if (!readShelves(groups, 0)) {
        deleteCategories(list);
        return nullptr;
    }
    transaction.endRead();
    return list;
}

RDtoProductCategoryList *RPBase::catalogueOutline()
{
    Transaction transaction;
    QHash<qint32, RDtoProductGroup *> groups;
    // Groups come back empty with productsLoaded false; groupProducts can fill one later. On
    // failure the Transaction rolls back and null is returned.
    RDtoProductCategoryList *list = readOutline(&groups);
    if (list)
        transaction.endRead();
    return list;
}

bool RPBase::groupProducts(const QString &groupId, QList<RDtoProduct *> *products)
{
    // A group that is not there has no products; that is no failure.
    const qint32 id = groupId.toInt();
    // toInt gives 0 for text that is not a number, so an empty or malformed id also returns true
    // with nothing appended.
    if (id <= 0)
        return true;
    Transaction transaction;
    // A temporary group on the stack collects the products. readShelves is given only this id, so
    // both of its reads are limited to that group.
    RDtoProductGroup shelf;
    if (!readShelves({{id, &shelf}}, id))
        return false;
    transaction.endRead();
    // The pointers are appended to the caller's list and the temporary's list is cleared, so only
    // products still refers to them.
    products->append(shelf.products);
    shelf.products.clear();
    return true;
}

RDtoSale *RPBase::document(int documentId)
{
    Transaction transaction;
    std::unique_ptr<DocumentEntity> header(DocumentDao().find(documentId));
    // Returns null both for a missing document and for a failed line or payment read.
    if (!header)
        return nullptr;
    AutoDisposerList lineRows;
    AutoDisposerList paymentRows;
    if (DocumentLineDao().listForDocument(documentId, &lineRows) < 0 ||
        PaymentDao().listForDocument(documentId, &paymentRows) < 0)
        return nullptr;
    // endRead comes after all three reads so they run in one transaction; the DTOs are built after
    // it.
    transaction.endRead();

    auto *sale = new RDtoSale;
    sale->repository = this;
    fromEntity(*header, *sale);
    for (int i = 0; i < lineRows.count(); ++i) {
        // Voided lines go to voidedLines and the rest to lines, each list keeping the order the
        // rows were listed in.
        RDtoSaledItem *line = fromEntity(*lineRows.itemAt<DocumentLineEntity>(i), this);
        (line->voided ? sale->voidedLines : sale->lines).append(line);
    }
    for (int i = 0; i < paymentRows.count(); ++i)
        sale->payments.append(fromEntity(*paymentRows.itemAt<PaymentEntity>(i)));
    return sale;
}

RDtoProduct *RPBase::product(qint32 productId)
{
    return lookUp(ProductDao::ById, productId);
}

RDtoProduct *RPBase::productByBarcode(const QString &barcode)
{
    return lookUp(ProductDao::ByBarcode, barcode);
}

RDtoProduct *RPBase::productByCode(const QString &code)
{
    return lookUp(ProductDao::ByCode, code);
}

RDtoPaymentTypeList RPBase::paymentTypes()
{
    Transaction transaction;
    AutoDisposerList rows;
    RDtoPaymentTypeList types;
    // A failed read returns an empty list, the same as having no active payment types.
    if (PaymentTypeDao().listActive(&rows) < 0)
        return types;
    transaction.endRead();
    for (int i = 0; i < rows.count(); ++i) {
        const auto *row = rows.itemAt<PaymentTypeEntity>(i);
        RDtoPaymentType type;
        type.id = row->id;
        type.name = row->name;
        type.kind = PaymentKind(row->kind);
        type.opensDrawer = row->opensDrawer;
        types.append(type);
    }
    return types;
}

RDtoResult RPBase::saveSale(RDtoSale *sale, const QList<RDtoSaledItem *> &lines)
{
    // Only an existing sale must be Open. A new sale (id 0) is accepted whatever its status and is
    // forced to Open below.
    if (sale->id > 0 && sale->status != RDtoSale::Open)
        return RDtoResult(ErrorConflict, tr("Satış açık değil."));
    Transaction transaction;
    DocumentEntity header;
    toEntity(*sale, header);
    DocumentDao documents;
    // A new sale takes the till's open business day and the next document reference inside this
    // transaction. A zero day, a zero reference or a failed insert returns a database error and
    // the work rolls back.
    if (header.id == 0) {
        header.businessDayId = BusinessDayDao().openDayId(header.tillNumber);
        header.referenceNumber = CounterDao().next(QLatin1String(CounterDao::DocumentReference));
        header.status = RDtoSale::Open;
        if (header.startedAt.isEmpty())
            header.startedAt = Format::currentDateTime();
        if (header.businessDayId == 0 || header.referenceNumber == 0 || !documents.insert(header))
            return databaseError("document");
    } else if (!documents.updateHeader(header)) {
        return databaseError("document");
    }
    QVector<qint32> lineIds;
    lineIds.reserve(lines.size());
    DocumentLineDao lineDao;
    for (const RDtoSaledItem *line : lines) {
        DocumentLineEntity row;
        toEntity(*line, header.id, row);
        // A line with id 0 is inserted and any other is updated. The resulting id is recorded in
        // the same order as lines, which the copy-back after commit relies on.
        if (!(row.id == 0 ? lineDao.insert(row) : lineDao.update(row)))
            return databaseError("line");
        lineIds.append(row.id);
    }
    RDtoResult result = transaction.commit();
    if (!result.isSuccess())
        return result;
    // Only what is committed gets its ids.
    fromEntity(header, *sale);
    // lineIds has one entry per line, because any failing line returned before the commit.
    for (int i = 0; i < lines.size(); ++i)
        lines.at(i)->id = lineIds.at(i);
    return result;
}

RDtoResult RPBase::setSaleStatus(RDtoSale *sale, RDtoSale::Status status)
{
    // The allowed changes are Open to Paused, Paused to Open, and Open or Paused to Cancelled.
    // Anything else, including a change to the same status or any change to an unsaved sale, is a
    // conflict.
    const bool allowed = (sale->status == RDtoSale::Open && status == RDtoSale::Paused) ||
                         (sale->status == RDtoSale::Paused && status == RDtoSale::Open) ||
                         ((sale->status == RDtoSale::Open || sale->status == RDtoSale::Paused) &&
                          status == RDtoSale::Cancelled);
    if (sale->id == 0 || !allowed)
        return RDtoResult(ErrorConflict, tr("Satışın durumu değiştirilemez."));
    Transaction transaction;
    // changeStatus is given the status the caller believes is stored. A false result means the
    // stored status differs, so it has been changed elsewhere.
    if (!DocumentDao().changeStatus(sale->id, sale->status, status))
        return RDtoResult(ErrorConflict, tr("Satışın durumu başka bir yerde değişmiş."));
    RDtoResult result = transaction.commit();
    // The caller's status changes only after the commit.
    if (result.isSuccess())
        sale->status = status;
    return result;
}

RDtoResult RPBase::addPayment(RDtoSale *sale, RDtoPayment *payment)
{
    if (sale->id == 0 || sale->status != RDtoSale::Open)
        return RDtoResult(ErrorConflict, tr("Satış açık değil."));
    Transaction transaction;
    PaymentEntity row;
    toEntity(*payment, sale->id, row);
    DocumentEntity header;
    // The header is written from the caller's sale as it stands, so whatever totals the caller has
    // set, such as paidTotal, are stored with the payment. Both rows are written together or not
    // at all.
    toEntity(*sale, header);
    if (!PaymentDao().insert(row) || !DocumentDao().updateHeader(header))
        return databaseError("payment");
    RDtoResult result = transaction.commit();
    // The payment gets its new id and the paidAt actually stored, which is the current time when
    // it came in empty.
    if (result.isSuccess()) {
        payment->id = row.id;
        payment->paidAt = row.paidAt;
    }
    return result;
}

RDtoResult RPBase::finishSale(RDtoSale *sale, RDtoPayment *lastPayment)
{
    if (sale->id == 0 || sale->status != RDtoSale::Open)
        return RDtoResult(ErrorConflict, tr("Satış açık değil."));
    Transaction transaction;
    PaymentEntity payment;
    // The last payment is optional. When given, it is inserted in the same transaction as the
    // finish, so a failed finish leaves no separate payment row.
    if (lastPayment) {
        toEntity(*lastPayment, sale->id, payment);
        if (!PaymentDao().insert(payment))
            return databaseError("payment");
    }
    DocumentEntity header;
    toEntity(*sale, header);
    BusinessDayDao days;
    // The business day is looked up again at finish time, so the sale is counted on the day open
    // now, which can differ from the day it was started on. The receipt number is the next one of
    // that day, and 0 when there is no day.
    header.businessDayId = days.openDayId(header.tillNumber);
    header.receiptNumber = header.businessDayId ? days.nextReceiptNumber(header.businessDayId) : 0;
    header.finishedAt = Format::currentDateTime();
    DocumentDao documents;
    // A zero receipt number (no open day, or no number) or a failed header write is a database
    // error.
    if (header.receiptNumber == 0 || !documents.updateHeader(header))
        return databaseError("finish");
    // finish is a separate step after updateHeader; a false result is reported as the sale having
    // been closed elsewhere.
    if (!documents.finish(header))
        return RDtoResult(ErrorConflict, tr("Satış başka bir yerde kapanmış."));
    RDtoResult result = transaction.commit();
    if (!result.isSuccess())
        return result;
    // The status is set locally because header was built from the caller's sale, which still says
    // Open. The copy then hands back the day, receipt number and finish time.
    header.status = RDtoSale::Finished;
    fromEntity(header, *sale);
    if (lastPayment) {
        lastPayment->id = payment.id;
        lastPayment->paidAt = payment.paidAt;
    }
    return result;
}

qint32 RPBase::openSaleId(qint32 tillNumber)
{
    Transaction transaction;
    // Only the newest Open document of the till is returned, so a single id comes back even if
    // several are open; the transaction is held for this one read only.
    const qint32 id = DocumentDao().newestId(tillNumber, RDtoSale::Open);
    transaction.endRead();
    return id;
}

QList<RDtoSale *> RPBase::pausedSales(qint32 tillNumber)
{
    Transaction transaction;
    AutoDisposerList rows;
    QList<RDtoSale *> sales;
    // A failed read gives an empty list, the same as no paused sales. Each sale carries only its
    // header; document() loads the lines and payments.
    if (DocumentDao().list(tillNumber, RDtoSale::Paused, &rows) < 0)
        return sales;
    transaction.endRead();
    for (int i = 0; i < rows.count(); ++i) {
        auto *sale = new RDtoSale;
        sale->repository = this;
        fromEntity(*rows.itemAt<DocumentEntity>(i), *sale);
        sales.append(sale);
    }
    return sales;
}

int RPBase::productCount()
{
    Transaction transaction;
    // Whatever count returns, including on failure, is passed on unchanged; productCards clamps a
    // negative value with qMax.
    const int count = ProductDao().count();
    transaction.endRead();
    return count;
}

// ---- catalogue cards ----------------------------------------------------------------------------

RDtoCategoryCardList RPBase::categoryCards()
{
    Transaction transaction;
    AutoDisposerList rows;
    QHash<qint32, int> activeGroups;
    RDtoCategoryCardList cards;
    // Active groups are counted per category in one query. A category with no active group is
    // missing from the hash and gets 0 from value().
    if (CategoryDao().listAll(&rows) < 0 || !ProductGroupDao().countActiveByCategory(&activeGroups))
        return cards;
    transaction.endRead();
    for (int i = 0; i < rows.count(); ++i) {
        const auto *row = rows.itemAt<CategoryEntity>(i);
        RDtoCategoryCard card;
        card.id = row->id;
        card.name = row->name;
        card.sortOrder = row->sortOrder;
        card.active = row->active;
        card.activeGroups = activeGroups.value(row->id);
        cards.append(card);
    }
    return cards;
}

RDtoGroupCardList RPBase::groupCards()
{
    Transaction transaction;
    AutoDisposerList rows;
    QHash<qint32, int> activeProducts;
    RDtoGroupCardList cards;
    // Same shape as categoryCards, with active products counted per group.
    if (ProductGroupDao().listAll(&rows) < 0 || !ProductDao().countActiveByGroup(&activeProducts))
        return cards;
    transaction.endRead();
    for (int i = 0; i < rows.count(); ++i) {
        const auto *row = rows.itemAt<ProductGroupEntity>(i);
        RDtoGroupCard card;
        card.id = row->id;
        card.categoryId = row->categoryId;
        card.name = row->name;
        card.sortOrder = row->sortOrder;
        card.active = row->active;
        card.activeProducts = activeProducts.value(row->id);
        cards.append(card);
    }
    return cards;
}

namespace {

// The problem of a category or group name, or empty.
QString nameProblem(const QString &name)
{
    // Expects a name that is already trimmed. An empty string, or one longer than
    // ProductRules::MaxCategoryLength, gives a translated problem; groups use the same limit.
    if (name.isEmpty())
        return RPBase::tr("ad boş olamaz");
    if (name.size() > ProductRules::MaxCategoryLength)
        return RPBase::tr("ad en çok %1 karakter olabilir").arg(ProductRules::MaxCategoryLength);
    return QString();
}

} // namespace

RDtoResult RPBase::saveCategory(RDtoCategoryCard &card)
{
    // The trimmed name is written back into the card before the checks, so the caller sees it even
    // when the save is refused.
    card.name = card.name.trimmed();
    const QString problem = nameProblem(card.name);
    if (!problem.isEmpty())
        return refusedInput({problem});
    Transaction transaction;
    AutoDisposerList rows;
    if (CategoryDao().listAll(&rows) < 0)
        return databaseError("category");
    CategoryEntity row;
    row.name = card.name;
    row.active = card.active;
    row.sortOrder = card.sortOrder;
    if (card.id == 0) {
        // A new category goes after every existing one: with sort orders 1, 2 and 5 and a card
        // asking for 0, it gets 6. A higher value asked for on the card is kept.
        for (int i = 0; i < rows.count(); ++i)
            row.sortOrder = qMax(row.sortOrder, rows.itemAt<CategoryEntity>(i)->sortOrder + 1);
        if (!CategoryDao().insert(row))
            return databaseError("category");
    } else {
        row.id = card.id;
        // Deactivating is refused while the category still has active groups; renaming or
        // activating has no such check.
        if (!card.active) {
            QHash<qint32, int> activeGroups;
            if (!ProductGroupDao().countActiveByCategory(&activeGroups))
                return databaseError("category");
            if (activeGroups.value(card.id) > 0)
                return conflict(tr("Bu kategoride etkin gruplar var; önce grupları kaldırın."));
        }
        // A false result from update is treated as the row being gone, hence a conflict rather
        // than a database error.
        if (!CategoryDao().update(row))
            return conflict(tr("Kategori bulunamadı."));
    }
    RDtoResult result = transaction.commit();
    if (result.isSuccess()) {
        card.id = row.id;
        card.sortOrder = row.sortOrder;
    }
    return result;
}

RDtoResult RPBase::saveGroup(RDtoGroupCard &card)
{
    card.name = card.name.trimmed();
    const QString problem = nameProblem(card.name);
    if (!problem.isEmpty())
        return refusedInput({problem});
    Transaction transaction;
    AutoDisposerList categories;
    AutoDisposerList groups;
    if (CategoryDao().listAll(&categories) < 0 || ProductGroupDao().listAll(&groups) < 0)
        return databaseError("group");
    bool categoryFound = false;
    // The category must exist among all categories, inactive ones included; an unknown id is
    // reported as an input problem.
    for (int i = 0; i < categories.count(); ++i)
        categoryFound = categoryFound || categories.itemAt<CategoryEntity>(i)->id == card.categoryId;
    if (!categoryFound)
        return refusedInput({tr("grubun kategorisi seçilmedi")});
    ProductGroupEntity row;
    row.categoryId = card.categoryId;
    row.name = card.name;
    row.active = card.active;
    row.sortOrder = card.sortOrder;
    if (card.id == 0) {
        // The end of the order is found only among groups of the same category: with sort orders 1
        // and 4 there, and 9 in another category, a new group gets 5.
        for (int i = 0; i < groups.count(); ++i) {
            const auto *group = groups.itemAt<ProductGroupEntity>(i);
            if (group->categoryId == card.categoryId)
                row.sortOrder = qMax(row.sortOrder, group->sortOrder + 1);
        }
        if (!ProductGroupDao().insert(row))
            return databaseError("group");
    } else {
        row.id = card.id;
        // The refusal states how many active products keep the group in use.
        if (!card.active) {
            QHash<qint32, int> activeProducts;
            if (!ProductDao().countActiveByGroup(&activeProducts))
                return databaseError("group");
            if (activeProducts.value(card.id) > 0)
                return conflict(tr("Bu grupta %1 etkin ürün var; grup kaldırılamaz.").arg(activeProducts.value(card.id)));
        }
        if (!ProductGroupDao().update(row))
            return conflict(tr("Grup bulunamadı."));
    }
    RDtoResult result = transaction.commit();
    if (result.isSuccess()) {
        card.id = row.id;
        card.sortOrder = row.sortOrder;
    }
    return result;
}

RDtoResult RPBase::reorderCategories(const QList<qint32> &ids)
{
    Transaction transaction;
    CategoryDao dao;
    // Positions are one-based and follow the order given: ids 7 and 3 give category 7 order 1 and
    // category 3 order 2. Categories left out keep their old order. One failed update rolls back
    // the whole reorder, and an empty list just commits.
    for (int i = 0; i < ids.size(); ++i) {
        if (!dao.setSortOrder(ids.at(i), i + 1))
            return databaseError("category order");
    }
    return transaction.commit();
}

RDtoResult RPBase::reorderGroups(const QList<qint32> &ids)
{
    Transaction transaction;
    ProductGroupDao dao;
    for (int i = 0; i < ids.size(); ++i) {
        if (!dao.setSortOrder(ids.at(i), i + 1))
            return databaseError("group order");
    }
    return transaction.commit();
}

RDtoProductCardList RPBase::productCards()
{
    Transaction transaction;
    CatalogueNames names;
    RDtoProductCardList cards;
    if (!names.read())
        return cards;
    ProductDao dao;
    // count can be negative on failure, so it is clamped to 0 before reserve.
    cards.reserve(qMax(0, dao.count()));
    // Each card is named as it is appended, from names read in the same transaction.
    const bool read = dao.forEachProduct([&](const ProductEntity &p) {
        cards.append(ProductCards::fromEntity(p));
        names.name(cards.last());
    });
    transaction.endRead();
    // A failed product read throws away the partly built list, so the caller gets either every
    // card or none.
    if (!read)
        cards.clear();
    return cards;
}

RDtoProductRowList RPBase::productRows()
{
    Transaction transaction;
    RDtoProductRowList rows;
    // The category by group id: a few hundred groups, looked up in memory rather than joined.
    AutoDisposerList groupRows;
    if (ProductGroupDao().listAll(&groupRows) < 0)
        return rows;
    QHash<qint32, qint32> categoryOfGroup;
    for (int i = 0; i < groupRows.count(); ++i) {
        const auto *group = groupRows.itemAt<ProductGroupEntity>(i);
        categoryOfGroup.insert(group->id, group->categoryId);
    }
    // The entry is passed by non-const reference, so its strings and barcode list are moved out
    // rather than copied. A group not in the hash gives category id 0.
    const bool read = ProductDao().forEachListEntry([&](ProductListEntry &entry) {
        RDtoProductRow row;
        row.id = entry.id;
        row.code = std::move(entry.code);
        row.name = std::move(entry.name);
        row.barcodes = std::move(entry.barcodes);
        row.groupId = entry.groupId;
        row.categoryId = categoryOfGroup.value(entry.groupId);
        row.price = entry.price;
        row.vatRate = entry.vatRate;
        row.pictureId = entry.pictureId;
        row.active = entry.active;
        rows.append(std::move(row));
    });
    transaction.endRead();
    // The same all-or-nothing result as productCards.
    if (!read)
        rows.clear();
    return rows;
}

RDtoProductCard *RPBase::productCard(qint32 productId)
{
    Transaction transaction;
    std::unique_ptr<ProductEntity> entity(ProductDao().findAny(productId));
    CatalogueNames names;
    // The || stops at a missing product, so names are read only for a product that exists; either
    // failure returns null.
    if (!entity || !names.read())
        return nullptr;
    auto *card = new RDtoProductCard(ProductCards::fromEntity(*entity));
    names.name(*card);
    // The picture bytes are loaded only for this single card; the lists carry just the picture id.
    if (card->pictureId > 0)
        card->picture = PictureDao().find(card->pictureId);
    transaction.endRead();
    return card;
}

QByteArray RPBase::picture(qint32 pictureId)
{
    Transaction transaction;
    const QByteArray bytes = PictureDao().find(pictureId);
    transaction.endRead();
    return bytes;
}

RDtoResult RPBase::saveProduct(RDtoProductCard &card)
{
    // tidy changes the card in place before the checks, so even a refused save leaves it tidied.
    ProductRules::tidy(card);
    QStringList problems = ProductRules::problems(card);
    if (card.groupId <= 0)
        problems << tr("grup seçilmedi");
    // The size limit applies only to a picture being replaced. The message gives the limit in
    // whole megabytes, so a limit of 5 MiB reads 5.
    if (card.pictureChanged && card.picture.size() > ProductPicture::MaxFileBytes)
        problems << tr("resim en çok %1 MB olabilir").arg(ProductPicture::MaxFileBytes / (1024 * 1024));
    if (!problems.isEmpty())
        return refusedInput(problems);

    Transaction transaction;
    CatalogueNames names;
    if (!names.read())
        return databaseError("product");
    // The group id is checked against every group, active or not.
    if (!names.groups.contains(card.groupId))
        return refusedInput({tr("grup seçilmedi")});
    ProductDao dao;
    std::unique_ptr<ProductEntity> stored;
    // An existing product must still be there; stored also supplies its sort order and picture
    // further down.
    if (card.id != 0) {
        stored.reset(dao.findAny(card.id));
        if (!stored)
            return conflict(tr("Ürün bulunamadı; başka bir yerde silinmiş olabilir."));
    }
    // A code or barcode of another product is refused, naming that product.
    auto otherProduct = [&](qint32 ownerId) -> QString {
        std::unique_ptr<ProductEntity> owner(dao.findAny(ownerId));
        return owner ? QStringLiteral("\"%1\" (kod %2)").arg(owner->name, owner->code) : QString::number(ownerId);
    };
    // idOfCode returns a negative value on failure, 0 when no product has the code, and the
    // owner's id otherwise. The product's own code or barcode does not count as a clash.
    const qint32 codeOwner = dao.idOfCode(card.code);
    if (codeOwner < 0)
        return databaseError("product");
    if (codeOwner > 0 && codeOwner != card.id)
        return conflict(tr("Kod %1 zaten %2 ürününde.").arg(card.code, otherProduct(codeOwner)));
    // Each barcode is checked the same way, stopping at the first clash.
    for (const QString &barcode : qAsConst(card.barcodes)) {
        const qint32 owner = dao.idOfBarcode(barcode);
        if (owner < 0)
            return databaseError("product");
        if (owner > 0 && owner != card.id)
            return conflict(tr("Barkod %1 zaten %2 ürününde.").arg(barcode, otherProduct(owner)));
    }

    ProductEntity row;
    ProductCards::toEntity(card, row);
    // The place in the group and the picture are the stored ones, unless the picture changes.
    row.sortOrder = stored ? stored->sortOrder : 0;
    row.pictureId = stored ? stored->pictureId : 0;
    const qint32 oldPicture = row.pictureId;
    // With pictureChanged set, an empty picture removes it and any other bytes become a new
    // picture row, whose id must be positive.
    if (card.pictureChanged) {
        row.pictureId = 0;
        if (!card.picture.isEmpty()) {
            row.pictureId = PictureDao().insert(card.picture);
            if (row.pictureId <= 0)
                return databaseError("picture");
        }
    }
    // An update also replaces the barcode list; both writes run inside the transaction.
    const bool written = card.id == 0 ? dao.insert(row) : (dao.update(row) && dao.replaceBarcodes(row.id, row.barcodes));
    if (!written)
        return databaseError("product");
    // The old picture is removed through removeUnused, and only when the product now points at a
    // different picture or none.
    if (oldPicture > 0 && oldPicture != row.pictureId && !PictureDao().removeUnused(oldPicture))
        return databaseError("picture");
    RDtoResult result = transaction.commit();
    // After commit the card gets its ids and its group and category names are refreshed.
    // pictureChanged is cleared so a second save does not write the picture again.
    if (result.isSuccess()) {
        card.id = row.id;
        card.pictureId = row.pictureId;
        card.pictureChanged = false;
        names.name(card);
    }
    return result;
}

RDtoResult RPBase::removeProduct(qint32 productId)
{
    Transaction transaction;
    ProductDao dao;
    std::unique_ptr<ProductEntity> stored(dao.findAny(productId));
    if (!stored)
        return conflict(tr("Ürün bulunamadı; başka bir yerde silinmiş olabilir."));
    // isInSales is negative on failure, 0 when no sale uses the product, and positive otherwise.
    const int inSales = dao.isInSales(productId);
    if (inSales < 0)
        return databaseError("product");
    QString info;
    if (inSales > 0) {
        // Sales keep pointing at it: the card stays, out of the catalogue.
        if (!dao.setActive(productId, false))
            return databaseError("product");
        info = tr("Ürün satışlarda geçtiği için silinmedi, pasif yapıldı.");
    } else {
        // The product row is removed first, then its picture through removeUnused; either failure
        // rolls back both.
        if (!dao.remove(productId) || (stored->pictureId > 0 && !PictureDao().removeUnused(stored->pictureId)))
            return databaseError("product");
        info = tr("Ürün silindi.");
    }
    RDtoResult result = transaction.commit();
    // The info text goes out only with a successful commit.
    if (result.isSuccess())
        result.info = info;
    return result;
}

RDtoResult RPBase::importProducts(const RDtoProductCardList &products, RDtoImportCounts *counts)
{
    // The cards are copied so tidy can change them without touching the caller's list.
    RDtoProductCardList cards = products;
    QStringList problems;
    QSet<QString> codes;
    QSet<QString> barcodes;
    for (RDtoProductCard &card : cards) {
        ProductRules::tidy(card);
        QStringList found = ProductRules::problems(card);
        // A card without a group id is checked through groupNameProblems instead. Each problem is
        // prefixed with the product code.
        if (card.groupId <= 0)
            found += ProductRules::groupNameProblems(card);
        for (const QString &problem : qAsConst(found))
            problems << tr("ürün %1: %2").arg(card.code, problem);
        // Codes and barcodes are also checked against the rest of the import. A second card with
        // the same code, or a barcode given twice, even on the same card, is a problem.
        if (codes.contains(card.code))
            problems << tr("kod %1 birden çok üründe").arg(card.code);
        codes.insert(card.code);
        for (const QString &barcode : qAsConst(card.barcodes)) {
            if (barcodes.contains(barcode))
                problems << tr("barkod %1 birden çok üründe").arg(barcode);
            barcodes.insert(barcode);
        }
    }
    // The problems of all cards are gathered first, and any one of them refuses the whole import
    // before a single write.
    if (!problems.isEmpty())
        return refusedInput(problems);
    Transaction transaction;
    RDtoImportCounts done;
    QString error;
    // The writer's failure message comes back as a conflict, and the transaction rolls back on
    // return.
    if (!ProductImportWriter().write(cards, &done, &error))
        return conflict(error);
    RDtoResult result = transaction.commit();
    // counts is optional and is written only after a successful commit.
    if (result.isSuccess() && counts)
        *counts = done;
    return result;
}

// ---- customers ------------------------------------------------------------------------------------

RDtoCustomerList RPBase::customers()
{
    Transaction transaction;
    RDtoCustomerList list;
    const bool read = CustomerDao().forEach([&list](const CustomerEntity &e) { list.append(toCustomer(e)); });
    transaction.endRead();
    // A failed read empties the list, so the caller gets all customers or none.
    if (!read)
        list.clear();
    return list;
}

RDtoCustomer *RPBase::customerByPhone(const QString &phone)
{
    // The phone is cleaned before the lookup; one that cleans to nothing returns null without
    // touching the database.
    const QString cleaned = Format::cleanPhone(phone);
    if (cleaned.isEmpty())
        return nullptr;
    Transaction transaction;
    std::unique_ptr<CustomerEntity> entity(CustomerDao().findByPhone(cleaned));
    transaction.endRead();
    return entity ? new RDtoCustomer(toCustomer(*entity)) : nullptr;
}

RDtoResult RPBase::saveCustomer(RDtoCustomer &customer)
{
    CustomerRules::tidy(customer);
    const QStringList problems = CustomerRules::problems(customer);
    if (!problems.isEmpty())
        return refusedInput(problems);
    Transaction transaction;
    CustomerDao dao;
    CustomerEntity row;
    row.id = customer.id;
    row.code = customer.code;
    row.name = customer.name;
    row.phone = customer.phone;
    row.email = customer.email;
    row.taxOffice = customer.taxOffice;
    row.taxNumber = customer.taxNumber;
    row.address = customer.address;
    row.notes = customer.notes;
    row.active = customer.active;
    if (row.code.isEmpty()) {
        // The first free number after the customers there are ("000042").
        int count = 0;
        if (!dao.forEach([&count](const CustomerEntity &) { ++count; }))
            return databaseError("customer");
        qint32 owner = 0;
        // The loop stops at the first code no customer owns: with 41 customers and 000042 taken,
        // it settles on 000043. A negative owner from a failed lookup also ends the loop and is
        // handled below.
        do {
            row.code = QStringLiteral("%1").arg(++count, 6, 10, QLatin1Char('0'));
            owner = dao.idOfCode(row.code);
        } while (owner > 0);
        if (owner < 0)
            return databaseError("customer");
    }
    // The code is checked again, so a generated code passes and a given code held by another
    // customer is refused, naming that customer. An owner that can no longer be found leaves the
    // name empty.
    const qint32 codeOwner = dao.idOfCode(row.code);
    if (codeOwner < 0)
        return databaseError("customer");
    if (codeOwner > 0 && codeOwner != row.id) {
        std::unique_ptr<CustomerEntity> other(dao.find(codeOwner));
        return conflict(tr("Kod %1 zaten \"%2\" müşterisinde.").arg(row.code, other ? other->name : QString()));
    }
    // A false result from update is taken to mean there is no such customer row.
    if (row.id == 0) {
        if (!dao.insert(row))
            return databaseError("customer");
    } else if (!dao.update(row)) {
        return conflict(tr("Müşteri bulunamadı; başka bir yerde silinmiş olabilir."));
    }
    RDtoResult result = transaction.commit();
    // A generated code is handed back only after commit.
    if (result.isSuccess()) {
        customer.id = row.id;
        customer.code = row.code;
    }
    return result;
}

RDtoResult RPBase::removeCustomer(qint32 customerId)
{
    Transaction transaction;
    CustomerDao dao;
    std::unique_ptr<CustomerEntity> stored(dao.find(customerId));
    if (!stored)
        return conflict(tr("Müşteri bulunamadı; başka bir yerde silinmiş olabilir."));
    // A customer that appears on documents is only deactivated, the same way removeProduct keeps
    // products used in sales; a negative count is a database error.
    const int onDocuments = dao.isOnDocuments(customerId);
    if (onDocuments < 0)
        return databaseError("customer");
    QString info;
    if (onDocuments > 0) {
        if (!dao.setActive(customerId, false))
            return databaseError("customer");
        info = tr("Müşteri belgelerde geçtiği için silinmedi, pasif yapıldı.");
    } else {
        if (!dao.remove(customerId))
            return databaseError("customer");
        info = tr("Müşteri silindi.");
    }
    RDtoResult result = transaction.commit();
    if (result.isSuccess())
        result.info = info;
    return result;
}

// ---- cashiers, cash movements and the day's reports ---------------------------------------------

std::function<void(const char *)> RPBase::s_zReportStep;

// takeZReport calls the hook with "closed", "stored" and "opened" as each step finishes inside its
// transaction; it is skipped while the function is empty.
void RPBase::setZReportStepHook(const std::function<void(const char *)> &hook)
{
    s_zReportStep = hook;
}

namespace {

// The PIN key, salt and iteration count are copied as stored; nothing here derives or checks them.
void toEntity(const RDtoCashier &cashier, CashierEntity &c)
{
    c.id = cashier.id;
    c.name = cashier.name;
    c.role = cashier.role;
    c.active = cashier.active;
    c.pinKey = cashier.pinKey;
    c.pinSalt = cashier.pinSalt;
    c.pinIterations = cashier.pinIterations;
}

RDtoCashier fromEntity(const CashierEntity &c)
{
    RDtoCashier cashier;
    cashier.id = c.id;
    cashier.name = c.name;
    // Any stored role other than Manager reads as Cashier.
    cashier.role = c.role == RDtoCashier::Manager ? RDtoCashier::Manager : RDtoCashier::Cashier;
    cashier.active = c.active;
    cashier.pinKey = c.pinKey;
    cashier.pinSalt = c.pinSalt;
    cashier.pinIterations = c.pinIterations;
    return cashier;
}

RDtoBusinessDay fromEntity(const BusinessDayEntity &d)
{
    RDtoBusinessDay day;
    day.id = d.id;
    day.tillNumber = d.tillNumber;
    day.openedAt = d.openedAt;
    day.closedAt = d.closedAt;
    day.lastReceiptNumber = d.lastReceiptNumber;
    return day;
}

// A stored Z report as the screens read it; the figures are the ones printed.
RDtoDayReport fromEntity(const ZReportEntity &z, const BusinessDayEntity *day)
{
    // day is optional; without it the day's open and close times stay empty. content is parsed as
    // JSON, and text that is not a JSON object gives DayFigures::fromJson an empty object.
    RDtoDayReport report;
    report.id = z.id;
    report.tillNumber = z.tillNumber;
    report.zNumber = z.zNumber;
    report.businessDayId = z.businessDayId;
    report.takenAt = z.takenAt;
    report.takenById = z.cashierId;
    report.takenBy = z.cashierName;
    if (day) {
        report.dayOpenedAt = day->openedAt;
        report.dayClosedAt = day->closedAt;
    }
    report.figures = DayFigures::fromJson(QJsonDocument::fromJson(z.content.toUtf8()).object());
    return report;
}

// Another active cashier with that PIN key, after a failed write: its transaction is gone.
bool pinKeyTaken(const RDtoCashier &cashier)
{
    // Runs its own read transaction because the transaction of the failed write has already been
    // rolled back. A failed read gives false, so the caller falls back to a plain database error.
    // Inactive cashiers and the cashier itself are ignored.
    Transaction transaction;
    AutoDisposerList rows;
    if (CashierDao().list(&rows) < 0)
        return false;
    transaction.endRead();
    for (int i = 0; i < rows.count(); ++i) {
        const auto *row = rows.itemAt<CashierEntity>(i);
        if (row->active && row->id != cashier.id && row->pinKey == cashier.pinKey)
            return true;
    }
    return false;
}

} // namespace

RDtoResult RPBase::cashiers(RDtoCashierList *list)
{
    Transaction transaction;
    AutoDisposerList rows;
    if (CashierDao().list(&rows) < 0)
        return databaseError("cashiers");
    transaction.endRead();
    // The caller's list is cleared only after the read has succeeded, so a failure leaves it as it
    // was.
    list->clear();
    for (int i = 0; i < rows.count(); ++i)
        list->append(fromEntity(*rows.itemAt<CashierEntity>(i)));
    return RDtoResult();
}

RDtoResult RPBase::saveCashier(RDtoCashier *cashier)
{
    RDtoResult result;
    {
        // The inner scope ends the write transaction, rolling it back on failure, before
        // pinKeyTaken starts its own.
        Transaction transaction;
        CashierEntity row;
        toEntity(*cashier, row);
        CashierDao dao;
        // Id 0 inserts a new cashier; any other id updates that row.
        const bool stored = row.id == 0 ? dao.insert(row) : dao.update(row);
        if (stored) {
            result = transaction.commit();
            if (result.isSuccess())
                cashier->id = row.id;
            return result;
        }
    }
    // The unique index refused it, most likely: say which way.
    if (cashier->active && pinKeyTaken(*cashier))
        return RDtoResult(ErrorConflict, tr("Bu PIN başka bir kasiyerde kullanılıyor."));
    // For an inactive cashier, or when no clash is found, the failure is reported as a plain
    // database error.
    return databaseError("cashier");
}

RDtoResult RPBase::addCashMovement(RDtoCashMovement *movement)
{
    Transaction transaction;
    CashMovementEntity row;
    row.tillNumber = movement->tillNumber;
    // A movement belongs to the till's open business day; a 0 from openDayId or a failed insert
    // rolls back.
    row.businessDayId = BusinessDayDao().openDayId(movement->tillNumber);
    row.kind = movement->kind;
    row.amount = movement->amount;
    row.reason = movement->reason;
    row.cashierId = movement->cashierId;
    row.cashierName = movement->cashierName;
    row.createdAt = Format::currentDateTime();
    if (row.businessDayId == 0 || !CashMovementDao().insert(row))
        return databaseError("cash movement");
    RDtoResult result = transaction.commit();
    // The id, the day and the stored timestamp go back to the caller only after commit.
    if (result.isSuccess()) {
        movement->id = row.id;
        movement->businessDayId = row.businessDayId;
        movement->createdAt = row.createdAt;
    }
    return result;
}

RDtoResult RPBase::businessDays(qint32 tillNumber, int limit, QList<RDtoBusinessDay> *days)
{
    Transaction transaction;
    AutoDisposerList rows;
    if (BusinessDayDao().listForTill(tillNumber, limit, &rows) < 0)
        return databaseError("business days");
    transaction.endRead();
    // The list is cleared only after a successful read, as in cashiers; limit is passed on to the
    // query unchanged.
    days->clear();
    for (int i = 0; i < rows.count(); ++i)
        days->append(fromEntity(*rows.itemAt<BusinessDayEntity>(i)));
    return RDtoResult();
}

RDtoResult RPBase::dayReport(RDtoDayReport *report, bool full)
{
    Transaction transaction;
    BusinessDayDao days;
    // With a businessDayId the report is for that day; otherwise it is for the till's open day.
    std::unique_ptr<BusinessDayEntity> day(report->businessDayId > 0 ? days.find(report->businessDayId)
                                                                     : days.openDay(report->tillNumber));
    // The figures are reset and takenAt is set to now before anything is read, so even a report
    // with no day carries both.
    report->figures = DayFigures();
    report->takenAt = Format::currentDateTime();
    if (!day) {
        // No day yet (a new till): nothing has happened since the last Z.
        transaction.endRead();
        report->businessDayId = 0;
        report->dayOpenedAt.clear();
        report->dayClosedAt.clear();
        return RDtoResult();
    }
    // The report's cashierId is passed to readDay, and full picks Full or Summary; takeZReport
    // passes 0 as the cashier id.
    if (!ReportDao().readDay(day->id, report->cashierId, full ? ReportDao::Full : ReportDao::Summary,
                             &report->figures))
        return databaseError("report");
    transaction.endRead();
    // The day fields are written only after the read has succeeded.
    report->businessDayId = day->id;
    report->dayOpenedAt = day->openedAt;
    report->dayClosedAt = day->closedAt;
    return RDtoResult();
}

RDtoResult RPBase::takeZReport(RDtoDayReport *report)
{
    Transaction transaction;
    ReportDao reports;
    BusinessDayDao days;
    const qint32 dayId = days.openDayId(report->tillNumber);
    std::unique_ptr<BusinessDayEntity> day(dayId ? days.find(dayId) : nullptr);
    // Without an open day there is nothing to close; a zero id skips the find.
    if (!day)
        return databaseError("z report");
    ZReportEntity row;
    row.tillNumber = report->tillNumber;
    row.businessDayId = day->id;
    row.takenAt = Format::currentDateTime();
    row.cashierId = report->takenById;
    row.cashierName = report->takenBy;
    // Closing first locks the day: a second Z of the same day waits here and then finds it
    // closed, and no sale of the till is finished into it meanwhile.
    if (!days.close(day->id, row.takenAt))
        return RDtoResult(ErrorConflict, tr("Bu günün Z raporu zaten alınmış."));
    // The unfinished-sales check comes after the close, so a conflict here rolls the close back
    // and the day stays open.
    const int unfinished = reports.unfinishedSales(report->tillNumber);
    if (unfinished < 0)
        return databaseError("z report");
    if (unfinished > 0)
        return RDtoResult(ErrorConflict, tr("Açık ya da bekleyen %n satış var: önce satışı tamamlayın ya da iptal edin.",
                                            nullptr, unfinished));
    // Each hook call marks a finished step while the transaction is still open; none of these
    // steps is committed until the end.
    if (s_zReportStep)
        s_zReportStep("closed");
    DayFigures figures;
    // The stored figures are read for the whole day, with 0 as the cashier id and Full detail, in
    // the same transaction as the close.
    if (!reports.readDay(day->id, 0, ReportDao::Full, &figures))
        return databaseError("z report");
    ZReportDao zReportDao;
    // A Z number of 0 counts as failure. The figures are stored as compact JSON, which fromEntity
    // parses back.
    row.zNumber = zReportDao.nextNumber(report->tillNumber);
    row.content = QString::fromUtf8(QJsonDocument(figures.toJson()).toJson(QJsonDocument::Compact));
    if (row.zNumber == 0 || !zReportDao.insert(row))
        return databaseError("z report");
    if (s_zReportStep)
        s_zReportStep("stored");
    // After the close, openDayId must give a non-zero day for the till, or the whole Z report
    // rolls back.
    if (days.openDayId(report->tillNumber) == 0)
        return databaseError("z report");
    if (s_zReportStep)
        s_zReportStep("opened");
    RDtoResult result = transaction.commit();
    if (!result.isSuccess())
        return result;
    // Only after commit are the closing time and the stored row copied into the caller's report;
    // the caller's takenBy is put back after the copy.
    day->closedAt = row.takenAt;
    const RDtoDayReport stored = fromEntity(row, day.get());
    const QString takenBy = report->takenBy;
    *report = stored;
    report->takenBy = takenBy;
    return result;
}

RDtoResult RPBase::zReports(qint32 tillNumber, int limit, QList<RDtoDayReport> *list)
{
    Transaction transaction;
    AutoDisposerList rows;
    if (ZReportDao().listForTill(tillNumber, limit, &rows) < 0)
        return databaseError("z reports");
    BusinessDayDao days;
    list->clear();
    for (int i = 0; i < rows.count(); ++i) {
        const auto *row = rows.itemAt<ZReportEntity>(i);
        // Each report's day is looked up one at a time; a day that is not found leaves its dates
        // empty rather than failing the list.
        std::unique_ptr<BusinessDayEntity> day(days.find(row->businessDayId));
        list->append(fromEntity(*row, day.get()));
    }
    // endRead comes after all the day lookups, so they share the list's transaction.
    transaction.endRead();
    return RDtoResult();
}

RDtoResult RPBase::finishedSales(qint32 businessDayId, QList<RDtoSale *> *sales)
{
    Transaction transaction;
    AutoDisposerList rows;
    if (DocumentDao().listForDay(businessDayId, RDtoSale::Finished, &rows) < 0)
        return databaseError("finished sales");
    transaction.endRead();
    // Sales are appended to the caller's list without clearing it first, and each carries its
    // header only.
    for (int i = 0; i < rows.count(); ++i) {
        auto *sale = new RDtoSale;
        sale->repository = this;
        fromEntity(*rows.itemAt<DocumentEntity>(i), *sale);
        sales->append(sale);
    }
    return RDtoResult();
}

RDtoResult RPBase::logReceiptCopy(qint32 documentId, qint32 tillNumber, qint32 cashierId, const QString &cashierName)
{
    Transaction transaction;
    const qint32 dayId = BusinessDayDao().openDayId(tillNumber);
    // The copy is logged against the till's open day; no open day, or a zero id from the insert,
    // is a database error.
    if (dayId == 0 ||
        ReprintDao().insert(documentId, tillNumber, dayId, cashierId, cashierName, Format::currentDateTime()) == 0)
        return databaseError("receipt copy");
    return transaction.commit();
}

RDtoResult RPBase::loadSampleCatalogue()
{
    Transaction transaction;
    QString error;
    // A failed load is returned as a conflict carrying the loader's message, and the transaction
    // rolls back on return.
    if (!SampleCatalogue::load(&error))
        return RDtoResult(ErrorConflict, error);
    return transaction.commit();
}

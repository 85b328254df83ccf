/*
 * Keeps the till's one open sale and changes it only through drafts. Each editing method checks
 * its input and authorisation, copies the sale into a Draft with startDraft() and edits the
 * copies. commit() then recomputes amounts, discounts and totals, stores the new, changed and
 * voided lines, and calls apply(), which moves the result into the open document and emits row and
 * totals signals. Payments, pausing, resuming, finishing and cancelling go to the repository
 * directly and then replace or clear the document. Any refusal or failed store leaves the open
 * sale as it was.
 */
#include "sale/sale.h"

#include "logging/log.h"
#include "repository/irepository.h"
#include "sale/saleinput.h"
#include "sale/totals.h"
#include "util/format.h"

#include <algorithm>
#include <limits>

namespace {

const int MaxNoteLength = 500;

// Each refusal is logged at info level and returned with its code; nothing has changed at that
// point.
RDtoResult refused(int code, const QString &message)
{
    VX_INFO << "Sale refused:" << message;
    return RDtoResult(code, message);
}

// The line's own discount (the rest of discount is its share of the sale discount).
qint64 ownDiscount(const RDtoSaledItem &line)
{
    // discount holds the line's own discount plus its share of the sale discount, so subtracting
    // saleDiscount leaves the own part.
    return qint64(line.discount) - line.saleDiscount;
}

// The fields a line stores; equal lines need no write.
bool sameLine(const RDtoSaledItem &a, const RDtoSaledItem &b)
{
    // Compares every stored field. commit() writes only lines where this is false, and apply()
    // reports those as changed rows.
    return a.id == b.id && a.lineNo == b.lineNo && a.productId == b.productId && a.barcode == b.barcode &&
           a.name == b.name && a.secondaryCode == b.secondaryCode && a.unit == b.unit && a.quantity == b.quantity &&
           a.unitPrice == b.unitPrice && a.amount == b.amount && a.discount == b.discount &&
           a.saleDiscount == b.saleDiscount && a.netAmount == b.netAmount && a.netOfVat == b.netOfVat &&
           a.vatRate == b.vatRate && a.editedFlag == b.editedFlag && a.giftFlag == b.giftFlag && a.notes == b.notes &&
           a.voided == b.voided;
}

QString largest() { return Format::formatAmount(std::numeric_limits<qint32>::max(), true); }

// The share of base that amount is, in hundredths of a percent, rounded up: a discount just
// above a limit never passes as within it.
qint64 shareOf(qint64 amount, qint64 base)
{
    if (amount <= 0)
        return 0;
    // A positive discount on a zero or negative base counts as the whole, so it never falls under
    // a limit.
    if (base <= 0)
        return Totals::WholePercent;
    // Ceiling division. With WholePercent as 100 % in hundredths of a percent (10000), 1 off a
    // base of 3 gives (10000 + 2) / 3 = 3334, not 3333.
    return (amount * Totals::WholePercent + base - 1) / base;
}

} // namespace

// A change being prepared: copies of the header and lines, changed freely, then checked,
// stored and only then put in place of the open sale.
struct Sale::Draft {
    RDtoSale header;
    QList<RDtoSaledItem *> lines;   // owned; the receipt's lines after the change
    QList<RDtoSaledItem *> origins; // the line each copy stands for, null for a new line
    QList<RDtoSaledItem *> voided;  // owned; lines leaving the receipt
    QList<RDtoSaledItem *> voidedOrigins;
    // Covers voided lines too, so a new line never reuses a number on the same receipt.
    qint32 nextLineNo = 1;

    Draft() = default;
    Draft(const Draft &) = delete;
    Draft &operator=(const Draft &) = delete;
    ~Draft()
    {
        qDeleteAll(lines);
        qDeleteAll(voided);
    }
    // Moves the copy and its origin out together, keeping lines and origins aligned by index.
    // Callers void higher rows first, so lower rows do not shift.
    void voidRow(int row)
    {
        RDtoSaledItem *line = lines.takeAt(row);
        line->voided = true;
        voided.append(line);
        voidedOrigins.append(origins.takeAt(row));
    }
};

Sale::Sale(IRepository *repository, const SaleSettings &settings, QObject *parent)
    : QObject(parent)
    , m_repository(repository)
{
    // setSettings() also resets the cashier name to the one in the settings.
    setSettings(settings);
}

Sale::~Sale() = default;

void Sale::setSettings(const SaleSettings &settings)
{
    m_settings = settings;
    m_cashierName = settings.cashierName;
}

void Sale::setAuthoriser(const Authoriser &authoriser)
{
    m_authoriser = authoriser;
}

void Sale::setCashier(const QString &name, qint32 cashierId)
{
    m_cashierName = name;
    m_cashierId = cashierId;
}

int Sale::lineCount() const
{
    return m_document ? m_document->lines.size() : 0;
}

const RDtoSaledItem *Sale::line(int row) const
{
    return m_document && row >= 0 && row < m_document->lines.size() ? m_document->lines.at(row) : nullptr;
}

qint32 Sale::amountDue() const
{
    return m_document ? m_document->amountDue : 0;
}

qint32 Sale::paid() const
{
    return m_document ? m_document->paidTotal : 0;
}

qint32 Sale::remaining() const
{
    // Payments store at most what was left, so any cash overpayment shows in changeTotal, not
    // here.
    return amountDue() - paid();
}

bool Sale::allowed(Action action, const QString &detail) const
{
    // With no authoriser set, every action is allowed.
    return !m_authoriser || m_authoriser(action, detail);
}

bool Sale::discountAllowed(Action action, qint64 rate, const Discount &discount) const
{
    // A negative m_discountLimit means there is no free limit, so every discount is put to the
    // authoriser, with the value as given as detail.
    if (m_discountLimit >= 0 && rate <= m_discountLimit)
        return true;
    return allowed(action, discount.kind == Discount::Percent
                               ? QStringLiteral("%") + Format::formatAmount(discount.value, false)
                               : Format::formatAmount(discount.value, true));
}

RDtoResult Sale::checkRows(const QList<int> &rows) const
{
    if (!m_document)
        return refused(ErrorState, tr("Açık satış yok."));
    if (rows.isEmpty())
        return refused(ErrorState, tr("Önce bir satır seçin."));
    // Every row must index the open document's lines; duplicate rows pass.
    for (int row : rows) {
        if (row < 0 || row >= m_document->lines.size())
            return refused(ErrorState, tr("Seçilen satır satışta yok."));
    }
    return RDtoResult();
}

void Sale::startDraft(Draft &draft) const
{
    // A new sale's header comes from the settings, the current cashier and the customer chosen
    // before the sale began; it has no lines yet.
    if (!m_document) {
        draft.header.repository = m_repository;
        draft.header.tillNumber = m_settings.tillNumber;
        draft.header.documentType = RDtoSale::ElectronicReceipt;
        draft.header.startedBy = m_cashierName;
        draft.header.cashierId = m_cashierId;
        draft.header.startedAt = Format::currentDateTime();
        draft.header.customerCode = m_nextCustomer.code;
        draft.header.customerName = m_nextCustomer.name;
        draft.header.customerId = m_nextCustomer.id;
        return;
    }
    // The lines are deep copies. origins point at the document's own objects, so apply() writes
    // back into them and the document keeps the same line objects.
    draft.header.copyHeaderFrom(*m_document);
    for (RDtoSaledItem *line : m_document->lines) {
        draft.lines.append(new RDtoSaledItem(*line));
        draft.origins.append(line);
        draft.nextLineNo = qMax(draft.nextLineNo, line->lineNo + 1);
    }
    for (const RDtoSaledItem *line : m_document->voidedLines)
        draft.nextLineNo = qMax(draft.nextLineNo, line->lineNo + 1);
}

RDtoResult Sale::commit(Draft &draft)
{
    // Amounts and the lines' own discounts first: the sale discount is spread over what is left.
    QVector<qint64> weights;
    weights.reserve(draft.lines.size());
    qint64 base = 0;
    for (RDtoSaledItem *line : qAsConst(draft.lines)) {
        // Each commit recomputes the line amount from quantity and unit price.
        const qint64 amount = Totals::lineAmount(line->quantity, line->unitPrice);
        if (!Totals::fits(amount))
            return refused(ErrorInput, tr("Satır tutarı çok büyük: en çok %1 olabilir.").arg(largest()));
        // For example, an own discount of 500 on a line whose amount drops to 300 is cut to 300.
        const qint64 own = qMin(ownDiscount(*line), amount); // a lower quantity may leave less to discount
        line->amount = qint32(amount);
        line->discount = qint32(own);
        line->saleDiscount = 0;
        // The weights are what each line is worth after its own discount; Totals::spread divides
        // the sale discount over them.
        weights.append(amount - own);
        base += amount - own;
    }
    RDtoSale &header = draft.header;
    // A percentage follows the new base. An amount is capped at the base, so 2000 off when the
    // lines now total 1500 leaves 1500.
    qint64 saleDiscount = header.saleDiscountRate > 0 ? Totals::percentOf(base, header.saleDiscountRate)
                                                      : qMin<qint64>(header.saleDiscount, base);
    if (!Totals::fits(base))
        return refused(ErrorInput, tr("Satış toplamı çok büyük: en çok %1 olabilir.").arg(largest()));
    const QVector<qint64> shares = Totals::spread(saleDiscount, weights);
    for (int i = 0; i < draft.lines.size(); ++i) {
        RDtoSaledItem *line = draft.lines.at(i);
        line->saleDiscount = qint32(shares.at(i));
        // discount again holds own part plus share, the form ownDiscount() reads back on the next
        // commit.
        line->discount += line->saleDiscount;
        line->netAmount = line->amount - line->discount;
        line->netOfVat = qint32(Format::netOfVatRounded(line->netAmount, line->vatRate));
    }
    const Totals::Summary summary = Totals::summarize(draft.lines);
    if (!Totals::fits(summary.gross))
        return refused(ErrorInput, tr("Satış toplamı çok büyük: en çok %1 olabilir.").arg(largest()));
    // The header totals are written only after every size check has passed; a refusal discards the
    // whole draft.
    header.saleDiscount = qint32(saleDiscount);
    header.productsTotal = qint32(summary.gross);
    header.discountTotal = qint32(summary.discount);
    header.amountDue = qint32(summary.net);
    header.netOfVatTotal = qint32(summary.netOfVat);

    QList<RDtoSaledItem *> changed;
    for (int i = 0; i < draft.lines.size(); ++i) {
        // New lines (no origin) and changed copies are stored, plus every voided line; unchanged
        // lines are not written.
        if (!draft.origins.at(i) || !sameLine(*draft.origins.at(i), *draft.lines.at(i)))
            changed.append(draft.lines.at(i));
    }
    changed += draft.voided;
    // On failure the Draft destructor frees every copy and the open document is untouched.
    const RDtoResult result = m_repository->saveSale(&header, changed);
    if (!result.isSuccess()) {
        VX_ERROR << "Sale not stored:" << result.code << result.message;
        return result;
    }
    apply(draft);
    return result;
}

void Sale::apply(Draft &draft)
{
    // The first line of a new sale creates the document here, and the waiting customer is used up.
    const bool created = !m_document;
    if (created) {
        m_document.reset(new RDtoSale);
        m_nextCustomer = Customer();
    }
    RDtoSale &document = *m_document;
    QList<int> removedRows;
    for (int i = 0; i < draft.voided.size(); ++i) {
        RDtoSaledItem *origin = draft.voidedOrigins.at(i);
        // Row indices of voided lines come from the old line list, before it is replaced. The
        // voided copy is then written into its origin, which moves to voidedLines.
        removedRows.append(document.lines.indexOf(origin));
        *origin = *draft.voided.at(i);
        document.voidedLines.append(origin);
    }
    QList<int> changedRows;
    QList<int> addedRows;
    QList<RDtoSaledItem *> lines;
    for (int i = 0; i < draft.lines.size(); ++i) {
        RDtoSaledItem *origin = draft.origins.at(i);
        RDtoSaledItem *copy = draft.lines.at(i);
        if (origin) {
            if (!sameLine(*origin, *copy))
                changedRows.append(i);
            *origin = *copy;
            lines.append(origin);
        } else {
            // The new line's pointer passes to the document; nulling it keeps ~Draft from deleting
            // it.
            draft.lines[i] = nullptr; // the document owns it now
            lines.append(copy);
            addedRows.append(i);
        }
    }
    document.copyHeaderFrom(draft.header);
    document.lines = lines;

    // A new sale sends one documentChanged instead of per-row signals.
    if (created) {
        emit documentChanged();
    } else {
        // Removals go from the highest row down, so each index is still right as a view removes
        // rows one at a time. Changed and added rows are indices in the new list.
        std::sort(removedRows.begin(), removedRows.end(), std::greater<int>());
        for (int row : qAsConst(removedRows))
            emit lineRemoved(row);
        for (int row : qAsConst(changedRows))
            emit lineChanged(row);
        for (int row : qAsConst(addedRows))
            emit lineAdded(row);
    }
    emit totalsChanged();
}

void Sale::setDocument(RDtoSale *document)
{
    // The views let go of the old lines when told; they go after that.
    std::unique_ptr<RDtoSale> previous = std::move(m_document);
    // The old document is kept alive until this method returns, so views can let go of it on
    // documentChanged before it is deleted.
    m_document.reset(document);
    emit documentChanged();
    emit totalsChanged();
}

RDtoResult Sale::restoreOpenSale()
{
    if (m_document)
        return RDtoResult();
    const qint32 id = m_repository->openSaleId(m_settings.tillNumber);
    // An id of zero or less means the till has no open sale, which is not an error.
    if (id <= 0)
        return RDtoResult();
    RDtoSale *document = m_repository->document(id);
    if (!document)
        return refused(ErrorState, tr("Açık satış okunamadı."));
    VX_INFO << "Open sale taken up:" << document->reference;
    setDocument(document);
    return RDtoResult();
}

RDtoResult Sale::addProductById(qint32 productId)
{
    std::unique_ptr<RDtoProduct> product(m_repository->product(productId));
    if (!product)
        return refused(ErrorNotFound, tr("Ürün bulunamadı: %1").arg(productId));
    // Weighed products are not added here; weightRequested asks for a weight, and the line is
    // added with it afterwards.
    if (product->weighed) {
        emit weightRequested(*product);
        return RDtoResult();
    }
    // 1000 is one unit, as quantities are counted in thousandths.
    return addProduct(*product, 1000);
}

RDtoResult Sale::addProduct(const RDtoProduct &product, qint32 quantity, const QString &barcode)
{
    if (quantity <= 0)
        return refused(ErrorInput, tr("Miktar sıfırdan büyük olmalı."));
    if (quantity > Totals::MaxQuantity)
        return refused(ErrorInput, tr("Miktar en çok %1 olabilir.").arg(Format::formatQuantity(Totals::MaxQuantity, 1000)));
    if (product.price < 0)
        return refused(ErrorInput, tr("Ürünün fiyatı geçersiz: %1").arg(product.name));
    Draft draft;
    startDraft(draft);
    const qint32 productId = product.id.toInt();
    // Merging applies only to unweighed products with a positive id. It goes onto the last line
    // when that line has the same product and price, no own discount and no note, and the sum
    // stays within MaxQuantity.
    if (m_settings.mergeRepeatedLines && !product.weighed && productId > 0 && !draft.lines.isEmpty()) {
        RDtoSaledItem *last = draft.lines.last();
        if (last->productId == productId && last->unitPrice == product.price && ownDiscount(*last) == 0 &&
            last->notes.isEmpty()) {
            const qint64 merged = qint64(last->quantity) + quantity;
            if (merged > Totals::MaxQuantity)
                return refused(ErrorInput, tr("Miktar en çok %1 olabilir.")
                                               .arg(Format::formatQuantity(Totals::MaxQuantity, 1000)));
            last->quantity = qint32(merged);
            return commit(draft);
        }
    }
    auto *line = new RDtoSaledItem;
    line->repository = m_repository;
    // The line takes the next free number; a null origin marks it as new for commit() and apply().
    line->lineNo = draft.nextLineNo;
    line->productId = productId;
    // A scanned barcode takes precedence over the product's own.
    line->barcode = barcode.isEmpty() ? product.barcode : barcode;
    line->name = product.name;
    line->secondaryCode = product.code;
    line->unit = product.unit;
    line->quantity = quantity;
    line->unitPrice = product.price;
    line->vatRate = product.vatRate;
    draft.lines.append(line);
    draft.origins.append(nullptr);
    return commit(draft);
}

RDtoResult Sale::addByBarcode(const QString &code)
{
    QString barcode;
    QString error;
    if (!SaleInput::checkBarcode(code, &barcode, &error))
        return refused(ErrorInput, error);
    std::unique_ptr<RDtoProduct> product(m_repository->productByBarcode(barcode));
    if (!product) {
        SaleInput::WeighedLabel label;
        // An unknown barcode is tried as a weighed label with the configured prefixes. Its product
        // code is looked up as given, then without leading zeros ("00123", then "123"), and the
        // label's grams become the quantity.
        if (SaleInput::parseWeighedLabel(barcode, m_settings.weighedBarcodePrefixes, &label)) {
            product.reset(m_repository->productByCode(label.productCode));
            const QString unpadded = QString::number(label.productCode.toInt());
            if (!product && unpadded != label.productCode)
                product.reset(m_repository->productByCode(unpadded));
            if (product)
                return addProduct(*product, label.grams, barcode);
        }
        return refused(ErrorNotFound, tr("Ürün bulunamadı: %1").arg(barcode));
    }
    if (product->weighed) {
        // The scanned barcode is kept on the product, so the line stores it once the weight is
        // entered.
        product->barcode = barcode;
        emit weightRequested(*product);
        return RDtoResult();
    }
    return addProduct(*product, 1000, barcode);
}

RDtoResult Sale::setQuantity(const QList<int> &rows, qint32 quantity)
{
    RDtoResult check = checkRows(rows);
    if (!check.isSuccess())
        return check;
    if (quantity <= 0)
        return refused(ErrorInput, tr("Miktar sıfırdan büyük olmalı."));
    if (quantity > Totals::MaxQuantity)
        return refused(ErrorInput, tr("Miktar en çok %1 olabilir.").arg(Format::formatQuantity(Totals::MaxQuantity, 1000)));
    Draft draft;
    startDraft(draft);
    // Every selected row gets the same quantity; commit() then cuts own discounts down to the new
    // amounts.
    for (int row : rows)
        draft.lines.at(row)->quantity = quantity;
    return commit(draft);
}

RDtoResult Sale::setQuantityText(const QList<int> &rows, const QString &text)
{
    qint32 quantity = 0;
    QString error;
    if (!SaleInput::parseQuantity(text, &quantity, &error))
        return refused(ErrorInput, error);
    return setQuantity(rows, quantity);
}

RDtoResult Sale::setLineDiscount(const QList<int> &rows, const Discount &discount)
{
    RDtoResult check = checkRows(rows);
    if (!check.isSuccess())
        return check;
    if (discount.value < 0)
        return refused(ErrorInput, tr("İndirim negatif olamaz."));
    if (discount.kind == Discount::Percent && discount.value > Totals::WholePercent)
        return refused(ErrorInput, tr("İndirim yüzde 100'ü aşamaz."));
    // The largest share of a line's amount the discount takes.
    qint64 rate = discount.kind == Discount::Percent ? discount.value : 0;
    // An amount discount is measured against each selected line's stored amount; the largest share
    // decides the limit.
    for (int row : rows) {
        const qint64 amount = m_document->lines.at(row)->amount;
        if (discount.kind == Discount::Amount)
            rate = qMax(rate, shareOf(discount.value, amount));
    }
    if (!discountAllowed(LineDiscount, rate, discount))
        return refused(ErrorDenied, tr("Bu işlem için yetki gerekiyor."));
    Draft draft;
    startDraft(draft);
    for (int row : rows) {
        RDtoSaledItem *line = draft.lines.at(row);
        const qint64 own = discount.kind == Discount::Percent ? Totals::percentOf(line->amount, discount.value)
                                                              : qint64(discount.value);
        // One line smaller than an amount discount refuses the whole change.
        if (own > line->amount)
            return refused(ErrorInput, tr("İndirim satır tutarını aşamaz."));
        // The line's current sale share stays in discount, so ownDiscount() yields exactly own;
        // commit() spreads the sale discount again.
        line->discount = qint32(own) + line->saleDiscount;
        // editedFlag marks lines that have an own discount; a zero discount clears it.
        line->editedFlag = own > 0;
    }
    return commit(draft);
}

RDtoResult Sale::setSaleDiscount(const Discount &discount)
{
    if (!m_document || m_document->lines.isEmpty())
        return refused(ErrorState, tr("Satışta ürün yok."));
    if (discount.value < 0)
        return refused(ErrorInput, tr("İndirim negatif olamaz."));
    if (discount.kind == Discount::Percent && discount.value > Totals::WholePercent)
        return refused(ErrorInput, tr("İndirim yüzde 100'ü aşamaz."));
    // The base is the lines after their own discounts, the same base commit() spreads over.
    qint64 base = 0;
    for (const RDtoSaledItem *line : qAsConst(m_document->lines))
        base += line->amount - ownDiscount(*line);
    if (discount.kind == Discount::Amount && discount.value > base)
        return refused(ErrorInput, tr("İndirim satış tutarını aşamaz."));
    const qint64 rate = discount.kind == Discount::Percent ? discount.value : shareOf(discount.value, base);
    if (!discountAllowed(SaleDiscount, rate, discount))
        return refused(ErrorDenied, tr("Bu işlem için yetki gerekiyor."));
    Draft draft;
    startDraft(draft);
    // Only one of rate and amount is kept; a value of 0 removes the sale discount.
    draft.header.saleDiscountRate = discount.kind == Discount::Percent ? discount.value : 0;
    draft.header.saleDiscount = discount.kind == Discount::Amount ? discount.value : 0;
    return commit(draft);
}

RDtoResult Sale::voidLines(const QList<int> &rows)
{
    RDtoResult check = checkRows(rows);
    if (!check.isSuccess())
        return check;
    QStringList names;
    for (int row : rows)
        names << m_document->lines.at(row)->name;
    if (!allowed(VoidLines, names.join(QStringLiteral(", "))))
        return refused(ErrorDenied, tr("Bu işlem için yetki gerekiyor."));
    Draft draft;
    startDraft(draft);
    QList<int> sorted = rows;
    // Sorted descending and without duplicates, so each voidRow() takes a row that has not
    // shifted, and no row is taken twice.
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (int row : qAsConst(sorted))
        draft.voidRow(row);
    return commit(draft);
}

RDtoResult Sale::setNote(const QList<int> &rows, const QString &note)
{
    RDtoResult check = checkRows(rows);
    if (!check.isSuccess())
        return check;
    QString text;
    // After trimming, control characters other than newline become blanks; the length limit
    // applies to the result.
    for (const QChar c : note.trimmed())
        text += (c.category() == QChar::Other_Control && c != QLatin1Char('\n')) ? QLatin1Char(' ') : c;
    if (text.size() > MaxNoteLength)
        return refused(ErrorInput, tr("Not en çok %1 karakter olabilir.").arg(MaxNoteLength));
    Draft draft;
    startDraft(draft);
    for (int row : rows)
        draft.lines.at(row)->notes = text;
    return commit(draft);
}

RDtoResult Sale::setCustomer(const QString &code, const QString &name, qint32 customerId)
{
    // With no open sale, the customer waits in m_nextCustomer for the next sale's first line.
    if (!m_document) {
        m_nextCustomer = {code, name, customerId};
        return RDtoResult();
    }
    Draft draft;
    startDraft(draft);
    draft.header.customerCode = code;
    draft.header.customerName = name;
    draft.header.customerId = customerId;
    return commit(draft);
}

RDtoResult Sale::setTable(const QString &label)
{
    if (!m_document)
        return refused(ErrorState, tr("Açık satış yok."));
    Draft draft;
    startDraft(draft);
    draft.header.tableLabel = label;
    return commit(draft);
}

RDtoResult Sale::pause()
{
    if (!m_document)
        return refused(ErrorState, tr("Açık satış yok."));
    // The status is stored first; the document is dropped only when that succeeds.
    const RDtoResult result = m_repository->setSaleStatus(m_document.get(), RDtoSale::Paused);
    if (result.isSuccess())
        setDocument(nullptr);
    return result;
}

QList<RDtoSale *> Sale::pausedSales() const
{
    return m_repository->pausedSales(m_settings.tillNumber);
}

RDtoResult Sale::resume(qint32 documentId)
{
    if (m_document)
        return refused(ErrorState, tr("Önce açık satışı bekletin ya da bitirin."));
    std::unique_ptr<RDtoSale> document(m_repository->document(documentId));
    // Only a paused sale of this till can be resumed.
    if (!document || document->status != RDtoSale::Paused || document->tillNumber != m_settings.tillNumber)
        return refused(ErrorState, tr("Bekleyen satış bulunamadı."));
    const RDtoResult result = m_repository->setSaleStatus(document.get(), RDtoSale::Open);
    // The repository's object is handed to setDocument() only on success; otherwise the unique_ptr
    // frees it.
    if (result.isSuccess())
        setDocument(document.release());
    return result;
}

RDtoResult Sale::pay(const RDtoPaymentType &type, qint32 tendered)
{
    if (!m_document)
        return refused(ErrorState, tr("Açık satış yok."));
    if (m_document->lines.isEmpty())
        return refused(ErrorState, tr("Satışta ürün yok."));
    if (tendered == 0)
        return refused(ErrorInput, tr("Ödeme tutarı sıfır olamaz."));
    if (tendered < 0)
        return refused(ErrorInput, tr("Ödeme tutarı negatif olamaz."));
    const qint32 left = remaining();
    if (left <= 0)
        return refused(ErrorState, tr("Satışın ödemesi tamam."));
    // Only cash may exceed the remainder. For example, 2000 in cash on 1500 left stores amount
    // 1500 and change 500, and finishes the sale.
    if (type.kind != PaymentKind::Cash && tendered > left)
        return refused(ErrorInput, tr("%1 ile kalan tutardan (%2) fazla ödeme alınamaz.")
                                       .arg(type.name, Format::formatAmount(left, true)));

    std::unique_ptr<RDtoPayment> payment(new RDtoPayment);
    payment->typeId = type.id;
    payment->typeName = type.name;
    payment->kind = type.kind;
    payment->tendered = tendered;
    payment->amount = qMin(tendered, left);
    payment->change = tendered - payment->amount;

    // Totals are worked out on a header copy; the document takes them only after the store
    // succeeds.
    RDtoSale header;
    header.copyHeaderFrom(*m_document);
    header.paidTotal += payment->amount;
    header.changeTotal += payment->change;
    // A payment below the remainder is only added; one that covers it finishes the sale in the
    // same store.
    if (payment->amount < left) {
        const RDtoResult result = m_repository->addPayment(&header, payment.get());
        if (!result.isSuccess())
            return result;
        m_document->copyHeaderFrom(header);
        RDtoPayment *stored = payment.release();
        m_document->payments.append(stored);
        emit paymentAdded(*stored);
        emit totalsChanged();
        return result;
    }
    const RDtoResult result = m_repository->finishSale(&header, payment.get());
    if (!result.isSuccess())
        return result;
    m_document->copyHeaderFrom(header);
    RDtoPayment *stored = payment.release();
    m_document->payments.append(stored);
    emit paymentAdded(*stored);
    // The finished sale moves to lastFinished, leaving no open document. saleFinished goes out
    // before documentChanged, and PaymentPage relies on that to stay open and show the change.
    m_lastFinished = std::move(m_document);
    emit saleFinished();
    emit documentChanged();
    emit totalsChanged();
    return result;
}

// Finishes a sale that already has nothing left to pay; finishSale() then gets no payment.
RDtoResult Sale::finish()
{
    if (!m_document)
        return refused(ErrorState, tr("Açık satış yok."));
    if (m_document->lines.isEmpty())
        return refused(ErrorState, tr("Satışta ürün yok."));
    if (remaining() > 0)
        return refused(ErrorState, tr("Ödeme tamamlanmadı: kalan %1.").arg(Format::formatAmount(remaining(), true)));
    RDtoSale header;
    header.copyHeaderFrom(*m_document);
    const RDtoResult result = m_repository->finishSale(&header, nullptr);
    if (!result.isSuccess())
        return result;
    m_document->copyHeaderFrom(header);
    m_lastFinished = std::move(m_document);
    emit saleFinished();
    emit documentChanged();
    emit totalsChanged();
    return result;
}

RDtoResult Sale::cancel()
{
    if (!m_document)
        return refused(ErrorState, tr("Açık satış yok."));
    // Cancelling asks the authoriser, with the sale's reference as detail.
    if (!allowed(CancelSale, QString::number(m_document->reference)))
        return refused(ErrorDenied, tr("Bu işlem için yetki gerekiyor."));
    const RDtoResult result = m_repository->setSaleStatus(m_document.get(), RDtoSale::Cancelled);
    if (result.isSuccess())
        setDocument(nullptr);
    return result;
}

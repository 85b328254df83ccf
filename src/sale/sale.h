#pragma once

#include "repository/rdtoproduct.h"
#include "repository/rdtoresult.h"
#include "repository/rdtosale.h"
#include "sale/discount.h"
#include "sale/salesettings.h"

#include <QObject>

#include <functional>
#include <memory>

class IRepository;
class RDtoPaymentType;

// The open sale of a till: the document being rung up, with methods named after what the
// cashier does and signals for what changed. It holds no widgets; the sale screen wires it to
// its views, and a test drives it alone.
//
// Every change is stored when it is made, in one transaction (the repository's saveSale); the
// first line creates the document. Input is checked before anything is stored: a refused
// change returns a result with a Turkish message and leaves the sale as it was. Rows are the
// positions of the lines on the receipt (voided lines leave it). GUI thread only.
class Sale : public QObject
{
    Q_OBJECT
public:
    // Result codes of refused changes (a failed store keeps the repository's own code).
    enum Error {
        ErrorInput = -9810,    // the value cannot be taken
        ErrorNotFound = -9811, // no such product
        ErrorState = -9812,    // not possible now (no sale, nothing selected, not covered ...)
        ErrorDenied = -9813,   // the authoriser said no
    };
    // What the authoriser is asked about.
    enum Action { VoidLines, CancelSale, LineDiscount, SaleDiscount };
    // Asked before the action; true lets it happen. The default allows everything; cashier
    // logins will ask for a manager's PIN here.
    using Authoriser = std::function<bool(Action action, const QString &detail)>;

    Sale(IRepository *repository, const SaleSettings &settings, QObject *parent = nullptr);
    ~Sale() override;

    void setSettings(const SaleSettings &settings);
    const SaleSettings &settings() const { return m_settings; }
    void setAuthoriser(const Authoriser &authoriser);
    // Discounts up to this rate (hundredths of a percent of what they reduce) need nobody's
    // approval; larger ones ask the authoriser. -1 (the default): every discount asks.
    void setDiscountLimit(qint32 hundredthsOfPercent) { m_discountLimit = hundredthsOfPercent; }
    // Who rings up the next sales; starts as the settings' cashierName.
    void setCashier(const QString &name, qint32 cashierId = 0);

    bool hasDocument() const { return m_document != nullptr; }
    // The open sale, or null; owned by the sale.
    const RDtoSale *document() const { return m_document.get(); }
    int lineCount() const;
    const RDtoSaledItem *line(int row) const;
    qint32 amountDue() const;
    qint32 paid() const;
    qint32 remaining() const;
    // The sale finished last (its receipt can be printed again), or null.
    const RDtoSale *lastFinished() const { return m_lastFinished.get(); }

    // Takes up the till's open sale after a restart; success when there is none.
    RDtoResult restoreOpenSale();
    // A tap on a product tile. A weighed product asks for its weight (weightRequested) first.
    RDtoResult addProductById(qint32 productId);
    // A line of quantity thousandths of product; the same product as the last line raises its
    // quantity instead (mergeRepeatedLines), unless it is weighed.
    RDtoResult addProduct(const RDtoProduct &product, qint32 quantity, const QString &barcode = QString());
    // A scanned or typed code: a product barcode, or a weighed-product label.
    RDtoResult addByBarcode(const QString &code);
    RDtoResult setQuantity(const QList<int> &rows, qint32 quantity);
    // The keypad's text, checked (0, negative, not a number and above 99,999.999 are refused).
    RDtoResult setQuantityText(const QList<int> &rows, const QString &text);
    // The line's own discount; sets its edited flag.
    RDtoResult setLineDiscount(const QList<int> &rows, const Discount &discount);
    // A discount on the whole sale, spread over the lines in proportion to their amounts (so
    // every line keeps the right VAT); spread again whenever the lines change.
    RDtoResult setSaleDiscount(const Discount &discount);
    // The lines stay in the database, flagged void, and leave the receipt and the totals.
    RDtoResult voidLines(const QList<int> &rows);
    RDtoResult setNote(const QList<int> &rows, const QString &note);
    // Seams for the customer and table pages. Without an open sale (a caller taken on the phone
    // before the first line) the customer waits for the next sale; an empty one clears it.
    RDtoResult setCustomer(const QString &code, const QString &name, qint32 customerId = 0);
    // The customer the next sale starts with ("" while none waits).
    QString nextCustomerName() const { return m_nextCustomer.name; }
    RDtoResult setTable(const QString &label);

    // Sets the open sale aside: no sale is open afterwards.
    RDtoResult pause();
    // The till's paused sales (headers only, oldest first); the caller deletes them.
    QList<RDtoSale *> pausedSales() const;
    // Opens a paused sale of this till (none may be open).
    RDtoResult resume(qint32 documentId);
    // A payment of tendered hundredths with that type. Cash below the remainder is a part
    // payment, cash above it gives change; card and other kinds may not exceed the remainder.
    // The payment that covers the sale finishes it.
    RDtoResult pay(const RDtoPaymentType &type, qint32 tendered);
    // Finishes a sale its payments already cover.
    RDtoResult finish();
    // Cancels the whole open sale; it is kept, as cancelled.
    RDtoResult cancel();

signals:
    // Another sale (or none) is open now: everything shown of it changes.
    void documentChanged();
    void lineAdded(int row);
    void lineChanged(int row);
    // A voided line left the receipt.
    void lineRemoved(int row);
    void totalsChanged();
    void paymentAdded(const RDtoPayment &payment);
    // A weighed product was chosen: give its weight with addProduct(product, grams).
    void weightRequested(const RDtoProduct &product);
    // The sale is finished and stored (lastFinished()); the receipt, drawer and display act now.
    // Comes just before the documentChanged that shows no sale.
    void saleFinished();

private:
    struct Draft;
    void startDraft(Draft &draft) const;
    RDtoResult commit(Draft &draft);
    void apply(Draft &draft);
    // Replaces the open sale and says so.
    void setDocument(RDtoSale *document);
    RDtoResult checkRows(const QList<int> &rows) const;
    bool allowed(Action action, const QString &detail) const;
    // A discount of rate (hundredths of a percent): within the limit, or allowed.
    bool discountAllowed(Action action, qint64 rate, const Discount &discount) const;

    IRepository *m_repository;
    SaleSettings m_settings;
    Authoriser m_authoriser;
    qint32 m_discountLimit = -1;
    QString m_cashierName;
    qint32 m_cashierId = 0;
    std::unique_ptr<RDtoSale> m_document;
    std::unique_ptr<RDtoSale> m_lastFinished;
    struct Customer {
        QString code;
        QString name;
        qint32 id = 0;
    } m_nextCustomer;
};

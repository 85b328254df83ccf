/*
 * Test fixture that fills a sale database with four products and picks cash, card and meal payment
 * types from the repository. It keeps one Sale per till number, created on first use, so tests can
 * sell through it. makeStaff and storeStaff build a manager and a cashier that share one PIN salt,
 * then save both.
 */
#include "support/backofficetill.h"

#include "backoffice/pindigest.h"

#include <QtTest>

BackofficeTill::BackofficeTill(const QString &driver)
    : db(driver)
{
    // If the database is not ready, the constructor stops here, leaving products and payment types
    // unset.
    if (!db.ready())
        return;
    tea = db.addProduct(QStringLiteral("Çay"), 1500, 10);
    coffee = db.addProduct(QStringLiteral("Türk Kahvesi"), 4500, 10);
    bread = db.addProduct(QStringLiteral("Ekmek"), 750, 1);
    cake = db.addProduct(QStringLiteral("Pasta"), 12000, 20);
    m_repository = SaleDatabase::repositoryFor(driver);
    // Any payment type that is neither cash nor card is taken as meal. If several share a kind,
    // the last one listed wins.
    for (const RDtoPaymentType &type : m_repository->paymentTypes()) {
        if (type.kind == PaymentKind::Cash)
            cash = type;
        else if (type.kind == PaymentKind::Card)
            card = type;
        else
            meal = type;
    }
    // The fixture counts as ready only when all three kinds were found with positive ids.
    m_ready = cash.id > 0 && card.id > 0 && meal.id > 0;
}

BackofficeTill::~BackofficeTill()
{
    // Clearing here destroys every Sale in the destructor body, before any member. That includes
    // the repository each Sale holds a raw pointer to.
    m_sales.clear();
}

Sale *BackofficeTill::sale(qint32 tillNumber)
{
    // operator[] inserts an empty pointer for a new till, and the reference lets reset store the
    // new Sale in the map.
    std::unique_ptr<Sale> &sale = m_sales[tillNumber];
    if (!sale) {
        SaleSettings settings;
        settings.tillNumber = tillNumber;
        sale.reset(new Sale(m_repository.get(), settings));
    }
    return sale.get();
}

qint32 BackofficeTill::sellForCash(qint32 productId, qint32 tillNumber)
{
    Sale *s = sale(tillNumber);
    // Adds the product to the till's existing Sale, then pays the whole amount due in cash.
    // Returns that amount, or -1 if either step fails.
    if (!s->addProductById(productId).isSuccess())
        return -1;
    const qint32 due = s->amountDue();
    return s->pay(cash, due).isSuccess() ? due : -1;
}

void makeStaff(RDtoCashier *manager, const QString &managerPin, RDtoCashier *cashier, const QString &cashierPin)
{
    // One salt is shared by both people. Each key is derived from that person's own PIN.
    const QString salt = PinDigest::newSalt();
    for (RDtoCashier *c : {manager, cashier}) {
        const bool isManager = c == manager;
        c->name = isManager ? QStringLiteral("Müdür") : QStringLiteral("Ayşe");
        c->role = isManager ? RDtoCashier::Manager : RDtoCashier::Cashier;
        c->pinSalt = salt;
        c->pinIterations = PinDigest::Iterations;
        c->pinKey = PinDigest::key(isManager ? managerPin : cashierPin, salt, c->pinIterations);
    }
}

RDtoResult storeStaff(IRepository *repository, RDtoCashier *manager, RDtoCashier *cashier)
{
    for (RDtoCashier *c : {manager, cashier}) {
        // A copy with its id cleared is saved, and only the id the repository assigned is copied
        // back. The loop stops at the first failed save, so the cashier is not stored if the
        // manager fails.
        RDtoCashier stored = *c;
        stored.id = 0;
        const RDtoResult result = repository->saveCashier(&stored);
        if (!result.isSuccess())
            return result;
        c->id = stored.id;
    }
    return RDtoResult();
}

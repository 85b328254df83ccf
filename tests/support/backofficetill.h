#pragma once

#include "repository/irepository.h"
#include "repository/rdtopaymenttype.h"
#include "sale/sale.h"
#include "support/saledatabase.h"

#include <map>
#include <memory>

// A prepared database of the given driver with its repository, a few products at different
// VAT rates, the default payment types, and an open sale per till on demand:
//     BackofficeTill till(driver);
//     if (!till.ready()) QSKIP("no PostgreSQL test server");
//     till.sale()->addProductById(till.tea);
class BackofficeTill
{
public:
    explicit BackofficeTill(const QString &driver);
    ~BackofficeTill();

    bool ready() const { return m_ready; }
    IRepository *repository() const { return m_repository.get(); }
    // The till's sale object, made on first use.
    Sale *sale(qint32 tillNumber = 1);
    // Rings up a sale of one product and pays it in cash; the receipt's amount.
    qint32 sellForCash(qint32 productId, qint32 tillNumber = 1);

    SaleDatabase db;
    qint32 tea = 0;    // 15,00 at 10 %
    qint32 coffee = 0; // 45,00 at 10 %
    qint32 bread = 0;  // 7,50 at 1 %
    qint32 cake = 0;   // 120,00 at 20 %
    RDtoPaymentType cash;
    RDtoPaymentType card;
    RDtoPaymentType meal;

private:
    bool m_ready = false;
    std::unique_ptr<IRepository> m_repository;
    std::map<qint32, std::unique_ptr<Sale>> m_sales;
};

// A manager "Müdür" and a cashier "Ayşe" sharing one salt, as the cashier store keeps them.
// Deriving their keys takes a while, so a test makes them once.
void makeStaff(RDtoCashier *manager, const QString &managerPin, RDtoCashier *cashier, const QString &cashierPin);
// Stores both as new cashiers and gives them their new ids.
RDtoResult storeStaff(IRepository *repository, RDtoCashier *manager, RDtoCashier *cashier);

// Fails the test when a result is not a success, with its message.
#define VX_OK(call)                                                                                                    \
    do {                                                                                                               \
        const RDtoResult r_ = (call);                                                                                  \
        QVERIFY2(r_.isSuccess(), qPrintable(QString::number(r_.code) + QLatin1Char(' ') + r_.message));              \
    } while (false)

/*
 * Connects an open Sale to the till's staff. attach stamps the sale with the logged-in cashier's
 * name, id and discount limit, and stamps it again each time CashierSession signals a change of
 * cashier. It also installs an authoriser on the sale: the sale passes an action and a detail,
 * reason turns them into the text for the approval pad, and ManagerApproval asks for a PIN over
 * the dialog parent and answers yes or no.
 */
#include "backoffice/salestaff.h"

#include "backoffice/cashiersession.h"
#include "backoffice/managerapproval.h"
#include "backoffice/tillsettings.h"
#include "sale/sale.h"
#include "sale/totals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace SaleStaff {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SaleStaff", text);
}

// Builds the text shown on the manager's approval pad. An action that no case matches falls back
// to the bare detail.
QString reason(Sale::Action action, const QString &detail)
{
    switch (action) {
    case Sale::VoidLines:
        return tr("Satır iptali: %1").arg(detail);
    case Sale::CancelSale:
        return tr("Satış iptali: ref %1").arg(detail);
    case Sale::LineDiscount:
        return tr("Satır indirimi: %1").arg(detail);
    case Sale::SaleDiscount:
        return tr("Satış indirimi: %1").arg(detail);
    }
    return detail;
}

// The limit is read again at every change of cashier, so a new setting holds from the next login.
void takeCashier(Sale *sale)
{
    const CashierSession *session = CashierSession::instance();
    const TillSettings till = TillSettings::load();
    sale->setCashier(session->name(till.cashierName), session->current().id);
    // Turns the whole-number percent into the sale's unit, where Totals::WholePercent stands for
    // 100 percent. The division is done before the multiplication.
    sale->setDiscountLimit(till.maxCashierDiscountPercent * (Totals::WholePercent / 100));
}

} // namespace

void attach(Sale *sale, QWidget *dialogParent, IRepository *repository)
{
    takeCashier(sale);
    // The sale is the connection's context object, so the connection ends when the sale is
    // destroyed and the lambda never runs on a deleted sale.
    QObject::connect(CashierSession::instance(), &CashierSession::cashierChanged, sale, [sale] { takeCashier(sale); });
    // QPointer becomes null if the dialog parent is destroyed first, so the authoriser never
    // passes a dangling widget pointer.
    QPointer<QWidget> parent = dialogParent;
    sale->setAuthoriser([parent, repository](Sale::Action action, const QString &detail) {
        return ManagerApproval::approved(ManagerApproval::obtain(parent, repository, reason(action, detail)));
    });
}

} // namespace SaleStaff

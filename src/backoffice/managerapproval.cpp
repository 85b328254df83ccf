#include "backoffice/managerapproval.h"

#include "backoffice/cashiersession.h"
#include "backoffice/cashierstore.h"
#include "backoffice/managerpindialog.h"
#include "logging/log.h"

#include <QPointer>

namespace ManagerApproval {

Outcome obtain(QWidget *parent, IRepository *repository, const QString &reason)
{
    if (CashierSession::instance()->isManager())
        return ByCashier;
    if (!CashierStore(repository).hasCashiers())
        return NoCashiers;
    // Guarded: the parent may go away while the pad is up, taking the dialog with it.
    QPointer<ManagerPinDialog> dialog = new ManagerPinDialog(repository, reason, parent);
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    if (accepted)
        VX_INFO << "Manager approval by" << dialog->manager().id << dialog->manager().name << "for:" << reason;
    delete dialog.data();
    return accepted ? ByPin : Refused;
}

} // namespace ManagerApproval

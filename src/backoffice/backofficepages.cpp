#include "backoffice/cashierlistpage.h"
#include "backoffice/cashierpage.h"
#include "backoffice/cashmovementpage.h"
#include "backoffice/managerapproval.h"
#include "backoffice/receiptcopypage.h"
#include "backoffice/zreportpage.h"
#include "component/contentpageregistry.h"
#include "repository/repositoryfactory.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ContentPages", text);
}

// Builds a page on the installed repository; none without one.
template <class Page>
std::function<VxContentPage *(QWidget *)> onRepository()
{
    return [](QWidget *parent) -> VxContentPage * {
        IRepository *repository = currentRepository();
        return repository ? new Page(repository, parent) : nullptr;
    };
}

std::function<VxContentPage *(QWidget *)> cashMovement(RDtoCashMovement::Kind kind)
{
    return [kind](QWidget *parent) -> VxContentPage * {
        IRepository *repository = currentRepository();
        return repository ? new CashMovementPage(kind, repository, parent) : nullptr;
    };
}

} // namespace

// The back office's content pages: cash movements, receipt copies, the cashier with their X
// report, the cashier list and the Z report.
void registerBackofficePages()
{
    ContentPageRegistry::add({100, tr("Kasa Giriş"), tr("Satış"), QStringLiteral("btKasaGiris"),
                              cashMovement(RDtoCashMovement::In)});
    ContentPageRegistry::add({101, tr("Kasa Çıkış"), tr("Satış"), QStringLiteral("btKasaCikis"),
                              cashMovement(RDtoCashMovement::Out)});
    ContentPageRegistry::add({102, tr("Fiş Kopyası"), tr("Satış"), QStringLiteral("btFisKopya"),
                              onRepository<ReceiptCopyPage>()});
    ContentPageRegistry::add({200, tr("Kasiyer"), tr("Rapor"), QStringLiteral("btKasiyerRaporu"),
                              onRepository<CashierPage>()});
    // The Z report is a manager's: the page opens only after their approval.
    ContentPageRegistry::add({201, tr("Z Raporu"), tr("Rapor"), QStringLiteral("btZRaporu"),
                              [](QWidget *parent) -> VxContentPage * {
                                  IRepository *repository = currentRepository();
                                  if (!repository ||
                                      !ManagerApproval::approved(ManagerApproval::obtain(parent, repository, tr("Z Raporu"))))
                                      return nullptr;
                                  return new ZReportPage(repository, parent);
                              }});
    // Opened from "Kasiyer", which asks for the manager first.
    ContentPageRegistry::add({202, tr("Kasiyerler"), tr("Rapor"), QString(), onRepository<CashierListPage>()});
}

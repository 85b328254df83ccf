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
    const QString sale = QCoreApplication::translate("ContentPages", "Satış");
    const QString report = QCoreApplication::translate("ContentPages", "Rapor");
    ContentPageRegistry::add({100, QCoreApplication::translate("ContentPages", "Kasa Giriş"), sale,
                              QStringLiteral("btKasaGiris"), cashMovement(RDtoCashMovement::In)});
    ContentPageRegistry::add({101, QCoreApplication::translate("ContentPages", "Kasa Çıkış"), sale,
                              QStringLiteral("btKasaCikis"), cashMovement(RDtoCashMovement::Out)});
    ContentPageRegistry::add({102, QCoreApplication::translate("ContentPages", "Fiş Kopyası"), sale,
                              QStringLiteral("btFisKopya"), onRepository<ReceiptCopyPage>()});
    ContentPageRegistry::add({200, QCoreApplication::translate("ContentPages", "Kasiyer"), report,
                              QStringLiteral("btKasiyerRaporu"), onRepository<CashierPage>()});
    // The Z report is a manager's: the page opens only after their approval.
    const QString zReport = QCoreApplication::translate("ContentPages", "Z Raporu");
    ContentPageRegistry::add({201, zReport, report, QStringLiteral("btZRaporu"),
                              [zReport](QWidget *parent) -> VxContentPage * {
                                  IRepository *repository = currentRepository();
                                  if (!repository ||
                                      !ManagerApproval::approved(ManagerApproval::obtain(parent, repository, zReport)))
                                      return nullptr;
                                  return new ZReportPage(repository, parent);
                              }});
    // Opened from "Kasiyer", which asks for the manager first.
    ContentPageRegistry::add({202, QCoreApplication::translate("ContentPages", "Kasiyerler"), report, QString(),
                              onRepository<CashierListPage>()});
}

/*
 * Registers the two content pages of the sale folder and holds the shared context they are built
 * from. The sale screen stores its sale, display and payment types with setContext. Each factory
 * reads that context at the moment a page is opened and returns null when the context lacks what
 * the page needs.
 */
#include "sale/salepages.h"

#include "component/contentpageregistry.h"
#include "sale/pausedsalespage.h"
#include "sale/paymentpage.h"
#include "sale/sale.h"

#include <QCoreApplication>

namespace SalePages {

namespace {
// A function-local static, so the context exists from first use and every caller shares the one
// instance.
Context &current()
{
    static Context context;
    return context;
}
} // namespace

void setContext(const Context &context)
{
    current() = context;
}

const Context &context()
{
    return current();
}

} // namespace SalePages

void registerSalePages()
{
    const QString group = QCoreApplication::translate("ContentPages", "Satış");
    ContentPageRegistry::add({PaymentPage::ContentId, QCoreApplication::translate("ContentPages", "Ödeme"), group,
                              QString(), [](QWidget *parent) -> VxContentPage * {
                                  const SalePages::Context &c = SalePages::context();
                                  // The payment page needs a sale with an open document; otherwise
                                  // no page is made.
                                  if (!c.sale || !c.sale->hasDocument())
                                      return nullptr;
                                  return new PaymentPage(c.sale, c.paymentTypes, c.display, parent);
                              }});
    ContentPageRegistry::add({PausedSalesPage::ContentId, QCoreApplication::translate("ContentPages", "Bekleyen Satışlar"),
                              group, QString(), [](QWidget *parent) -> VxContentPage * {
                                  const SalePages::Context &c = SalePages::context();
                                  // Paused sales need only a sale, whether or not it has a
                                  // document.
                                  return c.sale ? new PausedSalesPage(c.sale, parent) : nullptr;
                              }});
}

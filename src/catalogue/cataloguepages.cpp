/*
 * Adds the product-card and customer-card content pages to the page registry, each with a
 * translated title, a short label, a button object name and a factory. Each factory looks up the
 * current repository when the page is opened, not when it is registered, and returns null instead
 * of a page if no repository is available.
 */
#include "catalogue/customerspage.h"
#include "catalogue/productspage.h"
#include "component/contentpageregistry.h"
#include "repository/repositoryfactory.h"

#include <QCoreApplication>

// The catalogue folder's content pages: the product and the customer cards.
void registerCataloguePages()
{
    ContentPageRegistry::add({300, QCoreApplication::translate("ContentPages", "Stok Kartları"),
                              QCoreApplication::translate("ContentPages", "Stok"), QStringLiteral("btStokKartlari"),
                              [](QWidget *parent) -> VxContentPage * {
                                  IRepository *repository = currentRepository();
                                  return repository ? new ProductsPage(repository, parent) : nullptr;
                              }});
    ContentPageRegistry::add({400, QCoreApplication::translate("ContentPages", "Cari Kartları"),
                              QCoreApplication::translate("ContentPages", "Cari"), QStringLiteral("btCariKartlari"),
                              [](QWidget *parent) -> VxContentPage * {
                                  IRepository *repository = currentRepository();
                                  return repository ? new CustomersPage(repository, parent) : nullptr;
                              }});
}

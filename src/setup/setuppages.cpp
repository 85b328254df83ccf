/*
 * Registers the three setup pages in the content-page registry. Each entry has a numeric id, a
 * translated title, the shared "Ayarlar" group, a button object name and a factory that builds the
 * page for a given parent.
 */
#include "component/contentpageregistry.h"
#include "repository/repositoryfactory.h"
#include "setup/devicespage.h"
#include "setup/integrationpage.h"
#include "setup/preferencespage.h"

#include <QCoreApplication>

// The setup folder's content pages.
void registerSetupPages()
{
    const QString group = QCoreApplication::translate("ContentPages", "Ayarlar");
    ContentPageRegistry::add({801, QCoreApplication::translate("ContentPages", "Entegrasyon"), group,
                              QStringLiteral("btEntegrasyon"), [](QWidget *parent) -> VxContentPage * {
                                  // restServer() is called each time the page is created, not once
                                  // at registration.
                                  return new IntegrationPage(restServer(), parent);
                              }});
    ContentPageRegistry::add({802, QCoreApplication::translate("ContentPages", "Bağlı Aygıtlar"), group,
                              QStringLiteral("btBagliAygitlar"),
                              [](QWidget *parent) -> VxContentPage * { return new DevicesPage(parent); }});
    ContentPageRegistry::add({900, QCoreApplication::translate("ContentPages", "Tercihler"), group,
                              QStringLiteral("btPreferences"),
                              [](QWidget *parent) -> VxContentPage * { return new PreferencesPage(parent); }});
}

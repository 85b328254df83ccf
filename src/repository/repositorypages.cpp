/*
 * Registers the repository settings page under id 800 with its translated folder and button titles
 * and a factory that builds the view when it is opened.
 */
#include "component/contentpageregistry.h"
#include "repository/repositorysettingsview.h"

#include <QCoreApplication>

// The repository folder's content pages.
void registerRepositoryPages()
{
    ContentPageRegistry::add({800, QCoreApplication::translate("ContentPages", "Veritabanı"),
                              QCoreApplication::translate("ContentPages", "Ayarlar"), QStringLiteral("btVeritabani"),
                              [](QWidget *parent) -> VxContentPage * { return new RepositorySettingsView(parent); }});
}

/*
 * Checks that registerContentPages adds the integration, devices and preferences pages to the
 * settings group, with the expected ids, titles, sidebar items and classes. Each page's close
 * button must emit closeRequested exactly once, passing the page itself.
 */
#include "component/contentpageregistry.h"
#include "component/vxcontentpage.h"
#include "main/contentpages.h"
#include "support/testsettings.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

class TestSetupPages : public QObject
{
    Q_OBJECT

private slots:
    void registered_data();
    void registered();
};

void TestSetupPages::registered_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sidebarItem");
    QTest::addColumn<QString>("className");

    QTest::newRow("integration") << 801 << "Entegrasyon" << "btEntegrasyon" << "IntegrationPage";
    QTest::newRow("devices") << 802 << "Bağlı Aygıtlar" << "btBagliAygitlar" << "DevicesPage";
    QTest::newRow("preferences") << 900 << "Tercihler" << "btPreferences" << "PreferencesPage";
}

void TestSetupPages::registered()
{
    QFETCH(int, id);
    QFETCH(QString, title);
    QFETCH(QString, sidebarItem);
    QFETCH(QString, className);

    // The test settings live for the whole row, while the page is built and closed.
    TestSettings settings;
    registerContentPages();
    const ContentPageRegistry::Entry *entry = ContentPageRegistry::find(id);
    QVERIFY(entry);
    QCOMPARE(entry->title, title);
    QCOMPARE(entry->group, QStringLiteral("Ayarlar"));
    // Looking up by sidebar item must return the very same entry pointer as the id lookup.
    QCOMPARE(ContentPageRegistry::findBySidebarItem(sidebarItem), entry);
    const std::unique_ptr<VxContentPage> page(entry->create(nullptr));
    QVERIFY(page);
    QCOMPARE(QString::fromLatin1(page->metaObject()->className()), className);
    QSignalSpy closing(page.get(), &VxContentPage::closeRequested);
    QPushButton *close = page->findChild<QPushButton *>(QStringLiteral("btClose"));
    QVERIFY(close);
    close->click();
    QCOMPARE(closing.count(), 1);
    // The signal's first argument is the page that asked to close.
    QCOMPARE(closing.first().first().value<QWidget *>(), page.get());
}

QTEST_MAIN(TestSetupPages)
#include "tst_setuppages.moc"

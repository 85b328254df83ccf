/*
 * Drives a shown VxMainWindow through its sale, menu and content-page states, then checks which
 * named children are visible, what they say and what the content stack holds. init creates the
 * demo repository and then the window; cleanup destroys the window before changing the repository.
 * Each test therefore starts on a fresh window with the catalogue loaded, and tests that need no
 * repository rebuild the window themselves. Children are found by object name through namedChild.
 * ItemPage swaps the ContentPageRegistry entry behind a sidebar item for the length of one test.
 * Deletions that pass through the event loop are awaited with QTRY or by flushing deferred
 * deletes.
 */
#include "component/contentpageregistry.h"
#include "component/vxcontentpage.h"
#include "logging/log.h"
#include "main/vxcontent.h"
#include "main/vxmainwindow.h"
#include "main/vxnavcategorylistview.h"
#include "main/vxnavproductlistview.h"
#include "main/vxproductnavigator.h"
#include "main/vxsaleditemlistview.h"
#include "main/vxsidebar.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "repository/repositorysettingsview.h"
#include "support/logcapture.h"
#include "support/namedchild.h"
#include "util/format.h"

#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// A page that only the test registers.
class TestPage : public VxContentPage
{
    Q_OBJECT
public:
    using VxContentPage::VxContentPage;
    // Emits the same close request that real pages send, so a test can end a page without pressing
    // a button.
    void finish() { emit closeRequested(this); }
};

// While it lives, the sidebar item opens a test page with the given id (0: no page at all);
// whatever the item opened before comes back afterwards.
class ItemPage
{
public:
    // Removes the item's entries one at a time, since findBySidebarItem keeps returning one until
    // none is left, and keeps copies to restore later. Only a nonzero id registers a TestPage
    // factory, so id 0 leaves the item with no page at all.
    ItemPage(const QString &item, int id) : m_id(id)
    {
        while (const ContentPageRegistry::Entry *entry = ContentPageRegistry::findBySidebarItem(item)) {
            m_saved.append(*entry);
            ContentPageRegistry::remove(entry->id);
        }
        if (m_id)
            ContentPageRegistry::add({m_id, QStringLiteral("Test"), QStringLiteral("Test"), item,
                                      [](QWidget *parent) -> VxContentPage * { return new TestPage(parent); }});
    }
    // Drops the test entry before re-adding the saved ones, so afterwards the item opens what it
    // opened before.
    ~ItemPage()
    {
        if (m_id)
            ContentPageRegistry::remove(m_id);
        for (const ContentPageRegistry::Entry &entry : qAsConst(m_saved))
            ContentPageRegistry::add(entry);
    }

private:
    // 0 when nothing was registered; the destructor checks this before removing anything.
    int m_id;
    // Copies of the entries taken out of the registry, held here until the destructor restores
    // them.
    QVector<ContentPageRegistry::Entry> m_saved;
};

class TstVxMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startState();
    void openPausedSale();
    void pauseReturnsToEmptySale();
    void missingDocumentShowsEmptySale();
    void menuToggleWithoutDocument();
    void menuToggleWithDocument();
    void clockShowsWithoutDocumentAndMenu_data();
    void clockShowsWithoutDocumentAndMenu();
    void veritabaniTwice();
    void kasaGirisAfterVeritabani();
    void closePage_data();
    void closePage();
    void unknownContentIdKeepsPage();
    void closeContentUnchecksMenu();
    void noRepositoryOpensMenu();
    void loadCategoriesReplacesCatalogue();
    void productAddedOnlyLogs();
    void tappingATileOnlyLogs();
    void sidebarItemOpensItsPage_data();
    void sidebarItemOpensItsPage();
    void openContentPushesPage();
    void buildingLogsNoWarning();

private:
    // Every lookup goes through m_window, so these helpers are usable only between startWindow and
    // cleanup.
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return namedChild<T>(m_window.get(), name);
    }
    QString text(const char *name) const { return child<QLabel>(name)->text(); }
    // Uses isHidden rather than isVisible. isHidden reports only whether the widget itself was
    // hidden, so a child counts as shown even while an ancestor is hidden.
    bool shown(const char *name) const { return !child(name)->isHidden(); }
    VxContent *content() const { return child<VxContent>("content"); }
    QPushButton *menuButton() const { return child<QPushButton>("btMenu"); }
    void startWindow();

    // Owns the window under test. Resetting it destroys the window, which must happen before the
    // repository is replaced.
    std::unique_ptr<VxMainWindow> m_window;
};

void TstVxMainWindow::initTestCase()
{
    // A Turkish default locale makes amounts format with a decimal comma, as the expected 0,00
    // strings assume.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

void TstVxMainWindow::startWindow()
{
    // A failing QVERIFY here returns only from this helper; the failure is already recorded for
    // the calling test. isReady is polled with QTRY because it need not hold as soon as the window
    // is exposed.
    m_window.reset(new VxMainWindow);
    m_window->resize(1280, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(m_window->isReady());
}

void TstVxMainWindow::init()
{
    // The repository must exist before the window is built. A window built without one opens the
    // menu on the settings page, as noRepositoryOpensMenu shows.
    createRepository(RepositoryDemo);
    startWindow();
}

void TstVxMainWindow::cleanup()
{
    // Destroys the window first, then calls createRepository(5), the same call
    // missingDocumentShowsEmptySale uses to have no repository.
    m_window.reset();
    createRepository(5);
}

// Without a document (id -1), the clock and the open-paused button show, while the document panel,
// pause and pay buttons and totals stay hidden. The table and customer labels show their bracketed
// defaults.
void TstVxMainWindow::startState()
{
    QVERIFY(m_window->isInitialized());
    QCOMPARE(m_window->documentId(), -1);
    QVERIFY(shown("lbVoxenta"));
    QCOMPARE(text("lbVoxenta"), QStringLiteral("Voxenta"));
    QVERIFY(shown("frmSaat"));
    QVERIFY(shown("lcdTime"));
    QVERIFY(shown("btOpenPaused"));
    for (const char *hidden : {"pnlBelgeBilgi", "btPause", "btCredit", "btCash", "frmTotalDetails"})
        QVERIFY2(!shown(hidden), hidden);
    QCOMPARE(text("lbMasa"), QStringLiteral("[ Ayaküstü ]"));
    QCOMPARE(text("lbCari"), QStringLiteral("[ Perakende ]"));
    QVERIFY(!shown("lbMasaSub"));
    QCOMPARE(child<VxSaledItemListView>("listSaledItems")->lineCount(), 0);
    // The icon glyphs.
    QCOMPARE(text("icnMasa"), QString(QChar(0xf290)));
    QCOMPARE(text("icnCari"), QString(QChar(0xf2b9)));
    QCOMPARE(child<QPushButton>("btOpenPaused")->text(), QString(QChar(0xf07c)));
    QCOMPARE(child<QPushButton>("btPause")->text(), QString(QChar(0xf04c)));
    QCOMPARE(child<QPushButton>("btCashDrawer")->text(), QString(QChar(0xf788)));
    // The catalogue is loaded with category "2" chosen.
    QVERIFY(m_window->categories());
    auto *navigator = child<VxProductNavigator>("productNavigator");
    QVERIFY(!navigator->hasNoCategories());
    QCOMPARE(navigator->categoryView()->currentIndex().row(), 2);
}

// The button opens paused document 1 from the demo repository. Apart from the type and reference
// labels, the expected texts are built from fields of the returned record rather than fixed
// strings.
void TstVxMainWindow::openPausedSale()
{
    QTest::mouseClick(child<QPushButton>("btOpenPaused"), Qt::LeftButton);
    QCOMPARE(m_window->documentId(), 1);
    const RDtoSale *sale = m_window->shownDocument();
    QVERIFY(sale);
    QCOMPARE(text("lbBelgeTipi"), QStringLiteral("e-Fiş"));
    QCOMPARE(text("lbBelgeNo"), QStringLiteral("ref #123"));
    // The label shows startedAt parsed and reformatted day first, so the expectation reformats it
    // the same way.
    const QString started = QDateTime::fromString(sale->startedAt, QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                .toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    QCOMPARE(text("lbBelgeZamani"), QStringLiteral("saat %1 %2 başlattı").arg(started, sale->startedBy));
    QCOMPARE(text("lbCari"), sale->customerName);
    // With a document open, the customer frame is marked active and the table frame is not.
    QCOMPARE(child("frmCari")->property("cssclass").toString(), QStringLiteral("active"));
    QCOMPARE(child("frmMasa")->property("cssclass").toString(), QString());
    QCOMPARE(text("lbUrunler"), Format::formatAmount(sale->productsTotal));
    // Zero totals still show, with the Turkish decimal comma.
    QCOMPARE(text("lbIndirimler"), QStringLiteral("0,00"));
    QCOMPARE(text("lbPromosyonlar"), QStringLiteral("0,00"));
    QCOMPARE(text("lbOdenen"), QString());
    QCOMPARE(child<QPushButton>("btCash")->text(), Format::formatAmount(sale->amountDue, true));
    QVERIFY(shown("frmTotalDetails"));
    QVERIFY(shown("pnlBelgeBilgi"));
    for (const char *name : {"btPause", "btCredit", "btCash"})
        QVERIFY2(shown(name), name);
    QVERIFY(!shown("btOpenPaused"));
    QVERIFY(!shown("lbVoxenta"));
    auto *list = child<VxSaledItemListView>("listSaledItems");
    // All 200 lines of the demo document reach the list.
    QCOMPARE(list->lineCount(), 200);
    QCOMPARE(list->line(1), sale->lines.at(1));

    // Opening again replaces the document; the previous one is deleted (ASan would see a leak).
    QTest::mouseClick(child<QPushButton>("btOpenPaused"), Qt::LeftButton); // hidden: no effect
    // Comparing against the newly returned record shows that the list now reads from it.
    m_window->showDocument(1);
    QVERIFY(m_window->shownDocument() != nullptr);
    QCOMPARE(list->line(0), m_window->shownDocument()->lines.at(0));
    QVERIFY(m_window->grab().width() > 0); // paints the new lines without touching the old
}

// Pausing an open document returns every part of the panel to the no-document state seen in
// startState.
void TstVxMainWindow::pauseReturnsToEmptySale()
{
    m_window->showDocument(1);
    QTest::mouseClick(child<QPushButton>("btPause"), Qt::LeftButton);
    QCOMPARE(m_window->documentId(), -1);
    QVERIFY(!m_window->shownDocument());
    QCOMPARE(child<VxSaledItemListView>("listSaledItems")->lineCount(), 0);
    QCOMPARE(text("lbCari"), QStringLiteral("[ Perakende ]"));
    QCOMPARE(child("frmCari")->property("cssclass").toString(), QString());
    QVERIFY(!shown("frmTotalDetails"));
    QVERIFY(shown("btOpenPaused"));
    QCOMPARE(text("lbBelgeNo"), QString());
}

void TstVxMainWindow::missingDocumentShowsEmptySale()
{
    m_window->showDocument(1);
    createRepository(5); // no repository: no document to read
    // Id 7 cannot be read without a repository. The window drops document 1 instead of keeping it
    // shown, which is why a document was opened first.
    m_window->showDocument(7);
    QCOMPARE(m_window->documentId(), -1);
    QVERIFY(!m_window->shownDocument());
    QVERIFY(shown("btOpenPaused"));
    QVERIFY(!shown("pnlBelgeBilgi"));
    QVERIFY(!shown("frmTotalDetails"));
    QCOMPARE(child<VxSaledItemListView>("listSaledItems")->lineCount(), 0);
}

// Opening the menu swaps the left container to a new sidebar and lowers the left side's stretch
// from 4 to 1. Closing it reverts both and returns the content stack to page 0 at once. The extra
// page and the sidebar are removed only later, which is why those two checks use QTRY.
void TstVxMainWindow::menuToggleWithoutDocument()
{
    auto *left = child<QStackedWidget>("leftcontainer");
    menuButton()->setChecked(true);
    QVERIFY(!shown("frmSaat"));
    QVERIFY(shown("lbVoxenta"));
    QVERIFY(m_window->sidebar());
    QCOMPARE(left->currentWidget(), m_window->sidebar());
    QCOMPARE(child("left")->sizePolicy().horizontalStretch(), 1);
    // A QPointer watches the sidebar so its later deletion can be seen.
    QPointer<VxSidebar> sidebar = m_window->sidebar();
    // An extra current page above page 0 shows that closing the menu also clears the stack.
    content()->addWidget(new QWidget);
    content()->setCurrentIndex(1);

    menuButton()->setChecked(false);
    QVERIFY(shown("frmSaat"));
    QVERIFY(shown("lbVoxenta"));
    QVERIFY(!m_window->sidebar());
    QCOMPARE(left->currentIndex(), 0);
    QCOMPARE(content()->currentIndex(), 0);
    QCOMPARE(child("left")->sizePolicy().horizontalStretch(), 4);
    QTRY_VERIFY(sidebar.isNull());
    QTRY_COMPARE(content()->count(), 1);
}

// With a document open, the menu hides the document panel as well as the clock. Closing it brings
// the panel back, while lbVoxenta stays hidden.
void TstVxMainWindow::menuToggleWithDocument()
{
    m_window->showDocument(1);
    menuButton()->setChecked(true);
    QVERIFY(!shown("pnlBelgeBilgi"));
    QVERIFY(!shown("frmSaat"));
    QVERIFY(m_window->sidebar());
    menuButton()->setChecked(false);
    QVERIFY(shown("pnlBelgeBilgi"));
    QVERIFY(!shown("lbVoxenta"));
    QVERIFY(!m_window->sidebar());
    QCOMPARE(child<QStackedWidget>("leftcontainer")->currentIndex(), 0);
}

// The clock shows exactly while no document is open and the menu is closed, however the cashier
// got there.
void TstVxMainWindow::clockShowsWithoutDocumentAndMenu_data()
{
    QTest::addColumn<QStringList>("steps"); // "open" the paused sale, "pause" it, toggle the "menu"
    QTest::addColumn<bool>("clock");
    QTest::newRow("start") << QStringList{} << true;
    QTest::newRow("document open") << QStringList{"open"} << false;
    QTest::newRow("document paused") << QStringList{"open", "pause"} << true;
    QTest::newRow("menu opened and closed with a document, then paused")
        << QStringList{"open", "menu", "menu", "pause"} << true;
    // Pausing under the open menu does not bring the clock back until the menu closes.
    QTest::newRow("paused while the menu is open") << QStringList{"open", "menu", "pause"} << false;
    QTest::newRow("paused while the menu is open, then menu closed")
        << QStringList{"open", "menu", "pause", "menu"} << true;
    QTest::newRow("menu open") << QStringList{"menu"} << false;
    // A document opened while the menu is open is still open after the menu closes, so the clock
    // stays hidden.
    QTest::newRow("document opened under the open menu, menu closed")
        << QStringList{"menu", "open", "menu"} << false;
}

// Each step acts directly: showDocument, the pause slot, or a toggle of the menu button. The
// clock's visibility after the last step must match the row.
void TstVxMainWindow::clockShowsWithoutDocumentAndMenu()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, clock);
    for (const QString &step : steps) {
        if (step == QLatin1String("open"))
            m_window->showDocument(1);
        else if (step == QLatin1String("pause"))
            m_window->on_btPause_clicked();
        else
            menuButton()->toggle();
    }
    QCOMPARE(shown("frmSaat"), clock);
}

// The first click on btVeritabani emits -1, which clears the stack, and then 800 with the settings
// page opened. The second click, on the already active item, emits only 800.
void TstVxMainWindow::veritabaniTwice()
{
    menuButton()->setChecked(true);
    VxSidebar *sidebar = m_window->sidebar();
    QSignalSpy spy(sidebar, &VxSidebar::onContentChanged);
    auto *item = sidebar->findChild<QPushButton *>(QStringLiteral("btVeritabani"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Veritabanı"));
    QTest::mouseClick(item, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), -1);
    QCOMPARE(spy.at(1).at(0).toInt(), 800);
    // The active item is marked as the default button and reported by activeItem.
    QVERIFY(item->isDefault());
    QCOMPARE(sidebar->activeItem(), item);
    // The settings page opened on the cleared stack.
    QCOMPARE(content()->count(), 2);
    auto *first = qobject_cast<RepositorySettingsView *>(content()->currentWidget());
    QVERIFY(first);
    spy.clear();
    QTest::mouseClick(item, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 800);
    // No clearing this time: a second settings page on top of the first.
    QCOMPARE(content()->count(), 3);
    QCOMPARE(content()->widget(1), first);
    QVERIFY(qobject_cast<RepositorySettingsView *>(content()->currentWidget()));
    QVERIFY(content()->currentWidget() != first);
}

void TstVxMainWindow::kasaGirisAfterVeritabani()
{
    // The item as it was before it had a page: only the clearing -1.
    ItemPage noPage(QStringLiteral("btKasaGiris"), 0);
    menuButton()->setChecked(true);
    VxSidebar *sidebar = m_window->sidebar();
    // btVeritabani opens the settings page first, so the stack has pages to clear when btKasaGiris
    // is pressed.
    QTest::mouseClick(sidebar->findChild<QPushButton *>(QStringLiteral("btVeritabani")), Qt::LeftButton);
    // A page that the settings entry would have opened.
    auto *page = new QWidget;
    content()->addWidget(page);
    content()->setCurrentWidget(page);
    // The spy is created after the setup clicks, so it counts only the signals from the
    // btKasaGiris click.
    QSignalSpy spy(sidebar, &VxSidebar::onContentChanged);
    auto *kasa = sidebar->findChild<QPushButton *>(QStringLiteral("btKasaGiris"));
    QTest::mouseClick(kasa, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), -1);
    // The single -1 cleared the stack back to page 0.
    QCOMPARE(content()->currentIndex(), 0);
    QVERIFY(kasa->isDefault());
    // The active mark moves: btVeritabani is no longer the default button.
    QVERIFY(!sidebar->findChild<QPushButton *>(QStringLiteral("btVeritabani"))->isDefault());
    // The first entry marked active in the form.
    QCOMPARE(sidebar->findChild<QPushButton *>(QStringLiteral("btFisKopya"))->accessibleName(), QStringLiteral("active"));
}

void TstVxMainWindow::closePage_data()
{
    QTest::addColumn<int>("pages");   // pages above page 0
    QTest::addColumn<int>("closing"); // index of the page closed; -1 a widget not in the stack; -2 null
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    // Worked rows: "page 2 shows page 1" has pages 0 to 2 with index 2 current, and closing it
    // leaves 2 pages with index 1 current. Closing page 0, or a widget not in the stack, clears
    // down to page 0, which always stays. Null leaves all 3 pages and index 2.
    QTest::newRow("page 1 clears") << 1 << 1 << 1 << 0;
    QTest::newRow("page 2 shows page 1") << 2 << 2 << 2 << 1;
    QTest::newRow("page 3 of 3 shows page 2") << 3 << 3 << 3 << 2;
    QTest::newRow("page 0 clears") << 2 << 0 << 1 << 0;
    QTest::newRow("not in the stack clears") << 2 << -1 << 1 << 0;
    QTest::newRow("null does nothing") << 2 << -2 << 3 << 2;
}

// Runs on a bare VxContent, not on the window's stack.
void TstVxMainWindow::closePage()
{
    QFETCH(int, pages);
    QFETCH(int, closing);
    VxContent stack;
    QCOMPARE(stack.objectName(), QStringLiteral("VxContent"));
    QCOMPARE(stack.windowTitle(), QStringLiteral("StackedWidget"));
    QWidget *first = new QWidget;
    stack.addWidget(first);
    for (int i = 0; i < pages; ++i)
        stack.addWidget(new QWidget);
    stack.setCurrentIndex(stack.count() - 1);
    // A widget that is never added to the stack.
    QWidget stranger;
    QWidget *page = closing == -2 ? nullptr : closing == -1 ? &stranger : stack.widget(closing);
    // Only a closed page above page 0 is expected to be deleted, and the QPointer notices when it
    // is.
    QPointer<QWidget> gone = closing > 0 ? page : nullptr;
    stack.closePage(page);
    QTEST(stack.count(), "count");
    QTEST(stack.currentIndex(), "current");
    QCOMPARE(stack.widget(0), first);
    if (closing > 0) {
        // Deferred deletes are flushed before checking, so a page released with deleteLater also
        // counts as gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
    }
}

// activateContent(5) opens nothing and leaves the current page in place. -1 clears to page 0 at
// once, but the page count drops only after the event loop has run.
void TstVxMainWindow::unknownContentIdKeepsPage()
{
    auto *page = new QWidget;
    content()->addWidget(page);
    content()->setCurrentWidget(page);
    m_window->activateContent(5);
    QCOMPARE(content()->currentWidget(), page);
    m_window->activateContent(-1);
    QCOMPARE(content()->currentIndex(), 0);
    QTRY_COMPARE(content()->count(), 1);
}

// closeContent unchecks the menu and drops the sidebar only when the closed page leaves nothing
// above page 0.
void TstVxMainWindow::closeContentUnchecksMenu()
{
    menuButton()->setChecked(true);
    auto *one = new QWidget;
    auto *two = new QWidget;
    content()->addWidget(one);
    content()->addWidget(two);
    m_window->closeContent(two);
    QVERIFY(menuButton()->isChecked()); // page 1 is still there
    QCOMPARE(content()->currentWidget(), one);
    m_window->closeContent(one);
    QVERIFY(!menuButton()->isChecked());
    QVERIFY(!m_window->sidebar());
    QCOMPARE(content()->count(), 1);
}

// Rebuilds the window after createRepository(5), so it starts without a repository. The menu then
// opens on a settings page, giving page 0 plus one, and no catalogue is loaded.
void TstVxMainWindow::noRepositoryOpensMenu()
{
    m_window.reset();
    createRepository(5);
    startWindow();
    QVERIFY(menuButton()->isChecked());
    QVERIFY(m_window->sidebar());
    QCOMPARE(content()->count(), 2);
    QVERIFY(qobject_cast<RepositorySettingsView *>(content()->currentWidget()));
    QVERIFY(!m_window->categories());
    QVERIFY(child<VxProductNavigator>("productNavigator")->hasNoCategories());
    QCOMPARE(m_window->documentId(), -1);
    // Once a repository exists, closing the settings page loads the catalogue.
    createRepository(RepositoryDemo);
    auto *page = new QWidget;
    content()->addWidget(page);
    // The closed page is a plain widget: the close itself triggers the loading, whatever page it
    // was.
    m_window->closeContent(page);
    QVERIFY(m_window->categories());
    QVERIFY(!child<VxProductNavigator>("productNavigator")->hasNoCategories());
}

// Each loadCategories call yields a new catalogue, and the views must refer to it. The view's
// category(2) is compared by pointer with the new list, and painting after the swap draws from the
// views built on the new records.
void TstVxMainWindow::loadCategoriesReplacesCatalogue()
{
    const RDtoProductCategoryList *first = m_window->categories();
    m_window->loadCategories();
    QVERIFY(m_window->categories() != first);
    auto *navigator = child<VxProductNavigator>("productNavigator");
    QCOMPARE(navigator->categoryView()->category(2), m_window->categories()->at(2));
    QVERIFY(m_window->grab().width() > 0); // paints from the new records only
    // A catalogue without category "2" (here: none at all) leaves nothing borrowed from the old one.
    createRepository(5);
    m_window->loadCategories();
    QVERIFY(!m_window->categories());
    QVERIFY(navigator->hasNoCategories());
    QCOMPARE(navigator->productView()->rowCountShown(), 0);
    QVERIFY(m_window->grab().width() > 0);
}

// The demonstration data sells nothing: a tap on a tile is only logged, as before. (The tile's
// click is emitted directly: on the offscreen platform the kinetic scroller of a long list
// cannot find the widget under a synthetic press.)
void TstVxMainWindow::tappingATileOnlyLogs()
{
    // Captures down to debug level so the line written for the tap is seen.
    LogCapture log(vxlog::DebugLevel);
    VxNavProductListView *products = child<VxProductNavigator>("productNavigator")->productView();
    // Row 7 must exist among the products of the category chosen at start.
    QVERIFY(products->model() && products->model()->rowCount() > 7);
    emit products->clicked(products->model()->index(7, 0));
    // The expected line carries the chosen category 2 and ends in 7, the tapped row.
    QVERIFY2(log.contains({QStringLiteral("ADD PRODUCT 2 0 7")}), qPrintable(log.texts().join(QLatin1Char('\n'))));
    // No sale screen is created and no document is opened.
    QVERIFY(!m_window->saleScreen());
    QCOMPARE(child<VxSaledItemListView>("listSaledItems")->lineCount(), 0);
    QCOMPARE(m_window->documentId(), -1);
}

void TstVxMainWindow::productAddedOnlyLogs()
{
    LogCapture log(vxlog::DebugLevel);
    auto *navigator = child<VxProductNavigator>("productNavigator");
    // The three arguments appear in this order in the logged line, and nothing else changes.
    emit navigator->onProductAdded(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("7"));
    QVERIFY2(log.contains({QStringLiteral("ADD PRODUCT 2 1 7")}), qPrintable(log.texts().join(QLatin1Char('\n'))));
    QCOMPARE(child<VxSaledItemListView>("listSaledItems")->lineCount(), 0);
    QCOMPARE(m_window->documentId(), -1);
}

void TstVxMainWindow::sidebarItemOpensItsPage_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("hasPage");
    QTest::newRow("menu item with a page") << "btEntegrasyon" << true;
    QTest::newRow("menu item without a page") << "btBagliAygitlar" << false;
    // btPreferences appears both with and without a page, so the same item is checked both ways.
    QTest::newRow("Tercihler with a page") << "btPreferences" << true;
    QTest::newRow("Tercihler without a page") << "btPreferences" << false;
    QTest::newRow("Kasa Giriş with a page") << "btKasaGiris" << true;
}

// The item is clicked after the settings page is open. This shows that an item without a page
// leaves the stack, the signals and the active item alone.
void TstVxMainWindow::sidebarItemOpensItsPage()
{
    QFETCH(QString, item);
    QFETCH(bool, hasPage);
    // The id the test page is registered under, which is expected back from onContentChanged.
    const int id = 9901;
    ItemPage registration(item, hasPage ? id : 0);
    menuButton()->setChecked(true);
    VxSidebar *sidebar = m_window->sidebar();
    auto *button = sidebar->findChild<QPushButton *>(item);
    QVERIFY(button);
    // Another page is open: an item without a page leaves it there.
    QTest::mouseClick(sidebar->findChild<QPushButton *>(QStringLiteral("btVeritabani")), Qt::LeftButton);
    QWidget *before = content()->currentWidget();
    QSignalSpy spy(sidebar, &VxSidebar::onContentChanged);

    // Lower items lie beyond the offscreen screen, where the kinetic scroller takes a mouse press.
    button->click();
    if (!hasPage) {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(content()->count(), 2);
        QCOMPARE(content()->currentWidget(), before);
        QVERIFY(!button->isDefault());
        QCOMPARE(sidebar->activeItem()->objectName(), QStringLiteral("btVeritabani"));
        return;
    }
    // -1 first clears the settings page, then the id opens the test page, so the stack again holds
    // two pages.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), -1);
    QCOMPARE(spy.at(1).at(0).toInt(), id);
    QVERIFY(button->isDefault());
    QCOMPARE(sidebar->activeItem(), button);
    QCOMPARE(content()->count(), 2);
    auto *page = qobject_cast<TestPage *>(content()->currentWidget());
    QVERIFY(page);
    // The window connected the page's close request to the stack.
    page->finish();
    QCOMPARE(content()->count(), 1);
    QVERIFY(!menuButton()->isChecked());
}

// openContent pushes a page on top of settings without clearing. Closing it shows settings again
// with the menu still open; closing settings as well empties the stack to page 0 and closes the
// menu.
void TstVxMainWindow::openContentPushesPage()
{
    menuButton()->setChecked(true);
    m_window->activateContent(VxMainWindow::ContentRepositorySettings);
    auto *settings = qobject_cast<RepositorySettingsView *>(content()->currentWidget());
    QVERIFY(settings);
    auto *page = new TestPage;
    m_window->openContent(page);
    QCOMPARE(content()->count(), 3);
    QCOMPARE(content()->currentWidget(), page);
    page->finish();
    QCOMPARE(content()->currentWidget(), settings);
    QVERIFY(menuButton()->isChecked());
    // The settings page asks the same way when it is done.
    emit settings->closeRequested(settings);
    QCOMPARE(content()->count(), 1);
    QVERIFY(!menuButton()->isChecked());
}

void TstVxMainWindow::buildingLogsNoWarning()
{
    // Destroys the window made by init, so the whole build happens while warnings are captured.
    m_window.reset();
    // Qt's own warnings (connectSlotsByName's among them) go to the log while the window is built.
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    vxlog::installQtMessageHandler();
    QStringList warnings;
    {
        // The capture's scope ends before the handler is restored.
        LogCapture log(vxlog::WarnLevel);
        startWindow();
        menuButton()->setChecked(true);
        warnings = log.texts();
    }
    // The offscreen platform's own complaint is not the window's.
    warnings = warnings.filter(QRegularExpression(QStringLiteral("^(?!.*propagateSizeHints)")));
    qInstallMessageHandler(previous);
    QVERIFY(m_window && m_window->isReady());
    // The window must still be built and ready, and no other warning may remain.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstVxMainWindow)
#include "tst_vxmainwindow.moc"

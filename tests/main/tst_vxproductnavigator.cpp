/*
 * Tests for the product navigator's three linked list views (category, group and product) and the
 * delegates that draw them, run against the demonstration catalogue. init builds a fresh catalogue
 * from RPDemo before each test function, and cleanup frees it and clears the theme variables, so
 * no test sees another's data or colours. The data-driven tests call the static sizing functions
 * of the category view and the product delegate directly, without a widget. The widget tests build
 * a VxProductNavigator or a single view and check how it behaves. Selecting a category fills the
 * group view and selects its first group, and that fills the product view.
 */
#include "main/themevariables.h"
#include "main/vxnavcategorylistdelegate.h"
#include "main/vxnavcategorylistview.h"
#include "main/vxnavgrouplistdelegate.h"
#include "main/vxnavgrouplistview.h"
#include "main/vxnavproductlistdelegate.h"
#include "main/vxnavproductlistview.h"
#include "main/vxproductnavigator.h"
#include "repository/rpdemo.h"
#include "support/testsettings.h"

#include <QtTest>

class TstVxProductNavigator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void categorySizes_data();
    void categorySizes();
    void productTileSize_data();
    void productTileSize();
    void displayModeNameOnly();
    void themeColours();
    void selectingCascades();
    void categoryKeepsSelection();
    void unknownIdSelectsNothing();
    void categoryWithoutGroups();
    void clearAll();

private:
    // Owned by the fixture. The navigators in the tests are locals that are destroyed before
    // cleanup runs, so the catalogue always outlives any view that points into it.
    RDtoProductCategoryList *m_catalogue = nullptr;
};

void TstVxProductNavigator::init()
{
    RPDemo demo;
    // The catalogue pointer is kept after demo goes out of scope and is freed separately with
    // deleteCategories in cleanup.
    m_catalogue = demo.productCategories();
}

void TstVxProductNavigator::cleanup()
{
    deleteCategories(m_catalogue);
    m_catalogue = nullptr;
    // themeColours inserts overrides, and views built later would pick them up. Clearing them here
    // keeps the other tests on the default colours.
    ThemeVariables::clear();
}

void TstVxProductNavigator::categorySizes_data()
{
    // The first five columns are the inputs of computeItemSizes. The last four are the ItemSizes
    // fields expected back.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("parentWidth");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("itemWidth");
    QTest::addColumn<int>("itemHeight");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("preferredWidth");
    QTest::newRow("twelve") << 12 << 600 << 0 << 800 << 70 << 100 << 100 << 2 << 201;
    QTest::newRow("three") << 3 << 600 << 0 << 800 << 70 << 100 << 200 << 2 << 100;
    // Both "too short" rows and "no categories" expect zero in every field. Twelve categories
    // refuse a height of 49, and also refuse 60 once a spacing of 6 is taken into account, so
    // spacing counts against the available height.
    QTest::newRow("too short") << 12 << 49 << 0 << 800 << 70 << 0 << 0 << 0 << 0;
    QTest::newRow("too short after spacing") << 12 << 60 << 6 << 800 << 70 << 0 << 0 << 0 << 0;
    QTest::newRow("no categories") << 0 << 600 << 0 << 800 << 70 << 0 << 0 << 0 << 0;
    // A text width of 500 forces a single column of 200-wide items even though the parent is 800
    // wide.
    QTest::newRow("text wider than band") << 3 << 600 << 0 << 800 << 500 << 200 << 200 << 1 << 200;
    // rows = ceil(21/3) = 7: 600/7 = 85 is above the minimum height 75
    QTest::newRow("21 in three columns") << 21 << 600 << 0 << 1200 << 90 << 100 << 85 << 3 << 302;
    // The tile is taller than the view: one row per column, never a division by zero.
    QTest::newRow("lower than one tile") << 5 << 100 << 0 << 800 << 300 << 200 << 150 << 1 << 200;
}

void TstVxProductNavigator::categorySizes()
{
    QFETCH(int, count);
    QFETCH(int, height);
    QFETCH(int, spacing);
    QFETCH(int, parentWidth);
    QFETCH(int, textWidth);
    // computeItemSizes is static and takes every input as an argument, so the layout rules are
    // checked without creating a view.
    const VxNavCategoryListView::ItemSizes sizes =
        VxNavCategoryListView::computeItemSizes(count, height, spacing, parentWidth, textWidth);
    // QTEST compares each field with the expected column of the same name in the current data row.
    QTEST(sizes.itemWidth, "itemWidth");
    QTEST(sizes.itemHeight, "itemHeight");
    QTEST(sizes.columns, "columns");
    QTEST(sizes.preferredWidth, "preferredWidth");
}

void TstVxProductNavigator::productTileSize_data()
{
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("sample");
    QTest::addColumn<QSize>("size");
    QTest::newRow("cols limited to 6") << 1000 << 8 << 120 << QSize(156, 117);
    QTest::newRow("3 cols") << 500 << 8 << 120 << QSize(155, 117);
    QTest::newRow("narrower than one unit") << 100 << 8 << 120 << QSize(83, 63);
    // A view of zero width gives an empty tile rather than a negative or minimum size.
    QTest::newRow("empty view") << 0 << 8 << 120 << QSize(0, 0);
}

void TstVxProductNavigator::productTileSize()
{
    QFETCH(int, viewWidth);
    QFETCH(int, spacing);
    QFETCH(int, sample);
    // tileSize is a static function of the delegate, so no view or model is needed to check it.
    QTEST(VxNavProductListDelegate::tileSize(viewWidth, spacing, sample), "size");
}

void TstVxProductNavigator::displayModeNameOnly()
{
    // TestSettings is created first so that both views read the display mode from it.
    TestSettings settings;
    {
        // This first view lives in its own scope and is destroyed before the setting changes. The
        // second view is built afterwards, so the test depends on the mode being read when a view
        // is constructed.
        VxNavProductListView view;
        auto *delegate = static_cast<VxNavProductListDelegate *>(view.itemDelegate());
        QCOMPARE(delegate->displayMode(), 0);
        QVERIFY(delegate->showsPrice());
        QVERIFY(delegate->showsPicture());
    }
    // Display mode 1 turns off both the price and the picture. Mode 0, shown just above, keeps
    // both.
    settings.set(QStringLiteral("navProductItemDisplayMode"), 1);
    VxNavProductListView view;
    auto *delegate = static_cast<VxNavProductListDelegate *>(view.itemDelegate());
    QVERIFY(!delegate->showsPrice());
    QVERIFY(!delegate->showsPicture());
    // Tiles still paint (name only).
    view.resize(600, 400);
    // The first group of the catalogue's second category supplies real products to draw.
    view.setProducts(&m_catalogue->at(1)->groups.at(0)->products);
    QImage image(600, 400, QImage::Format_ARGB32);
    // A black background means any pixel the delegate paints at (30, 30) will differ from black.
    image.fill(Qt::black);
    view.render(&image);
    QVERIFY(image.pixel(30, 30) != QColor(Qt::black).rgb());
}

void TstVxProductNavigator::themeColours()
{
    // The overrides are inserted before any view exists, so each delegate picks them up when it is
    // constructed.
    ThemeVariables::insert(QStringLiteral("navCategoryBackgroundColor"), QStringLiteral("#123456"));
    ThemeVariables::insert(QStringLiteral("navCategoryBorderColor"), QStringLiteral("red")); // no "#": ignored
    ThemeVariables::insert(QStringLiteral("navGroupSelectedBackgroundColor"), QStringLiteral("#00ff00"));
    ThemeVariables::insert(QStringLiteral("navProductBorderColor"), QStringLiteral("#abcdef"));
    VxNavCategoryListView categories;
    auto *c = static_cast<VxNavCategoryListDelegate *>(categories.itemDelegate());
    QCOMPARE(c->background(), QColor("#123456"));
    // The border value "red" was rejected, so the border and the unset selected background both
    // keep their built-in defaults.
    QCOMPARE(c->border(), QColor("#272b20"));
    QCOMPARE(c->selectedBackground(), QColor("#ecedee"));
    VxNavGroupListView groups;
    auto *g = static_cast<VxNavGroupListDelegate *>(groups.itemDelegate());
    QCOMPARE(g->selectedBackground(), QColor("#00ff00"));
    // Only the group's selected background was overridden. Its normal background stays at the
    // default.
    QCOMPARE(g->background(), QColor("#1b2027"));
    VxNavProductListView products;
    auto *p = static_cast<VxNavProductListDelegate *>(products.itemDelegate());
    QCOMPARE(p->border(), QColor("#abcdef"));
    QCOMPARE(p->background(), QColor("#ecedee"));
}

void TstVxProductNavigator::selectingCascades()
{
    VxProductNavigator navigator;
    navigator.resize(1200, 800);
    // The navigator is shown and the test waits for exposure, so the views have a real size. The
    // item sizes and the painted group height asserted below depend on that.
    navigator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&navigator));
    // The spies are attached before setCategories, so the single emission each one records comes
    // from that call.
    QSignalSpy categorySpy(navigator.categoryView(), &VxNavCategoryListView::onCategoryChanged);
    QSignalSpy groupSpy(navigator.groupView(), &VxNavGroupListView::onGroupChanged);
    QVERIFY(navigator.hasNoCategories());
    // The category whose id is "2" is row 2 of the demo catalogue, as the spy argument and the
    // current row confirm.
    navigator.setCategories(m_catalogue, QStringLiteral("2"), QStringLiteral("1"));
    QVERIFY(!navigator.hasNoCategories());
    QCOMPARE(categorySpy.count(), 1);
    QCOMPARE(categorySpy.at(0).at(0).value<RDtoProductCategory *>(), m_catalogue->at(2));
    QCOMPARE(navigator.categoryView()->currentIndex().row(), 2);
    // The category's first group is chosen, and its products shown.
    QCOMPARE(groupSpy.count(), 1);
    // The row counts 28 and 83 are the sizes of that category's group list and of its first
    // group's product list in the demo data.
    QCOMPARE(navigator.groupView()->rowCountShown(), 28);
    QCOMPARE(navigator.groupView()->currentIndex().row(), 0);
    QCOMPARE(navigator.productView()->rowCountShown(), 83);
    QCOMPARE(navigator.productView()->product(7), m_catalogue->at(2)->groups.at(0)->products.at(7));
    // The item sizes were computed for the view.
    QVERIFY(navigator.categoryView()->itemWidth() > 0);
    QVERIFY(navigator.categoryView()->itemHeight() > 0);

    // Choosing another group shows its products.
    navigator.groupView()->setCurrentIndex(navigator.groupView()->model()->index(5, 0));
    QCOMPARE(navigator.productView()->product(0), m_catalogue->at(2)->groups.at(5)->products.at(0));
    // Choosing another category shows its groups, the first selected.
    navigator.categoryView()->setCurrentIndex(navigator.categoryView()->model()->index(7, 0));
    QCOMPARE(navigator.groupView()->rowCountShown(), 38);
    QCOMPARE(navigator.groupView()->currentIndex().row(), 0);
    QCOMPARE(navigator.productView()->product(0), m_catalogue->at(7)->groups.at(0)->products.at(0));

    // The group row learns its height from painting and reports it for any width.
    QTRY_VERIFY(navigator.groupView()->contentHeight() > 0);
    QVERIFY(navigator.groupView()->hasHeightForWidth());
    QCOMPARE(navigator.groupView()->heightForWidth(123), navigator.groupView()->contentHeight());
}

void TstVxProductNavigator::categoryKeepsSelection()
{
    VxProductNavigator navigator;
    navigator.resize(1000, 700);
    // The navigator is never shown here, so selection works without a window.
    navigator.setCategories(m_catalogue, QStringLiteral("3"), QString());
    // Clearing the selection is undone by the view. Row 3 stays selected, so the category view is
    // never left with nothing chosen. The group view below behaves the same way.
    navigator.categoryView()->selectionModel()->clearSelection();
    QCOMPARE(navigator.categoryView()->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(navigator.categoryView()->selectionModel()->selectedIndexes().first().row(), 3);
    navigator.groupView()->selectionModel()->clearSelection();
    QCOMPARE(navigator.groupView()->selectionModel()->selectedIndexes().size(), 1);
}

void TstVxProductNavigator::unknownIdSelectsNothing()
{
    VxProductNavigator navigator;
    QSignalSpy categorySpy(navigator.categoryView(), &VxNavCategoryListView::onCategoryChanged);
    // No category has the id "99". The navigator emits nothing, selects nothing and leaves the
    // group view empty.
    navigator.setCategories(m_catalogue, QStringLiteral("99"), QString());
    QCOMPARE(categorySpy.count(), 0);
    QVERIFY(navigator.categoryView()->selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(navigator.groupView()->rowCountShown(), 0);
}

void TstVxProductNavigator::categoryWithoutGroups()
{
    // The list and its category "e", which has no groups, are owned by the test and freed by
    // qDeleteAll at the end.
    RDtoProductCategoryList list;
    auto *empty = new RDtoProductCategory;
    empty->id = QStringLiteral("e");
    list.append(empty);
    VxProductNavigator navigator;
    // The demo catalogue is loaded first so the product view already has a product to compare
    // against later.
    navigator.setCategories(m_catalogue, QStringLiteral("1"), QString());
    const RDtoProduct *shown = navigator.productView()->product(0);
    QVERIFY(shown);
    QSignalSpy groupSpy(navigator.groupView(), &VxNavGroupListView::onGroupChanged);
    // Switching to a category with no groups empties the group view but emits no group change. The
    // product view keeps the previous group's products.
    navigator.setCategories(&list, QStringLiteral("e"), QString());
    QCOMPARE(navigator.groupView()->rowCountShown(), 0);
    QCOMPARE(groupSpy.count(), 0);
    QCOMPARE(navigator.productView()->product(0), shown); // products stay as they were
    // clearAll runs before the categories are deleted, so the navigator holds nothing from list
    // when qDeleteAll frees them.
    navigator.clearAll();
    qDeleteAll(list);
}

void TstVxProductNavigator::clearAll()
{
    VxProductNavigator navigator;
    navigator.setCategories(m_catalogue, QStringLiteral("2"), QString());
    // clearAll returns the navigator to its initial empty state, and the category view's preferred
    // width drops back to 0 with it.
    navigator.clearAll();
    QVERIFY(navigator.hasNoCategories());
    QCOMPARE(navigator.groupView()->rowCountShown(), 0);
    QCOMPARE(navigator.productView()->rowCountShown(), 0);
    QCOMPARE(navigator.categoryView()->preferredWidth(), 0);
}

QTEST_MAIN(TstVxProductNavigator)
#include "tst_vxproductnavigator.moc"

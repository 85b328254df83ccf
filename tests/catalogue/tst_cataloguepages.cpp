/*
 * Drives the catalogue and customer pages through their widgets, which namedChild finds by object
 * name. They run against real SQLite databases made by SaleDatabase, or against RPDemo, whose
 * catalogue refuses every change. Changes go through a form or an editor; the page's list model
 * and message then show the result, and hasChanges reports that something was written. One test
 * runs the whole main window to check that the navigator's tiles pick up a price changed on the
 * page once the page closes. The product and customer models are checked for folded-name sorting
 * and search. The customer picker and caller banner are checked mostly through the signals they
 * emit.
 */
#include "catalogue/calleridbanner.h"
#include "catalogue/catalogueeditor.h"
#include "catalogue/customerform.h"
#include "catalogue/customerlistmodel.h"
#include "catalogue/customerpicker.h"
#include "catalogue/customerspage.h"
#include "catalogue/importview.h"
#include "catalogue/productform.h"
#include "catalogue/productlistmodel.h"
#include "catalogue/productspage.h"
#include "main/vxcontent.h"
#include "main/vxmainwindow.h"
#include "main/vxnavcategorylistview.h"
#include "main/vxnavproductlistview.h"
#include "main/vxproductnavigator.h"
#include "repository/repositoryfactory.h"
#include "repository/rpdemo.h"
#include "repository/rpsinglesqlite.h"
#include "support/namedchild.h"
#include "support/saledatabase.h"
#include "util/format.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString fixture(const QString &name)
{
    // Test data lives under the source tree, found through VX_SOURCE_DIR, so that variable has to
    // be set when the tests run.
    return qEnvironmentVariable("VX_SOURCE_DIR") + QStringLiteral("/tests/catalogue/data/") + name;
}

} // namespace

// The catalogue and customer pages on real SQLite databases, driven through their widgets.
class TstCataloguePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // Registered so that QSignalSpy can store RDtoCustomer signal arguments, which are read
        // back with value<RDtoCustomer>().
        qRegisterMetaType<RDtoCustomer>();
    }

    // The price changed on the page is on the navigator's tile once the page is closed.
    void priceReachesNavigator()
    {
        SaleDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        RPSingleSQLite builder;
        RDtoCategoryCard drinks; // the first category: the navigator opens on it
        drinks.name = QStringLiteral("İçecek");
        // The save fills in the card's id, which the group below refers to; the product then
        // refers to the group's id the same way.
        QVERIFY(builder.saveCategory(drinks).isSuccess());
        RDtoGroupCard hot;
        hot.categoryId = drinks.id;
        hot.name = QStringLiteral("Sıcak");
        QVERIFY(builder.saveGroup(hot).isSuccess());
        RDtoProductCard tea;
        tea.code = QStringLiteral("C1");
        tea.name = QStringLiteral("Çay");
        tea.groupId = hot.id;
        tea.price = 1500;
        tea.vatRate = 10;
        QVERIFY(builder.saveProduct(tea).isSuccess());
        // The main window takes its data from the repository created here, which reads the same
        // SQLite database.
        QVERIFY(createRepository(RepositorySingleSQLite));

        VxMainWindow window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.isReady());
        auto *tiles = window.findChild<VxProductNavigator *>(QStringLiteral("productNavigator"))->productView();
        QTRY_COMPARE(tiles->rowCountShown(), 1);
        // Prices are in hundredths, so 1500 shows on the form as 15,00.
        QCOMPARE(tiles->product(0)->price, 1500);

        window.activateContent(300);
        auto *page = qobject_cast<ProductsPage *>(window.findChild<VxContent *>(QStringLiteral("content"))->currentWidget());
        QVERIFY(page);
        auto *list = namedChild<QListView>(page, "listProducts");
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Çay"));
        emit list->clicked(list->model()->index(0, 0));
        QTRY_VERIFY(page->form()->isVisible());
        auto *price = namedChild<QLineEdit>(page->form(), "tePrice");
        QCOMPARE(price->text(), QStringLiteral("15,00"));
        // Selecting everything first makes the typed text replace the old price instead of being
        // added to it.
        price->selectAll();
        QTest::keyClicks(price, QStringLiteral("17,25"));
        QTest::mouseClick(namedChild<QPushButton>(page->form(), "btSave"), Qt::LeftButton);
        QCOMPARE(page->form()->errorText(), QString());
        QTRY_VERIFY(list->isVisible());
        // The typed 17,25 becomes 1725 hundredths in the model once it is saved.
        QCOMPARE(list->model()->index(0, 0).data(ProductListModel::PriceRole).toInt(), 1725);

        QSignalSpy changed(page, &VxContentPage::catalogueChanged);
        QTest::mouseClick(namedChild<QPushButton>(page, "btClose"), Qt::LeftButton);
        // Closing a page that saved something emits catalogueChanged exactly once.
        QCOMPARE(changed.count(), 1);
        QTRY_COMPARE(window.findChild<VxContent *>(QStringLiteral("content"))->count(), 1);
        QTRY_COMPARE(tiles->rowCountShown(), 1);
        // The navigator picks up the new price only after the page has closed, and it still shows
        // a single tile.
        QCOMPARE(tiles->product(0)->price, 1725);
        QCOMPARE(tiles->model()->rowCount(), 1);
        createRepository(5);
    }

    // The rows sorted by folded name (equal names in the order given), searched by name, code
    // and barcode, with the code and barcodes under the name.
    void productModel()
    {
        // The names differ only in case and Turkish letters so that folding is tested: Çay and Cay
        // fold alike, and the test expects them in their given order.
        const struct {
            const char *name;
            const char *code;
            const char *barcodes;
        } products[] = {{"Zeytin", "Z1", ""},          {"çay siyah", "C2", "96385074"}, {"Çay", "C1", "8690000000012 ABC"},
                        {"Cay", "C0", ""},             {"Ayran", "A1", ""},            {"Çaydanlık", "C3", ""}};
        RDtoProductRowList rows;
        for (const auto &p : products) {
            RDtoProductRow row;
            row.id = rows.size() + 1;
            row.name = QString::fromUtf8(p.name);
            row.code = QLatin1String(p.code);
            row.barcodes = QLatin1String(p.barcodes);
            rows.append(row);
        }
        ProductListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setProducts(rows);
        const auto codes = [&model] {
            QStringList shown;
            for (int row = 0; row < model.rowCount(); ++row)
                shown << model.index(row).data(ProductListModel::CodeRole).toString();
            return shown.join(QLatin1Char(' '));
        };
        // Ayran comes first, then Çay and Cay in input order because they fold to the same name,
        // then çay siyah, Çaydanlık and Zeytin.
        QCOMPARE(codes(), QStringLiteral("A1 C1 C0 C2 C3 Z1"));
        // The subtitle is the code, a separator, and then the barcodes split at spaces and joined
        // with commas.
        QCOMPARE(model.index(1).data(FilteredListModel::SubtitleRole).toString(),
                 QStringLiteral("C1  ·  8690000000012, ABC"));
        QCOMPARE(model.index(0).data(FilteredListModel::SubtitleRole).toString(), QStringLiteral("A1"));
        const struct {
            const char *typed;
            const char *shown;
        } searches[] = {{"CAY", "C1 C0 C2 C3"}, {"cay s", "C2"},      {"abc", "C1"},         {"963850", "C2"},
                        {"c3", "C3"},           {"ÇAYDANLIK", "C3"}, {"8690000000012 cay", "C1"}, {"yok", ""}};
        for (const auto &search : searches) {
            model.setSearchText(QString::fromUtf8(search.typed));
            QCOMPARE(codes(), QLatin1String(search.shown));
        }
    }

    // Search as you type, filters, and the model's roles.
    void productList()
    {
        RPDemo demo;
        ProductsPage page(&demo);
        ProductListModel *model = page.model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // RPDemo's generated catalogue holds 38512 products.
        QCOMPARE(model->rowCount(), 38512);
        // The page says from the start that the demo's cards can only be viewed.
        QCOMPARE(page.message(), QStringLiteral("Bu veri kaynağında kartlar yalnızca görüntülenebilir."));
        auto *search = namedChild<QLineEdit>(&page, "teSearch");
        // Typed letter by letter: every keystroke narrows the list.
        QTest::keyClicks(search, QStringLiteral("UZUN ISIMLI BIR URUN"));
        // Products 14, 28, 42 and 70 of each of the 464 groups.
        QCOMPARE(model->rowCount(), 4 * 464);
        const QString longName = QStringLiteral("Uzun isimli bir ürün de olduğu olur hani olmasa iyide olur işte");
        for (int row = 0; row < model->rowCount(); ++row)
            QCOMPARE(model->index(row).data().toString(), longName);
        auto *categories = namedChild<QComboBox>(&page, "cbCategoryFilter");
        categories->setCurrentIndex(2); // the second category, with 28 groups
        QCOMPARE(model->rowCount(), 4 * 28);
        const QModelIndex first = model->index(0);
        QCOMPARE(first.data(ProductListModel::CategoryIdRole).toInt(), 2);
        QCOMPARE(first.data(ProductListModel::VatRateRole).toInt(), 0);
        QCOMPARE(first.data(FilteredListModel::ValueRole).toString(),
                 Format::formatAmount(first.data(ProductListModel::PriceRole).toInt(), true));
        QVERIFY(first.data(FilteredListModel::ActiveRole).toBool());
        // Clearing the search before picking a group tests the group filter on its own.
        search->clear();
        auto *groups = namedChild<QComboBox>(&page, "cbGroupFilter");
        groups->setCurrentIndex(1);
        QCOMPARE(model->rowCount(), 83);
        // Pictures come through the model, decoded once.
        bool pictured = false;
        for (int row = 0; row < model->rowCount() && !pictured; ++row)
            pictured = !qvariant_cast<QPixmap>(model->index(row).data(Qt::DecorationRole)).isNull();
        QVERIFY(pictured);
    }

    // The demonstration answers every change with its refusal, shown on the form.
    void demonstrationRefuses()
    {
        RPDemo demo;
        ProductsPage page(&demo);
        // Even a save of an opened product with no changes is refused by the demo repository.
        page.openProduct(0);
        QTest::mouseClick(namedChild<QPushButton>(page.form(), "btSave"), Qt::LeftButton);
        QCOMPARE(page.form()->errorText(), QStringLiteral("Demo modunda bu işlem gerçekleştirilemez"));
        page.openEditor();
        namedChild<QLineEdit>(page.editor(), "teName")->setText(QStringLiteral("Yeni"));
        QTest::mouseClick(namedChild<QPushButton>(page.editor(), "btAddCategory"), Qt::LeftButton);
        QCOMPARE(page.editor()->errorText(), QStringLiteral("Demo modunda bu işlem gerçekleştirilemez"));
        // Changes that were refused leave the page with nothing changed.
        QVERIFY(!page.hasChanges());
        CustomersPage customers(&demo);
        customers.newCustomer();
        namedChild<QLineEdit>(customers.form(), "teName")->setText(QStringLiteral("Ali"));
        QTest::mouseClick(namedChild<QPushButton>(customers.form(), "btSave"), Qt::LeftButton);
        QCOMPARE(customers.form()->errorText(), QStringLiteral("Demo modunda bu işlem gerçekleştirilemez"));
    }

    // A new product through the form: barcodes checked as they are added, a picture, and the
    // repository's refusal of a barcode another product has.
    void newProduct()
    {
        SaleDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        // An existing product already holds barcode 96385074 under code T1, and the new product
        // will try to use the same barcode.
        db.addProduct(QStringLiteral("Eski Çay"), 1000, 10, {QStringLiteral("96385074")}, false, QStringLiteral("T1"));
        RPSingleSQLite repository;
        ProductsPage page(&repository);
        page.newProduct();
        ProductForm *form = page.form();
        namedChild<QLineEdit>(form, "teName")->setText(QStringLiteral("Yeşil Çay"));
        namedChild<QLineEdit>(form, "teCode")->setText(QStringLiteral("Y1"));
        auto *barcode = namedChild<QLineEdit>(form, "teBarcode");
        barcode->setText(QStringLiteral("8690000000013"));
        QTest::mouseClick(namedChild<QPushButton>(form, "btAddBarcode"), Qt::LeftButton);
        // Barcodes are checked as they are added: this thirteen-digit one fails the EAN-13 check
        // digit and is not added.
        QCOMPARE(form->errorText(), QStringLiteral("Barkod 8690000000013 geçersiz: EAN-13 kontrol hanesi tutmuyor."));
        barcode->setText(QStringLiteral("96385074"));
        QTest::mouseClick(namedChild<QPushButton>(form, "btAddBarcode"), Qt::LeftButton);
        // 96385074 passes the form's own check; the duplicate is found only by the repository at
        // save time.
        QCOMPARE(form->errorText(), QString());
        namedChild<QLineEdit>(form, "tePrice")->setText(QStringLiteral("abc"));
        QTest::mouseClick(namedChild<QPushButton>(form, "btSave"), Qt::LeftButton);
        // An unreadable price stops the save before the repository is asked.
        QCOMPARE(form->errorText(), QStringLiteral("Fiyat geçersiz."));
        namedChild<QLineEdit>(form, "tePrice")->setText(QStringLiteral("22,50"));
        QTest::mouseClick(namedChild<QPushButton>(form, "btSave"), Qt::LeftButton);
        QCOMPARE(form->errorText(), QStringLiteral("Barkod 96385074 zaten \"Eski Çay\" (kod T1) ürününde."));
        // The refused save wrote nothing, so only the old product is in the table.
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("SELECT count(*) FROM POS_PRODUCT")), QStringLiteral("1"));

        auto *barcodes = namedChild<QListWidget>(form, "listBarcodes");
        barcodes->setCurrentRow(0);
        // With the duplicate barcode removed, the next save can succeed.
        QTest::mouseClick(namedChild<QPushButton>(form, "btRemoveBarcode"), Qt::LeftButton);
        QTemporaryDir dir;
        const QString notPicture = dir.filePath(QStringLiteral("picture.png"));
        QFile text(notPicture);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        // The file is refused because of its content, even though its name ends in .png.
        QVERIFY(!form->setPictureFile(notPicture));
        QCOMPARE(form->errorText(), QStringLiteral("Dosya bir PNG ya da JPEG resmi değil."));
        const QString jpeg = dir.filePath(QStringLiteral("tea.jpg"));
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(jpeg, "JPEG"));
        QVERIFY(form->setPictureFile(jpeg));
        QTest::mouseClick(namedChild<QPushButton>(form, "btSave"), Qt::LeftButton);
        QCOMPARE(form->errorText(), QString());
        QVERIFY(page.hasChanges());
        QCOMPARE(page.message(), QStringLiteral("\"Yeşil Çay\" kaydedildi."));
        const int row = page.model()->rowOfId(
            SaleDatabase::scalar(QStringLiteral("SELECT id FROM POS_PRODUCT WHERE code='Y1'")).toInt());
        QVERIFY(row >= 0);
        const QPixmap picture = qvariant_cast<QPixmap>(page.model()->index(row).data(Qt::DecorationRole));
        // The 800 × 600 picture comes back as 256 × 192, keeping the same 4:3 shape.
        QCOMPARE(picture.size(), QSize(256, 192));
    }

    // A picture larger than 5 MB is refused before it is read.
    void largePicture()
    {
        RPDemo demo;
        ProductForm form(&demo);
        QTemporaryDir dir;
        QFile big(dir.filePath(QStringLiteral("big.png")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // 5 MB here means 5 × 1024 × 1024 bytes, and one byte more is too large. The file holds
        // only zeros, so getting the size message shows that the size is checked before the
        // content.
        QVERIFY(big.resize(5 * 1024 * 1024 + 1));
        big.close();
        QVERIFY(!form.setPictureFile(big.fileName()));
        QCOMPARE(form.errorText(), QStringLiteral("Resim dosyası çok büyük (en çok 5 MB)."));
    }

    void importOnThePage()
    {
        SaleDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        RPSingleSQLite repository;
        ProductsPage page(&repository);
        page.importFile(fixture(QStringLiteral("errors.csv")));
        ImportView *view = page.importView();
        QVERIFY(view->isVisibleTo(&page));
        // errors.csv has 13 data rows, and each of its 11 bad rows gets an entry in the error
        // list.
        QCOMPARE(namedChild<QListWidget>(view, "listErrors")->count(), 11);
        QCOMPARE(namedChild<QTableWidget>(view, "tablePreview")->rowCount(), 13);
        QCOMPARE(namedChild<QLabel>(view, "lbSummary")->text(), QStringLiteral("13 satır: 2 geçerli, 11 hatalı."));
        QTest::mouseClick(namedChild<QPushButton>(view, "btImport"), Qt::LeftButton);
        // By default, a single bad row stops the whole import.
        QCOMPARE(view->errorText(), QStringLiteral("11 satır hatalı; hiçbir ürün içe aktarılmadı."));
        QCOMPARE(page.model()->totalCount(), 0);
        // With bad rows skipped, the 2 good rows are imported as new products.
        namedChild<QCheckBox>(view, "chSkipBadRows")->setChecked(true);
        QTest::mouseClick(namedChild<QPushButton>(view, "btImport"), Qt::LeftButton);
        QCOMPARE(page.message(), QStringLiteral("İçe aktarıldı: 2 yeni, 0 güncellenen, 0 değişmeyen ürün."));
        QCOMPARE(page.model()->totalCount(), 2);
        QVERIFY(page.hasChanges());

        page.importFile(fixture(QStringLiteral("picture.csv")));
        // A file that is not text is refused on loading, and the import button is disabled.
        QCOMPARE(view->errorText(), QStringLiteral("Dosya bir metin (CSV) dosyası değil."));
        QVERIFY(!namedChild<QPushButton>(view, "btImport")->isEnabled());
    }

    void categoriesEditor()
    {
        SaleDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        db.addProduct(QStringLiteral("Çay"), 1000, 10); // category "Test", group "Test"
        RPSingleSQLite repository;
        ProductsPage page(&repository);
        page.openEditor();
        CatalogueEditor *editor = page.editor();
        auto *name = namedChild<QLineEdit>(editor, "teName");
        name->setText(QStringLiteral("Boş Grup"));
        QTest::mouseClick(namedChild<QPushButton>(editor, "btAddGroup"), Qt::LeftButton);
        auto *groups = namedChild<QListWidget>(editor, "listGroups");
        // The list now holds the existing Test group and the new one.
        QCOMPARE(groups->count(), 2);
        groups->setCurrentRow(0); // "Test", with a product
        QTest::mouseClick(namedChild<QPushButton>(editor, "btRemoveGroup"), Qt::LeftButton);
        // A group with an active product cannot be removed.
        QCOMPARE(editor->errorText(), QStringLiteral("Bu grupta 1 etkin ürün var; grup kaldırılamaz."));
        // Moving Test down puts the empty group first, and the selection follows Test to row 1.
        QTest::mouseClick(namedChild<QPushButton>(editor, "btGroupDown"), Qt::LeftButton);
        QCOMPARE(groups->item(0)->text(), QStringLiteral("Boş Grup"));
        QCOMPARE(groups->currentRow(), 1);
        groups->setCurrentRow(0);
        QTest::mouseClick(namedChild<QPushButton>(editor, "btRemoveGroup"), Qt::LeftButton);
        QCOMPARE(editor->errorText(), QString());
        // A removal is marked in the list instead of the row disappearing, and the remove button
        // turns into an undo.
        QCOMPARE(groups->item(0)->text(), QStringLiteral("Boş Grup (kaldırıldı)"));
        QCOMPARE(namedChild<QPushButton>(editor, "btRemoveGroup")->text(), QStringLiteral("Grubu Geri Al"));
        QVERIFY(page.hasChanges());
        QTest::mouseClick(namedChild<QPushButton>(editor, "btBack"), Qt::LeftButton);
        QCOMPARE(namedChild<QComboBox>(&page, "cbCategoryFilter")->count(), 2);
    }

    void customers()
    {
        SaleDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        RPSingleSQLite repository;
        CustomersPage page(&repository);
        page.newCustomer(QStringLiteral("05321234567"));
        CustomerForm *form = page.form();
        // The phone passed to newCustomer is shown formatted, with the leading 0 dropped.
        QCOMPARE(namedChild<QLineEdit>(form, "tePhone")->text(), QStringLiteral("(532) 123 45 67"));
        namedChild<QLineEdit>(form, "teName")->setText(QStringLiteral("Ayşe Yılmaz"));
        namedChild<QLineEdit>(form, "teTaxNumber")->setText(QStringLiteral("1234567891"));
        QTest::mouseClick(namedChild<QPushButton>(form, "btSave"), Qt::LeftButton);
        // The tax number's check digit is verified: 1234567891 fails and 1234567890 passes.
        QCOMPARE(form->errorText(), QStringLiteral("Vergi kimlik numarası (VKN) geçersiz: kontrol hanesi tutmuyor."));
        namedChild<QLineEdit>(form, "teTaxNumber")->setText(QStringLiteral("1234567890"));
        QTest::mouseClick(namedChild<QPushButton>(form, "btSave"), Qt::LeftButton);
        QCOMPARE(form->errorText(), QString());
        QCOMPARE(page.message(), QStringLiteral("\"Ayşe Yılmaz\" kaydedildi."));
        CustomerListModel *model = page.model();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0).data(FilteredListModel::ValueRole).toString(), QStringLiteral("(532) 123 45 67"));
        auto *search = namedChild<QLineEdit>(&page, "teSearch");
        // The search finds the name with its Turkish letters folded and also finds the phone when
        // it is typed with spaces.
        for (const QString &typed : {QStringLiteral("ayse"), QStringLiteral("532 123"), QStringLiteral("000001")}) {
            search->setText(typed);
            QCOMPARE(model->rowCount(), 1);
        }
        search->setText(QStringLiteral("mehmet"));
        QCOMPARE(model->rowCount(), 0);
    }

    // The picker only announces the choice: a customer, retail, or a new card taken at once.
    void picker()
    {
        SaleDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        RPSingleSQLite repository;
        for (const char *name : {"Ayşe Yılmaz", "Eski Müşteri"}) {
            RDtoCustomer customer;
            customer.name = QString::fromUtf8(name);
            // Only the first customer is active.
            customer.active = customer.name.startsWith(QStringLiteral("Ayşe"));
            QVERIFY(repository.saveCustomer(customer).isSuccess());
        }
        CustomerPicker picker(&repository);
        QCOMPARE(picker.model()->rowCount(), 1); // inactive customers are not offered
        QSignalSpy chosen(&picker, &CustomerPicker::customerChosen);
        QSignalSpy retail(&picker, &CustomerPicker::retailChosen);
        QSignalSpy closed(&picker, &VxContentPage::closeRequested);
        // Choosing a row announces the customer and asks for the page to close.
        picker.choose(0);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().value<RDtoCustomer>().name, QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(closed.count(), 1);
        // Retail is announced through its own signal and also closes the page.
        QTest::mouseClick(namedChild<QPushButton>(&picker, "btRetail"), Qt::LeftButton);
        QCOMPARE(retail.count(), 1);
        QCOMPARE(closed.count(), 2);

        picker.newCustomer(QStringLiteral("5551112233"));
        namedChild<QLineEdit>(picker.form(), "teName")->setText(QStringLiteral("Yeni Gelen"));
        QTest::mouseClick(namedChild<QPushButton>(picker.form(), "btSave"), Qt::LeftButton);
        // Saving a new card from the picker chooses it at once, carrying its new id.
        QCOMPARE(chosen.count(), 2);
        const RDtoCustomer made = chosen.last().first().value<RDtoCustomer>();
        QVERIFY(made.id > 0);
        // The phone is kept as the digits given, not as the formatted text.
        QCOMPARE(made.phone, QStringLiteral("5551112233"));
        QCOMPARE(closed.count(), 3);
    }

    void callerBanner()
    {
        CallerIdBanner banner;
        QSignalSpy add(&banner, &CallerIdBanner::addToSaleRequested);
        QSignalSpy fresh(&banner, &CallerIdBanner::newCustomerRequested);
        RDtoCustomer ayse;
        ayse.id = 7;
        ayse.name = QStringLiteral("Ayşe Yılmaz");
        // A known caller shows the name and the formatted number, with the add-to-sale button
        // shown in place of the new-customer one.
        banner.showCall(QStringLiteral("05321234567"), &ayse);
        QVERIFY(!banner.isHidden());
        QCOMPARE(banner.text(), QStringLiteral("Arayan: Ayşe Yılmaz  (532) 123 45 67"));
        QVERIFY(!namedChild<QPushButton>(&banner, "btAddToSale")->isHidden());
        QVERIFY(namedChild<QPushButton>(&banner, "btNewCustomer")->isHidden());
        QTest::mouseClick(namedChild<QPushButton>(&banner, "btAddToSale"), Qt::LeftButton);
        QCOMPARE(add.count(), 1);
        QCOMPARE(add.first().first().value<RDtoCustomer>().id, 7);
        // Acting on the banner hides it.
        QVERIFY(banner.isHidden());

        banner.showCall(QStringLiteral("0 212 555 44 33"), nullptr);
        QCOMPARE(banner.text(), QStringLiteral("Arayan: (212) 555 44 33 (kayıtlı değil)"));
        QVERIFY(namedChild<QPushButton>(&banner, "btAddToSale")->isHidden());
        QTest::mouseClick(namedChild<QPushButton>(&banner, "btNewCustomer"), Qt::LeftButton);
        QCOMPARE(fresh.count(), 1);
        // The signal carries the number with its spaces and leading 0 removed: 0 212 555 44 33
        // becomes 2125554433.
        QCOMPARE(fresh.first().first().toString(), QStringLiteral("2125554433"));

        banner.showCall(QStringLiteral("0 212 555 44 33"), nullptr);
        QTest::mouseClick(namedChild<QPushButton>(&banner, "btDismiss"), Qt::LeftButton);
        QVERIFY(banner.isHidden());
        // Dismissing hides the banner without emitting newCustomerRequested again.
        QCOMPARE(fresh.count(), 1);
    }
};

QTEST_MAIN(TstCataloguePages)
#include "tst_cataloguepages.moc"

/*
 * Tests for the catalogue and customer operations of the repository back ends. Every test except
 * demonstration takes a driver column and runs once per driver. A row is skipped when SaleDatabase
 * reports it is not ready. Each run gets its repository from SaleDatabase::repositoryFor. The
 * tests build data with makeGroup, tea and sell, and the expected counts assume tables that start
 * empty. count() reads table sizes with raw SQL through SaleDatabase::scalar, so each test checks
 * what was stored rather than what the repository reports. CSV fixtures come from the source tree
 * through fixture(). The demonstration test uses RPDemo directly and needs no database.
 */
#include "catalogue/productexport.h"
#include "catalogue/productimport.h"
#include "catalogue/productpicture.h"
#include "repository/rpdemo.h"
#include "support/saledatabase.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString fixture(const QString &name)
{
    // The CSV fixtures are found under the directory named by the VX_SOURCE_DIR environment
    // variable, which must point at the source tree for the import tests to find their files.
    return qEnvironmentVariable("VX_SOURCE_DIR") + QStringLiteral("/tests/catalogue/data/") + name;
}

int count(const QString &table)
{
    // The table name is concatenated into the SQL. Every call here passes a fixed table name.
    return SaleDatabase::scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
}

QByteArray pngBytes(int side)
{
    // The image is side × side/2. For example, pngBytes(600) is 600 × 300, which productCards
    // expects to be stored at 256 × 128.
    QImage image(side, side / 2, QImage::Format_ARGB32);
    // The alpha of 128 makes the pixels half transparent, so the test can check that the stored
    // picture keeps an alpha channel.
    image.fill(QColor(200, 30, 30, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The catalogue and customer operations of the database back ends on real SQLite and
// PostgreSQL databases: cards, the rules that refuse them (with nothing stored), the import in
// its two modes, the export, and the demonstration back end's refusals.
class TstCatalogueRepository : public QObject
{
    Q_OBJECT

private:
    // A category "İçecek" with the group "Sıcak"; the group's id.
    static qint32 makeGroup(IRepository &repository)
    {
        RDtoCategoryCard category;
        category.name = QStringLiteral("İçecek");
        if (!repository.saveCategory(category).isSuccess())
            return 0;
        RDtoGroupCard group;
        // category.id is read right after saveCategory, so the save is expected to write the new
        // id back into the card.
        group.categoryId = category.id;
        group.name = QStringLiteral("Sıcak");
        // Zero means either save failed. Callers assert the result is greater than 0 before
        // relying on it.
        return repository.saveGroup(group).isSuccess() ? group.id : 0;
    }

    static RDtoProductCard tea(qint32 groupId)
    {
        RDtoProductCard card;
        card.code = QStringLiteral("C1");
        // The surrounding spaces let productCards check that names are trimmed when saved.
        card.name = QStringLiteral(" Çay ");
        card.groupId = groupId;
        card.price = 1500;
        card.vatRate = 10;
        // Both barcodes are accepted on save. "ABC" shows that a barcode need not be all digits.
        card.barcodes = QStringList{QStringLiteral("8690000000012"), QStringLiteral("ABC")};
        return card;
    }

    // A stored sale with one line of the product.
    static bool sell(IRepository &repository, qint32 productId)
    {
        RDtoSale sale;
        sale.tillNumber = 1;
        sale.startedBy = QStringLiteral("Ayşe");
        auto *line = new RDtoSaledItem;
        line->productId = productId;
        line->name = QStringLiteral("Çay");
        line->quantity = 1000;
        line->unitPrice = line->amount = line->netAmount = 1500;
        line->lineNo = 1;
        // The line is referenced by a stored document, which is what makes removeProduct and
        // removeCustomer deactivate instead of delete.
        sale.lines.append(line);
        return repository.saveSale(&sale, sale.lines).isSuccess();
    }

private slots:
    // addDriverRows supplies the driver column read by QFETCH in the matching test.
    void productCards_data() { SaleDatabase::addDriverRows(); }
    void productCards()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        // An unready database skips only this data row, so the other driver's row still runs.
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        auto repository = SaleDatabase::repositoryFor(driver);
        const qint32 groupId = makeGroup(*repository);
        QVERIFY(groupId > 0);

        RDtoProductCard card = tea(groupId);
        QString problem;
        // fromBytes returns empty bytes on failure and reports the reason through problem, which
        // the next check prints.
        card.picture = ProductPicture::fromBytes(pngBytes(600), &problem);
        // pictureChanged tells saveProduct to write the picture field. The clearing step below
        // relies on the same flag to remove it.
        card.pictureChanged = true;
        QVERIFY2(!card.picture.isEmpty(), qPrintable(problem));
        const RDtoResult saved = repository->saveProduct(card);
        QVERIFY2(saved.isSuccess(), qPrintable(saved.message));
        // On success, saveProduct writes the new id, the picture id and the trimmed name back into
        // the caller's card.
        QVERIFY(card.id > 0);
        QVERIFY(card.pictureId > 0);
        QCOMPARE(card.name, QStringLiteral("Çay")); // trimmed as stored

        std::unique_ptr<RDtoProductCard> read(repository->productCard(card.id));
        QVERIFY(read);
        QCOMPARE(read->name, QStringLiteral("Çay"));
        QCOMPARE(read->barcodes, card.barcodes);
        QCOMPARE(read->categoryName, QStringLiteral("İçecek"));
        QCOMPARE(read->groupName, QStringLiteral("Sıcak"));
        QCOMPARE(read->price, 1500);
        QImage picture;
        QVERIFY(picture.loadFromData(read->picture));
        QCOMPARE(picture.size(), QSize(256, 128)); // scaled to at most 256 a side
        QVERIFY(picture.hasAlphaChannel());
        // picture(id) returns exactly the bytes that productCard carries.
        QCOMPARE(repository->picture(card.pictureId), read->picture);

        // A new price and barcodes; the picture stays.
        read->price = 1750;
        read->barcodes = QStringList{QStringLiteral("96385074")};
        // read was loaded from the store, and its picture flag was not set here, so the save keeps
        // the existing picture.
        QVERIFY(repository->saveProduct(*read).isSuccess());
        RDtoProductCardList all = repository->productCards();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().price, 1750);
        QCOMPARE(all.first().barcodes, QStringList{QStringLiteral("96385074")});
        QCOMPARE(all.first().pictureId, card.pictureId);
        QVERIFY(all.first().picture.isEmpty()); // the list carries no bytes
        // One barcode row remains, so saving replaces the product's barcodes rather than adding to
        // them.
        QCOMPARE(count(QStringLiteral("POS_PRODUCT_BARCODE")), 1);

        // Clearing the picture removes it.
        read->picture.clear();
        read->pictureChanged = true;
        QVERIFY(repository->saveProduct(*read).isSuccess());
        // Saving an empty picture with the flag set resets pictureId to 0 on the card and deletes
        // the POS_PICTURE row.
        QCOMPARE(read->pictureId, 0);
        QCOMPARE(count(QStringLiteral("POS_PICTURE")), 0);

        // The navigator sees the change.
        std::unique_ptr<RDtoProduct> product(repository->product(card.id));
        QVERIFY(product);
        QCOMPARE(product->price, 1750);
    }

    // The product list's rows say what the cards say: barcodes in the order given, the group's
    // category, inactive products and pictures too.
    void productRows_data() { SaleDatabase::addDriverRows(); }
    void productRows()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        auto repository = SaleDatabase::repositoryFor(driver);
        const qint32 groupId = makeGroup(*repository);
        QVERIFY(groupId > 0);
        RDtoProductCard pictured = tea(groupId);
        pictured.picture = pngBytes(20);
        pictured.pictureChanged = true;
        RDtoProductCard inactive = tea(groupId);
        inactive.code = QStringLiteral("C2");
        inactive.name = QStringLiteral("Şeker");
        // This product has no barcodes and no picture, so its row must show an empty barcode
        // string and a picture id of 0.
        inactive.barcodes.clear();
        inactive.active = false;
        RDtoProductCard reordered = tea(groupId);
        reordered.code = QStringLiteral("C3");
        // The barcodes are deliberately out of sorted order, to show that rows keep the order
        // given.
        reordered.barcodes = QStringList{QStringLiteral("Z9"), QStringLiteral("96385074")};
        for (RDtoProductCard *card : {&pictured, &inactive, &reordered}) {
            const RDtoResult saved = repository->saveProduct(*card);
            QVERIFY2(saved.isSuccess(), qPrintable(saved.message));
        }

        const RDtoProductCardList cards = repository->productCards();
        const RDtoProductRowList rows = repository->productRows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.size(), cards.size());
        // Rows and cards are compared by position, so both lists must come back in the same order.
        for (int i = 0; i < rows.size(); ++i) {
            const RDtoProductRow &row = rows.at(i);
            const RDtoProductCard &card = cards.at(i);
            QCOMPARE(row.id, card.id);
            QCOMPARE(row.code, card.code);
            QCOMPARE(row.name, card.name);
            // A row's barcodes are the card's barcodes joined with single spaces, for example "Z9
            // 96385074".
            QCOMPARE(row.barcodes, card.barcodes.join(QLatin1Char(' ')));
            QCOMPARE(row.groupId, card.groupId);
            QCOMPARE(row.categoryId, card.categoryId);
            QCOMPARE(row.price, card.price);
            QCOMPARE(row.vatRate, card.vatRate);
            QCOMPARE(row.pictureId, card.pictureId);
            QCOMPARE(row.active, card.active);
        }
        QCOMPARE(rows.at(0).barcodes, QStringLiteral("8690000000012 ABC"));
        QVERIFY(rows.at(0).pictureId > 0);
        QVERIFY(rows.at(0).categoryId > 0);
        QCOMPARE(rows.at(1).barcodes, QString());
        QCOMPARE(rows.at(1).pictureId, 0);
        QVERIFY(!rows.at(1).active);
        QCOMPARE(rows.at(2).barcodes, QStringLiteral("Z9 96385074"));
    }

    // A product that appears in sales is deactivated, never deleted; one that does not is.
    void removal_data() { SaleDatabase::addDriverRows(); }
    void removal()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        auto repository = SaleDatabase::repositoryFor(driver);
        const qint32 groupId = makeGroup(*repository);
        RDtoProductCard sold = tea(groupId);
        QVERIFY(repository->saveProduct(sold).isSuccess());
        RDtoProductCard unsold = tea(groupId);
        unsold.code = QStringLiteral("C2");
        unsold.barcodes.clear();
        unsold.picture = pngBytes(20);
        unsold.pictureChanged = true;
        QVERIFY(repository->saveProduct(unsold).isSuccess());
        // The sale is stored after both products exist and refers only to the first one.
        QVERIFY(sell(*repository, sold.id));

        RDtoResult result = repository->removeProduct(sold.id);
        QVERIFY(result.isSuccess());
        // Success with an info message marks the deactivation. The second removal below reports a
        // deletion with a different message.
        QCOMPARE(result.info, QStringLiteral("Ürün satışlarda geçtiği için silinmedi, pasif yapıldı."));
        std::unique_ptr<RDtoProductCard> kept(repository->productCard(sold.id));
        QVERIFY(kept);
        QVERIFY(!kept->active);
        // Deactivated products are hidden from the product and barcode lookups, but their cards
        // stay readable.
        QVERIFY(!std::unique_ptr<RDtoProduct>(repository->product(sold.id)));
        QVERIFY(!std::unique_ptr<RDtoProduct>(repository->productByBarcode(QStringLiteral("8690000000012"))));
        std::unique_ptr<RDtoSale> sale(repository->document(
            SaleDatabase::scalar(QStringLiteral("SELECT max(id) FROM POS_DOCUMENT")).toInt()));
        QVERIFY(sale);
        QCOMPARE(sale->lines.first()->productId, sold.id);

        result = repository->removeProduct(unsold.id);
        QVERIFY(result.isSuccess());
        QCOMPARE(result.info, QStringLiteral("Ürün silindi."));
        QVERIFY(!std::unique_ptr<RDtoProductCard>(repository->productCard(unsold.id)));
        // The unsold product's picture is deleted with it. The sold product never had a picture.
        QCOMPARE(count(QStringLiteral("POS_PICTURE")), 0);
        QCOMPARE(repository->productCards().size(), 1);
        // Removing an id that no longer exists is reported as a conflict rather than as success.
        QCOMPARE(repository->removeProduct(unsold.id).code, int(IRepository::ErrorConflict));
    }

    // Every refusal names the problem and stores nothing of the card.
    void refusedProducts_data()
    {
        // The driver column is built here rather than by addDriverRows, because each case is
        // crossed with both drivers.
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const struct {
            const char *change;
            int code;
            const char *message;
        } cases[] = {
            {"barcode of another product", IRepository::ErrorConflict,
             "Barkod 8690000000012 zaten \"Çay\" (kod C1) ürününde."},
            {"code of another product", IRepository::ErrorConflict, "Kod C1 zaten \"Çay\" (kod C1) ürününde."},
            {"wrong check digit", IRepository::ErrorInput, "Barkod 8690000000013 geçersiz: EAN-13 kontrol hanesi tutmuyor."},
            {"negative price", IRepository::ErrorInput, "Fiyat negatif olamaz."},
            {"vat rate 8", IRepository::ErrorInput, "KDV oranı 0, 1, 10 ya da 20 olmalı."},
            {"empty name", IRepository::ErrorInput, "Ad boş olamaz."},
            {"no group", IRepository::ErrorInput, "Grup seçilmedi."},
            {"unknown group", IRepository::ErrorInput, "Grup seçilmedi."},
        };
        for (const char *driver : {"QSQLITE", "QPSQL"}) {
            for (const auto &c : cases)
                QTest::addRow("%s %s", driver, c.change) << driver << c.change << c.code << QString::fromUtf8(c.message);
        }
    }
    void refusedProducts()
    {
        QFETCH(QString, driver);
        QFETCH(QString, change);
        QFETCH(int, code);
        QFETCH(QString, message);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        auto repository = SaleDatabase::repositoryFor(driver);
        const qint32 groupId = makeGroup(*repository);
        RDtoProductCard stored = tea(groupId);
        // The stored product owns code C1 and both of tea's barcodes. The two conflict cases reuse
        // them.
        QVERIFY(repository->saveProduct(stored).isSuccess());

        RDtoProductCard card = tea(groupId);
        card.code = QStringLiteral("C2");
        card.name = QStringLiteral("Kahve");
        // The candidate is valid as built. Only the single change chosen below makes it fail, so
        // each case tests one rule.
        card.barcodes = QStringList{QStringLiteral("2000000000015")};
        card.picture = pngBytes(20);
        card.pictureChanged = true;
        if (change == QLatin1String("barcode of another product"))
            card.barcodes << QStringLiteral("8690000000012");
        else if (change == QLatin1String("code of another product"))
            card.code = QStringLiteral("C1");
        else if (change == QLatin1String("wrong check digit"))
            card.barcodes = QStringList{QStringLiteral("8690000000013")};
        else if (change == QLatin1String("negative price"))
            card.price = -1;
        else if (change == QLatin1String("vat rate 8"))
            card.vatRate = 8;
        else if (change == QLatin1String("empty name"))
            card.name = QStringLiteral("  ");
        else if (change == QLatin1String("no group"))
            card.groupId = 0;
        else if (change == QLatin1String("unknown group"))
            card.groupId = groupId + 100;
        const RDtoResult result = repository->saveProduct(card);
        QCOMPARE(result.code, code);
        QCOMPARE(result.message, message);
        // After the refusal, the card still has no id. The counts that follow show that no
        // product, barcode or picture was written either.
        QCOMPARE(card.id, 0);
        QCOMPARE(count(QStringLiteral("POS_PRODUCT")), 1);
        // Two barcode rows means only the stored product's barcodes exist. None of the refused
        // card's barcodes were added.
        QCOMPARE(count(QStringLiteral("POS_PRODUCT_BARCODE")), 2);
        QCOMPARE(count(QStringLiteral("POS_PICTURE")), 0);

        // The same change to the stored product leaves it as it was.
        if (change.contains(QLatin1String("another product")))
            return;
        RDtoProductCard edited = card;
        edited.id = stored.id;
        edited.code = stored.code;
        // Edits keep the stored id and code, so the same rule is checked for updates as well as
        // inserts.
        QVERIFY(!repository->saveProduct(edited).isSuccess());
        std::unique_ptr<RDtoProductCard> read(repository->productCard(stored.id));
        QCOMPARE(read->name, QStringLiteral("Çay"));
        QCOMPARE(read->barcodes, stored.barcodes);
        QCOMPARE(read->price, 1500);
        // The refused edit carried a picture with the changed flag set, yet none was attached.
        QCOMPARE(read->pictureId, 0);
    }

    void categoriesAndGroups_data() { SaleDatabase::addDriverRows(); }
    void categoriesAndGroups()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        auto repository = SaleDatabase::repositoryFor(driver);
        const qint32 hot = makeGroup(*repository);
        RDtoCategoryCard food;
        food.name = QStringLiteral("Yiyecek");
        QVERIFY(repository->saveCategory(food).isSuccess());
        RDtoGroupCard cold;
        // New categories go last, so the first card here is still the category made by makeGroup.
        // That category ends up with two active groups.
        cold.categoryId = repository->categoryCards().first().id;
        cold.name = QStringLiteral("Soğuk");
        QVERIFY(repository->saveGroup(cold).isSuccess());
        RDtoProductCard card = tea(hot);
        QVERIFY(repository->saveProduct(card).isSuccess());

        // New ones go last; reordering stores the new order.
        RDtoCategoryCardList categories = repository->categoryCards();
        QCOMPARE(categories.size(), 2);
        QCOMPARE(categories.at(0).name, QStringLiteral("İçecek"));
        QCOMPARE(categories.at(0).activeGroups, 2);
        QCOMPARE(categories.at(1).name, QStringLiteral("Yiyecek"));
        // The reorder takes ids in the new display order. After it, the new category is listed
        // first.
        QVERIFY(repository->reorderCategories({categories.at(1).id, categories.at(0).id}).isSuccess());
        QCOMPARE(repository->categoryCards().first().name, QStringLiteral("Yiyecek"));
        RDtoGroupCardList groups = repository->groupCards();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).name, QStringLiteral("Sıcak"));
        QCOMPARE(groups.at(0).activeProducts, 1);
        QVERIFY(repository->reorderGroups({cold.id, hot}).isSuccess());
        QCOMPARE(repository->groupCards().first().name, QStringLiteral("Soğuk"));

        // Renaming; an empty name is refused.
        RDtoGroupCard renamed = repository->groupCards().last();
        renamed.name = QStringLiteral("Sıcak İçecekler");
        QVERIFY(repository->saveGroup(renamed).isSuccess());
        renamed.name = QStringLiteral(" ");
        QCOMPARE(repository->saveGroup(renamed).message, QStringLiteral("Ad boş olamaz."));
        QCOMPARE(repository->groupCards().last().name, QStringLiteral("Sıcak İçecekler"));

        // A group with active products stays; an empty one goes, and can come back.
        RDtoGroupCard full = repository->groupCards().last();
        full.active = false;
        RDtoResult result = repository->saveGroup(full);
        // This group has one active product, so deactivating it is refused with ErrorConflict and
        // the group stays active.
        QCOMPARE(result.code, int(IRepository::ErrorConflict));
        QCOMPARE(result.message, QStringLiteral("Bu grupta 1 etkin ürün var; grup kaldırılamaz."));
        QVERIFY(repository->groupCards().last().active);
        RDtoCategoryCard drinks = repository->categoryCards().last();
        drinks.active = false;
        // The drinks category is refused because it still has active groups, even though the cold
        // group has no products.
        QCOMPARE(repository->saveCategory(drinks).message,
                 QStringLiteral("Bu kategoride etkin gruplar var; önce grupları kaldırın."));
        // The first group is the cold one, which has no products, so it can be deactivated.
        RDtoGroupCard empty = repository->groupCards().first();
        empty.active = false;
        QVERIFY(repository->saveGroup(empty).isSuccess());
        QVERIFY(!repository->groupCards().first().active);
        // The first category is the one created second. It has no groups, so it can be
        // deactivated.
        RDtoCategoryCard unused = repository->categoryCards().first();
        unused.active = false;
        QVERIFY(repository->saveCategory(unused).isSuccess());
        // The navigator no longer shows them.
        RDtoProductCategoryList *catalogue = repository->productCategories();
        // Only the drinks category with its renamed group remains, because inactive categories and
        // groups are left out of the navigator's catalogue.
        QCOMPARE(catalogue->size(), 1);
        QCOMPARE(catalogue->first()->groups.size(), 1);
        deleteCategories(catalogue);
    }

    // All or nothing, or the valid rows only; codes already stored are updated.
    void importModes_data() { SaleDatabase::addDriverRows(); }
    void importModes()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        auto repository = SaleDatabase::repositoryFor(driver);
        const qint32 groupId = makeGroup(*repository);
        RDtoProductCard stored = tea(groupId);
        // The stored code matches a valid row in errors.csv, so the import updates this product
        // instead of adding a new one.
        stored.code = QStringLiteral("E1"); // the file's first valid row updates it
        stored.barcodes.clear();
        QVERIFY(repository->saveProduct(stored).isSuccess());

        ProductImport import;
        // prepare reads and checks the file against the stored data. validCount reports the rows
        // that passed.
        QVERIFY(import.prepare(fixture(QStringLiteral("errors.csv")), repository.get()));
        QCOMPARE(import.validCount(), 2);
        RDtoImportCounts counts;
        // With false, the invalid rows make the run fail as a whole, and the counts below show
        // that nothing was written, not even new categories.
        RDtoResult result = import.run(repository.get(), false, &counts);
        QCOMPARE(result.code, int(IRepository::ErrorInput));
        QCOMPARE(result.message, QStringLiteral("11 satır hatalı; hiçbir ürün içe aktarılmadı."));
        QCOMPARE(count(QStringLiteral("POS_PRODUCT")), 1);
        QCOMPARE(count(QStringLiteral("POS_CATEGORY")), 1);

        // The same prepared import runs again with true. Only the valid rows are written: one
        // added and one updated.
        result = import.run(repository.get(), true, &counts);
        QVERIFY2(result.isSuccess(), qPrintable(result.message));
        QCOMPARE(counts.added, 1);
        QCOMPARE(counts.updated, 1);
        QCOMPARE(counts.unchanged, 0);
        std::unique_ptr<RDtoProductCard> updated(repository->productCard(stored.id));
        QCOMPARE(updated->name, QStringLiteral("İyi"));
        QCOMPARE(updated->price, 1000);
        // The updated product is moved to a category and group that the import created, so both
        // tables grow to two rows.
        QCOMPARE(updated->categoryName, QStringLiteral("Gıda"));
        QCOMPARE(updated->groupName, QStringLiteral("Kuru"));
        QCOMPARE(count(QStringLiteral("POS_PRODUCT")), 2);
        QCOMPARE(count(QStringLiteral("POS_CATEGORY")), 2);
        QCOMPARE(count(QStringLiteral("POS_PRODUCT_GROUP")), 2);
    }

    // The file checks itself against what is stored, and the repository checks again when it
    // writes: a barcode of another product stops the whole import.
    void importConflicts_data() { SaleDatabase::addDriverRows(); }
    void importConflicts()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        auto repository = SaleDatabase::repositoryFor(driver);
        const qint32 groupId = makeGroup(*repository);
        RDtoProductCard stored = tea(groupId);
        stored.code = QStringLiteral("OLD");
        stored.barcodes = QStringList{QStringLiteral("96385074")};
        QVERIFY(repository->saveProduct(stored).isSuccess());

        ProductImport import;
        // Prepared with the repository, the barcode clash is found up front as a row error.
        QVERIFY(import.prepare(fixture(QStringLiteral("utf8_bom.csv")), repository.get()));
        QCOMPARE(import.errors(),
                 QStringList{QStringLiteral("Satır 2: barkod 96385074 zaten \"Çay\" (kod OLD) ürününde")});

        // Past the check (the product got the barcode after the file was read): nothing is stored.
        ProductImport stale;
        // Prepared with no repository, the stored-data check is skipped, leaving run as the only
        // guard.
        QVERIFY(stale.prepare(fixture(QStringLiteral("utf8_bom.csv")), nullptr));
        RDtoImportCounts counts;
        const RDtoResult result = stale.run(repository.get(), false, &counts);
        QCOMPARE(result.code, int(IRepository::ErrorConflict));
        QCOMPARE(result.message,
                 QStringLiteral("Barkod 96385074 zaten \"Çay\" (kod OLD) ürününde; ürün C1 içe aktarılamaz."));
        // The counts are unchanged, so the failing row stopped the import before any product,
        // category or barcode was written.
        QCOMPARE(count(QStringLiteral("POS_PRODUCT")), 1);
        QCOMPARE(count(QStringLiteral("POS_CATEGORY")), 1);
        QCOMPARE(count(QStringLiteral("POS_PRODUCT_BARCODE")), 1);
    }

    // Import, export, import again: nothing changes, and the second export is the same file.
    void roundTrip_data() { SaleDatabase::addDriverRows(); }
    void roundTrip()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        auto repository = SaleDatabase::repositoryFor(driver);
        QTemporaryDir dir;
        RDtoImportCounts counts;
        for (const char *file : {"utf8_bom.csv", "windows1254.csv", "comma.csv"}) {
            ProductImport import;
            QVERIFY(import.prepare(fixture(QLatin1String(file)), repository.get()));
            // After the three files are loaded, the store holds the 8 products that the next
            // assertions expect.
            QVERIFY(import.run(repository.get(), false, &counts).isSuccess());
        }
        // A deactivated product goes out with the rest and stays deactivated.
        RDtoProductCardList cards = repository->productCards();
        QCOMPARE(cards.size(), 8);
        std::unique_ptr<RDtoProductCard> retired(repository->productCard(cards.first().id));
        QVERIFY(retired);
        // The first product is deactivated before the export, to show that inactive products are
        // exported and come back inactive.
        retired->active = false;
        QVERIFY(repository->saveProduct(*retired).isSuccess());
        const RDtoProductCardList before = repository->productCards();

        const QString first = dir.filePath(QStringLiteral("first.csv"));
        int written = 0;
        QVERIFY(ProductExport::write(repository.get(), first, &written).isSuccess());
        // written counts every exported product, the inactive one included.
        QCOMPARE(written, 8);
        ProductImport again;
        QVERIFY(again.prepare(first, repository.get()));
        QCOMPARE(again.errors(), QStringList());
        // counts is reset so the numbers checked below come only from the re-import, whether run
        // adds to the counts or overwrites them.
        counts = RDtoImportCounts();
        QVERIFY(again.run(repository.get(), false, &counts).isSuccess());
        QCOMPARE(counts.added, 0);
        QCOMPARE(counts.updated, 0);
        // All 8 are unchanged, so exporting and re-importing alters no field that the importer
        // compares.
        QCOMPARE(counts.unchanged, 8);

        const RDtoProductCardList after = repository->productCards();
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i) {
            QCOMPARE(after.at(i).name, before.at(i).name);
            QCOMPARE(after.at(i).barcodes, before.at(i).barcodes);
            QCOMPARE(after.at(i).price, before.at(i).price);
            QCOMPARE(after.at(i).groupId, before.at(i).groupId);
            QCOMPARE(after.at(i).active, before.at(i).active);
        }
        const QString second = dir.filePath(QStringLiteral("second.csv"));
        // Another export of the same data must match the first export byte for byte.
        QVERIFY(ProductExport::write(repository.get(), second).isSuccess());
        QFile a(first);
        QFile b(second);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        QCOMPARE(bytes, b.readAll());
        // The file starts with a UTF-8 byte order mark and a header row. Fields are separated by
        // semicolons and lines end in CRLF.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFkod;ad;barkod;kategori;grup;birim;fiyat;kdv;tartılı\r\n"));
        QVERIFY(bytes.contains("W1;ğüşıöçĞÜŞİÖÇ;;Şekerleme;Lokum;Adet;7,25;10;0\r\n"));
        // The price uses a decimal comma, as in "180,00". A name containing a line break is quoted
        // so that it stays one field.
        QVERIFY(bytes.contains("C4;\"Peynir\nTam Yağlı\";;Şarküteri;Peynir;Kg;180,00;1;1\r\n"));

        // A file that cannot be written leaves nothing behind and says so.
        const RDtoResult failed = ProductExport::write(repository.get(), dir.filePath(QStringLiteral("no/such.csv")));
        // The parent directory does not exist, so the write fails with ProductExport's file error
        // code.
        QCOMPARE(failed.code, ProductExport::ErrorFile);
        QVERIFY(failed.message.startsWith(QStringLiteral("Dosya yazılamadı")));
    }

    void customers_data() { SaleDatabase::addDriverRows(); }
    void customers()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        auto repository = SaleDatabase::repositoryFor(driver);
        RDtoCustomer ayse;
        ayse.name = QStringLiteral("Ayşe Yılmaz");
        ayse.phone = QStringLiteral("0 (532) 123-45-67");
        ayse.taxNumber = QStringLiteral("10000000146");
        QVERIFY(repository->saveCustomer(ayse).isSuccess());
        QVERIFY(ayse.id > 0);
        // An empty code is replaced by a generated code, and the card is updated with it.
        QCOMPARE(ayse.code, QStringLiteral("000001")); // given when left empty
        RDtoCustomer firm;
        firm.code = QStringLiteral("F1");
        firm.name = QStringLiteral("Deniz Ltd.");
        firm.taxNumber = QStringLiteral("3230512384");
        firm.taxOffice = QStringLiteral("Kadıköy");
        QVERIFY(repository->saveCustomer(firm).isSuccess());

        const RDtoCustomerList all = repository->customers();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.at(0).name, QStringLiteral("Ayşe Yılmaz"));
        // The stored phone keeps digits only and loses the leading 0. "0 (532) 123-45-67" becomes
        // "5321234567".
        QCOMPARE(all.at(0).phone, QStringLiteral("5321234567"));
        QCOMPARE(all.at(1).taxOffice, QStringLiteral("Kadıköy"));

        // Caller ID numbers come in any form.
        std::unique_ptr<RDtoCustomer> caller(repository->customerByPhone(QStringLiteral("05321234567")));
        QVERIFY(caller);
        QCOMPARE(caller->id, ayse.id);
        QVERIFY(!std::unique_ptr<RDtoCustomer>(repository->customerByPhone(QStringLiteral("5329999999"))));
        QVERIFY(!std::unique_ptr<RDtoCustomer>(repository->customerByPhone(QString())));

        // Refused: nothing changes.
        RDtoCustomer wrong = ayse;
        // Only the last digit differs from the accepted number, which is enough to fail the
        // check-digit test.
        wrong.taxNumber = QStringLiteral("10000000147");
        // The changed name carries the existing id, so the later check that the name is unchanged
        // shows the refused save wrote nothing.
        wrong.name = QStringLiteral("Başka");
        RDtoResult result = repository->saveCustomer(wrong);
        QCOMPARE(result.code, int(IRepository::ErrorInput));
        QCOMPARE(result.message, QStringLiteral("T.C. kimlik numarası (TCKN) geçersiz: kontrol haneleri tutmuyor."));
        RDtoCustomer taken;
        // F1 already belongs to the firm, so a new customer with the same code is refused with
        // ErrorConflict.
        taken.code = QStringLiteral("F1");
        taken.name = QStringLiteral("Kopya");
        result = repository->saveCustomer(taken);
        QCOMPARE(result.code, int(IRepository::ErrorConflict));
        QCOMPARE(result.message, QStringLiteral("Kod F1 zaten \"Deniz Ltd.\" müşterisinde."));
        QCOMPARE(repository->customers().size(), 2);
        QCOMPARE(repository->customers().at(0).name, QStringLiteral("Ayşe Yılmaz"));

        // On a document: deactivated, and no longer found by phone. Otherwise deleted.
        RDtoSale sale;
        sale.tillNumber = 1;
        sale.customerId = ayse.id;
        sale.customerName = ayse.name;
        // A sale with no lines still records the customer, and that alone keeps the customer from
        // being deleted.
        QVERIFY(repository->saveSale(&sale, {}).isSuccess());
        result = repository->removeCustomer(ayse.id);
        QVERIFY(result.isSuccess());
        QCOMPARE(result.info, QStringLiteral("Müşteri belgelerde geçtiği için silinmedi, pasif yapıldı."));
        QVERIFY(!repository->customers().at(0).active);
        // A deactivated customer is no longer found by phone, though it still appears in
        // customers().
        QVERIFY(!std::unique_ptr<RDtoCustomer>(repository->customerByPhone(QStringLiteral("5321234567"))));
        // The firm is on no document, so it is deleted outright and the list shrinks to one.
        result = repository->removeCustomer(firm.id);
        QCOMPARE(result.info, QStringLiteral("Müşteri silindi."));
        QCOMPARE(repository->customers().size(), 1);
    }

    // The demonstration shows its catalogue as cards and refuses every change.
    void demonstration()
    {
        RPDemo demo;
        const RDtoProductCardList products = demo.productCards();
        // These sizes are those of the built-in demonstration catalogue, which the navigator tests
        // also use.
        QCOMPARE(products.size(), 38512);
        QCOMPARE(demo.categoryCards().size(), 21);
        QCOMPARE(demo.groupCards().size(), 464);
        QCOMPARE(products.first().name, QStringLiteral("Kısa"));
        QCOMPARE(products.first().pictureId, 1);
        const RDtoProductRowList rows = demo.productRows();
        QCOMPARE(rows.size(), products.size());
        QCOMPARE(rows.last().name, products.last().name);
        QCOMPARE(rows.last().categoryId, products.last().categoryId);
        std::unique_ptr<RDtoProductCard> card(demo.productCard(1));
        QVERIFY(card);
        QVERIFY(!card->picture.isEmpty());

        RDtoProductCard product = *card;
        RDtoCategoryCard category = demo.categoryCards().first();
        RDtoGroupCard group = demo.groupCards().first();
        RDtoCustomer customer;
        customer.name = QStringLiteral("Ali");
        RDtoImportCounts counts;
        // Every change operation is called once. The loop that follows expects all of them to
        // return the same error code and message.
        const QList<RDtoResult> results{demo.saveProduct(product),
                                        demo.removeProduct(1),
                                        demo.saveCategory(category),
                                        demo.saveGroup(group),
                                        demo.reorderCategories({1, 2}),
                                        demo.reorderGroups({1, 2}),
                                        demo.importProducts(products.mid(0, 2), &counts),
                                        demo.saveCustomer(customer),
                                        demo.removeCustomer(1)};
        for (const RDtoResult &result : results) {
            QCOMPARE(result.code, int(IRepository::ErrorSchema));
            QCOMPARE(result.message, QStringLiteral("Demo modunda bu işlem gerçekleştirilemez"));
        }
        // The demonstration back end has no customers, and the refused save added none.
        QVERIFY(demo.customers().isEmpty());
    }
};

QTEST_MAIN(TstCatalogueRepository)
#include "tst_cataloguerepository.moc"

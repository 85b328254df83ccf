/*
 * Loads the sample café catalogue through the repository for each SQL driver. It then walks the
 * result to check the category order, prices, VAT rates, units, weighed products and shared
 * pictures. It also checks that stored barcodes are valid EAN-13, that a barcode lookup works, and
 * that a second load is refused. The demonstration repository is expected to refuse the load
 * outright.
 */
#include "core/connection.h"
#include "data/samplecatalogue.h"
#include "repository/rpdemo.h"
#include "support/saledatabase.h"
#include "util/format.h"

#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The sample café catalogue on real SQLite and PostgreSQL databases.
class TstSampleCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void loads_data()
    {
        // One data row per driver, as SaleDatabase supplies them.
        SaleDatabase::addDriverRows();
    }
    void loads()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        std::unique_ptr<IRepository> repository = SaleDatabase::repositoryFor(driver);
        const RDtoResult loaded = repository->loadSampleCatalogue();
        QVERIFY2(loaded.isSuccess(), qPrintable(loaded.message));
        // Closing the connection before counting shows that the loaded rows were committed.
        Connection::reset(); // committed
        QCOMPARE(repository->productCount(), SampleCatalogue::productCount());
        QVERIFY(SampleCatalogue::productCount() >= 75 && SampleCatalogue::productCount() <= 90);

        RDtoProductCategoryList *catalogue = repository->productCategories();
        QVERIFY(catalogue);
        QVERIFY(catalogue->size() >= 4);
        QCOMPARE(catalogue->first()->name, QStringLiteral("Sıcak İçecekler"));
        int pictures = 0;
        int weighed = 0;
        QSet<QString> keys;
        for (const RDtoProductCategory *category : *catalogue) {
            QVERIFY(!category->groups.isEmpty());
            for (const RDtoProductGroup *group : category->groups) {
                for (const RDtoProduct *tile : group->products) {
                    QVERIFY(tile->price > 0);
                    pictures += tile->picture.isEmpty() ? 0 : 1;
                    if (!tile->pictureKey.isEmpty())
                        keys.insert(tile->pictureKey);
                    // Each tile is reloaded as a full product by its id, converted to int, to
                    // check the fields the tile does not carry.
                    std::unique_ptr<RDtoProduct> product(repository->product(tile->id.toInt()));
                    QVERIFY(product);
                    QVERIFY2(QList<int>({0, 1, 10, 20}).contains(product->vatRate), qPrintable(product->name));
                    QVERIFY(QStringList({"Adet", "Kg", "Lt", "Porsiyon"}).contains(product->unit));
                    // Every weighed product must be sold by the kilogram.
                    if (product->weighed) {
                        ++weighed;
                        QCOMPARE(product->unit, QStringLiteral("Kg"));
                        QCOMPARE(product->code.size(), 5); // on weighed-product labels
                    }
                }
            }
        }
        // The categories are freed before the checks on the counts gathered during the walk.
        deleteCategories(catalogue);
        QVERIFY(pictures > 10);
        QCOMPARE(keys.size(), 8); // each picture stored once
        QVERIFY(weighed >= 6);

        // Packaged goods scan by their barcodes, and the barcodes are valid EAN-13.
        QSqlQuery q(Connection::database());
        QVERIFY(q.exec(QStringLiteral("select barcode from POS_PRODUCT_BARCODE")));
        int barcodes = 0;
        while (q.next()) {
            // Every barcode row must pass the EAN-13 check; a failing one is printed.
            QVERIFY2(Format::isValidEan13(q.value(0).toString()), qPrintable(q.value(0).toString()));
            ++barcodes;
        }
        QVERIFY(barcodes >= 10);
        std::unique_ptr<RDtoProduct> water(repository->productByBarcode(QStringLiteral("8690000100019")));
        QVERIFY(water);
        QCOMPARE(water->name, QStringLiteral("Su 0,5 L"));

        // Only into an empty catalogue.
        const RDtoResult again = repository->loadSampleCatalogue();
        // A second load into the now-filled catalogue must fail with a "boş değil" message and
        // leave the product count unchanged.
        QVERIFY(!again.isSuccess());
        QVERIFY(again.message.contains(QStringLiteral("boş değil")));
        QCOMPARE(repository->productCount(), SampleCatalogue::productCount());
    }

    void demonstrationRefuses()
    {
        RPDemo demo;
        const RDtoResult result = demo.loadSampleCatalogue();
        // The demo refusal carries -9799, the same code the schema refusal in the schema tests
        // carries.
        QCOMPARE(result.code, -9799);
        QCOMPARE(result.message, QStringLiteral("Demo modunda bu işlem gerçekleştirilemez"));
    }
};

QTEST_GUILESS_MAIN(TstSampleCatalogue)
#include "tst_samplecatalogue.moc"

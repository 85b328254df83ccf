/*
 * Qt Test suite for the repository factory and the demo back end. The factory tests check that
 * createRepository installs what it builds as currentRepository(), including null for unknown
 * types, and that records handed out survive replacement. The other tests build RPDemo directly
 * and pin its fixed state, its refusal to prepare a schema, the exact shape of its generated
 * catalogue with shared JPEG pictures, and the header and per-line arithmetic of its sale
 * document. The caller owns catalogues (freed with deleteCategories) and sales (held in
 * unique_ptr).
 */
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "repository/rpdemo.h"
#include "util/format.h"

#include <QDateTime>
#include <QImage>
#include <QtTest>

#include <memory>

class TstRepository : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function. Type 5 is an unknown type per factory_data, so this leaves
    // currentRepository() null and each test starts with nothing installed.
    void cleanup() { createRepository(5); }

    void factory_data();
    void factory();
    void factoryReplacesCurrent();
    void demoStateAndSchema();
    void catalogueShape();
    void catalogueProducts_data();
    void catalogueProducts();
    void cataloguePicturesShared();
    void demoPicturesAreJpegs();
    void documentHeader();
    void documentLines_data();
    void documentLines();
    void documentTotals();
};

// Type -1 selects the demo back end; the other rows are types for which the factory builds
// nothing.
void TstRepository::factory_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("built");
    QTest::newRow("demo") << -1 << true;
    QTest::newRow("unknown 5") << 5 << false;
    QTest::newRow("unknown -2") << -2 << false;
}

void TstRepository::factory()
{
    QFETCH(int, type);
    QFETCH(bool, built);
    // Installing a demo first means the null rows prove that an unknown type also clears the
    // current repository rather than leaving the old one in place.
    createRepository(-1); // something installed before, to be replaced
    IRepository *repo = createRepository(type);
    QCOMPARE(repo != nullptr, built);
    // Must hold even when the factory returns null.
    QCOMPARE(currentRepository(), repo);
    if (built)
        QVERIFY(dynamic_cast<RPDemo *>(repo));
}

void TstRepository::factoryReplacesCurrent()
{
    IRepository *first = createRepository(-1);
    // Records handed out stay valid after their back end is replaced.
    std::unique_ptr<RDtoSale> sale(first->document(1));
    // Replaces the back end that produced the sale while the sale is still alive.
    IRepository *second = createRepository(-1);
    QVERIFY(second);
    QCOMPARE(currentRepository(), second);
    QCOMPARE(sale->lines.size(), 200);
    QCOMPARE(sale->lines.at(1)->name, QStringLiteral("Kıpkısa"));
}

void TstRepository::demoStateAndSchema()
{
    RPDemo demo;
    QVERIFY(!demo.isDatabaseBacked());
    std::unique_ptr<RDtoRepositoryState> state(demo.state());
    // The demo reports both flags set and number 1.
    QVERIFY(state->flagOne);
    QVERIFY(state->flagTwo);
    QCOMPARE(state->number, 1);
    std::unique_ptr<RDtoResult> result(demo.prepareSchema());
    // Schema preparation is refused in demo mode with code -9799, a message and no extra info.
    QCOMPARE(result->code, -9799);
    QVERIFY(!result->isSuccess());
    QCOMPARE(result->message, QStringLiteral("Demo modunda bu işlem gerçekleştirilemez"));
    QVERIFY(result->info.isEmpty());
}

void TstRepository::catalogueShape()
{
    RPDemo demo;
    RDtoProductCategoryList *list = demo.productCategories();
    QVERIFY(list);
    // Category ids are their index as a string, and every seventh category (0, 7, 14) gets the
    // long name.
    QCOMPARE(list->size(), 21);
    int groups = 0, products = 0, pictures = 0;
    for (int c = 0; c < list->size(); ++c) {
        const RDtoProductCategory *category = list->at(c);
        QCOMPARE(category->id, QString::number(c));
        QCOMPARE(category->name, c % 7 == 0 ? QStringLiteral("Uzun olabilir mi bilmiyorum")
                                            : QStringLiteral("Hede Hödö %1").arg(c));
        groups += category->groups.size();
        for (const RDtoProductGroup *group : category->groups) {
            QCOMPARE(group->products.size(), 83);
            products += group->products.size();
            for (const RDtoProduct *product : group->products)
                pictures += product->picture.isEmpty() ? 0 : 1;
        }
    }
    // Group counts differ per category; the ones pinned here are 4 for categories 0 and 8, 28 for
    // category 1, and 38 for categories 7 and 14.
    QCOMPARE(list->at(0)->groups.size(), 4);
    QCOMPARE(list->at(1)->groups.size(), 28);
    QCOMPARE(list->at(7)->groups.size(), 38);
    QCOMPARE(list->at(14)->groups.size(), 38);
    QCOMPARE(list->at(8)->groups.size(), 4);
    // Every group holds 83 products, so 464 groups give 464 × 83 = 38512 products.
    QCOMPARE(groups, 464);
    QCOMPARE(products, 38512);
    // 30 pictures per group: of indices 0..82, 21 are multiples of 4 and 12 are multiples of 7,
    // and 3 of them (0, 28, 56) are both, so 21 + 12 − 3 = 30.
    QCOMPARE(pictures, 464 * 30);
    // Group names: multiples of 5 short, of 13 long, else numbered.
    const RDtoProductCategory *cat = list->at(7);
    // Index 0 is a multiple of both 5 and 13 and still gets the short name, so the 5 rule wins.
    QCOMPARE(cat->groups.at(0)->name, QStringLiteral("Kısa"));
    QCOMPARE(cat->groups.at(13)->name, QStringLiteral("Uzun isimli bir grup da olur"));
    QCOMPARE(cat->groups.at(26)->name, QStringLiteral("Uzun isimli bir grup da olur"));
    // 65 % 38 is 27, which is not a multiple of 5 or 13, so the name is numbered with category 7
    // and group 27.
    QCOMPARE(cat->groups.at(65 % 38)->name, QStringLiteral("Grup 7 bu 27"));
    QCOMPARE(cat->groups.at(3)->id, QStringLiteral("3"));
    // A fresh catalogue each call.
    RDtoProductCategoryList *again = demo.productCategories();
    // Every call builds new objects, so callers can delete their catalogue without affecting
    // another one.
    QVERIFY(again != list);
    QVERIFY(again->at(0) != list->at(0));
    deleteCategories(again);
    deleteCategories(list);
    // deleteCategories must accept null.
    deleteCategories(nullptr);
}

void TstRepository::catalogueProducts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("price");
    QTest::addColumn<QString>("key");
    // All rows come from category 2, group 3. Prices fit 3 × index + 1, for example 3 × 28 + 1 =
    // 85. The picture key is "4" for multiples of 4, else "7" for multiples of 7, else empty.
    QTest::newRow("0") << 0 << "Kısa" << 1 << "4";
    QTest::newRow("7") << 7 << "Ürünüm 3 yaa ben 7" << 22 << "7";
    QTest::newRow("14") << 14 << "Uzun isimli bir ürün de olduğu olur hani olmasa iyide olur işte" << 43 << "7";
    QTest::newRow("28 (4 wins over 7)") << 28 << "Uzun isimli bir ürün de olduğu olur hani olmasa iyide olur işte" << 85 << "4";
    QTest::newRow("56 (8 wins over 14)") << 56 << "Kısa" << 169 << "4";
    QTest::newRow("1") << 1 << "Ürünüm 3 yaa ben 1" << 4 << "";
    QTest::newRow("82") << 82 << "Ürünüm 3 yaa ben 82" << 247 << "";
}

void TstRepository::catalogueProducts()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, price);
    QFETCH(QString, key);
    RPDemo demo;
    RDtoProductCategoryList *list = demo.productCategories();
    const RDtoProduct *product = list->at(2)->groups.at(3)->products.at(index);
    QCOMPARE(product->id, QString::number(index));
    QCOMPARE(product->name, name);
    QCOMPARE(product->price, price);
    QCOMPARE(product->pictureKey, key);
    // A product has a picture exactly when it has a picture key.
    QCOMPARE(product->picture.isEmpty(), key.isEmpty());
    if (!key.isEmpty())
        QVERIFY(product->picture.startsWith(QLatin1String("data:image/jpeg;base64,")));
    deleteCategories(list);
}

void TstRepository::cataloguePicturesShared()
{
    RPDemo demo;
    RDtoProductCategoryList *list = demo.productCategories();
    const RDtoProduct *a = list->at(0)->groups.at(0)->products.at(4);
    const RDtoProduct *b = list->at(20)->groups.at(3)->products.at(80);
    const RDtoProduct *c = list->at(5)->groups.at(1)->products.at(7);
    // a (index 4) and b (index 80) both have key "4" and point at the same string data; c (index
    // 7, key "7") gets the other picture.
    QCOMPARE(a->picture.constData(), b->picture.constData()); // one buffer, not a copy per product
    QVERIFY(a->picture != c->picture);
    deleteCategories(list);
}

void TstRepository::demoPicturesAreJpegs()
{
    for (int which : {1, 2}) {
        const QString url = RPDemo::demoPicture(which);
        // The two demo pictures are data URLs of exactly 6883 and 6891 characters.
        QCOMPARE(url.size(), which == 1 ? 6883 : 6891);
        QVERIFY(url.startsWith(QLatin1String("data:image/jpeg;base64,")));
        // Decodes the base64 text after the comma to get the raw JPEG bytes.
        const QByteArray bytes = QByteArray::fromBase64(url.mid(url.indexOf(QLatin1Char(',')) + 1).toLatin1());
        QImage image;
        QVERIFY(image.loadFromData(bytes, "JPEG"));
        // The decoded image must be non-empty and at most 200 pixels wide.
        QVERIFY(image.width() > 0 && image.width() <= 200);
    }
}

void TstRepository::documentHeader()
{
    RPDemo demo;
    // Taken one second early because startedAt is formatted to whole seconds and can fall just
    // before this instant.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    std::unique_ptr<RDtoSale> sale(demo.document(42));
    QVERIFY(sale);
    // The sale points back at the repository that produced it.
    QCOMPARE(sale->repository, static_cast<IRepository *>(&demo));
    QCOMPARE(sale->documentType, 16);
    QCOMPARE(sale->reference, 123);
    QCOMPARE(sale->discountTotal, 0);
    QCOMPARE(sale->promotionTotal, 0);
    QVERIFY(!sale->startedBy.isEmpty());
    QVERIFY(!sale->customerName.isEmpty());
    const QDateTime started = QDateTime::fromString(sale->startedAt, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QVERIFY(started.isValid());
    QVERIFY(started >= before && started <= QDateTime::currentDateTime());
    QCOMPARE(sale->lines.size(), 200);
}

void TstRepository::documentLines_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("unitPrice");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("netOfVat");
    QTest::addColumn<int>("discount");
    QTest::addColumn<int>("netAmount");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("gift");
    QTest::newRow("line 0") << 0 << 3456 << 100 << 345 << 341 << 12 << 333 << true << true;
    QTest::newRow("line 1") << 1 << 2000 << 200 << 400 << 396 << 0 << 400 << false << false;
    QTest::newRow("line 11") << 11 << 2000 << 300 << 600 << 594 << 36 << 564 << false << false;
    QTest::newRow("line 17") << 17 << 3000 << 900 << 2700 << 2673 << 0 << 2700 << true << false;
    QTest::newRow("line 199") << 199 << 5000 << 200 << 1000 << 990 << 0 << 1000 << false << false;
}

void TstRepository::documentLines()
{
    QFETCH(int, n);
    RPDemo demo;
    std::unique_ptr<RDtoSale> sale(demo.document(1));
    const RDtoSaledItem *line = sale->lines.at(n);
    QCOMPARE(line->id, n);
    QCOMPARE(line->barcode, QStringLiteral("9919232%1").arg(n));
    QCOMPARE(line->unit, QStringLiteral("Adet"));
    QTEST(line->quantity, "quantity");
    QTEST(line->unitPrice, "unitPrice");
    QTEST(line->amount, "amount");
    QTEST(line->netOfVat, "netOfVat");
    QTEST(line->discount, "discount");
    QTEST(line->netAmount, "netAmount");
    QTEST(line->editedFlag, "edited");
    QTEST(line->giftFlag, "gift");
}

void TstRepository::documentTotals()
{
    RPDemo demo;
    // A negative document id still yields a full document.
    std::unique_ptr<RDtoSale> sale(demo.document(-5));
    const RDtoSaledItem *line0 = sale->lines.at(0);
    QStringList words;
    for (int i = 0; i < 18; ++i)
        words << QStringLiteral("çok uzun");
    QCOMPARE(line0->name, QStringLiteral("Ürün etiketi ") + words.join(QLatin1Char(' ')) + QStringLiteral(" olursa"));
    QCOMPARE(line0->secondaryCode, QStringLiteral("332211"));
    QStringList longWords;
    for (int i = 0; i < 18; ++i)
        longWords << QStringLiteral("uzun satır");
    QCOMPARE(line0->notes, QStringLiteral("Buraya notlar gelebilir\nBuraya notlar gelebilir\n\nikinci satır da olur\n"
                                          "üçüncü satırda\n\n\n")
                               + longWords.join(QLatin1Char(' ')) + QStringLiteral("..."));
    const RDtoSaledItem *line1 = sale->lines.at(1);
    QCOMPARE(line1->name, QStringLiteral("Kıpkısa"));
    QVERIFY(line1->notes.isEmpty());
    QVERIFY(line1->secondaryCode.isEmpty());
    QCOMPARE(sale->lines.at(2)->name, QStringLiteral("Ürün etiketi bazen kısa bazen uzun"));
    QCOMPARE(sale->lines.at(9)->notes, QStringLiteral("Buraya notlar gelebilir"));
    QVERIFY(sale->lines.at(19)->notes.startsWith(QLatin1String("\nBuraya notlar gelebilir\n\n")));

    // 64-bit sums, so the 200 line figures add up without overflowing int before being compared
    // with the header totals.
    qint64 net = 0, vat = 0;
    for (const RDtoSaledItem *line : sale->lines) {
        net += line->netAmount;
        vat += line->netOfVat;
        QCOMPARE(line->netAmount, line->amount - line->discount);
        QCOMPARE(line->amount, line->quantity * line->unitPrice / 1000);
        // The same figure as the shared VAT helper at 1 %, truncated.
        QCOMPARE(line->netOfVat, int(Format::netOfVat(line->amount, 1)));
    }
    // With no discount or promotion totals in the header, both the products total and the amount
    // due equal the sum of line net amounts.
    QCOMPARE(qint64(sale->productsTotal), net);
    QCOMPARE(qint64(sale->amountDue), net);
    QCOMPARE(qint64(sale->netOfVatTotal), vat);
}

// Runs without a GUI application; QImage decoding in demoPicturesAreJpegs works under it. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstRepository)
#include "tst_repository.moc"

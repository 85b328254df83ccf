/*
 * Holds a fixed café catalogue as nested static data and writes it through the category, group,
 * product and picture DAOs. load first refuses any database that already has products or
 * categories. It then walks categories, groups and products in order, inserting each parent before
 * its children so the new ids can be set on them. Pictures are read from the ":/sample/" resources
 * once per key and shared by id, barcodes get an EAN-13 check digit, and products without a code
 * get generated numeric codes. productCount walks the same data without touching the database.
 */
#include "data/samplecatalogue.h"

#include "data/categorydao.h"
#include "data/categoryentity.h"
#include "data/daohelpers.h"
#include "data/picturedao.h"
#include "data/productdao.h"
#include "data/productentity.h"
#include "data/productgroupdao.h"
#include "data/productgroupentity.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

namespace SampleCatalogue {

namespace {

// One product entry. A null picture or barcode means the product has none, and a null code is
// replaced by a generated number in load.
struct Product {
    const char *name;
    int price; // hundredths, VAT included
    const char *picture;
    const char *barcode; // twelve digits; the check digit is added
    const char *code;    // five digits of weighed products (their labels carry it)
};

// Unit, VAT rate and weighed flag are set on every product of the group.
struct Group {
    const char *name;
    const char *unit;
    int vatRate;
    bool weighed;
    QVector<Product> products;
};

struct Category {
    const char *name;
    QVector<Group> groups;
};

const QVector<Category> &catalogue()
{
    // Built once on first call as a function-local static and shared by productCount and load.
    // Names are UTF-8 text, which load converts with fromUtf8.
    static const QVector<Category> data = {
        {"Sıcak İçecekler",
         {{"Çaylar", "Adet", 10, false,
           {{"Çay", 1500, "tea", nullptr, nullptr},
            {"Fincan Çay", 2500, "tea", nullptr, nullptr},
            {"Yeşil Çay", 3500, nullptr, nullptr, nullptr},
            {"Ihlamur", 4000, nullptr, nullptr, nullptr},
            {"Adaçayı", 4000, nullptr, nullptr, nullptr},
            {"Kuşburnu Çayı", 4000, nullptr, nullptr, nullptr},
            {"Elma Çayı", 3500, nullptr, nullptr, nullptr},
            {"Sahlep", 6000, nullptr, nullptr, nullptr},
            {"Sıcak Çikolata", 7000, nullptr, nullptr, nullptr}}},
          {"Kahveler", "Adet", 10, false,
           {{"Türk Kahvesi", 5500, "coffee", nullptr, nullptr},
            {"Double Türk Kahvesi", 7500, "coffee", nullptr, nullptr},
            {"Dibek Kahvesi", 6000, nullptr, nullptr, nullptr},
            {"Menengiç Kahvesi", 6000, nullptr, nullptr, nullptr},
            {"Espresso", 5000, "coffee", nullptr, nullptr},
            {"Americano", 6500, "coffee", nullptr, nullptr},
            {"Latte", 7500, nullptr, nullptr, nullptr},
            {"Cappuccino", 7500, nullptr, nullptr, nullptr},
            {"Filtre Kahve", 6000, nullptr, nullptr, nullptr},
            {"Mocha", 8500, nullptr, nullptr, nullptr}}}}},
        {"Soğuk İçecekler",
         {{"Meşrubatlar", "Adet", 20, false,
           {{"Su 0,5 L", 1000, nullptr, "869000010001", nullptr},
            {"Maden Suyu", 2000, nullptr, "869000010002", nullptr},
            {"Kola 330 ml", 4500, nullptr, "869000010003", nullptr},
            {"Gazoz", 4000, nullptr, "869000010004", nullptr},
            {"Ayran", 2500, nullptr, "869000010005", nullptr},
            {"Şalgam", 3500, nullptr, "869000010006", nullptr},
            {"Soğuk Çay", 4500, nullptr, "869000010007", nullptr},
            {"Meyve Suyu", 4000, nullptr, "869000010008", nullptr}}},
          {"Ev Yapımı", "Adet", 10, false,
           {{"Limonata", 6000, "lemonade", nullptr, nullptr},
            {"Naneli Limonata", 6500, "lemonade", nullptr, nullptr},
            {"Taze Portakal Suyu", 7000, nullptr, nullptr, nullptr},
            {"Buzlu Kahve", 8500, nullptr, nullptr, nullptr},
            {"Milkshake", 9000, nullptr, nullptr, nullptr},
            {"Frozen", 9500, nullptr, nullptr, nullptr}}}}},
        {"Kahvaltı",
         {{"Simit ve Poğaça", "Adet", 1, false,
           {{"Simit", 1500, "simit", nullptr, nullptr},
            {"Susamlı Çubuk", 1500, "simit", nullptr, nullptr},
            {"Peynirli Poğaça", 2000, nullptr, nullptr, nullptr},
            {"Zeytinli Poğaça", 2000, nullptr, nullptr, nullptr},
            {"Açma", 1800, nullptr, nullptr, nullptr},
            {"Kruvasan", 4500, "croissant", nullptr, nullptr},
            {"Çikolatalı Kruvasan", 5500, "croissant", nullptr, nullptr},
            {"Su Böreği", 7000, nullptr, nullptr, nullptr}}},
          {"Tostlar", "Adet", 10, false,
           {{"Kaşarlı Tost", 8000, "toast", nullptr, nullptr},
            {"Karışık Tost", 9500, "toast", nullptr, nullptr},
            {"Sucuklu Tost", 9500, "toast", nullptr, nullptr},
            {"Ayvalık Tostu", 12000, "toast", nullptr, nullptr},
            {"Bazlama Tost", 10000, nullptr, nullptr, nullptr}}},
          {"Kahvaltılıklar", "Porsiyon", 10, false,
           {{"Serpme Kahvaltı", 35000, "cheese", nullptr, nullptr},
            {"Menemen", 11000, nullptr, nullptr, nullptr},
            {"Sahanda Yumurta", 9000, nullptr, nullptr, nullptr},
            {"Omlet", 9500, nullptr, nullptr, nullptr},
            {"Pişi", 6000, nullptr, nullptr, nullptr},
            {"Gözleme", 9000, nullptr, nullptr, nullptr}}}}},
        {"Tatlılar",
         {{"Pastalar", "Adet", 10, false,
           {{"Çikolatalı Pasta", 8500, "cake", nullptr, nullptr},
            {"Frambuazlı Cheesecake", 11000, "cake", nullptr, nullptr},
            {"San Sebastian", 12000, "cake", nullptr, nullptr},
            {"Tiramisu", 10000, nullptr, nullptr, nullptr},
            {"Brownie", 7500, "cake", nullptr, nullptr},
            {"Havuç Dilim", 9000, nullptr, nullptr, nullptr}}},
          {"Geleneksel", "Porsiyon", 10, false,
           {{"Fıstıklı Baklava", 15000, nullptr, nullptr, nullptr},
            {"Sütlaç", 7000, nullptr, nullptr, nullptr},
            {"Kazandibi", 7500, nullptr, nullptr, nullptr},
            {"Künefe", 14000, nullptr, nullptr, nullptr},
            {"Revani", 6500, nullptr, nullptr, nullptr},
            {"Aşure", 6000, nullptr, nullptr, nullptr}}}}},
        {"Şarküteri",
         {{"Peynir ve Zeytin", "Kg", 1, true,
           {{"Beyaz Peynir", 32000, "cheese", nullptr, "10001"},
            {"Eski Kaşar", 48000, "cheese", nullptr, "10002"},
            {"Tulum Peyniri", 42000, "cheese", nullptr, "10003"},
            {"Yeşil Zeytin", 18000, nullptr, nullptr, "10004"},
            {"Siyah Zeytin", 20000, nullptr, nullptr, "10005"},
            {"Kangal Sucuk", 65000, nullptr, nullptr, "10006"}}},
          {"Kuruyemiş ve Lokum", "Kg", 1, true,
           {{"Antep Fıstığı", 90000, nullptr, nullptr, "10007"},
            {"Fındık İçi", 55000, nullptr, nullptr, "10008"},
            {"Sarı Leblebi", 16000, nullptr, nullptr, "10009"},
            {"Gül Lokumu", 30000, nullptr, nullptr, "10010"},
            {"Fıstıklı Lokum", 45000, nullptr, nullptr, "10011"},
            {"Dut Pestili", 38000, nullptr, nullptr, "10012"}}}}},
        {"Atıştırmalık",
         {{"Paketli", "Adet", 10, false,
           {{"Çikolata Bar", 3000, nullptr, "869000020001", nullptr},
            {"Gofret", 1500, nullptr, "869000020002", nullptr},
            {"Bisküvi", 2000, nullptr, "869000020003", nullptr},
            {"Patates Cipsi", 3500, nullptr, "869000020004", nullptr},
            {"Kraker", 2000, nullptr, "869000020005", nullptr},
            {"Sakız", 1000, nullptr, "869000020006", nullptr}}}}},
    };
    return data;
}

// Looks texts up under the SampleCatalogue translation context, so they can be translated from a
// namespace without a QObject.
QString tr(const char *text) { return QCoreApplication::translate("SampleCatalogue", text); }

// The EAN-13 check digit of twelve digits appended.
QString withCheckDigit(const QString &stem)
{
    // Digits at even indices weigh 1 and odd ones weigh 3. The outer modulo turns a sum ending in
    // 0 into check digit 0 rather than 10. Example: 123456789012 sums to 92, giving check digit 8
    // and 1234567890128.
    int sum = 0;
    for (int i = 0; i < stem.size(); ++i)
        sum += stem.at(i).digitValue() * (i % 2 ? 3 : 1);
    return stem + QString::number((10 - sum % 10) % 10);
}

// Sets the message only when the caller passed an error pointer, and always returns false so
// callers can return its result directly.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

int productCount()
{
    // Counts the static data only, so it matches what load inserts into an empty catalogue.
    int count = 0;
    for (const Category &category : catalogue()) {
        for (const Group &group : category.groups)
            count += group.products.size();
    }
    return count;
}

bool load(QString *error)
{
    QSqlQuery q = Dao::query();
    // Products and categories are counted in one statement. Groups, pictures and barcodes are not
    // checked.
    if (!Dao::run(q, QStringLiteral("SELECT (SELECT count(*) FROM POS_PRODUCT) + (SELECT count(*) FROM POS_CATEGORY)"),
                  {}, "catalogue size") ||
        !q.next())
        return fail(error, tr("Katalog okunamadı."));
    // Any product or category makes load refuse, so the sample is never merged into an existing
    // catalogue.
    if (Dao::toInt(q.value(0)) > 0)
        return fail(error, tr("Katalog boş değil: örnek katalog yalnızca boş bir kataloğa yüklenir."));

    // Maps a picture key to the id it got on first use, so products sharing a key share one stored
    // picture.
    QHash<QString, qint32> pictures;
    PictureDao pictureDao;
    CategoryDao categoryDao;
    ProductGroupDao groupDao;
    ProductDao productDao;
    int categoryOrder = 0;
    // Generated codes count up from here across all categories: the first product without a code
    // gets 1001, the next gets 1002.
    int code = 1000;
    for (const Category &c : catalogue()) {
        CategoryEntity category;
        category.name = QString::fromUtf8(c.name);
        // Sort orders start at 1 at each level and restart for each category's groups and for each
        // group's products.
        category.sortOrder = ++categoryOrder;
        // insert sets category.id, which this category's groups take as their categoryId. A
        // failure stops the whole load with the category's name.
        if (!categoryDao.insert(category))
            return fail(error, tr("Kategori yazılamadı: %1").arg(category.name));
        int groupOrder = 0;
        for (const Group &g : c.groups) {
            ProductGroupEntity group;
            group.categoryId = category.id;
            group.name = QString::fromUtf8(g.name);
            group.sortOrder = ++groupOrder;
            if (!groupDao.insert(group))
                return fail(error, tr("Grup yazılamadı: %1").arg(group.name));
            int productOrder = 0;
            for (const Product &p : g.products) {
                ProductEntity product;
                product.groupId = group.id;
                product.name = QString::fromUtf8(p.name);
                // Weighed products keep their five-digit code; the others take the next generated
                // number.
                product.code = p.code ? QString::fromLatin1(p.code) : QString::number(++code);
                product.unit = QString::fromUtf8(g.unit);
                product.price = p.price;
                product.vatRate = g.vatRate;
                product.weighed = g.weighed;
                product.sortOrder = ++productOrder;
                // A twelve-digit stem becomes a thirteen-digit barcode, the product's only one.
                if (p.barcode)
                    product.barcodes << withCheckDigit(QString::fromLatin1(p.barcode));
                if (p.picture) {
                    const QString key = QString::fromLatin1(p.picture);
                    if (!pictures.contains(key)) {
                        QFile file(QStringLiteral(":/sample/") + key);
                        // A resource that cannot be opened counts as a failed write with id 0, the
                        // same as a failed insert.
                        const qint32 id = file.open(QIODevice::ReadOnly) ? pictureDao.insert(file.readAll()) : 0;
                        if (id <= 0)
                            return fail(error, tr("Resim yazılamadı: %1").arg(key));
                        pictures.insert(key, id);
                    }
                    product.pictureId = pictures.value(key);
                }
                // Any failure returns at once. Rows written before it stay in the caller's
                // transaction, which decides what becomes of them.
                if (!productDao.insert(product))
                    return fail(error, tr("Ürün yazılamadı: %1").arg(product.name));
            }
        }
    }
    return true;
}

} // namespace SampleCatalogue

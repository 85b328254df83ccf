#include "repository/rpdemo.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QVector>

namespace {

QString loadDataUrl(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(file.readAll().toBase64());
}

QString repeated(const QString &word, int times)
{
    QStringList parts;
    for (int i = 0; i < times; ++i)
        parts << word;
    return parts.join(QLatin1Char(' '));
}

} // namespace

RPDemo::RPDemo(QObject *parent) : RPWithoutSales(parent) {}

bool RPDemo::isDatabaseBacked()
{
    return false;
}

RDtoRepositoryState *RPDemo::state()
{
    return new RDtoRepositoryState(true, true, 1);
}

RDtoResult *RPDemo::prepareSchema()
{
    return new RDtoResult(refusal());
}

QString RPDemo::demoPicture(int which)
{
    // Shared by every product that shows them: one text each, never copied.
    static const QString first = loadDataUrl(QStringLiteral(":/images/DemoPicture1"));
    static const QString second = loadDataUrl(QStringLiteral(":/images/DemoPicture2"));
    return which == 1 ? first : second;
}

RDtoProductCategoryList *RPDemo::productCategories()
{
    const int categoryCount = 21;
    const int maxGroups = 38;
    const int productCount = 83;

    // Texts that repeat across the catalogue are built once and shared (implicit sharing).
    const QString picture1 = demoPicture(1);
    const QString picture2 = demoPicture(2);
    const QString key4 = QStringLiteral("4");
    const QString key7 = QStringLiteral("7");
    const QString shortName = QStringLiteral("Kısa");
    const QString longGroup = QStringLiteral("Uzun isimli bir grup da olur");
    const QString longProduct = QStringLiteral("Uzun isimli bir ürün de olduğu olur hani olmasa iyide olur işte");
    QVector<QString> numbers(qMax(productCount, maxGroups));
    for (int i = 0; i < numbers.size(); ++i)
        numbers[i] = QString::number(i);
    // Product names depend only on the group and product index.
    QVector<QString> productNames(maxGroups * productCount);
    for (int g = 0; g < maxGroups; ++g) {
        for (int p = 0; p < productCount; ++p) {
            QString &name = productNames[g * productCount + p];
            if (p % 8 == 0)
                name = shortName;
            else if (p % 14 == 0)
                name = longProduct;
            else
                name = QStringLiteral("Ürünüm ") + numbers[g] + QStringLiteral(" yaa ben ") + numbers[p];
        }
    }

    auto *list = new RDtoProductCategoryList;
    list->reserve(categoryCount);
    for (int c = 0; c < categoryCount; ++c) {
        auto *category = new RDtoProductCategory;
        category->id = QString::number(c);
        category->name = c % 7 != 0 ? QStringLiteral("Hede Hödö ") + category->id
                                     : QStringLiteral("Uzun olabilir mi bilmiyorum");
        const int groupCount = c % 4 == 0 ? 4 : (c % 7 == 0 ? 38 : 28);
        category->groups.reserve(groupCount);
        for (int g = 0; g < groupCount; ++g) {
            auto *group = new RDtoProductGroup;
            group->id = numbers[g];
            if (g % 5 == 0)
                group->name = shortName;
            else if (g % 13 == 0)
                group->name = longGroup;
            else
                group->name = QStringLiteral("Grup ") + category->id + QStringLiteral(" bu ") + group->id;
            group->products.reserve(productCount);
            for (int p = 0; p < productCount; ++p) {
                auto *product = new RDtoProduct;
                product->id = numbers[p];
                product->name = productNames[g * productCount + p];
                product->price = 3 * p + 1;
                if (p % 4 == 0) {
                    product->pictureKey = key4;
                    product->picture = picture1;
                } else if (p % 7 == 0) {
                    product->pictureKey = key7;
                    product->picture = picture2;
                }
                group->products.append(product);
            }
            category->groups.append(group);
        }
        list->append(category);
    }
    return list;
}

RDtoSale *RPDemo::document(int documentId)
{
    Q_UNUSED(documentId) // the demonstration has one document and answers it for every id

    const QString longLabel = QStringLiteral("Ürün etiketi ") + repeated(QStringLiteral("çok uzun"), 18)
                              + QStringLiteral(" olursa");
    const QString oddLabel = QStringLiteral("Kıpkısa");
    const QString evenLabel = QStringLiteral("Ürün etiketi bazen kısa bazen uzun");
    const QString note = QStringLiteral("Buraya notlar gelebilir");
    const QString longNote = QStringLiteral("\nBuraya notlar gelebilir\n\nikinci satır da olur\nüçüncü satırda\n\n\n")
                             + repeated(QStringLiteral("uzun satır"), 18) + QStringLiteral("...");
    const QString unit = QStringLiteral("Adet");

    auto *sale = new RDtoSale;
    sale->repository = this;
    sale->startedAt = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    sale->startedBy = QStringLiteral("Ayşe");
    sale->customerCode = QStringLiteral("mehmet.kaya");
    sale->customerName = QStringLiteral("Mehmet Kaya");
    sale->documentType = 16;
    sale->reference = 123;
    sale->lines.reserve(200);
    for (int n = 0; n < 200; ++n) {
        auto *line = new RDtoSaledItem;
        line->id = n;
        line->repository = this;
        line->barcode = QStringLiteral("9919232") + QString::number(n);
        line->name = n % 3 == 0 ? longLabel : (n % 2 != 0 ? oddLabel : evenLabel);
        if (n % 5 == 0)
            line->secondaryCode = QStringLiteral("332211");
        line->quantity = n % 7 == 0 ? 3456 : (n % 5 + 1) * 1000;
        line->unitPrice = (n % 9 + 1) * 100;
        line->unit = unit;
        line->amount = qint32(qint64(line->quantity) * line->unitPrice / 1000);
        // 1 % VAT included: net = amount / 1.01, in whole hundredths.
        line->netOfVat = qint32(qint64(line->amount) * 100 / 101);
        line->discount = n % 11 == 0 ? line->unitPrice * 12 / 100 : 0;
        line->netAmount = line->amount - line->discount;
        line->editedFlag = n % 17 == 0;
        line->giftFlag = n % 5 == 0;
        if (n % 9 == 0)
            line->notes = note;
        if (n % 19 == 0)
            line->notes += longNote;
        sale->lines.append(line);
        sale->productsTotal += line->netAmount;
        sale->netOfVatTotal += line->netOfVat;
    }
    sale->amountDue = sale->productsTotal;
    return sale;
}

namespace {

// The generated catalogue as cards. Card ids count from 1 in catalogue order (the navigator's
// ids repeat from group to group); product codes name the place ("D3-12-40").
void demoCards(RPDemo &demo, RDtoCategoryCardList *categories, RDtoGroupCardList *groups,
               RDtoProductCardList *products)
{
    RDtoProductCategoryList *catalogue = demo.productCategories();
    const QString unit = QStringLiteral("Adet");
    qint32 groupId = 0;
    qint32 productId = 0;
    for (int c = 0; c < catalogue->size(); ++c) {
        const RDtoProductCategory *category = catalogue->at(c);
        RDtoCategoryCard categoryCard;
        categoryCard.id = c + 1;
        categoryCard.name = category->name;
        categoryCard.sortOrder = c + 1;
        categoryCard.activeGroups = category->groups.size();
        if (categories)
            categories->append(categoryCard);
        for (int g = 0; g < category->groups.size(); ++g) {
            const RDtoProductGroup *group = category->groups.at(g);
            RDtoGroupCard groupCard;
            groupCard.id = ++groupId;
            groupCard.categoryId = categoryCard.id;
            groupCard.name = group->name;
            groupCard.sortOrder = g + 1;
            groupCard.activeProducts = group->products.size();
            if (groups)
                groups->append(groupCard);
            if (!products)
                continue;
            for (int p = 0; p < group->products.size(); ++p) {
                const RDtoProduct *product = group->products.at(p);
                RDtoProductCard card;
                card.id = ++productId;
                card.code = QStringLiteral("D%1-%2-%3").arg(c).arg(g).arg(p);
                card.name = product->name;
                card.groupId = groupCard.id;
                card.categoryId = categoryCard.id;
                card.categoryName = categoryCard.name;
                card.groupName = groupCard.name;
                card.unit = unit;
                card.price = product->price;
                card.pictureId = product->pictureKey.isEmpty() ? 0 : (product->pictureKey == QLatin1String("4") ? 1 : 2);
                products->append(card);
            }
        }
    }
    deleteCategories(catalogue);
}

} // namespace

RDtoCategoryCardList RPDemo::categoryCards()
{
    RDtoCategoryCardList categories;
    demoCards(*this, &categories, nullptr, nullptr);
    return categories;
}

RDtoGroupCardList RPDemo::groupCards()
{
    RDtoGroupCardList groups;
    demoCards(*this, nullptr, &groups, nullptr);
    return groups;
}

RDtoProductCardList RPDemo::productCards()
{
    RDtoProductCardList products;
    demoCards(*this, nullptr, nullptr, &products);
    return products;
}

RDtoProductRowList RPDemo::productRows()
{
    const RDtoProductCardList cards = productCards();
    RDtoProductRowList rows;
    rows.reserve(cards.size());
    for (const RDtoProductCard &card : cards) {
        RDtoProductRow row;
        row.id = card.id;
        row.code = card.code;
        row.name = card.name;
        row.barcodes = card.barcodes.join(QLatin1Char(' '));
        row.groupId = card.groupId;
        row.categoryId = card.categoryId;
        row.price = card.price;
        row.vatRate = card.vatRate;
        row.pictureId = card.pictureId;
        row.active = card.active;
        rows.append(row);
    }
    return rows;
}

RDtoProductCard *RPDemo::productCard(qint32 productId)
{
    const RDtoProductCardList products = productCards();
    if (productId < 1 || productId > products.size())
        return nullptr;
    auto *card = new RDtoProductCard(products.at(productId - 1));
    card->picture = picture(card->pictureId);
    return card;
}

QByteArray RPDemo::picture(qint32 pictureId)
{
    if (pictureId != 1 && pictureId != 2)
        return QByteArray();
    QFile file(pictureId == 1 ? QStringLiteral(":/images/DemoPicture1") : QStringLiteral(":/images/DemoPicture2"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

RDtoResult RPDemo::refusal() const
{
    return RDtoResult(ErrorSchema, QStringLiteral("Demo modunda bu işlem gerçekleştirilemez"));
}

#include "catalogue/productlistmodel.h"

#include "catalogue/cataloguetext.h"
#include "util/format.h"

#include <QCoreApplication>

#include <algorithm>

ProductListModel::ProductListModel(QObject *parent)
    : FilteredListModel(parent)
{
}

void ProductListModel::setProducts(RDtoProductCardList products)
{
    m_pictures.clear();
    // Sorted by the folded name, so that "Çay" sorts among the c's. The folded name starts the
    // search key; the code and barcodes follow it.
    QVector<QPair<QString, int>> order;
    order.reserve(products.size());
    for (int i = 0; i < products.size(); ++i)
        order.append({CatalogueText::searchKey(products.at(i).name), i});
    std::sort(order.begin(), order.end());
    m_products.clear();
    m_products.reserve(products.size());
    QVector<QString> keys;
    keys.reserve(products.size());
    for (auto &entry : order) {
        RDtoProductCard &card = products[entry.second];
        QString key = std::move(entry.first);
        int length = key.size() + 1 + card.code.size();
        for (const QString &barcode : qAsConst(card.barcodes))
            length += 1 + barcode.size();
        key.reserve(length);
        key += QLatin1Char(' ');
        key += CatalogueText::searchKey(card.code);
        for (const QString &barcode : qAsConst(card.barcodes)) {
            key += QLatin1Char(' ');
            key += barcode;
        }
        keys.append(std::move(key));
        m_products.append(std::move(card));
    }
    setKeys(keys);
}

void ProductListModel::setCategoryFilter(qint32 categoryId, qint32 groupId)
{
    if (categoryId == m_categoryId && groupId == m_groupId)
        return;
    m_categoryId = categoryId;
    m_groupId = groupId;
    refilter();
}

bool ProductListModel::accepts(int source) const
{
    const RDtoProductCard &card = m_products.at(source);
    return (m_categoryId == 0 || card.categoryId == m_categoryId) && (m_groupId == 0 || card.groupId == m_groupId);
}

const RDtoProductCard &ProductListModel::card(int row) const
{
    return m_products.at(sourceRow(row));
}

QPixmap ProductListModel::pictureOf(qint32 pictureId) const
{
    if (pictureId <= 0 || !m_loadPicture)
        return QPixmap();
    auto cached = m_pictures.constFind(pictureId);
    if (cached != m_pictures.constEnd())
        return *cached;
    QPixmap pixmap;
    pixmap.loadFromData(m_loadPicture(pictureId));
    m_pictures.insert(pictureId, pixmap); // a picture that does not decode stays empty
    return pixmap;
}

QVariant ProductListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const RDtoProductCard &c = card(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return c.name;
    case Qt::DecorationRole:
        return pictureOf(c.pictureId);
    case SubtitleRole: {
        QString text = c.code;
        if (!c.barcodes.isEmpty())
            text += QStringLiteral("  ·  ") + c.barcodes.join(QStringLiteral(", "));
        return text;
    }
    case ValueRole:
        return Format::formatAmount(c.price, true);
    case ValueDetailRole:
        return QCoreApplication::translate("ProductListModel", "KDV %%1").arg(c.vatRate);
    case ActiveRole:
        return c.active;
    case IdRole:
        return c.id;
    case CodeRole:
        return c.code;
    case PriceRole:
        return c.price;
    case VatRateRole:
        return c.vatRate;
    case CategoryIdRole:
        return c.categoryId;
    case GroupIdRole:
        return c.groupId;
    case PictureIdRole:
        return c.pictureId;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ProductListModel::roleNames() const
{
    QHash<int, QByteArray> names = FilteredListModel::roleNames();
    names.insert(CodeRole, "code");
    names.insert(PriceRole, "price");
    names.insert(VatRateRole, "vatRate");
    names.insert(CategoryIdRole, "categoryId");
    names.insert(GroupIdRole, "groupId");
    names.insert(PictureIdRole, "pictureId");
    return names;
}

/*
 * Holds product rows for a FilteredListModel. setProducts sorts the rows by folded name and passes
 * each row's search key to setKeys in that same order. accepts() applies the category and group
 * filter, and data() maps a visible row through sourceRow. Pictures are loaded on demand through
 * m_loadPicture and cached until the next setProducts.
 */
#include "catalogue/productlistmodel.h"

#include "catalogue/cataloguetext.h"
#include "util/format.h"

#include <QCoreApplication>

#include <algorithm>

ProductListModel::ProductListModel(QObject *parent)
    : FilteredListModel(parent)
{
}

void ProductListModel::setProducts(RDtoProductRowList products)
{
    m_pictures.clear();
    // Each search key is folded once, whole: the name, the code and the barcodes. Its folded
    // name, the part before the code, sorts the rows, so that "Çay" sorts among the c's; equal
    // names keep the order they came in. Most comparisons are settled by the first four
    // letters, packed into one number.
    struct Entry {
        quint64 head;
        QStringView rest; // of the folded name, past those four
        int index;
    };
    const int count = products.size();
    QVector<QString> keys(count);
    QVector<Entry> order(count);
    for (int i = 0; i < count; ++i) {
        const RDtoProductRow &p = products.at(i);
        // The name comes first in the key, so the key's first p.name.size() characters are taken
        // as the folded name below.
        keys[i] = CatalogueText::searchKey({p.name, p.code, p.barcodes});
        quint64 head = 0;
        for (int c = 0; c < 4; ++c)
            head = (head << 16) | (c < p.name.size() ? keys.at(i).at(c).unicode() : 0);
        const QStringView name = QStringView(keys.at(i)).left(p.name.size());
        // rest points into keys, which stay in place through the sort. The loop after the sort
        // reads only index, so moving the keys out leaves no view in use.
        order[i] = {head, name.size() > 4 ? name.mid(4) : QStringView(), i};
    }
    std::sort(order.begin(), order.end(), [&](const Entry &a, const Entry &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int compared = a.rest.compare(b.rest);
        // Comparing the index last keeps equal names in their incoming order without
        // std::stable_sort.
        return compared < 0 || (compared == 0 && a.index < b.index);
    });
    m_products.clear();
    m_products.reserve(count);
    QVector<QString> sortedKeys;
    sortedKeys.reserve(count);
    for (const Entry &entry : qAsConst(order)) {
        const int i = entry.index;
        m_products.append(std::move(products[i]));
        sortedKeys.append(std::move(keys[i]));
    }
    // m_products and the keys share one order, so a source index means the same row in both.
    setKeys(std::move(sortedKeys));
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
    const RDtoProductRow &card = m_products.at(source);
    // A zero id means no filter at that level, so a group filter alone applies across all
    // categories.
    return (m_categoryId == 0 || card.categoryId == m_categoryId) && (m_groupId == 0 || card.groupId == m_groupId);
}

const RDtoProductRow &ProductListModel::product(int row) const
{
    return m_products.at(sourceRow(row));
}

QPixmap ProductListModel::pictureOf(qint32 pictureId) const
{
    // Ids of zero or below, or a missing loader, give an empty pixmap without touching the cache.
    if (pictureId <= 0 || !m_loadPicture)
        return QPixmap();
    auto cached = m_pictures.constFind(pictureId);
    if (cached != m_pictures.constEnd())
        return *cached;
    QPixmap pixmap;
    // The cache is cleared only by setProducts, so each picture is decoded at most once per
    // product list.
    pixmap.loadFromData(m_loadPicture(pictureId));
    m_pictures.insert(pictureId, pixmap); // a picture that does not decode stays empty
    return pixmap;
}

QVariant ProductListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const RDtoProductRow &c = product(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return c.name;
    case Qt::DecorationRole:
        return pictureOf(c.pictureId);
    case SubtitleRole: {
        QString text = c.code;
        if (!c.barcodes.isEmpty())
            text += QStringLiteral("  ·  ") + QString(c.barcodes).replace(QLatin1Char(' '), QStringLiteral(", "));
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
    // The base's role names are kept and the extra roles added, so views can use both.
    QHash<int, QByteArray> names = FilteredListModel::roleNames();
    names.insert(CodeRole, "code");
    names.insert(PriceRole, "price");
    names.insert(VatRateRole, "vatRate");
    names.insert(CategoryIdRole, "categoryId");
    names.insert(GroupIdRole, "groupId");
    names.insert(PictureIdRole, "pictureId");
    return names;
}

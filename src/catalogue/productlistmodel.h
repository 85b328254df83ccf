#pragma once

#include "catalogue/filteredlistmodel.h"
#include "repository/rdtoproductrow.h"

#include <QHash>
#include <QPixmap>

#include <functional>

// The products of the catalogue page, sorted by name, searched by name, code or barcode and
// filtered by category and group. Pictures are read through the loader the first time a row
// shows them and kept decoded.
class ProductListModel : public FilteredListModel
{
    Q_OBJECT
public:
    enum Role {
        CodeRole = FirstOwnRole,
        PriceRole,   // qint32 hundredths
        VatRateRole, // qint32 percent
        CategoryIdRole,
        GroupIdRole,
        PictureIdRole
    };
    // A picture's stored bytes by id.
    using PictureLoader = std::function<QByteArray(qint32 pictureId)>;

    explicit ProductListModel(QObject *parent = nullptr);

    void setPictureLoader(const PictureLoader &loader) { m_loadPicture = loader; }
    void setProducts(RDtoProductRowList products);
    // 0 shows every category (or group).
    void setCategoryFilter(qint32 categoryId, qint32 groupId);
    qint32 categoryFilter() const { return m_categoryId; }
    qint32 groupFilter() const { return m_groupId; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The product shown in that row.
    const RDtoProductRow &product(int row) const;

protected:
    bool accepts(int sourceRow) const override;

private:
    QPixmap pictureOf(qint32 pictureId) const;

    RDtoProductRowList m_products;
    qint32 m_categoryId = 0;
    qint32 m_groupId = 0;
    PictureLoader m_loadPicture;
    mutable QHash<qint32, QPixmap> m_pictures;
};

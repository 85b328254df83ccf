#pragma once

#include <QAbstractListModel>
#include <QVector>

class RDtoSaledItem;
class Sale;

// The lines on the receipt of a Sale, one row each, following its signals. Besides the roles
// below, LineRole gives the line record itself (const RDtoSaledItem *) for delegates that paint
// it whole.
class SaleLineModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        LineRole = Qt::UserRole + 1,
        QuantityRole,  // thousandths
        UnitPriceRole, // hundredths
        AmountRole,
        NetAmountRole,
        NotesRole,
        EditedRole,
        GiftRole,
    };

    explicit SaleLineModel(Sale *sale, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const RDtoSaledItem *line(int row) const;

private:
    void reset();

    Sale *m_sale;
    QVector<const RDtoSaledItem *> m_lines;
};

Q_DECLARE_METATYPE(const RDtoSaledItem *)

/*
 * Mirrors the receipt lines of a Sale as a flat list model for views and delegates. The
 * constructor subscribes to the sale's document, add, remove and change signals and keeps m_lines,
 * a vector of pointers to the sale's line records, in step with them. rowCount and data read that
 * copy instead of asking the sale. A document change rebuilds the whole list, while the
 * single-line signals insert, remove or refresh one row. The model never deletes the records it
 * points to.
 */
#include "sale/salelinemodel.h"

#include "repository/rdtosaleditem.h"
#include "sale/sale.h"

SaleLineModel::SaleLineModel(Sale *sale, QObject *parent)
    : QAbstractListModel(parent)
    , m_sale(sale)
{
    // The model keeps its own row list, changed between the begin and end of each notice.
    connect(sale, &Sale::documentChanged, this, &SaleLineModel::reset);
    // The row given by the sale must be the new line's row there, so the copy stays index for
    // index equal to the sale's list.
    connect(sale, &Sale::lineAdded, this, [this](int row) {
        beginInsertRows(QModelIndex(), row, row);
        m_lines.insert(row, m_sale->line(row));
        endInsertRows();
    });
    connect(sale, &Sale::lineRemoved, this, [this](int row) {
        beginRemoveRows(QModelIndex(), row, row);
        m_lines.remove(row);
        endRemoveRows();
    });
    // A change leaves the same record at the row, so views are only told to re-read it.
    connect(sale, &Sale::lineChanged, this, [this](int row) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed);
    });
    // Fills the rows when the model is built for a sale that already has lines.
    reset();
}

// Clears and re-reads every line from the sale inside one reset notice. A sale with no lines
// leaves the model empty.
void SaleLineModel::reset()
{
    beginResetModel();
    m_lines.clear();
    for (int row = 0; row < m_sale->lineCount(); ++row)
        m_lines.append(m_sale->line(row));
    endResetModel();
}

int SaleLineModel::rowCount(const QModelIndex &parent) const
{
    // In a list model only the invisible root has children.
    return parent.isValid() ? 0 : m_lines.size();
}

const RDtoSaledItem *SaleLineModel::line(int row) const
{
    // Rows out of range, including -1 from an invalid index, give null, which data() turns into an
    // empty QVariant.
    return row >= 0 && row < m_lines.size() ? m_lines.at(row) : nullptr;
}

QVariant SaleLineModel::data(const QModelIndex &index, int role) const
{
    const RDtoSaledItem *item = line(index.row());
    if (!item || index.column() != 0)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return item->name;
    case LineRole:
        // Wrapped through the metatype declared in the header so a delegate can take the record
        // pointer out of the QVariant.
        return QVariant::fromValue(item);
    case QuantityRole:
        return item->quantity;
    case UnitPriceRole:
        return item->unitPrice;
    case AmountRole:
        return item->amount;
    case NetAmountRole:
        return item->netAmount;
    case NotesRole:
        return item->notes;
    case EditedRole:
        return item->editedFlag;
    case GiftRole:
        return item->giftFlag;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SaleLineModel::roleNames() const
{
    // Starts from the base names so that display and the other standard roles keep working.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(LineRole, "line");
    names.insert(QuantityRole, "quantity");
    names.insert(UnitPriceRole, "unitPrice");
    names.insert(AmountRole, "amount");
    names.insert(NetAmountRole, "netAmount");
    names.insert(NotesRole, "notes");
    names.insert(EditedRole, "edited");
    names.insert(GiftRole, "gift");
    return names;
}

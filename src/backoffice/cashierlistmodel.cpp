/*
 * Presents a copied list of cashiers as a three-column table for the cashier list page: name, role
 * and active state. The id, manager flag and active flag can also be read from any column through
 * the custom roles. setCashiers replaces the whole list with a model reset, so rows must be found
 * again by id with rowOf.
 */
#include "backoffice/cashierlistmodel.h"

CashierListModel::CashierListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void CashierListModel::setCashiers(const RDtoCashierList &cashiers)
{
    // A full reset instead of row inserts, because the new list may reorder every row and views
    // must drop any index they held.
    beginResetModel();
    m_cashiers = cashiers;
    endResetModel();
}

int CashierListModel::rowOf(qint32 cashierId) const
{
    // A linear search by id; with a duplicate id the first row wins.
    for (int row = 0; row < m_cashiers.size(); ++row) {
        if (m_cashiers.at(row).id == cashierId)
            return row;
    }
    return -1;
}

int CashierListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cashiers.size();
}

int CashierListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CashierListModel::data(const QModelIndex &index, int role) const
{
    // The row check rejects indexes left over from before a reset to a shorter list.
    if (!index.isValid() || index.row() >= m_cashiers.size())
        return QVariant();
    const RDtoCashier &c = m_cashiers.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return c.name;
        case RoleColumn:
            return c.isManager() ? tr("Yönetici") : tr("Kasiyer");
        case ActiveColumn:
            return c.active ? tr("Etkin") : tr("Pasif");
        default:
            return QVariant();
        }
    // The custom roles answer for any column, unlike DisplayRole, which depends on the column.
    case CashierIdRole:
        return c.id;
    case IsManagerRole:
        return c.isManager();
    case IsActiveRole:
        return c.active;
    default:
        return QVariant();
    }
}

QVariant CashierListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NameColumn:
        return tr("Ad");
    case RoleColumn:
        return tr("Görev");
    case ActiveColumn:
        return tr("Durum");
    default:
        return QVariant();
    }
}

#pragma once

#include "repository/rdtocashier.h"

#include <QAbstractTableModel>

// The cashiers for the cashier list page: name, role and whether active. Keys are not shown.
class CashierListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, RoleColumn, ActiveColumn, ColumnCount };
    enum Role { CashierIdRole = Qt::UserRole + 1, IsManagerRole, IsActiveRole };

    explicit CashierListModel(QObject *parent = nullptr);

    void setCashiers(const RDtoCashierList &cashiers);
    const RDtoCashierList &cashiers() const { return m_cashiers; }
    // The row of that cashier, or -1.
    int rowOf(qint32 cashierId) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    RDtoCashierList m_cashiers;
};

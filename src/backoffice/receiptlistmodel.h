#pragma once

#include <QAbstractListModel>
#include <QSortFilterProxyModel>

#include <memory>
#include <vector>

class RDtoSale;

// The finished receipts of a business day, newest first, for the receipt copy page. Owns the
// sale headers it is given. Display text: receipt number, time and amount.
class ReceiptListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        DocumentIdRole = Qt::UserRole + 1,
        ReceiptNumberRole,
        AmountRole, // hundredths
        FinishedAtRole
    };

    explicit ReceiptListModel(QObject *parent = nullptr);
    ~ReceiptListModel() override;

    // Takes the sales.
    void setSales(const QList<RDtoSale *> &sales);
    const RDtoSale *sale(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<std::unique_ptr<RDtoSale>> m_sales;
};

// The search of the receipt copy page: a whole number finds that receipt number or that many
// lira; an amount with decimals ("12,50") finds that amount; an empty search shows all.
class ReceiptSearch : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setSearch(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool m_all = true;
    qint64 m_number = -1; // receipt number, or whole lira
    qint64 m_amount = -1; // hundredths
};

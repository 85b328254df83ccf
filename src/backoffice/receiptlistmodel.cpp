/*
 * ReceiptListModel owns the sale headers it is handed and offers each one as a row, with display
 * text and one role per field. ReceiptSearch is a proxy on top of it. setSearch parses the search
 * text once into m_all, m_number and m_amount, and filterAcceptsRow only compares each row's
 * ReceiptNumberRole and AmountRole against them.
 */
#include "backoffice/receiptlistmodel.h"

#include "backoffice/reportbuilder.h"
#include "repository/rdtosale.h"
#include "sale/saleinput.h"
#include "util/format.h"

ReceiptListModel::ReceiptListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

ReceiptListModel::~ReceiptListModel() = default;

void ReceiptListModel::setSales(const QList<RDtoSale *> &sales)
{
    // The reset wraps the swap, so views and the proxy drop their old indexes before clear()
    // deletes the old sales.
    beginResetModel();
    m_sales.clear();
    for (RDtoSale *sale : sales)
        m_sales.emplace_back(sale);
    endResetModel();
}

const RDtoSale *ReceiptListModel::sale(int row) const
{
    // A row outside the list yields nullptr, which data() turns into an empty QVariant.
    return row >= 0 && row < int(m_sales.size()) ? m_sales.at(size_t(row)).get() : nullptr;
}

int ReceiptListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sales.size());
}

QVariant ReceiptListModel::data(const QModelIndex &index, int role) const
{
    const RDtoSale *s = sale(index.row());
    if (!s || index.parent().isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        // Each row shows its receipt number, the first five characters of the finish time, and the
        // amount with the currency symbol.
        return tr("Fiş %1   %2   %3")
            .arg(s->receiptNumber)
            .arg(Format::timePart(s->finishedAt).left(5), ReportBuilder::money(s->amountDue, true));
    case DocumentIdRole:
        return s->id;
    case ReceiptNumberRole:
        return s->receiptNumber;
    case AmountRole:
        return s->amountDue;
    case FinishedAtRole:
        return s->finishedAt;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ReceiptListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(DocumentIdRole, "documentId");
    names.insert(ReceiptNumberRole, "receiptNumber");
    names.insert(AmountRole, "amount");
    names.insert(FinishedAtRole, "finishedAt");
    return names;
}

void ReceiptSearch::setSearch(const QString &text)
{
    const QString search = text.trimmed();
    m_all = search.isEmpty();
    m_number = -1;
    m_amount = -1;
    qint32 amount = 0;
    // parseAmount yields hundredths. Text without "," or "." is a whole number: "125" gives 12500
    // and m_number 125, which matches receipt 125 or an amount of 125.00. "12,50" gives m_amount
    // 1250. Text that does not parse leaves both at -1, so no row matches.
    if (!m_all && SaleInput::parseAmount(search, &amount, nullptr)) {
        const bool whole = !search.contains(QLatin1Char(',')) && !search.contains(QLatin1Char('.'));
        if (whole)
            m_number = amount / 100;
        else
            m_amount = amount;
    }
    // The rows are filtered again against the new criteria.
    invalidateFilter();
}

bool ReceiptSearch::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_all)
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const qint64 receipt = index.data(ReceiptListModel::ReceiptNumberRole).toLongLong();
    const qint64 amount = index.data(ReceiptListModel::AmountRole).toLongLong();
    if (m_number >= 0)
        return receipt == m_number || amount == m_number * 100;
    return m_amount >= 0 && amount == m_amount;
}

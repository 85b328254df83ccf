/*
 * Holds customer cards for list views, sorted by folded name, and gives FilteredListModel one
 * search key per card. The keys are built in the same order as m_customers, and sourceRow() relies
 * on that order to map a shown row back to its card. data() answers the shared card roles plus the
 * code and the phone as stored.
 */
#include "catalogue/customerlistmodel.h"

#include "catalogue/cataloguetext.h"
#include "util/format.h"

#include <algorithm>

CustomerListModel::CustomerListModel(QObject *parent)
    : FilteredListModel(parent)
{
}

void CustomerListModel::setCustomers(const RDtoCustomerList &customers, bool withInactive)
{
    QVector<QPair<QString, int>> order;
    for (int i = 0; i < customers.size(); ++i) {
        if (withInactive || customers.at(i).active)
            order.append({CatalogueText::searchKey(customers.at(i).name), i});
    }
    // Pairs sort by key and then by index, so cards with the same folded name keep the order they
    // were given in.
    std::sort(order.begin(), order.end());
    m_customers.clear();
    QVector<QString> keys;
    keys.reserve(order.size());
    for (const auto &entry : qAsConst(order)) {
        const RDtoCustomer &c = customers.at(entry.second);
        m_customers.append(c);
        // The phone as stored and as shown, so that "532 123" finds it too.
        keys.append(entry.first + QLatin1Char(' ') + CatalogueText::searchKey(c.code) + QLatin1Char(' ') + c.phone +
                    QLatin1Char(' ') + Format::formatPhone(c.phone));
    }
    // Replaces the keys and applies the current search again, so the visible rows still follow the
    // typed text.
    setKeys(keys);
}

const RDtoCustomer &CustomerListModel::customer(int row) const
{
    return m_customers.at(sourceRow(row));
}

QVariant CustomerListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const RDtoCustomer &c = customer(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return c.name;
    case SubtitleRole:
        // With a tax number the subtitle reads, for example, "C001  ·  1234567890"; without one it
        // is the code alone.
        return c.taxNumber.isEmpty() ? c.code : c.code + QStringLiteral("  ·  ") + c.taxNumber;
    case ValueRole:
        return Format::formatPhone(c.phone);
    case ValueDetailRole:
        return c.email;
    case ActiveRole:
        return c.active;
    case IdRole:
        return c.id;
    case CodeRole:
        return c.code;
    case PhoneRole:
        return c.phone;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CustomerListModel::roleNames() const
{
    QHash<int, QByteArray> names = FilteredListModel::roleNames();
    names.insert(CodeRole, "code");
    names.insert(PhoneRole, "phone");
    return names;
}

#pragma once

#include "catalogue/filteredlistmodel.h"
#include "repository/rdtocustomer.h"

// The customer cards of the customer page and the customer picker, sorted by name and
// searched by name, code or phone.
class CustomerListModel : public FilteredListModel
{
    Q_OBJECT
public:
    enum Role { CodeRole = FirstOwnRole, PhoneRole };

    explicit CustomerListModel(QObject *parent = nullptr);

    // Inactive customers are left out unless withInactive (the picker offers active ones only).
    void setCustomers(const RDtoCustomerList &customers, bool withInactive = true);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    const RDtoCustomer &customer(int row) const;

private:
    RDtoCustomerList m_customers;
};

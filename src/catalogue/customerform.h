#pragma once

#include "repository/rdtocustomer.h"

#include <QWidget>

namespace Ui {
class CustomerForm;
}
class IRepository;

// The customer card form: code, name, phone, e-mail, tax office, tax number (VKN or TCKN,
// checked), address, notes and the active flag. Saving goes through the repository, which
// checks the card; a refusal is shown on the form and nothing is stored.
class CustomerForm : public QWidget
{
    Q_OBJECT
public:
    explicit CustomerForm(IRepository *repository, QWidget *parent = nullptr);
    ~CustomerForm() override;

    // Shows a card for editing (id 0: a new customer).
    void edit(const RDtoCustomer &customer);
    RDtoCustomer readCustomer() const;
    QString errorText() const;

signals:
    void saved(const RDtoCustomer &customer);
    // Deleted, or only deactivated because documents name the customer (info says).
    void removed(qint32 customerId, const QString &info);
    void cancelled();

private:
    void save();
    void remove();

    Ui::CustomerForm *ui;
    IRepository *m_repository;
    RDtoCustomer m_customer;
};

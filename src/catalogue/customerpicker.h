#pragma once

#include "component/vxcontentpage.h"

namespace Ui {
class CustomerPicker;
}
class CustomerForm;
class CustomerListModel;
class IRepository;
class RDtoCustomer;

// The customer picker of the sale screen: the active customers with search as you type,
// "Perakende" for a sale without a customer, and "Yeni Müşteri" to make a card and take it at
// once. It only announces the choice and asks to be closed; the sale screen sets the customer.
class CustomerPicker : public VxContentPage
{
    Q_OBJECT
public:
    explicit CustomerPicker(IRepository *repository, QWidget *parent = nullptr);
    ~CustomerPicker() override;

    CustomerListModel *model() const { return m_model; }
    CustomerForm *form() const { return m_form; }

    void choose(int row);
    void chooseRetail();
    // The form for a new customer, with the phone filled in when given.
    void newCustomer(const QString &phone = QString());

signals:
    void customerChosen(const RDtoCustomer &customer);
    // "Perakende": the sale has no customer.
    void retailChosen();

private:
    void finish();

    Ui::CustomerPicker *ui;
    CustomerListModel *m_model;
    CustomerForm *m_form;
};

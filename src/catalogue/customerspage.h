#pragma once

#include "component/vxcontentpage.h"

namespace Ui {
class CustomersPage;
}
class CustomerForm;
class CustomerListModel;
class IRepository;
class RDtoCustomer;

// "Cari Kartları" (content id 400): the customer list with search as you type by name, code or
// phone, and the customer form in its place. On a back end without a database every change is
// refused with the back end's own text.
class CustomersPage : public VxContentPage
{
    Q_OBJECT
public:
    explicit CustomersPage(IRepository *repository, QWidget *parent = nullptr);
    ~CustomersPage() override;

    CustomerListModel *model() const { return m_model; }
    CustomerForm *form() const { return m_form; }
    QString message() const;

    void openCustomer(int row);
    // A new card; the phone is filled in (a caller not known yet).
    void newCustomer(const QString &phone = QString());

private:
    void reload();
    void showList(const QString &message = QString());
    void updateCount();

    Ui::CustomersPage *ui;
    IRepository *m_repository;
    CustomerListModel *m_model;
    CustomerForm *m_form;
};

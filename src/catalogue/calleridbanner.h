#pragma once

#include "repository/rdtocustomer.h"

#include <QFrame>

namespace Ui {
class CallerIdBanner;
}

// The banner of an incoming call on the sale screen. It never blocks: the cashier goes on
// selling, and the banner stays until it is used, closed or replaced by the next call. A known
// caller is offered with "Satışa ekle", an unknown number with "Yeni müşteri".
class CallerIdBanner : public QFrame
{
    Q_OBJECT
public:
    explicit CallerIdBanner(QWidget *parent = nullptr);
    ~CallerIdBanner() override;

    // Shows a call; customer is the card with that number, or null for an unknown caller.
    void showCall(const QString &phone, const RDtoCustomer *customer);
    QString text() const;
    bool knowsCaller() const { return m_customer.id != 0; }

signals:
    void addToSaleRequested(const RDtoCustomer &customer);
    // The cleaned number of the unknown caller.
    void newCustomerRequested(const QString &phone);

private:
    Ui::CallerIdBanner *ui;
    QString m_phone;
    RDtoCustomer m_customer;
};

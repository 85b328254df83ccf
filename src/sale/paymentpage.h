#pragma once

#include "component/vxcontentpage.h"
#include "repository/rdtopaymenttype.h"

class QPushButton;
class Sale;
class SaleDisplay;

namespace Ui {
class PaymentPage;
}

// The payment page (content id 500): what is still due, a keypad for the amount handed over,
// quick-cash buttons (the exact amount and the next 50, 100 and 200 TL), one button per payment
// type, the payments so far and the change in large type. A type button pays the typed amount,
// or the remainder when nothing is typed; payments go on until the sale is covered, which
// finishes it. The page then shows the change until it is closed or the next sale starts.
class PaymentPage : public VxContentPage
{
    Q_OBJECT
public:
    enum { ContentId = 500 };

    PaymentPage(Sale *sale, const RDtoPaymentTypeList &types, SaleDisplay *display, QWidget *parent = nullptr);
    ~PaymentPage() override;

    // The amounts of the quick-cash buttons for what is due: the exact amount, then the next
    // multiple of 50, 100 and 200 TL above it, each only when larger than the one before.
    static QList<qint32> quickAmounts(qint32 due);

    // Pays amount with the type (what the type and quick buttons do); false with the message
    // shown on the page.
    bool pay(const RDtoPaymentType &type, qint32 amount);
    // The page's typed amount or the remainder, with the type.
    bool payTyped(const RDtoPaymentType &type);
    QString message() const;

signals:
    // The sale is paid and finished.
    void paymentConfirmed();

private:
    void refresh();
    void showFinished();
    void setQuickButton(QPushButton *button, int index);

    Ui::PaymentPage *ui;
    Sale *m_sale;
    RDtoPaymentTypeList m_types;
    SaleDisplay *m_display;
    QList<qint32> m_quick;
    bool m_finished = false;
};

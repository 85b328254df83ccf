/*
 * A banner that starts hidden and is shown by showCall. showCall keeps the cleaned number and a
 * copy of the customer card, so a new call replaces both. Each button hides the banner and emits
 * what the last call stored.
 */
#include "catalogue/calleridbanner.h"

#include "ui_calleridbanner.h"

#include "util/format.h"

CallerIdBanner::CallerIdBanner(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::CallerIdBanner)
{
    ui->setupUi(this);
    setProperty("cssclass", QStringLiteral("callerId"));
    connect(ui->btAddToSale, &QPushButton::clicked, this, [this] {
        hide();
        emit addToSaleRequested(m_customer);
    });
    connect(ui->btNewCustomer, &QPushButton::clicked, this, [this] {
        hide();
        emit newCustomerRequested(m_phone);
    });
    connect(ui->btDismiss, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

CallerIdBanner::~CallerIdBanner()
{
    delete ui;
}

void CallerIdBanner::showCall(const QString &phone, const RDtoCustomer *customer)
{
    m_phone = Format::cleanPhone(phone);
    // The card is copied, so the caller's pointer does not need to outlive this call. An unknown
    // caller gets a default card.
    m_customer = customer ? *customer : RDtoCustomer();
    const QString number = m_phone.isEmpty() ? tr("Numara gizli") : Format::formatPhone(m_phone);
    ui->lbCaller->setText(customer ? tr("Arayan: %1  %2").arg(customer->name, number)
                                   : tr("Arayan: %1 (kayıtlı değil)").arg(number));
    ui->btAddToSale->setVisible(customer != nullptr);
    // A hidden number is offered neither button, only dismissal.
    ui->btNewCustomer->setVisible(!customer && !m_phone.isEmpty());
    show();
}

QString CallerIdBanner::text() const
{
    return ui->lbCaller->text();
}

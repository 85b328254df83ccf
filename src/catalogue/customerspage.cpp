/*
 * Shows every customer card, inactive ones too, with a live count, and swaps the list for the
 * customer form to open or create a card. After the form saves or removes a card, the page reloads
 * from the repository and returns to the list with a message; cancelling returns without one.
 * lbMessage holds the last message, which message() reads back.
 */
#include "catalogue/customerspage.h"

#include "ui_customerspage.h"

#include "catalogue/cardlistdelegate.h"
#include "catalogue/customerform.h"
#include "catalogue/customerlistmodel.h"
#include "component/vxtouchkeyboard.h"
#include "repository/irepository.h"

CustomersPage::CustomersPage(IRepository *repository, QWidget *parent)
    : VxContentPage(parent)
    , ui(new Ui::CustomersPage)
    , m_repository(repository)
    , m_model(new CustomerListModel(this))
    , m_form(new CustomerForm(repository, this))
{
    ui->setupUi(this);
    ui->stack->addWidget(m_form);
    CardListDelegate::setUpView(ui->listCustomers);
    ui->listCustomers->setModel(m_model);
    connect(ui->teSearch, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_model->setSearchText(text);
        // The count changes with each keystroke, so it is refreshed here and not only on reload.
        updateCount();
    });
    connect(ui->listCustomers, &QListView::clicked, this, [this](const QModelIndex &index) { openCustomer(index.row()); });
    connect(ui->btNew, &QPushButton::clicked, this, [this] { newCustomer(); });
    connect(ui->btClose, &QPushButton::clicked, this, [this] { emit closeRequested(this); });
    connect(m_form, &CustomerForm::saved, this, [this](const RDtoCustomer &customer) {
        reload();
        showList(tr("\"%1\" kaydedildi.").arg(customer.name));
    });
    connect(m_form, &CustomerForm::removed, this, [this](qint32, const QString &info) {
        reload();
        showList(info);
    });
    connect(m_form, &CustomerForm::cancelled, this, [this] { showList(); });
    reload();
    // Without a database, the list opens with a note that cards can only be viewed.
    showList(m_repository->isDatabaseBacked() ? QString()
                                              : tr("Bu veri kaynağında kartlar yalnızca görüntülenebilir."));
    VxTouchKeyboard::attachToHost(ui->keyboardHost, false);
}

CustomersPage::~CustomersPage()
{
    VxTouchKeyboard::attachToHost(nullptr, false);
    delete ui;
}

QString CustomersPage::message() const
{
    return ui->lbMessage->text();
}

void CustomersPage::reload()
{
    // Uses the default that keeps inactive cards. The current search stays applied, because the
    // model filters the new keys with it.
    m_model->setCustomers(m_repository->customers());
    updateCount();
}

void CustomersPage::updateCount()
{
    // Shown and total cards, for example "12 / 340 müşteri" while searching.
    ui->lbCount->setText(tr("%1 / %2 müşteri").arg(m_model->rowCount()).arg(m_model->totalCount()));
}

void CustomersPage::showList(const QString &message)
{
    ui->lbMessage->setText(message);
    ui->stack->setCurrentWidget(ui->listPage);
}

void CustomersPage::openCustomer(int row)
{
    // Clicks outside the filtered rows are ignored.
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_form->edit(m_model->customer(row));
    ui->stack->setCurrentWidget(m_form);
}

void CustomersPage::newCustomer(const QString &phone)
{
    RDtoCustomer customer;
    customer.phone = phone;
    m_form->edit(customer);
    ui->stack->setCurrentWidget(m_form);
}

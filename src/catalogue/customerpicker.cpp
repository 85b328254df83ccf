/*
 * Lets the sale screen pick a customer from the active cards, choose a sale without a customer, or
 * create a card and take it at once. The list page and the customer form share one stack. The
 * model is filled only once, at construction, with inactive cards left out. Each way out emits its
 * signal before closeRequested.
 */
#include "catalogue/customerpicker.h"

#include "ui_customerpicker.h"

#include "catalogue/cardlistdelegate.h"
#include "catalogue/customerform.h"
#include "catalogue/customerlistmodel.h"
#include "component/vxtouchkeyboard.h"
#include "repository/irepository.h"

CustomerPicker::CustomerPicker(IRepository *repository, QWidget *parent)
    : VxContentPage(parent)
    , ui(new Ui::CustomerPicker)
    , m_model(new CustomerListModel(this))
    , m_form(new CustomerForm(repository, this))
{
    ui->setupUi(this);
    ui->stack->addWidget(m_form);
    CardListDelegate::setUpView(ui->listCustomers);
    ui->listCustomers->setModel(m_model);
    m_model->setCustomers(repository->customers(), false);
    connect(ui->teSearch, &QLineEdit::textChanged, m_model, &CustomerListModel::setSearchText);
    connect(ui->listCustomers, &QListView::clicked, this, [this](const QModelIndex &index) { choose(index.row()); });
    connect(ui->btRetail, &QPushButton::clicked, this, &CustomerPicker::chooseRetail);
    connect(ui->btNewCustomer, &QPushButton::clicked, this, [this] { newCustomer(); });
    connect(ui->btCancel, &QPushButton::clicked, this, &CustomerPicker::finish);
    connect(m_form, &CustomerForm::saved, this, [this](const RDtoCustomer &customer) {
        emit customerChosen(customer);
        // A newly saved card is chosen at once and the page closes, so the list is never reloaded
        // with it.
        finish();
    });
    connect(m_form, &CustomerForm::cancelled, this, [this] { ui->stack->setCurrentWidget(ui->listPage); });
    VxTouchKeyboard::attachToHost(ui->keyboardHost, false);
}

CustomerPicker::~CustomerPicker()
{
    // The keyboard is detached from its host before the widgets are deleted.
    VxTouchKeyboard::attachToHost(nullptr, false);
    delete ui;
}

void CustomerPicker::choose(int row)
{
    // A row outside the filtered list is ignored, and nothing is emitted.
    if (row < 0 || row >= m_model->rowCount())
        return;
    emit customerChosen(m_model->customer(row));
    finish();
}

void CustomerPicker::chooseRetail()
{
    emit retailChosen();
    finish();
}

void CustomerPicker::newCustomer(const QString &phone)
{
    RDtoCustomer customer;
    customer.phone = phone;
    m_form->edit(customer);
    ui->stack->setCurrentWidget(m_form);
}

void CustomerPicker::finish()
{
    emit closeRequested(this);
}

/*
 * Edits one customer card and hands it to the repository. edit() fills the widgets and keeps the
 * card in m_customer. readCustomer() starts from that copy and overwrites only the fields the form
 * shows, so the id and any field not on the form carry over. save() and remove() show a refused
 * change on the error label and emit saved or removed only on success, leaving the owner to decide
 * what comes next.
 */
#include "catalogue/customerform.h"

#include "ui_customerform.h"

#include "component/dlgquestion.h"
#include "repository/irepository.h"
#include "util/format.h"

CustomerForm::CustomerForm(IRepository *repository, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CustomerForm)
    , m_repository(repository)
{
    ui->setupUi(this);
    connect(ui->btSave, &QPushButton::clicked, this, &CustomerForm::save);
    connect(ui->btDelete, &QPushButton::clicked, this, &CustomerForm::remove);
    // Cancel is passed straight on; the form's widgets keep what was typed.
    connect(ui->btCancel, &QPushButton::clicked, this, &CustomerForm::cancelled);
}

CustomerForm::~CustomerForm()
{
    delete ui;
}

void CustomerForm::edit(const RDtoCustomer &customer)
{
    m_customer = customer;
    ui->lbTitle->setText(customer.id == 0 ? tr("Yeni Müşteri") : tr("Cari Kart"));
    ui->teCode->setText(customer.code);
    ui->teName->setText(customer.name);
    // The phone is shown formatted, and readCustomer hands back the field's text as it stands.
    ui->tePhone->setText(Format::formatPhone(customer.phone));
    ui->teEmail->setText(customer.email);
    ui->teTaxOffice->setText(customer.taxOffice);
    ui->teTaxNumber->setText(customer.taxNumber);
    ui->teAddress->setPlainText(customer.address);
    ui->teNotes->setPlainText(customer.notes);
    ui->chActive->setChecked(customer.active);
    // Only a card with a non-zero id can be deleted.
    ui->btDelete->setVisible(customer.id != 0);
    ui->lbError->clear();
    ui->teName->setFocus();
}

RDtoCustomer CustomerForm::readCustomer() const
{
    RDtoCustomer c = m_customer;
    c.code = ui->teCode->text();
    c.name = ui->teName->text();
    c.phone = ui->tePhone->text();
    c.email = ui->teEmail->text();
    c.taxOffice = ui->teTaxOffice->text();
    c.taxNumber = ui->teTaxNumber->text();
    c.address = ui->teAddress->toPlainText();
    c.notes = ui->teNotes->toPlainText();
    c.active = ui->chActive->isChecked();
    return c;
}

QString CustomerForm::errorText() const
{
    return ui->lbError->text();
}

void CustomerForm::save()
{
    RDtoCustomer customer = readCustomer();
    const RDtoResult result = m_repository->saveCustomer(customer);
    if (!result.isSuccess()) {
        ui->lbError->setText(result.message);
        return;
    }
    // m_customer follows the saved card, so a further save or delete starts from it.
    m_customer = customer;
    ui->lbError->clear();
    emit saved(customer);
}

void CustomerForm::remove()
{
    if (m_customer.id == 0)
        return;
    if (!DlgQuestion::ask(this, tr("\"%1\" silinsin mi? Belgelerde geçen bir müşteri silinmez, pasif yapılır.")
                                    .arg(m_customer.name)))
        return;
    const RDtoResult result = m_repository->removeCustomer(m_customer.id);
    if (!result.isSuccess()) {
        ui->lbError->setText(result.message);
        return;
    }
    // result.info is passed on unchanged for the receiver to show.
    emit removed(m_customer.id, result.info);
}

/*
 * Edits the till's cashiers through a table and a form. Picking a row loads that cashier into the
 * form, the new button empties it, and save hands the form to CashierStore. m_editedId tells save
 * whether the form holds a stored cashier (its id) or a new one (0). After a stored change, the
 * list is read again, the saved cashier is selected again, and CashierSession gets the new list.
 */
#include "backoffice/cashierlistpage.h"
#include "ui_cashierlistpage.h"

#include "backoffice/cashierlistmodel.h"
#include "backoffice/cashiersession.h"
#include "backoffice/cashierstore.h"
#include "component/vxtouchkeyboard.h"

#include <QHeaderView>

CashierListPage::CashierListPage(IRepository *repository, QWidget *parent)
    : VxContentPage(parent)
    , ui(new Ui::CashierListPage)
    , m_repository(repository)
    , m_model(new CashierListModel(this))
{
    ui->setupUi(this);
    // Roles are stored as item data, so setForm can find them by value and save can read them
    // back.
    ui->cbRole->addItem(tr("Kasiyer"), int(RDtoCashier::Cashier));
    ui->cbRole->addItem(tr("Yönetici"), int(RDtoCashier::Manager));
    ui->tvCashiers->setModel(m_model);
    ui->tvCashiers->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->tvCashiers->verticalHeader()->hide();
    ui->lePin->setInputMethodHints(Qt::ImhDigitsOnly);
    // Choosing a row fills the form, and reload's selectRow passes through here too.
    connect(ui->tvCashiers->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    edit(current.row());
            });
    connect(ui->btNew, &QPushButton::clicked, this, &CashierListPage::startNew);
    connect(ui->btSave, &QPushButton::clicked, this, &CashierListPage::save);
    connect(ui->btClose, &QPushButton::clicked, this, [this] { emit closeRequested(this); });
    // With 0, rowOf normally finds no row, so the page opens on a new-cashier form.
    reload(0);
    VxTouchKeyboard::attachToHost(ui->keyboardHost, false);
}

CashierListPage::~CashierListPage()
{
    // The keyboard is detached before ui is deleted, because its host widget belongs to ui.
    VxTouchKeyboard::attachToHost(nullptr, false);
    delete ui;
}

QString CashierListPage::message() const
{
    return ui->lbMessage->text();
}

void CashierListPage::showMessage(const QString &text)
{
    ui->lbMessage->setText(text);
}

void CashierListPage::reload(qint32 selectId)
{
    RDtoCashierList cashiers;
    const RDtoResult result = CashierStore(m_repository).list(&cashiers);
    // A failed read shows the store's reason and disables creating and saving. The table keeps
    // whatever it held.
    if (!result.isSuccess()) {
        showMessage(result.message);
        for (QWidget *w : {static_cast<QWidget *>(ui->btNew), static_cast<QWidget *>(ui->btSave),
                           static_cast<QWidget *>(ui->leName), static_cast<QWidget *>(ui->lePin)})
            w->setEnabled(false);
        return;
    }
    m_model->setCashiers(cashiers);
    // Example: after saving id 7, its row is selected and, through currentRowChanged, shown in the
    // form. An id no longer in the list falls back to an empty new form.
    const int row = m_model->rowOf(selectId);
    if (row >= 0)
        ui->tvCashiers->selectRow(row);
    else
        startNew();
}

void CashierListPage::startNew()
{
    // Id 0 makes save store a new cashier.
    m_editedId = 0;
    ui->tvCashiers->clearSelection();
    // The first cashier has to be a manager.
    setForm(QString(), QString(), m_model->rowCount() == 0 ? RDtoCashier::Manager : RDtoCashier::Cashier, true);
    ui->lePin->setPlaceholderText(tr("4-6 rakam"));
    ui->leName->setFocus();
}

void CashierListPage::edit(int row)
{
    if (row < 0 || row >= m_model->cashiers().size())
        return;
    const RDtoCashier &c = m_model->cashiers().at(row);
    m_editedId = c.id;
    // The PIN field stays empty, and saving with an empty PIN keeps the stored PIN.
    setForm(c.name, QString(), c.role, c.active);
    ui->lePin->setPlaceholderText(tr("Boş bırakılırsa değişmez"));
    showMessage(QString());
}

void CashierListPage::setForm(const QString &name, const QString &pin, RDtoCashier::Role role, bool active)
{
    ui->leName->setText(name);
    ui->lePin->setText(pin);
    // findData returns -1 for a role that is not in the box, which leaves no role selected.
    ui->cbRole->setCurrentIndex(ui->cbRole->findData(int(role)));
    ui->chActive->setChecked(active);
}

bool CashierListPage::save()
{
    RDtoCashier cashier;
    // Starting from the listed record keeps the fields the form does not show. An id missing from
    // the list leaves a default record, which the store then refuses as no longer registered.
    if (m_editedId > 0) {
        const int row = m_model->rowOf(m_editedId);
        if (row >= 0)
            cashier = m_model->cashiers().at(row);
    }
    cashier.id = m_editedId;
    cashier.name = ui->leName->text();
    cashier.role = RDtoCashier::Role(ui->cbRole->currentData().toInt());
    cashier.active = ui->chActive->isChecked();
    const RDtoResult result = CashierStore(m_repository).save(&cashier, ui->lePin->text());
    // The PIN field is cleared whether or not the store accepted it.
    ui->lePin->clear();
    if (!result.isSuccess()) {
        showMessage(result.message);
        return false;
    }
    // Order matters here. reload's reselection runs edit, which clears the message, so the
    // saved-message text is set last. The session then gets the list the model now holds.
    reload(cashier.id);
    CashierSession::instance()->cashiersChanged(m_model->cashiers());
    showMessage(tr("%1 kaydedildi.").arg(cashier.name));
    return true;
}

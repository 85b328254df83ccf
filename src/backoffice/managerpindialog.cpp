/*
 * Asks for a manager's PIN on a PinPad. Each entered PIN goes to CashierStore::checkManager with
 * the session's shared PinGuard. On success the dialog accepts; on failure the message is shown on
 * the pad, and ErrorLocked also locks the pad for the guard's remaining seconds.
 */
#include "backoffice/managerpindialog.h"
#include "ui_managerpindialog.h"

#include "backoffice/cashiersession.h"
#include "backoffice/cashierstore.h"
#include "backoffice/pinpad.h"

ManagerPinDialog::ManagerPinDialog(IRepository *repository, const QString &reason, QWidget *parent)
    : BaseDialog(parent, false)
    , ui(new Ui::ManagerPinDialog)
    , m_repository(repository)
{
    ui->setupUi(this);
    ui->pinPad->setTitle(tr("Yönetici PIN'i"));
    ui->pinPad->setReason(reason);
    connect(ui->pinPad, &PinPad::pinEntered, this, &ManagerPinDialog::check);
    // The pad's cancel key and the Vazgeç button both reject, so a caller's exec() returns
    // Rejected either way.
    connect(ui->pinPad, &PinPad::cancelled, this, &QDialog::reject);
    connect(ui->btCancel, &QPushButton::clicked, this, &QDialog::reject);
    const PinGuard &guard = CashierSession::instance()->pinGuard();
    if (guard.isLocked())
        ui->pinPad->lockFor(guard.secondsLeft());
    ui->pinPad->setFocus();
}

ManagerPinDialog::~ManagerPinDialog()
{
    delete ui;
}

PinPad *ManagerPinDialog::pinPad() const
{
    return ui->pinPad;
}

void ManagerPinDialog::check(const QString &pin)
{
    PinGuard &guard = CashierSession::instance()->pinGuard();
    // checkManager gets m_manager to fill; read manager() only after the dialog was accepted.
    const RDtoResult result = CashierStore(m_repository).checkManager(pin, guard, &m_manager);
    if (result.isSuccess()) {
        accept();
        return;
    }
    ui->pinPad->setMessage(result.message);
    if (result.code == CashierStore::ErrorLocked)
        ui->pinPad->lockFor(guard.secondsLeft());
}

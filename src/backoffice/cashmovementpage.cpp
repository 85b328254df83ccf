/*
 * Records a cash-in or cash-out for the till and prints its slip. refresh reads the cash expected
 * in the drawer, which is shown on the page and which a cash-out is compared against. save
 * validates the amount and reason through CashMovements and asks for manager approval on every
 * cash-out. An amount above the expected cash that was not approved by PIN needs a further
 * confirmation. It then records the movement, disables the page while the slip prints, and closes
 * when printing finishes.
 */
#include "backoffice/cashmovementpage.h"
#include "ui_cashmovementpage.h"

#include "backoffice/cashiersession.h"
#include "backoffice/cashmovements.h"
#include "backoffice/managerapproval.h"
#include "backoffice/printrun.h"
#include "backoffice/reportbuilder.h"
#include "backoffice/tillsettings.h"
#include "component/dlgquestion.h"
#include "component/vxtouchkeyboard.h"
#include "repository/irepository.h"

CashMovementPage::CashMovementPage(RDtoCashMovement::Kind kind, IRepository *repository, QWidget *parent)
    : VxContentPage(parent)
    , ui(new Ui::CashMovementPage)
    , m_kind(kind)
    , m_repository(repository)
{
    ui->setupUi(this);
    ui->lbTitle->setText(kind == RDtoCashMovement::In ? tr("Kasa Giriş") : tr("Kasa Çıkış"));
    ui->leAmount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(ui->btSave, &QPushButton::clicked, this, &CashMovementPage::save);
    connect(ui->btCancel, &QPushButton::clicked, this, [this] { emit closeRequested(this); });
    refresh();
    VxTouchKeyboard::attachToHost(ui->keyboardHost, false);
}

CashMovementPage::~CashMovementPage()
{
    // The keyboard is detached before ui, which owns its host widget, is deleted.
    VxTouchKeyboard::attachToHost(nullptr, false);
    delete ui;
}

QString CashMovementPage::message() const
{
    return ui->lbMessage->text();
}

void CashMovementPage::setAmountText(const QString &text)
{
    ui->leAmount->setText(text);
}

void CashMovementPage::setReasonText(const QString &text)
{
    ui->leReason->setText(text);
}

void CashMovementPage::showMessage(const QString &text)
{
    ui->lbMessage->setText(text);
}

void CashMovementPage::refresh()
{
    const TillSettings till = TillSettings::load();
    // Shows the logged-in cashier's name, or the till setting's name when nobody is logged in.
    ui->lbCashier->setText(tr("Kasiyer: %1").arg(CashierSession::instance()->name(till.cashierName)));
    const RDtoResult result = CashMovements(m_repository).expectedCash(till.tillNumber, &m_expected);
    if (!result.isSuccess()) {
        // A back end without a database says why, and nothing can be recorded.
        showMessage(result.message);
        for (QWidget *input : {static_cast<QWidget *>(ui->leAmount), static_cast<QWidget *>(ui->leReason),
                               static_cast<QWidget *>(ui->btSave)})
            input->setEnabled(false);
        // The expected amount is cleared, so no figure is shown when it could not be read.
        ui->lbExpected->clear();
        return;
    }
    ui->lbExpected->setText(tr("Kasada beklenen nakit: %1").arg(ReportBuilder::money(m_expected, true)));
}

bool CashMovementPage::save()
{
    // m_busy is set once a movement is recorded, so a later call returns false and records nothing
    // while the slip prints.
    if (m_busy)
        return false;
    RDtoCashMovement movement;
    movement.kind = m_kind;
    RDtoResult result = CashMovements::parseAmount(ui->leAmount->text(), &movement.amount);
    // The reason is checked only after the amount is valid, so only the first error is shown.
    if (result.isSuccess())
        result = CashMovements::checkReason(ui->leReason->text(), &movement.reason);
    if (!result.isSuccess()) {
        showMessage(result.message);
        return false;
    }
    const TillSettings till = TillSettings::load();
    CashierSession *session = CashierSession::instance();
    movement.tillNumber = till.tillNumber;
    movement.cashierId = session->current().id;
    movement.cashierName = session->name(till.cashierName);

    bool aboveApproved = false;
    // Cash-in needs no approval; every cash-out does.
    if (m_kind == RDtoCashMovement::Out) {
        const bool above = CashMovements::exceedsCash(movement.amount, m_expected);
        const QString aboveText = tr("Çekilecek tutar kasada beklenen nakitten (%1) fazla: yönetici onayı gerekiyor.")
                                      .arg(ReportBuilder::money(m_expected, true));
        const ManagerApproval::Outcome approval = ManagerApproval::obtain(
            this, m_repository,
            above ? aboveText : tr("Kasa Çıkış: %1").arg(ReportBuilder::money(movement.amount, true)));
        if (!ManagerApproval::approved(approval)) {
            showMessage(above ? aboveText : tr("Kasa çıkışı için yönetici onayı gerekiyor."));
            return false;
        }
        // A manager already at the till still confirms taking more than the drawer should hold.
        if (above && approval != ManagerApproval::ByPin &&
            !DlgQuestion::ask(this, aboveText + QLatin1Char('\n') + tr("Yine de çekilsin mi?"))) {
            showMessage(aboveText);
            return false;
        }
        // Only an excess that was approved is passed to record as approved.
        aboveApproved = above;
    }
    // Recording comes after approval, so a refused approval or confirmation stores nothing.
    result = CashMovements(m_repository).record(&movement, aboveApproved);
    if (!result.isSuccess()) {
        showMessage(result.message);
        return false;
    }
    // Listeners learn of the movement before the slip starts printing.
    emit movementRecorded(movement);
    m_busy = true;
    setEnabled(false);
    PrintRun *run = PrintRun::start(this, ReportBuilder::cashSlip(movement, PrintRun::lineWidth()), true);
    // The page closes only when the print run finishes.
    connect(run, &PrintRun::finished, this, [this] { emit closeRequested(this); });
    return true;
}

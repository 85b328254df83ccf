/*
 * Shows who is logged in and an X report, for that cashier or for the whole till. ReportBuilder
 * builds the report from the repository's day report, and it is kept both as screen text and as
 * printer lines. refresh rebuilds everything on start, on each view toggle and whenever
 * CashierSession reports a login, a logout or a change. Printing, logging out and opening the
 * cashier list after manager approval start from here.
 */
#include "backoffice/cashierpage.h"
#include "ui_cashierpage.h"

#include "backoffice/cashiersession.h"
#include "backoffice/managerapproval.h"
#include "backoffice/printrun.h"
#include "backoffice/reportbuilder.h"
#include "backoffice/tillsettings.h"
#include "repository/irepository.h"

#include <QFontDatabase>

CashierPage::CashierPage(IRepository *repository, QWidget *parent)
    : VxContentPage(parent)
    , ui(new Ui::CashierPage)
    , m_repository(repository)
{
    ui->setupUi(this);
    // A fixed-width font keeps the preview laid out like the lines of PrintRun's width.
    ui->tePreview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(ui->btMine, &QPushButton::toggled, this, &CashierPage::refresh);
    connect(ui->btPrint, &QPushButton::clicked, this, &CashierPage::printReport);
    connect(ui->btLogOut, &QPushButton::clicked, this, &CashierPage::logOut);
    connect(ui->btCashiers, &QPushButton::clicked, this, &CashierPage::openCashierList);
    connect(ui->btClose, &QPushButton::clicked, this, [this] { emit closeRequested(this); });
    // Keeps the label and the report current when a cashier logs in or out elsewhere.
    connect(CashierSession::instance(), &CashierSession::cashierChanged, this, &CashierPage::refresh);
    refresh();
}

CashierPage::~CashierPage()
{
    delete ui;
}

QString CashierPage::cashierText() const
{
    return ui->lbCashier->text();
}

QString CashierPage::message() const
{
    return ui->lbMessage->text();
}

QString CashierPage::preview() const
{
    return ui->tePreview->toPlainText();
}

void CashierPage::showTill(bool till)
{
    (till ? ui->btTill : ui->btMine)->setChecked(true);
    // refresh is also called directly, because checking a button that is already checked emits no
    // toggled signal.
    refresh();
}

void CashierPage::refresh()
{
    const CashierSession *session = CashierSession::instance();
    const TillSettings till = TillSettings::load();
    const bool loggedIn = session->isLoggedIn();
    if (loggedIn)
        ui->lbCashier->setText(session->isManager() ? tr("%1 (Yönetici)").arg(session->current().name)
                                                    : tr("%1 (Kasiyer)").arg(session->current().name));
    else
        ui->lbCashier->setText(tr("Giriş yapan kasiyer yok"));
    ui->btLogOut->setEnabled(loggedIn);
    ui->btMine->setEnabled(loggedIn);
    // With nobody logged in, only the till view is possible, so it is forced.
    if (!loggedIn)
        ui->btTill->setChecked(true);

    RDtoDayReport report;
    report.tillNumber = till.tillNumber;
    // cashierId stays unset in the till view, which asks for the whole till's report.
    if (ui->btMine->isChecked() && loggedIn) {
        report.cashierId = session->current().id;
        report.cashierName = session->current().name;
    }
    // When nobody is logged in, takenBy falls back to the till setting's cashier name and
    // takenById is 0, the empty record's id.
    report.takenBy = session->name(till.cashierName);
    report.takenById = session->current().id;
    const RDtoResult result = m_repository->dayReport(&report, false);
    ui->lbMessage->setText(result.isSuccess() ? QString() : result.message);
    // On failure the lines are emptied, so the preview shows no report and printReport returns
    // false.
    m_lines = result.isSuccess() ? ReportBuilder::dayReport(report, PrintRun::lineWidth()) : QStringList();
    ui->tePreview->setPlainText(ReportBuilder::plainText(m_lines, PrintRun::lineWidth()));
    ui->btPrint->setEnabled(result.isSuccess());
}

bool CashierPage::printReport()
{
    if (m_lines.isEmpty())
        return false;
    // Print stays disabled until the run finishes, so repeated clicks cannot start a second run.
    ui->btPrint->setEnabled(false);
    PrintRun *run = PrintRun::start(this, m_lines, false);
    connect(run, &PrintRun::finished, this, [this] { ui->btPrint->setEnabled(true); });
    return true;
}

void CashierPage::logOut()
{
    // A logged-in cashier's logout emits cashierChanged, so refresh runs before the page closes.
    CashierSession::instance()->logOut();
    emit closeRequested(this);
}

void CashierPage::openCashierList()
{
    if (ManagerApproval::approved(ManagerApproval::obtain(this, m_repository, tr("Kasiyer listesi"))))
        emit contentRequested(CashierListId);
}

/*
 * A back-office page that shows either the open business day or a stored Z report, as text and two
 * charts, and that closes the day. reload fetches up to ReportsShown stored reports for this till
 * into m_stored and fills the combo box with the open day first. showReport puts the chosen report
 * into m_shown, builds its print lines into m_lines, and redraws the preview and both charts from
 * them. Printing and the PDF and CSV exports all read m_shown and m_lines, so they act on whatever
 * showReport chose last. takeZ stores a new Z through the repository, then reloads so that this Z
 * is shown and printed.
 */
#include "backoffice/zreportpage.h"
#include "ui_zreportpage.h"

#include "backoffice/cashiersession.h"
#include "backoffice/printrun.h"
#include "backoffice/reportbuilder.h"
#include "backoffice/reportexport.h"
#include "backoffice/salescharts.h"
#include "backoffice/tillsettings.h"
#include "component/dlgquestion.h"
#include "core/datafolder.h"
#include "logging/log.h"
#include "repository/irepository.h"
#include "util/format.h"

#include <QDir>
#include <QFontDatabase>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

using QtCharts::QChartView;

namespace {

// How many stored reports the page offers.
const int ReportsShown = 100;

// A view owns the chart it shows but lets go of the one it showed before.
void replaceChart(QChartView *view, QtCharts::QChart *chart)
{
    QtCharts::QChart *previous = view->chart();
    view->setChart(chart);
    // The old chart is deleted only after setChart, so the view never holds a freed chart. On the
    // first call previous may be null, which delete ignores.
    delete previous;
}

} // namespace

ZReportPage::ZReportPage(IRepository *repository, QWidget *parent)
    : VxContentPage(parent)
    , ui(new Ui::ZReportPage)
    , m_repository(repository)
    , m_hourView(new QChartView(this))
    , m_productView(new QChartView(this))
{
    ui->setupUi(this);
    ui->tePreview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Both chart views are children of this page. They are added to the designer's chartLayout,
    // which exists only after setupUi.
    for (QChartView *view : {m_hourView, m_productView}) {
        view->setRenderHint(QPainter::Antialiasing);
        ui->chartLayout->addWidget(view);
    }
    connect(ui->cbReport, QOverload<int>::of(&QComboBox::activated), this, &ZReportPage::showReport);
    connect(ui->btTakeZ, &QPushButton::clicked, this, &ZReportPage::takeZ);
    connect(ui->btPrint, &QPushButton::clicked, this, &ZReportPage::printShown);
    connect(ui->btPdf, &QPushButton::clicked, this, &ZReportPage::exportPdf);
    connect(ui->btCsv, &QPushButton::clicked, this, &ZReportPage::exportCsv);
    connect(ui->btClose, &QPushButton::clicked, this, [this] { emit closeRequested(this); });
    // The page opens on the open day's preview.
    reload(0);
}

ZReportPage::~ZReportPage()
{
    delete ui;
}

QString ZReportPage::message() const
{
    return ui->lbMessage->text();
}

QString ZReportPage::preview() const
{
    return ui->tePreview->toPlainText();
}

int ZReportPage::reportCount() const
{
    return ui->cbReport->count();
}

void ZReportPage::showMessage(const QString &text)
{
    ui->lbMessage->setText(text);
}

void ZReportPage::reload(int index)
{
    const RDtoResult result = m_repository->zReports(TillSettings::load().tillNumber, ReportsShown, &m_stored);
    ui->cbReport->clear();
    // If the stored reports cannot be read, the combo box stays empty and every action and the
    // selector are disabled, so showReport never runs.
    if (!result.isSuccess()) {
        showMessage(result.message);
        for (QWidget *w : {static_cast<QWidget *>(ui->btTakeZ), static_cast<QWidget *>(ui->btPrint),
                           static_cast<QWidget *>(ui->btPdf), static_cast<QWidget *>(ui->btCsv),
                           static_cast<QWidget *>(ui->cbReport)})
            w->setEnabled(false);
        return;
    }
    // Row 0 is always the open day, so the stored report at position i of m_stored sits at row
    // i+1. showReport relies on this offset.
    ui->cbReport->addItem(tr("Açık gün (ön izleme)"));
    for (const RDtoDayReport &z : qAsConst(m_stored))
        ui->cbReport->addItem(tr("Z %1  –  %2").arg(z.zNumber).arg(Format::isoToDisplay(z.takenAt).left(16)));
    showReport(index);
}

void ZReportPage::showReport(int index)
{
    // An index outside the rows, such as reload(1) when no Z is stored, returns and leaves the
    // preview and charts as they were.
    if (index < 0 || index >= ui->cbReport->count())
        return;
    ui->cbReport->setCurrentIndex(index);
    showMessage(QString());
    const TillSettings till = TillSettings::load();
    if (index == 0) {
        // The open day is a fresh report filled by the repository. If that fails, the message is
        // shown but text and charts are still built from what m_shown holds.
        m_shown = RDtoDayReport();
        m_shown.tillNumber = till.tillNumber;
        m_shown.takenBy = CashierSession::instance()->name(till.cashierName);
        const RDtoResult result = m_repository->dayReport(&m_shown, true);
        if (!result.isSuccess())
            showMessage(result.message);
    } else {
        m_shown = m_stored.at(index - 1);
    }
    // The same lines, built at the printer's width, feed the preview, printing and the PDF, so all
    // three match.
    m_lines = ReportBuilder::dayReport(m_shown, PrintRun::lineWidth());
    ui->tePreview->setPlainText(ReportBuilder::plainText(m_lines, PrintRun::lineWidth()));
    replaceChart(m_hourView, SalesCharts::salesPerHour(m_shown.figures));
    replaceChart(m_productView, SalesCharts::bestSellers(m_shown.figures));
    // Taking a Z is offered only on the open day, so a stored Z can never be taken again.
    ui->btTakeZ->setEnabled(index == 0);
    ui->btPrint->setEnabled(index > 0); // the open day's figures print as an X from "Kasiyer"
}

bool ZReportPage::takeZ()
{
    if (!DlgQuestion::ask(this, tr("İş günü kapatılacak ve Z raporu alınacak. Devam edilsin mi?"), true))
        return false;
    const TillSettings till = TillSettings::load();
    const CashierSession *session = CashierSession::instance();
    RDtoDayReport report;
    report.tillNumber = till.tillNumber;
    report.takenBy = session->name(till.cashierName);
    report.takenById = session->current().id;
    const RDtoResult result = m_repository->takeZReport(&report);
    if (!result.isSuccess()) {
        showMessage(result.message);
        return false;
    }
    VX_INFO << "Z report" << report.zNumber << "taken on till" << report.tillNumber << "by" << report.takenBy;
    // The new Z is the newest stored report, at row 1, so it becomes m_shown before printShown
    // runs. The message is set after reload because showReport clears it.
    reload(1);
    showMessage(tr("Z %1 alındı; yeni iş günü başladı.").arg(report.zNumber));
    printShown();
    return true;
}

bool ZReportPage::printShown()
{
    // Only a Z prints from here; on the open day this returns false.
    if (!m_shown.isZ())
        return false;
    // The button stays off while the run lasts, so a second print cannot start. When the run
    // finishes, the button comes back only if a Z is still shown, since the user may have switched
    // to the open day in between.
    ui->btPrint->setEnabled(false);
    PrintRun *run = PrintRun::start(this, m_lines, false);
    connect(run, &PrintRun::finished, this, [this] { ui->btPrint->setEnabled(m_shown.isZ()); });
    return true;
}

QString ZReportPage::exportPdf()
{
    return exportTo(QStringLiteral(".pdf"));
}

QString ZReportPage::exportCsv()
{
    return exportTo(QStringLiteral(".csv"));
}

QString ZReportPage::exportTo(const QString &suffix)
{
    const QString folder = ReportExport::folder();
    // An empty text means the folder can be written. The same string is then reused to receive the
    // writer's error.
    QString error = DataFolder::writeProblem(folder);
    if (!error.isEmpty()) {
        showMessage(tr("%1 klasörüne yazılamıyor: %2").arg(QDir::toNativeSeparators(folder), error));
        return QString();
    }
    const QString path = QDir(folder).filePath(ReportExport::baseName(m_shown) + suffix);
    // The PDF is drawn from the print lines at printer width, so it matches the preview. The CSV
    // is built from the report alone.
    const bool written = suffix == QLatin1String(".pdf")
                             ? ReportExport::writePdf(path, m_shown, m_lines, PrintRun::lineWidth(), &error)
                             : ReportExport::writeCsv(path, m_shown, &error);
    showMessage(written ? tr("Kaydedildi: %1").arg(QDir::toNativeSeparators(path)) : error);
    // An empty path means failure; the reason is already in the message label.
    return written ? path : QString();
}

/*
 * Runs a print job inside a modal dialog. onLoad() checks and initialises the printer, connects
 * its page signals and then prints in one blocking call. Meanwhile the page slots update the
 * status text and progress bar and pump events so the dialog repaints. A job that succeeds closes
 * the printer and accepts. A failed connection or print closes it and rejects after a delay, so
 * the message can be read.
 */
#include "device/frmprintdocument.h"

#include "device/iprinterdevice.h"
#include "logging/log.h"
#include "ui_frmprintdocument.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace {

// Progress steps. ProgressDone is also the bar's maximum, so a finished job fills the bar and a
// failure drops it back to empty.
const int ProgressStart = 0;
const int ProgressConnecting = 1;
const int ProgressPreparing = 2;
const int ProgressPrinting = 3;
const int ProgressDone = 4;
// Long enough for the cashier to read that the job failed.
const int FailureShownMs = 2000;

} // namespace

FrmPrintDocument::FrmPrintDocument(QWidget *parent, IPrinterDevice *printer, bool thermal,
                                   QStringList *document)
    : BaseDialog(parent), ui(new Ui::FrmPrintDocument), m_printer(printer), m_thermal(thermal),
      m_document(document)
{
    ui->setupUi(this);
    ui->lbWarning->hide();
}

// Test-page mode: with m_testPage set, onLoad() prints the printer's own test page and the null
// document is never used.
FrmPrintDocument::FrmPrintDocument(QWidget *parent, IPrinterDevice *printer, bool thermal)
    : FrmPrintDocument(parent, printer, thermal, nullptr)
{
    m_testPage = true;
}

FrmPrintDocument::~FrmPrintDocument()
{
    // Disconnects before ui is deleted, so no page signal reaches a slot that uses the widgets.
    connectPrinter(false);
    delete ui;
}

QLabel *FrmPrintDocument::statusLabel() const { return ui->lbStatus; }
QLabel *FrmPrintDocument::warningLabel() const { return ui->lbWarning; }
QProgressBar *FrmPrintDocument::progressBar() const { return ui->progressBar; }

void FrmPrintDocument::setStatus(const QString &text, int progress)
{
    ui->lbStatus->setText(text);
    // A negative progress leaves the bar where it is, so status-only updates such as a spooled
    // page keep it at the printing step.
    if (progress >= 0)
        ui->progressBar->setValue(progress);
}

void FrmPrintDocument::connectPrinter(bool on)
{
    if (!on) {
        // Safe also when the printer has gone first.
        for (const QMetaObject::Connection &connection : qAsConst(m_printerConnections))
            disconnect(connection);
        m_printerConnections.clear();
        return;
    }
    // A second connect is a no-op while connections exist, so each signal reaches its slot once.
    if (!m_printer || !m_printerConnections.isEmpty())
        return;
    m_printerConnections = {
        connect(m_printer, &IPrinterDevice::pageStarting, this, &FrmPrintDocument::onPageStarting),
        connect(m_printer, &IPrinterDevice::pageSpooled, this, &FrmPrintDocument::onPageSpooled),
        connect(m_printer, &IPrinterDevice::printSent, this, &FrmPrintDocument::onPrintSent),
    };
}

void FrmPrintDocument::onLoad()
{
    if (!m_printer || !m_printer->isDefined()) {
        // The reject is queued on a timer rather than called from inside onLoad.
        QTimer::singleShot(300, this, &QDialog::reject);
        return;
    }
    ui->progressBar->setMaximum(ProgressDone);
    ui->progressBar->setValue(ProgressStart);
    // Lets the dialog paint its first state before initPrinter blocks.
    QCoreApplication::processEvents();

    setStatus(tr("Connecting to printer (%1)").arg(m_printer->description()), ProgressConnecting);
    if (!m_printer->initPrinter(m_thermal, 5000)) {
        setStatus(tr("Bağlantı Kurulamadı"));
        m_printer->close();
        QTimer::singleShot(200, this, &QDialog::reject);
        return;
    }
    setStatus(tr("Preparing Lines..."), ProgressPreparing);
    QCoreApplication::processEvents();

    // Connected only after init succeeded and just before printing, so page signals emitted during
    // the print update this dialog.
    connectPrinter(true);
    const bool printed = m_testPage ? m_printer->printTestPage(m_thermal)
                                    : m_printer->printDocument(m_thermal, m_document);
    if (printed) {
        setStatus(tr("Bitti!"), ProgressDone);
        m_printer->close();
        accept();
        return;
    }
    // The job stopped part-way (or never started): say so instead of "Bitti!".
    VX_WARN << "Print job failed" << m_printer->portSpec();
    setStatus(tr("Yazdırma başarısız oldu!"), ProgressStart);
    m_printer->close();
    QTimer::singleShot(FailureShownMs, this, &QDialog::reject);
}

void FrmPrintDocument::onPageStarting(int page, int total)
{
    QCoreApplication::processEvents();
    // Without paper the red warning shows and this slot loops, pumping events and sleeping 20 ms
    // per turn. The loop ends when hasPaper turns true or when something hides the label.
    if (!m_printer->hasPaper(m_thermal)) {
        // Shown until the printer reports paper, or until the dialog itself goes away.
        ui->lbWarning->show();
        while (ui->lbWarning->isVisible()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (m_printer->hasPaper(m_thermal))
                break;
            QThread::msleep(20);
        }
    }
    ui->lbWarning->hide();
    setStatus(tr("%1. sayfa yazdırılıyor. (Toplam:%2)").arg(page).arg(total), ProgressPrinting);
    QCoreApplication::processEvents();
}

void FrmPrintDocument::onPageSpooled(int page)
{
    // Text only; the progress stays at the printing step.
    setStatus(tr("%1. sayfa gönderildi. Yazılması bekleniyor!").arg(page));
    QCoreApplication::processEvents();
}

void FrmPrintDocument::onPrintSent()
{
    // Every line has been handed over; whether all of it printed is known only when
    // printDocument() returns, so the dialog ends there.
    QCoreApplication::processEvents();
}

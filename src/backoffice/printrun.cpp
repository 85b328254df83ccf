/*
 * Prints a list of lines and may open the cash drawer, as a run that deletes itself. start()
 * builds a CompletionJob owned by the run and turns its failure signals into questions or messages
 * shown over the parent. When the job finishes, the run emits finished with its printed flag and
 * then deletes itself later.
 */
#include "backoffice/printrun.h"

#include "component/dlgquestion.h"
#include "device/deviceregistry.h"
#include "device/frmprintdocument.h"
#include "device/iprinterdevice.h"
#include "sale/completionjob.h"

#include <QWidget>

PrintRun::PrintRun(QWidget *parent)
    : QObject(parent)
    , m_parent(parent)
{
}

int PrintRun::lineWidth()
{
    IPrinterDevice *printer = DeviceRegistry::printer();
    const int width = printer ? printer->lineWidth(false) : 0;
    // Widths under 16, including the 0 used when there is no printer, fall back to 42 characters.
    return width >= 16 ? width : 42;
}

PrintRun *PrintRun::start(QWidget *parent, const QStringList &lines, bool openDrawer)
{
    // The run is a child of the parent widget and deletes itself after finished; the job is the
    // run's child, so it goes with it.
    auto *run = new PrintRun(parent);
    CompletionJob::Devices devices;
    devices.printer = DeviceRegistry::printer();
    devices.drawer = openDrawer ? DeviceRegistry::cashDrawer() : nullptr;
    auto *job = new CompletionJob(lines, openDrawer, 0, devices, run);
    if (parent) {
        job->setDialogFactory([parent](IPrinterDevice *printer, QStringList *document) -> QDialog * {
            return new FrmPrintDocument(parent, printer, printer->hasThermalStation(), document);
        });
    }
    // A failed receipt asks whether to retry; answering no skips the receipt and marks the run as
    // not printed, which finished then reports.
    connect(job, &CompletionJob::receiptFailed, run, [run, job](const QString &error) {
        if (DlgQuestion::ask(run->m_parent, tr("%1. Tekrar denensin mi?").arg(error))) {
            job->retryReceipt();
            return;
        }
        run->m_printed = false;
        job->skipReceipt();
    });
    // A drawer failure is only shown; it leaves the printed flag as it was.
    connect(job, &CompletionJob::drawerFailed, run, [run](const QString &error) {
        DlgQuestion::showMessage(run->m_parent, tr("Çekmece"), tr("Çekmece açılamadı: %1").arg(error));
    });
    connect(job, &CompletionJob::finished, run, [run] {
        emit run->finished(run->m_printed);
        run->deleteLater();
    });
    job->start();
    return run;
}

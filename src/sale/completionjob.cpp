/*
 * Runs the steps after a finished sale as a chain of callbacks. printReceipt starts a ReceiptJob
 * whose success leads to openDrawer. The end of openDrawer shows the change and emits finished.
 * Each sub-job is created for every attempt and deleted later from its own finished handler.
 */
#include "sale/completionjob.h"

#include "sale/drawerjob.h"
#include "sale/saledisplay.h"

CompletionJob::CompletionJob(const QStringList &receipt, bool openDrawer, qint32 change, const Devices &devices,
                             QObject *parent)
    : QObject(parent)
    , m_receipt(receipt)
    , m_openDrawer(openDrawer)
    , m_change(change)
    , m_devices(devices)
{
}

void CompletionJob::start()
{
    printReceipt();
}

void CompletionJob::printReceipt()
{
    auto *job = new ReceiptJob(m_devices.printer, m_receipt, this);
    job->setDialogFactory(m_factory);
    connect(job, &ReceiptJob::finished, this, [this, job](bool ok, const QString &error) {
        job->deleteLater();
        // After a failure nothing more happens until retryReceipt() or skipReceipt() is called.
        if (ok)
            openDrawer();
        else
            emit receiptFailed(error);
    });
    job->start();
}

void CompletionJob::retryReceipt()
{
    printReceipt();
}

void CompletionJob::skipReceipt()
{
    openDrawer();
}

void CompletionJob::openDrawer()
{
    auto showChange = [this] {
        // Without a display the change is not shown, but finished is still emitted.
        if (m_devices.display)
            m_devices.display->showChange(m_change);
        emit finished();
    };
    if (!m_openDrawer) {
        showChange();
        return;
    }
    auto *job = new DrawerJob(m_devices.drawer, this);
    connect(job, &DrawerJob::finished, this, [this, job, showChange](bool ok, const QString &error) {
        job->deleteLater();
        // A drawer failure is only reported; the change is still shown and the job still finishes.
        if (!ok)
            emit drawerFailed(error);
        showChange();
    });
    job->start();
}

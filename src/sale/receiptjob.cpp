/*
 * Prints a copy of the lines (m_sent), either through the dialog the factory makes or directly on
 * the next event-loop turn. Both paths end in done(), which logs a failure and emits finished().
 * Without a printer, finished(true) is still sent asynchronously.
 */
#include "sale/receiptjob.h"

#include "device/iprinterdevice.h"
#include "logging/log.h"

#include <QDialog>
#include <QTimer>

ReceiptJob::ReceiptJob(IPrinterDevice *printer, const QStringList &lines, QObject *parent)
    : QObject(parent)
    , m_printer(printer)
    , m_lines(lines)
{
}

void ReceiptJob::start()
{
    // The copy is taken fresh on each start(), because the printer may append to the list it is
    // given.
    m_sent = m_lines;
    if (!m_printer) {
        VX_INFO << "No receipt printer configured: the receipt was not printed";
        QTimer::singleShot(0, this, [this] { emit finished(true, QString()); });
        return;
    }
    const bool roll = m_printer->hasThermalStation();
    if (m_factory) {
        QDialog *dialog = m_factory(m_printer, &m_sent);
        connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
            dialog->deleteLater();
            done(result == QDialog::Accepted);
        });
        dialog->open();
        return;
    }
    QTimer::singleShot(0, this, [this, roll] { done(m_printer->printDocument(roll, &m_sent)); });
}

void ReceiptJob::done(bool ok)
{
    if (!ok)
        VX_ERROR << "Receipt not printed on" << m_printer->portSpec();
    emit finished(ok, ok ? QString() : tr("Fiş yazdırılamadı"));
}

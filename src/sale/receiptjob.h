#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class IPrinterDevice;
class QDialog;

// Prints one receipt, after the sale has been stored: start() returns at once and
// finished(ok, error) reports. Without a printer nothing is printed (that is logged) and the
// job counts as done. With a dialog factory the print runs in that dialog (the print progress
// dialog), which reports by being accepted (printed) or rejected.
class ReceiptJob : public QObject
{
    Q_OBJECT
public:
    using DialogFactory = std::function<QDialog *(IPrinterDevice *printer, QStringList *lines)>;

    ReceiptJob(IPrinterDevice *printer, const QStringList &lines, QObject *parent = nullptr);

    void setDialogFactory(const DialogFactory &factory) { m_factory = factory; }
    void start();

signals:
    void finished(bool ok, const QString &error);

private:
    void done(bool ok);

    IPrinterDevice *m_printer;
    QStringList m_lines;
    QStringList m_sent; // the printer appends to the list it prints
    DialogFactory m_factory;
};

#pragma once

#include "sale/receiptjob.h"

#include <QObject>
#include <QStringList>

class ICashDrawerDevice;
class IPrinterDevice;
class SaleDisplay;

// What happens after a sale is stored as finished, in order: the receipt prints, the drawer
// opens (when a payment type that opens it was used), the customer display shows the change
// and then the bye message. A failed receipt stops the job until the cashier chooses
// retryReceipt() or skipReceipt(); the sale itself stays finished either way. Any device may be
// missing.
class CompletionJob : public QObject
{
    Q_OBJECT
public:
    struct Devices {
        IPrinterDevice *printer = nullptr;
        ICashDrawerDevice *drawer = nullptr;
        SaleDisplay *display = nullptr;
    };

    CompletionJob(const QStringList &receipt, bool openDrawer, qint32 change, const Devices &devices,
                  QObject *parent = nullptr);

    void setDialogFactory(const ReceiptJob::DialogFactory &factory) { m_factory = factory; }
    void start();
    void retryReceipt();
    void skipReceipt();

signals:
    // Waiting for retryReceipt() or skipReceipt().
    void receiptFailed(const QString &error);
    void drawerFailed(const QString &error);
    void finished();

private:
    void printReceipt();
    void openDrawer();

    QStringList m_receipt;
    bool m_openDrawer;
    qint32 m_change;
    Devices m_devices;
    ReceiptJob::DialogFactory m_factory;
};

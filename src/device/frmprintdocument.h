#pragma once

#include "component/basedialog.h"

#include <QMetaObject>
#include <QStringList>
#include <QVector>

class IPrinterDevice;
class QLabel;
class QProgressBar;

namespace Ui {
class FrmPrintDocument;
}

// Runs one print job modally and shows how far it got: connecting, preparing, the page being
// printed, a red warning while the printer has no paper, and the end. Accepted when the whole
// job was printed, rejected otherwise.
class FrmPrintDocument : public BaseDialog
{
    Q_OBJECT
public:
    // The printer and the document stay the caller's; the printer appends "@FINISH" to it.
    FrmPrintDocument(QWidget *parent, IPrinterDevice *printer, bool thermal, QStringList *document);
    // Prints the printer's own test page instead of a document.
    FrmPrintDocument(QWidget *parent, IPrinterDevice *printer, bool thermal);
    ~FrmPrintDocument() override;

    QLabel *statusLabel() const;
    QLabel *warningLabel() const;
    QProgressBar *progressBar() const;

public slots:
    void onLoad() override;
    void onPageStarting(int page, int total);
    void onPageSpooled(int page);
    void onPrintSent();

private:
    void setStatus(const QString &text, int progress = -1);
    void connectPrinter(bool on);

    Ui::FrmPrintDocument *ui;
    IPrinterDevice *m_printer;
    QVector<QMetaObject::Connection> m_printerConnections;
    bool m_thermal;
    QStringList *m_document;
    bool m_testPage = false;
};

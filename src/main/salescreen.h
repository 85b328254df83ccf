#pragma once

#include "repository/rdtopaymenttype.h"
#include "sale/receiptbuilder.h"
#include "sale/salesettings.h"

#include <QObject>

class CompletionJob;
class IRepository;
class RDtoProduct;
class RDtoResult;
class Sale;
class SaleDisplay;
class SaleLineModel;
class SaleToolBar;
class VxMainWindow;

namespace Ui {
class VxMainWindow;
}

// The sale screen of a till on a database: its Sale wired to the main window's widgets (header,
// totals, line list, buttons), to a tool bar under the list, to the devices (scale, scanner,
// customer display, printer, drawer) and to the sale pages. The window builds one while a
// database repository is installed and only forwards its buttons here; the demonstration
// data never gets one. GUI thread only.
class SaleScreen : public QObject
{
    Q_OBJECT
public:
    SaleScreen(IRepository *repository, VxMainWindow *window, Ui::VxMainWindow *ui);
    ~SaleScreen() override;

    // The settings of a sale and of its receipt, from the settings store.
    static SaleSettings settingsFromStore();
    static ReceiptTexts receiptTextsFromStore();

    Sale *sale() const { return m_sale; }
    SaleToolBar *toolBar() const { return m_toolBar; }
    IRepository *repository() const { return m_repository; }

    // Takes up the till's open sale (after a restart) and greets on the customer display.
    void start();

    // What the window forwards.
    void productTapped(const QString &productId);
    void barcodeRead(const QString &code);
    void openPaused();
    void pause();
    void pay();
    void payByCard();
    // Shown without blocking under the receipt.
    void notify(const QString &text);

signals:
    // A finished sale's receipt, drawer and display steps are over.
    void saleCompleted();

private:
    void showSale();
    void showTotals();
    void weigh(const RDtoProduct &product);
    void askWeight(const RDtoProduct &product);
    void askQuantity();
    void askDiscount(bool wholeSale);
    void askNote();
    void voidSelected();
    void cancelSale();
    void complete();
    void askReprint(CompletionJob *job, const QString &error);
    bool check(const RDtoResult &result);

    IRepository *m_repository;
    VxMainWindow *m_window;
    Ui::VxMainWindow *ui;
    Sale *m_sale;
    SaleLineModel *m_lines;
    SaleDisplay *m_display;
    SaleToolBar *m_toolBar;
    RDtoPaymentTypeList m_types;
    ReceiptTexts m_receiptTexts;
};

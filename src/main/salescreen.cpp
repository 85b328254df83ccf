/*
 * Builds the till's sale screen around one Sale. The constructor creates the sale, its line model,
 * the customer display and the tool bar. It wires sale signals to header and list updates, and
 * wires tool bar buttons and the scanner to Sale calls. Each action passes the Sale's RDtoResult
 * through check, which shows a failure as a tool bar notice. Line edits open non-blocking
 * EntryDialogs whose callback applies the entry and returns an error text, empty on success. When
 * a sale finishes, complete builds the receipt and runs a CompletionJob for the printer, drawer
 * and display.
 */
#include "main/salescreen.h"

#include "ui_vxmainwindow.h"

#include "backoffice/salestaff.h"
#include "component/dlgquestion.h"
#include "device/deviceregistry.h"
#include "device/frmprintdocument.h"
#include "device/ibarcodedevice.h"
#include "device/iprinterdevice.h"
#include "device/iscaledevice.h"
#include "logging/log.h"
#include "main/appsettings.h"
#include "main/vxmainwindow.h"
#include "repository/irepository.h"
#include "sale/completionjob.h"
#include "sale/discount.h"
#include "sale/entrydialog.h"
#include "sale/paymentpage.h"
#include "sale/pausedsalespage.h"
#include "sale/receiptbuilder.h"
#include "sale/sale.h"
#include "sale/saledisplay.h"
#include "sale/saleinput.h"
#include "sale/salelinemodel.h"
#include "sale/salepages.h"
#include "sale/saletoolbar.h"
#include "util/format.h"

#include <QPushButton>

namespace {
// A receipt is laid out for this width when no printer says otherwise.
const int DefaultReceiptWidth = 48;
} // namespace

SaleSettings SaleScreen::settingsFromStore()
{
    AppSettings *s = AppSettings::instance();
    SaleSettings settings;
    // qMax keeps the till number at 1 or above, so a stored 0 or -3 becomes 1.
    settings.tillNumber = qMax(1, s->intValue(QStringLiteral("tillNumber"), 1));
    settings.cashierName = s->textValue(QStringLiteral("cashierName"));
    settings.mergeRepeatedLines = s->boolValue(QStringLiteral("mergeRepeatedLines"), true);
    settings.weighedBarcodePrefixes.clear();
    // The prefixes are comma-separated; each is trimmed and empty items are dropped, so " 27, ,28"
    // gives 27 and 28.
    const QStringList prefixes =
        s->textValue(QStringLiteral("weighedBarcodePrefixes"), QStringLiteral("27,28,29")).split(QLatin1Char(','));
    for (const QString &prefix : prefixes) {
        if (!prefix.trimmed().isEmpty())
            settings.weighedBarcodePrefixes << prefix.trimmed();
    }
    return settings;
}

ReceiptTexts SaleScreen::receiptTextsFromStore()
{
    AppSettings *s = AppSettings::instance();
    ReceiptTexts texts;
    // There are always four header lines and two footer lines, read from receiptHeader1 to
    // receiptHeader4 and receiptFooter1 to receiptFooter2. An unset line is an empty string.
    for (int i = 1; i <= 4; ++i)
        texts.header << s->textValue(QStringLiteral("receiptHeader%1").arg(i));
    for (int i = 1; i <= 2; ++i)
        texts.footer << s->textValue(QStringLiteral("receiptFooter%1").arg(i));
    return texts;
}

// Members are initialised in declaration order, so m_sale exists before m_lines and m_display are
// given it. The tool bar's parent is ui->page.
SaleScreen::SaleScreen(IRepository *repository, VxMainWindow *window, Ui::VxMainWindow *form)
    : m_repository(repository)
    , m_window(window)
    , ui(form)
    , m_sale(new Sale(repository, settingsFromStore(), this))
    , m_lines(new SaleLineModel(m_sale, this))
    , m_display(new SaleDisplay(DeviceRegistry::customerDisplay(), m_sale, this))
    , m_toolBar(new SaleToolBar(ui->page))
    , m_types(repository->paymentTypes())
    , m_receiptTexts(receiptTextsFromStore())
{
    // The tool bar sits between the totals and the buttons.
    ui->gridLayout_4->addWidget(m_toolBar, 4, 0);
    m_toolBar->show();
    ui->listSaledItems->setLineModel(m_lines);
    // Who rings up the sale, and the manager's PIN for voids, cancelling and large discounts.
    SaleStaff::attach(m_sale, window, repository);

    // documentChanged refreshes the header and the tool bar state. totalsChanged refreshes only
    // the header, and only while a document exists.
    connect(m_sale, &Sale::documentChanged, this, &SaleScreen::showSale);
    connect(m_sale, &Sale::totalsChanged, this, &SaleScreen::showTotals);
    connect(m_sale, &Sale::weightRequested, this, &SaleScreen::weigh);
    connect(m_sale, &Sale::saleFinished, this, &SaleScreen::complete);
    // Each new line is scrolled into view. Because the list is the context object, the connection
    // ends when the list is destroyed.
    connect(m_sale, &Sale::lineAdded, ui->listSaledItems, [this](int row) {
        ui->listSaledItems->scrollTo(m_lines->index(row));
    });

    connect(ui->listSaledItems, &VxSaledItemListView::lineSelectionChanged, this,
            [this] { m_toolBar->setLinesSelected(!ui->listSaledItems->selectedRows().isEmpty()); });
    connect(m_toolBar, &SaleToolBar::quantityClicked, this, &SaleScreen::askQuantity);
    connect(m_toolBar, &SaleToolBar::discountClicked, this, [this] { askDiscount(false); });
    connect(m_toolBar, &SaleToolBar::saleDiscountClicked, this, [this] { askDiscount(true); });
    connect(m_toolBar, &SaleToolBar::voidClicked, this, &SaleScreen::voidSelected);
    connect(m_toolBar, &SaleToolBar::noteClicked, this, &SaleScreen::askNote);
    connect(m_toolBar, &SaleToolBar::cancelClicked, this, &SaleScreen::cancelSale);
    connect(m_toolBar, &SaleToolBar::barcodeEntered, this, &SaleScreen::barcodeRead);
    connect(ui->btCash, &QPushButton::clicked, this, &SaleScreen::pay);
    connect(ui->btCredit, &QPushButton::clicked, this, &SaleScreen::payByCard);

    // The scanner is optional. A port that fails to open is only logged, and its signal stays
    // connected.
    if (IBarcodeDevice *scanner = DeviceRegistry::barcodeScanner()) {
        connect(scanner, &IBarcodeDevice::barcode_read, this, &SaleScreen::barcodeRead);
        if (!scanner->open())
            VX_WARN << "Barcode scanner port does not open";
    }
    // Hands the sale, display and payment types to the sale pages. The destructor clears this
    // context first, so no page keeps pointers into a deleted screen.
    SalePages::setContext({m_sale, m_display, m_types});
}

SaleScreen::~SaleScreen()
{
    // The tool bar's parent belongs to the window, so it is taken out of the layout and deleted
    // here rather than left behind.
    SalePages::setContext(SalePages::Context());
    ui->listSaledItems->clear();
    ui->gridLayout_4->removeWidget(m_toolBar);
    delete m_toolBar;
}

void SaleScreen::start()
{
    // A failed restore is shown only as a notice. With no open sale, the empty screen is drawn and
    // the display shows its welcome.
    check(m_sale->restoreOpenSale());
    if (!m_sale->hasDocument()) {
        showSale();
        m_display->showWelcome();
    }
}

bool SaleScreen::check(const RDtoResult &result)
{
    if (!result.isSuccess())
        notify(result.message);
    return result.isSuccess();
}

void SaleScreen::notify(const QString &text)
{
    m_toolBar->showNotice(text);
}

void SaleScreen::showSale()
{
    const RDtoSale *document = m_sale->document();
    // The header is given -1 as the id when no sale is open.
    m_window->showHeader(document, document ? document->id : -1);
    m_toolBar->setSaleOpen(document != nullptr);
    m_toolBar->setLinesSelected(!ui->listSaledItems->selectedRows().isEmpty());
}

void SaleScreen::showTotals()
{
    if (const RDtoSale *document = m_sale->document())
        m_window->showHeader(document, document->id);
}

void SaleScreen::productTapped(const QString &productId)
{
    bool ok = false;
    // Product ids arrive as text. One that is not an integer, such as "12a", is reported as not
    // found without calling the Sale.
    const qint32 id = productId.toInt(&ok);
    if (!ok) {
        notify(tr("Ürün bulunamadı: %1").arg(productId));
        return;
    }
    check(m_sale->addProductById(id));
}

void SaleScreen::barcodeRead(const QString &code)
{
    check(m_sale->addByBarcode(code));
}

void SaleScreen::weigh(const RDtoProduct &product)
{
    // With no scale, or when the scale gives no positive net weight (a net of 0 counts as failed),
    // the weight is asked for by hand.
    if (IScaleDevice *scale = DeviceRegistry::scale()) {
        // The scale answers within about 2.5 s; nothing else may be tapped meanwhile.
        ui->productNavigator->setEnabled(false);
        m_toolBar->setEnabled(false);
        // -1 marks "not read". requestWeight blocks, so the widgets are re-enabled right after it,
        // whatever it returns.
        int net = -1;
        int tare = -1;
        const bool read = scale->requestWeight(net, tare);
        ui->productNavigator->setEnabled(true);
        m_toolBar->setEnabled(true);
        if (read && net > 0) {
            check(m_sale->addProduct(product, net));
            return;
        }
        notify(tr("Tartıdan ağırlık okunamadı: elle girin."));
    }
    askWeight(product);
}

void SaleScreen::askWeight(const RDtoProduct &product)
{
    auto *dialog = new EntryDialog(
        EntryDialog::Weight, tr("%1: ağırlık (%2)").arg(product.name, product.unit.isEmpty() ? tr("Kg") : product.unit),
        [this, product](const QString &text, bool) {
            // The product is captured by copy, so the callback does not depend on the caller's
            // reference after the dialog opens. The product is added only when the text parses as
            // a quantity.
            qint32 quantity = 0;
            QString error;
            if (!SaleInput::parseQuantity(text, &quantity, &error))
                return error;
            const RDtoResult result = m_sale->addProduct(product, quantity);
            return result.isSuccess() ? QString() : result.message;
        },
        m_window);
    // open() returns at once without a nested event loop, and WA_DeleteOnClose frees the dialog
    // when it closes; the same pattern is used by each entry dialog below.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void SaleScreen::askQuantity()
{
    // The selected rows are captured when the dialog opens, so the entry applies to them even if
    // the selection changes meanwhile.
    const QList<int> rows = ui->listSaledItems->selectedRows();
    if (rows.isEmpty()) {
        notify(tr("Önce bir satır seçin."));
        return;
    }
    auto *dialog = new EntryDialog(
        EntryDialog::Quantity, tr("Miktar"),
        [this, rows](const QString &text, bool) {
            const RDtoResult result = m_sale->setQuantityText(rows, text);
            return result.isSuccess() ? QString() : result.message;
        },
        m_window);
    // Only the first selected line's value prefills the dialog; other selected lines may differ.
    if (const RDtoSaledItem *line = m_sale->line(rows.first()))
        dialog->setValue(Format::formatQuantity(line->quantity, 1000));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void SaleScreen::askDiscount(bool wholeSale)
{
    // A sale discount needs no selected line; a line discount does.
    const QList<int> rows = ui->listSaledItems->selectedRows();
    if (!wholeSale && rows.isEmpty()) {
        notify(tr("Önce bir satır seçin."));
        return;
    }
    auto *dialog = new EntryDialog(
        EntryDialog::Discount, wholeSale ? tr("Satış indirimi") : tr("Satır indirimi"),
        [this, rows, wholeSale](const QString &text, bool percent) {
            qint32 value = 0;
            QString error;
            // The dialog's percent flag chooses both the parser and the Discount kind, so "10"
            // becomes either a percentage or an amount.
            if (!(percent ? SaleInput::parsePercent(text, &value, &error) : SaleInput::parseAmount(text, &value, &error)))
                return error;
            const Discount discount = percent ? Discount::percent(value) : Discount::amount(value);
            const RDtoResult result = wholeSale ? m_sale->setSaleDiscount(discount) : m_sale->setLineDiscount(rows, discount);
            return result.isSuccess() ? QString() : result.message;
        },
        m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void SaleScreen::askNote()
{
    const QList<int> rows = ui->listSaledItems->selectedRows();
    if (rows.isEmpty()) {
        notify(tr("Önce bir satır seçin."));
        return;
    }
    auto *dialog = new EntryDialog(
        EntryDialog::Note, tr("Not"),
        [this, rows](const QString &text, bool) {
            const RDtoResult result = m_sale->setNote(rows, text);
            return result.isSuccess() ? QString() : result.message;
        },
        m_window);
    if (const RDtoSaledItem *line = m_sale->line(rows.first()))
        dialog->setValue(line->notes);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void SaleScreen::voidSelected()
{
    const QList<int> rows = ui->listSaledItems->selectedRows();
    if (rows.isEmpty()) {
        notify(tr("Önce bir satır seçin."));
        return;
    }
    check(m_sale->voidLines(rows));
}

void SaleScreen::cancelSale()
{
    // Without an open document there is nothing to cancel, so no question is asked.
    if (!m_sale->hasDocument())
        return;
    if (!DlgQuestion::ask(m_window, tr("Satış iptal edilsin mi?"), true))
        return;
    check(m_sale->cancel());
}

void SaleScreen::openPaused()
{
    // The returned sales are deleted here, after the count and the single id are read; nothing
    // uses them after qDeleteAll.
    const QList<RDtoSale *> paused = m_sale->pausedSales();
    const int count = paused.size();
    // With exactly one paused sale, its id is kept and resumed directly. Otherwise only is 0, and
    // the count tells "none" from "several".
    const qint32 only = count == 1 ? paused.first()->id : 0;
    qDeleteAll(paused);
    if (count == 0) {
        notify(tr("Bekleyen satış yok."));
        return;
    }
    if (only > 0) {
        check(m_sale->resume(only));
        return;
    }
    // With several paused sales, the paused sales page is opened unless it is already showing.
    if (!qobject_cast<PausedSalesPage *>(ui->content->currentWidget()))
        m_window->activateContent(PausedSalesPage::ContentId);
}

void SaleScreen::pause()
{
    check(m_sale->pause());
}

void SaleScreen::pay()
{
    // A second press keeps the page that is open.
    if (!m_sale->hasDocument() || qobject_cast<PaymentPage *>(ui->content->currentWidget()))
        return;
    m_window->activateContent(PaymentPage::ContentId);
}

void SaleScreen::payByCard()
{
    // The first payment type of kind Card pays the whole remaining amount; if none is defined, a
    // notice is shown instead.
    for (const RDtoPaymentType &type : qAsConst(m_types)) {
        if (type.kind == PaymentKind::Card) {
            check(m_sale->pay(type, m_sale->remaining()));
            return;
        }
    }
    notify(tr("Kart ile ödeme türü tanımlı değil."));
}

void SaleScreen::complete()
{
    // When no sale has finished, lastFinished gives null and nothing is printed.
    const RDtoSale *sale = m_sale->lastFinished();
    if (!sale)
        return;
    IPrinterDevice *printer = DeviceRegistry::printer();
    // Without a printer, the receipt is laid out at DefaultReceiptWidth.
    const int width = printer ? printer->lineWidth(false) : DefaultReceiptWidth;
    bool drawer = false;
    // The drawer opens when any payment's type has opensDrawer set. A matching type sets drawer,
    // and later types cannot clear it.
    for (const RDtoPayment *payment : sale->payments) {
        for (const RDtoPaymentType &type : qAsConst(m_types))
            drawer = drawer || (type.id == payment->typeId && type.opensDrawer);
    }
    CompletionJob::Devices devices;
    devices.printer = printer;
    // A sale paid only by types without opensDrawer gets no drawer device.
    devices.drawer = drawer ? DeviceRegistry::cashDrawer() : nullptr;
    devices.display = m_display;
    auto *job = new CompletionJob(ReceiptBuilder::build(*sale, m_receiptTexts, width), drawer, sale->changeTotal,
                                  devices, this);
    // The print dialog factory captures the window, not this. Each call builds a FrmPrintDocument
    // for the given printer and line list.
    QWidget *window = m_window;
    job->setDialogFactory([window](IPrinterDevice *device, QStringList *lines) -> QDialog * {
        return new FrmPrintDocument(window, device, device->hasThermalStation(), lines);
    });
    // A failed receipt asks whether to retry; a failed drawer only shows a notice.
    connect(job, &CompletionJob::receiptFailed, this, [this, job](const QString &error) { askReprint(job, error); });
    connect(job, &CompletionJob::drawerFailed, this, &SaleScreen::notify);
    // The job is deleted from the event loop later, because finished is emitted from inside the
    // job itself. saleCompleted follows.
    connect(job, &CompletionJob::finished, this, [this, job] {
        job->deleteLater();
        emit saleCompleted();
    });
    job->start();
}

void SaleScreen::askReprint(CompletionJob *job, const QString &error)
{
    auto *dialog = new DlgQuestion(m_window, true);
    dialog->setWindowTitle(tr("Fiş"));
    dialog->setMessage(error);
    // The buttons are renamed only when found, and each keeps its accept or reject meaning.
    if (auto *retry = dialog->findChild<QPushButton *>(QStringLiteral("btOk")))
        retry->setText(tr("Tekrar dene"));
    if (auto *skip = dialog->findChild<QPushButton *>(QStringLiteral("btCancel")))
        skip->setText(tr("Kapat"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // job is the context object, so the answer is dropped if the job is already gone. Accepting
    // retries the receipt; any other result skips it.
    connect(dialog, &QDialog::finished, job, [job](int result) {
        if (result == QDialog::Accepted)
            job->retryReceipt();
        else
            job->skipReceipt();
    });
    dialog->open();
}

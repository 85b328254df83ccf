/*
 * Lists this till's paused sales as fetched from Sale, keeping each sale's document id in its
 * item. A touched row is resumed through Sale::resume(). Success asks for the page to close;
 * failure shows the message and rebuilds the list.
 */
#include "sale/pausedsalespage.h"

#include "ui_pausedsalespage.h"

#include "sale/sale.h"
#include "util/format.h"

#include <QDateTime>

PausedSalesPage::PausedSalesPage(Sale *sale, QWidget *parent)
    : VxContentPage(parent)
    , ui(new Ui::PausedSalesPage)
    , m_sale(sale)
{
    ui->setupUi(this);
    connect(ui->btClose, &QPushButton::clicked, this, [this] { emit closeRequested(this); });
    connect(ui->lstPaused, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { open(ui->lstPaused->row(item)); });
    reload();
}

PausedSalesPage::~PausedSalesPage()
{
    delete ui;
}

int PausedSalesPage::rowCount() const
{
    return ui->lstPaused->count();
}

void PausedSalesPage::reload()
{
    ui->lstPaused->clear();
    // The returned objects are owned here. The items copy what they show, and every object is
    // deleted once the loop ends.
    const QList<RDtoSale *> sales = m_sale->pausedSales();
    for (const RDtoSale *sale : sales) {
        // startedAt is read in the stored "yyyy-MM-dd hh:mm:ss" form and shown as day/month and
        // time. A sale without a customer name shows the retail label.
        const QDateTime started = QDateTime::fromString(sale->startedAt, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        const QString customer = sale->customerName.isEmpty() ? tr("[ Perakende ]") : sale->customerName;
        auto *item = new QListWidgetItem(QStringLiteral("%1   ref #%2   %3   %4")
                                             .arg(started.toString(QStringLiteral("dd/MM hh:mm")))
                                             .arg(sale->reference)
                                             .arg(customer, Format::formatAmount(sale->amountDue, true)));
        item->setData(DocumentIdRole, sale->id);
        item->setSizeHint(QSize(0, 56));
        ui->lstPaused->addItem(item);
    }
    qDeleteAll(sales);
    // The empty-list message is set only when no sale was listed.
    if (sales.isEmpty())
        ui->lbMessage->setText(tr("Bekleyen satış yok."));
}

bool PausedSalesPage::open(int row)
{
    const QListWidgetItem *item = ui->lstPaused->item(row);
    if (!item)
        return false;
    const RDtoResult result = m_sale->resume(item->data(DocumentIdRole).toInt());
    if (!result.isSuccess()) {
        ui->lbMessage->setText(result.message);
        // The list is rebuilt from the repository, so its rows match what is paused now.
        reload();
        return false;
    }
    emit closeRequested(this);
    return true;
}

/*
 * Drives the customer display from a Sale's signals and from the payment page's calls. Each
 * request only records what to show (m_pending and two lines) and restarts the single-shot m_flush
 * timer, so changes within its interval reach the device as one write of the last. m_bye queues
 * the bye message after the change, and m_afterSale keeps the welcome from replacing the change or
 * bye when the sale closes.
 */
#include "sale/saledisplay.h"

#include "device/ivfddevice.h"
#include "repository/rdtosaleditem.h"
#include "sale/sale.h"
#include "util/format.h"

SaleDisplay::SaleDisplay(IVfdDevice *display, Sale *sale, QObject *parent)
    : QObject(parent)
    , m_display(display)
    , m_sale(sale)
{
    // Restarting a running single-shot timer pushes its timeout back, which merges a burst of taps
    // into one write.
    m_flush.setSingleShot(true);
    m_flush.setInterval(30);
    connect(&m_flush, &QTimer::timeout, this, &SaleDisplay::flush);
    m_bye.setSingleShot(true);
    connect(&m_bye, &QTimer::timeout, this, [this] {
        m_pending = Pending::Bye;
        m_flush.start();
    });
    connect(sale, &Sale::lineAdded, this, &SaleDisplay::lineAdded);
    connect(sale, &Sale::lineChanged, this, &SaleDisplay::lineAdded); // a repeated tap raises the quantity
    connect(sale, &Sale::documentChanged, this, &SaleDisplay::documentChanged);
    // saleFinished comes just before the documentChanged that shows no sale, so this flag is
    // already set when documentChanged decides about the welcome.
    connect(sale, &Sale::saleFinished, this, [this] { m_afterSale = true; });
}

void SaleDisplay::showLines(const QString &line1, const QString &line2)
{
    // New text cancels a waiting bye, so the next sale's first line is not overwritten by it.
    m_bye.stop();
    m_pending = Pending::Lines;
    m_line1 = line1;
    m_line2 = line2;
    m_flush.start();
}

void SaleDisplay::showTotal(qint32 amount)
{
    showLines(tr("TOPLAM"), Format::formatAmount(amount, false) + QStringLiteral(" TL"));
}

void SaleDisplay::showChange(qint32 change)
{
    showLines(tr("PARA ÜSTÜ"), Format::formatAmount(change, false) + QStringLiteral(" TL"));
    m_afterSale = true;
    // Started after showLines, which stops m_bye; in the other order the bye would never come.
    m_bye.start(m_byeDelay);
}

void SaleDisplay::showWelcome()
{
    m_bye.stop();
    m_pending = Pending::Welcome;
    m_flush.start();
}

void SaleDisplay::lineAdded(int row)
{
    m_afterSale = false;
    if (const RDtoSaledItem *line = m_sale->line(row))
        showLines(line->name, Format::formatQuantity(line->quantity, 1000) + QStringLiteral(" x ") +
                                  Format::formatAmount(line->unitPrice, false));
}

void SaleDisplay::documentChanged()
{
    if (m_sale->hasDocument()) {
        m_afterSale = false;
        // The first line of a new sale, or a sale taken up again: show where it stands.
        const int count = m_sale->lineCount();
        if (count > 0)
            lineAdded(count - 1);
        return;
    }
    if (!m_afterSale)
        showWelcome();
}

void SaleDisplay::flush()
{
    if (!m_display)
        return;
    switch (m_pending) {
    case Pending::Welcome:
        m_display->showWelcome();
        break;
    case Pending::Bye:
        m_display->showBye();
        break;
    case Pending::Lines:
        m_display->showLines(m_line1, m_line2);
        break;
    case Pending::None:
        break;
    }
    m_pending = Pending::None;
}

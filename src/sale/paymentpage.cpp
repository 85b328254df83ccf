/*
 * Drives payment of the open sale. Type buttons are built from the payment types, and they and the
 * quick-cash buttons all end in pay(), which hands the amount to Sale::pay() and shows any
 * refusal. Sale's totalsChanged refreshes due, paid and the quick amounts. saleFinished switches
 * the page into a finished state that locks input, shows paid and change from the last finished
 * sale, and emits paymentConfirmed. Sale's documentChanged closes the page unless it is showing a
 * finished sale and no new sale has begun.
 */
#include "sale/paymentpage.h"

#include "ui_paymentpage.h"

#include "sale/sale.h"
#include "sale/saledisplay.h"
#include "sale/saleinput.h"
#include "util/format.h"

#include <QPushButton>

#include <limits>

PaymentPage::PaymentPage(Sale *sale, const RDtoPaymentTypeList &types, SaleDisplay *display, QWidget *parent)
    : VxContentPage(parent)
    , ui(new Ui::PaymentPage)
    , m_sale(sale)
    , m_types(types)
    , m_display(display)
{
    ui->setupUi(this);
    ui->keypad->setTarget(ui->teTendered);
    // The keypad types here: the on-screen keyboard stays away.
    ui->teTendered->setCursor(Qt::ArrowCursor);
    connect(ui->keypad, &NumericKeypad::edited, ui->lbMessage, &QLabel::clear);
    connect(ui->btClose, &QPushButton::clicked, this, [this] { emit closeRequested(this); });

    for (const RDtoPaymentType &type : qAsConst(m_types)) {
        auto *button = new QPushButton(type.name, ui->pnlTypes);
        button->setObjectName(QStringLiteral("btPayType%1").arg(type.id));
        button->setMinimumHeight(64);
        // NoFocus leaves the focus in the tendered field when a type is touched.
        button->setFocusPolicy(Qt::NoFocus);
        ui->pnlTypes->layout()->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, type] { payTyped(type); });
    }
    const QList<QPushButton *> quick = {ui->btExact, ui->btQuick1, ui->btQuick2, ui->btQuick3};
    for (int i = 0; i < quick.size(); ++i) {
        // Quick button i pays m_quick[i] with the first cash type in the list. With no cash type,
        // or fewer amounts than buttons, the click does nothing.
        connect(quick.at(i), &QPushButton::clicked, this, [this, i] {
            for (const RDtoPaymentType &type : qAsConst(m_types)) {
                if (type.kind == PaymentKind::Cash && i < m_quick.size()) {
                    pay(type, m_quick.at(i));
                    return;
                }
            }
        });
    }

    connect(sale, &Sale::totalsChanged, this, &PaymentPage::refresh);
    connect(sale, &Sale::saleFinished, this, &PaymentPage::showFinished);
    // A sale set aside or cancelled, or the next sale begun: the page has nothing left to do.
    connect(sale, &Sale::documentChanged, this, [this] {
        // Sale::pay() emits saleFinished before documentChanged, so m_finished is already set and
        // the page stays to show the change. A later new document closes it.
        if (!m_finished || m_sale->hasDocument())
            emit closeRequested(this);
    });
    refresh();
    if (m_display)
        m_display->showTotal(m_sale->remaining());
}

PaymentPage::~PaymentPage()
{
    delete ui;
}

QList<qint32> PaymentPage::quickAmounts(qint32 due)
{
    QList<qint32> amounts;
    // When nothing is due, the list stays empty and all four quick buttons hide.
    if (due <= 0)
        return amounts;
    amounts << due;
    for (const qint64 step : {5000, 10000, 20000}) {
        // Rounds due up to a multiple of step in 64 bits, so dues near the qint32 limit cannot
        // overflow. A due of 12345 gives 12345, 15000 and 20000; the 20000 step is skipped because
        // it also gives 20000. A due of exactly 5000 gives 5000, 10000 and 20000.
        const qint64 next = (qint64(due) + step - 1) / step * step;
        if (next > amounts.last() && next <= std::numeric_limits<qint32>::max())
            amounts << qint32(next);
    }
    return amounts;
}

QString PaymentPage::message() const
{
    return ui->lbMessage->text();
}

void PaymentPage::setQuickButton(QPushButton *button, int index)
{
    // A button hides when it has no amount or the sale is finished; its text changes only when an
    // amount exists.
    button->setVisible(index < m_quick.size() && !m_finished);
    if (index < m_quick.size())
        button->setText(Format::formatAmount(m_quick.at(index), true));
}

void PaymentPage::refresh()
{
    // Once finished, the page keeps the finished figures. A later totalsChanged must not replace
    // them with the zeros of the emptied sale.
    if (m_finished)
        return;
    const qint32 due = m_sale->remaining();
    ui->lbDue->setText(Format::formatAmount(due, true));
    ui->lbPaid->setText(Format::formatAmount(m_sale->paid(), true));
    ui->lbChange->setText(Format::formatAmount(0, true));
    m_quick = quickAmounts(due);
    setQuickButton(ui->btExact, 0);
    setQuickButton(ui->btQuick1, 1);
    setQuickButton(ui->btQuick2, 2);
    setQuickButton(ui->btQuick3, 3);
    ui->lstPayments->clear();
    if (const RDtoSale *document = m_sale->document()) {
        for (const RDtoPayment *payment : document->payments)
            ui->lstPayments->addItem(payment->typeName + QStringLiteral("  ") + Format::formatAmount(payment->tendered, true));
    }
}

bool PaymentPage::pay(const RDtoPaymentType &type, qint32 amount)
{
    const RDtoResult result = m_sale->pay(type, amount);
    if (!result.isSuccess()) {
        ui->lbMessage->setText(result.message);
        return false;
    }
    ui->teTendered->clear();
    ui->lbMessage->clear();
    return true;
}

bool PaymentPage::payTyped(const RDtoPaymentType &type)
{
    // An empty or blank field pays the whole remainder. Typed text must parse as an amount;
    // otherwise the parse error is shown and nothing is paid.
    qint32 amount = m_sale->remaining();
    if (!ui->teTendered->text().trimmed().isEmpty()) {
        QString error;
        if (!SaleInput::parseAmount(ui->teTendered->text(), &amount, &error)) {
            ui->lbMessage->setText(error);
            return false;
        }
    }
    return pay(type, amount);
}

void PaymentPage::showFinished()
{
    // lastFinished() may be null. Paid and change then show zero and the payment list stays empty.
    const RDtoSale *sale = m_sale->lastFinished();
    m_finished = true;
    ui->lbDue->setText(Format::formatAmount(0, true));
    ui->lbPaid->setText(Format::formatAmount(sale ? sale->paidTotal : 0, true));
    ui->lbChange->setText(Format::formatAmount(sale ? sale->changeTotal : 0, true));
    ui->lstPayments->clear();
    if (sale) {
        for (const RDtoPayment *payment : sale->payments)
            ui->lstPayments->addItem(payment->typeName + QStringLiteral("  ") + Format::formatAmount(payment->tendered, true));
    }
    ui->keypad->setEnabled(false);
    ui->teTendered->setEnabled(false);
    ui->pnlTypes->setEnabled(false);
    for (QPushButton *button : {ui->btExact, ui->btQuick1, ui->btQuick2, ui->btQuick3})
        button->hide();
    ui->btClose->setText(tr("Yeni Satış"));
    emit paymentConfirmed();
}

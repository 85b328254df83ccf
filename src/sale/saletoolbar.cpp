/*
 * Connects the designer buttons to the toolbar's own signals and runs a notice label that clears
 * itself. The barcode field passes each entry on once and then empties itself. Whether the line
 * and sale buttons are enabled is set from outside through setLinesSelected and setSaleOpen.
 */
#include "sale/saletoolbar.h"

#include "ui_saletoolbar.h"

namespace {
const int NoticeShownMs = 5000;
}

SaleToolBar::SaleToolBar(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SaleToolBar)
{
    ui->setupUi(this);
    ui->lbNotice->setStyleSheet(QStringLiteral("color: #ff4200;"));
    connect(ui->btQuantity, &QPushButton::clicked, this, &SaleToolBar::quantityClicked);
    connect(ui->btDiscount, &QPushButton::clicked, this, &SaleToolBar::discountClicked);
    connect(ui->btVoid, &QPushButton::clicked, this, &SaleToolBar::voidClicked);
    connect(ui->btNote, &QPushButton::clicked, this, &SaleToolBar::noteClicked);
    connect(ui->btSaleDiscount, &QPushButton::clicked, this, &SaleToolBar::saleDiscountClicked);
    connect(ui->btCancelSale, &QPushButton::clicked, this, &SaleToolBar::cancelClicked);
    // The field is cleared before the signal goes out, so a slot may refill it. Blank or
    // whitespace-only entries are dropped, and a non-blank code is passed on untrimmed.
    connect(ui->teBarcode, &QLineEdit::returnPressed, this, [this] {
        const QString code = ui->teBarcode->text();
        ui->teBarcode->clear();
        if (!code.trimmed().isEmpty())
            emit barcodeEntered(code);
    });
    // Single-shot, and each notice restarts it, so the label clears 5 s after the latest notice
    // rather than the first.
    m_noticeTimer.setSingleShot(true);
    connect(&m_noticeTimer, &QTimer::timeout, ui->lbNotice, &QLabel::clear);
    // Every action starts disabled until the screen reports a selection and an open sale.
    setLinesSelected(false);
    setSaleOpen(false);
}

SaleToolBar::~SaleToolBar()
{
    delete ui;
}

void SaleToolBar::showNotice(const QString &text)
{
    ui->lbNotice->setText(text);
    m_noticeTimer.start(NoticeShownMs);
}

QString SaleToolBar::notice() const
{
    return ui->lbNotice->text();
}

void SaleToolBar::setLinesSelected(bool selected)
{
    for (QPushButton *button : {ui->btQuantity, ui->btDiscount, ui->btVoid, ui->btNote})
        button->setEnabled(selected);
}

void SaleToolBar::setSaleOpen(bool open)
{
    ui->btSaleDiscount->setEnabled(open);
    ui->btCancelSale->setEnabled(open);
}

/*
 * Builds one entry dialog from the form and sends "Tamam", Enter and the keypad through confirm().
 * confirm() hands the text to the Apply callback, then either shows the refusal in the error label
 * or accepts. The keypad writes into the same line edit that callers read through valueField().
 */
#include "sale/entrydialog.h"

#include "ui_entrydialog.h"

EntryDialog::EntryDialog(Kind kind, const QString &title, const Apply &apply, QWidget *parent)
    : BaseDialog(parent)
    , ui(new Ui::EntryDialog)
    , m_kind(kind)
    , m_apply(apply)
{
    ui->setupUi(this);
    setWindowTitle(title);
    ui->lbTitle->setText(title);
    ui->keypad->setTarget(ui->teValue);
    // Only notes hide the keypad, align left and allow 500 characters; every other kind gets 16
    // characters, right-aligned.
    ui->keypad->setVisible(kind != Note);
    ui->pnlKind->setVisible(kind == Discount);
    // A note is typed: the on-screen keyboard follows the field's focus.
    ui->teValue->setAlignment(kind == Note ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    ui->teValue->setMaxLength(kind == Note ? 500 : 16);
    connect(ui->btOk, &QPushButton::clicked, this, &EntryDialog::confirm);
    connect(ui->teValue, &QLineEdit::returnPressed, this, &EntryDialog::confirm);
    connect(ui->btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Any keypad edit clears a refusal on show, so it never outlives the text it was about.
    connect(ui->keypad, &NumericKeypad::edited, ui->lbError, &QLabel::clear);
    ui->teValue->setFocus();
}

EntryDialog::~EntryDialog()
{
    delete ui;
}

QLineEdit *EntryDialog::valueField() const
{
    return ui->teValue;
}

QString EntryDialog::error() const
{
    return ui->lbError->text();
}

void EntryDialog::setValue(const QString &text)
{
    ui->teValue->setText(text);
    ui->teValue->selectAll();
}

void EntryDialog::setPercent(bool percent)
{
    (percent ? ui->rbPercent : ui->rbAmount)->setChecked(true);
}

void EntryDialog::confirm()
{
    // Without an Apply callback the error is empty, so the dialog simply accepts.
    const QString error = m_apply ? m_apply(ui->teValue->text(), ui->rbPercent->isChecked()) : QString();
    if (!error.isEmpty()) {
        ui->lbError->setText(error);
        return;
    }
    accept();
}

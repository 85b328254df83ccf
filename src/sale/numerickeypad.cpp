/*
 * Turns each button into a key string for press(): the key's own text, "\b" for backspace, or an
 * empty string for clear. press() edits the target line edit and then emits edited() with the
 * target's text.
 */
#include "sale/numerickeypad.h"

#include "ui_numerickeypad.h"

#include <QLineEdit>

NumericKeypad::NumericKeypad(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::NumericKeypad)
{
    ui->setupUi(this);
    const QList<QPushButton *> typing = {ui->btKey0, ui->btKey1, ui->btKey2, ui->btKey3, ui->btKey4, ui->btKey5,
                                         ui->btKey6, ui->btKey7, ui->btKey8, ui->btKey9, ui->btKey00, ui->btComma};
    for (QPushButton *key : typing)
        connect(key, &QPushButton::clicked, this, [this, key] { press(key->text()); });
    connect(ui->btBackspace, &QPushButton::clicked, this, [this] { press(QStringLiteral("\b")); });
    connect(ui->btClear, &QPushButton::clicked, this, [this] { press(QString()); });
}

NumericKeypad::~NumericKeypad()
{
    delete ui;
}

void NumericKeypad::press(const QString &key)
{
    // With no target set, keys change nothing and emit nothing.
    if (!m_target)
        return;
    // An empty key clears and "\b" deletes backwards. A second comma is dropped without any
    // edited() signal, and any other key is inserted at the cursor.
    if (key.isEmpty())
        m_target->clear();
    else if (key == QLatin1String("\b"))
        m_target->backspace();
    else if (key == QLatin1String(",") && m_target->text().contains(QLatin1Char(',')))
        return; // one decimal comma
    else
        m_target->insert(key);
    emit edited(m_target->text());
}

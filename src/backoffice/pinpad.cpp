/*
 * Collects a PIN from touch keys or a keyboard and hands it out through pinEntered without
 * checking it. Buttons and keyPressEvent both go through addDigit, removeDigit and enter, which
 * ignore input while the pad is locked. lockFor disables the buttons and starts a one-second
 * timer; tick counts m_secondsLeft down in the message, then opens the pad again.
 */
#include "backoffice/pinpad.h"
#include "ui_pinpad.h"

#include "device/deviceregistry.h"
#include "device/ikeyboarddevice.h"

#include <QKeyEvent>

PinPad::PinPad(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PinPad)
{
    ui->setupUi(this);
    ui->lbReason->hide();
    // The array index is the digit, so each lambda captures its own digit by value.
    const QPushButton *digits[] = {ui->bt0, ui->bt1, ui->bt2, ui->bt3, ui->bt4,
                                   ui->bt5, ui->bt6, ui->bt7, ui->bt8, ui->bt9};
    for (int digit = 0; digit < 10; ++digit)
        connect(digits[digit], &QPushButton::clicked, this, [this, digit] { addDigit(digit); });
    connect(ui->btBack, &QPushButton::clicked, this, &PinPad::removeDigit);
    // Temizle clears both the typed digits and any message from the last try.
    connect(ui->btClear, &QPushButton::clicked, this, [this] {
        clear();
        setMessage(QString());
    });
    connect(ui->btEnter, &QPushButton::clicked, this, &PinPad::enter);
    m_lockTimer.setInterval(1000);
    connect(&m_lockTimer, &QTimer::timeout, this, &PinPad::tick);
    setFocusPolicy(Qt::StrongFocus);
}

PinPad::~PinPad()
{
    delete ui;
}

void PinPad::setTitle(const QString &title)
{
    ui->lbTitle->setText(title);
}

void PinPad::setReason(const QString &reason)
{
    ui->lbReason->setText(reason);
    ui->lbReason->setVisible(!reason.isEmpty());
}

void PinPad::setMessage(const QString &message)
{
    ui->lbMessage->setText(message);
}

QString PinPad::message() const
{
    return ui->lbMessage->text();
}

void PinPad::clear()
{
    m_pin.clear();
    showPin();
}

void PinPad::showPin()
{
    ui->lePin->setText(m_pin);
}

int PinPad::digitOf(const QKeyEvent *event)
{
    // Qt::Key_0 to Key_9 are consecutive codes, so subtracting gives the digit; for example Key_7
    // - Key_0 = 7.
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9)
        return event->key() - Qt::Key_0;
    // Keyboards that post their keys as text (the serial POS keyboards).
    const QString text = event->text();
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))
        return text.at(0).unicode() - '0';
    return -1;
}

void PinPad::keyPressEvent(QKeyEvent *event)
{
    const int digit = digitOf(event);
    IKeyboardDevice *keyboard = DeviceRegistry::keyboard();
    if (digit >= 0) {
        addDigit(digit);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
               (keyboard && keyboard->isEnterKey(event))) {
        enter();
    } else if (event->key() == Qt::Key_Backspace && !m_pin.isEmpty()) {
        removeDigit();
    } else if (event->key() == Qt::Key_Escape || (keyboard && keyboard->isCancelKey(event))) {
        // On an empty pad cancel leaves the prompt; with digits typed it only clears them, so one
        // press never does both.
        if (m_pin.isEmpty())
            emit cancelled();
        else
            clear();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    // Only keys handled above are accepted; every other key was passed to QWidget and returned
    // early.
    event->accept();
}

void PinPad::addDigit(int digit)
{
    if (isLocked() || m_pin.size() >= MaxDigits)
        return;
    // Both callers pass a digit from 0 to 9, so '0' + digit is its character.
    m_pin += QChar('0' + digit);
    showPin();
}

void PinPad::removeDigit()
{
    m_pin.chop(1);
    showPin();
}

void PinPad::enter()
{
    if (isLocked() || m_pin.isEmpty())
        return;
    // The PIN is copied and the pad cleared before the signal, so a handler that locks the pad or
    // sets a message starts from an empty pad.
    const QString pin = m_pin;
    clear();
    emit pinEntered(pin);
}

void PinPad::lockFor(int seconds)
{
    // A negative count is treated as 0, which unlocks.
    m_secondsLeft = qMax(0, seconds);
    clear();
    // Every child push button, the digits and Sil, Temizle and Giriş alike, is disabled while
    // locked and enabled again at 0.
    for (QPushButton *key : findChildren<QPushButton *>())
        key->setEnabled(m_secondsLeft == 0);
    if (m_secondsLeft == 0) {
        m_lockTimer.stop();
        return;
    }
    showCountdown();
    m_lockTimer.start();
}

void PinPad::tick()
{
    // Example: lockFor(30) shows 30, then each tick shows 29 down to 1; the 30th tick reaches 0,
    // unlocks through lockFor(0) and clears the countdown.
    if (--m_secondsLeft > 0) {
        showCountdown();
        return;
    }
    lockFor(0);
    setMessage(QString());
}

void PinPad::showCountdown()
{
    // %n picks the plural form for m_secondsLeft.
    setMessage(tr("Çok fazla yanlış PIN girildi: %n saniye bekleyin.", nullptr, m_secondsLeft));
}

#pragma once

#include <QTimer>
#include <QWidget>

namespace Ui {
class PinPad;
}
class QKeyEvent;
class QPushButton;

// The touch PIN pad: ten digit keys, "Sil", "Temizle" and "Giriş", with the digits shown
// masked. It also takes the digit keys of a keyboard (the POS keyboard's too), Backspace, and
// the POS keyboard's enter and cancel keys. It only collects the PIN: whoever shows it checks
// the PIN and answers with setMessage() or lockFor().
class PinPad : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxDigits = 6;

    explicit PinPad(QWidget *parent = nullptr);
    ~PinPad() override;

    void setTitle(const QString &title);
    // A line under the title saying why the PIN is asked for; empty hides it.
    void setReason(const QString &reason);
    // An answer to the last PIN (an error); empty clears it.
    void setMessage(const QString &message);
    QString message() const;
    QString pin() const { return m_pin; }
    void clear();
    // Takes no PIN for that many seconds, counting down in the message; then opens again.
    void lockFor(int seconds);
    bool isLocked() const { return m_secondsLeft > 0; }

    // The digit a key event stands for, or -1.
    static int digitOf(const QKeyEvent *event);

signals:
    // "Giriş" (or the enter key) with at least one digit; the pad is cleared for the next try.
    void pinEntered(const QString &pin);
    // The cancel key (or Escape) with nothing typed.
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void addDigit(int digit);
    void removeDigit();
    void enter();
    void tick();
    void showCountdown();
    void showPin();

    Ui::PinPad *ui;
    QString m_pin;
    QTimer m_lockTimer;
    int m_secondsLeft = 0;
};

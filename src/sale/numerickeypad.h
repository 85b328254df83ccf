#pragma once

#include <QWidget>

class QLineEdit;

namespace Ui {
class NumericKeypad;
}

// Digit keys, a decimal comma, backspace and clear for touch screens. The keys type into the
// target field; they never take the focus from it.
class NumericKeypad : public QWidget
{
    Q_OBJECT
public:
    explicit NumericKeypad(QWidget *parent = nullptr);
    ~NumericKeypad() override;

    void setTarget(QLineEdit *target) { m_target = target; }
    QLineEdit *target() const { return m_target; }

signals:
    // After every key, with the target's new text.
    void edited(const QString &text);

private:
    void press(const QString &key);

    Ui::NumericKeypad *ui;
    QLineEdit *m_target = nullptr;
};

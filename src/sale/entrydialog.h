#pragma once

#include "component/basedialog.h"

#include <functional>

class QLineEdit;

namespace Ui {
class EntryDialog;
}

// Asks the cashier for one value: a quantity, a weight or a discount on the keypad, or a note
// on the on-screen keyboard. "Tamam" hands the text to apply(); a refusal is shown in the
// dialog, which stays open for a correction, and success closes it (accepted). Opened with
// open(), it never blocks the caller.
class EntryDialog : public BaseDialog
{
    Q_OBJECT
public:
    enum Kind { Quantity, Weight, Discount, Note };
    // Returns the message of a refusal, or an empty text when the value was taken. percent
    // tells a discount given as a percentage from one given as an amount.
    using Apply = std::function<QString(const QString &text, bool percent)>;

    EntryDialog(Kind kind, const QString &title, const Apply &apply, QWidget *parent = nullptr);
    ~EntryDialog() override;

    Kind kind() const { return m_kind; }
    QLineEdit *valueField() const;
    QString error() const;
    void setValue(const QString &text);
    void setPercent(bool percent);
    // What "Tamam" does (also the Enter key).
    void confirm();

private:
    Ui::EntryDialog *ui;
    Kind m_kind;
    Apply m_apply;
};

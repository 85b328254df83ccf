#pragma once

#include "device/basevfd.h"

// Displays with a customer side and an operator side, addressed by a selector: the iPOS display
// and the displays built into the Hengyu and Escort keyboards. They keep the port open.
class OperatorVfd : public BaseVfd
{
    Q_OBJECT
public:
    enum class Glass { Customer, Operator, Both };

    // The few texts that differ between the models.
    struct Texts
    {
        QString subtotalLabel; // before the amount of showSubtotal
        QString totalLabel;    // line 1 of showTotals
        QString balanceLabel;  // line 2 of showTotals
        bool spacedRate = false;
        Glass byeGlass = Glass::Both;
    };

    explicit OperatorVfd(const Texts &texts, QObject *parent = nullptr);

    static QByteArray selector(Glass glass);

    void showItem(bool toOperator, const QString &name, const QString &quantity, const QString &unit, int,
                  const QString &amount, int) override;
    void showRateLine(bool toOperator, const QString &name, const QString &rate, const QString &label,
                      const QString &amount, int, int) override;
    void showBye() override;
    void showSubtotal(int amount) override;
    // Line 1 is "TOPLAM" and the amount due (hundredths), right-aligned.
    void showPaymentInProgress(int amountDue, int, int) override;
    void showTotals(int subtotal, int balance) override;
    void showLines(const QString &line1, const QString &line2) override;
    void showOperatorLines(const QString &line1, const QString &line2) override;

protected:
    // True when every byte of both lines went out; the test reports a failure otherwise.
    virtual bool writeLines(Glass glass, const QString &line1, const QString &line2) = 0;
    QString testSequence() override;
    void showTestLines() override;

private:
    Texts m_texts;
};

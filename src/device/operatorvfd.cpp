/*
 * Maps the shared display calls of BaseVfd onto the customer glass, the operator glass or both,
 * through a model-specific writeLines(). Lines are built with the inherited formatting helpers and
 * the per-model Texts. selector() turns each glass into its three-byte select sequence.
 */
#include "device/operatorvfd.h"

#include "util/format.h"

OperatorVfd::OperatorVfd(const Texts &texts, QObject *parent) : BaseVfd(parent), m_texts(texts) {}

QByteArray OperatorVfd::selector(Glass glass)
{
    // Both, and any value outside the enum, leaves the switch and gets the sequence ending in
    // 0x30.
    switch (glass) {
    case Glass::Customer:
        return QByteArray("\x1b\x3d\x31");
    case Glass::Operator:
        return QByteArray("\x1b\x3d\x32");
    case Glass::Both:
        break;
    }
    return QByteArray("\x1b\x3d\x30");
}

void OperatorVfd::showLines(const QString &line1, const QString &line2)
{
    writeLines(Glass::Customer, line1, line2);
}

void OperatorVfd::showOperatorLines(const QString &line1, const QString &line2)
{
    writeLines(Glass::Operator, line1, line2);
}

// An item always goes to both glasses, operator side first, whatever toOperator says.
void OperatorVfd::showItem(bool, const QString &name, const QString &quantity, const QString &unit, int,
                           const QString &amount, int)
{
    const QString line1 = itemLine1(name);
    const QString line2 = itemLine2(quantity, unit, amount);
    showOperatorLines(line1, line2);
    showLines(line1, line2);
}

void OperatorVfd::showRateLine(bool toOperator, const QString &name, const QString &rate, const QString &label,
                               const QString &amount, int, int)
{
    const QString line2 = rateLine2(rate, label, amount, m_texts.spacedRate);
    if (toOperator)
        showOperatorLines(itemLine1(name), line2);
    else
        showLines(itemLine1(name), line2);
}

void OperatorVfd::showBye()
{
    // Texts.byeGlass picks the glass, so a model can send the bye message to one side only. Both
    // lines are read from settings.
    writeLines(m_texts.byeGlass, setting("panelByeMessage1"), setting("panelByeMessage2"));
}

void OperatorVfd::showSubtotal(int amount)
{
    // The subtotal appears only on the operator glass, with its amount padded to 9 characters
    // after the label.
    showOperatorLines(m_texts.subtotalLabel + Format::formatAmount(amount).rightJustified(9),
                      QStringLiteral("Ürün/Hizmet Girişi"));
}

void OperatorVfd::showPaymentInProgress(int amountDue, int, int)
{
    // "TOPLAM" takes 6 characters, so the amount is padded to the rest of LineWidth.
    // rightJustified does not cut a longer amount, so the line then grows past the width.
    const QString total = QStringLiteral("TOPLAM") + Format::formatAmount(amountDue).rightJustified(LineWidth - 6);
    showLines(total, QStringLiteral("Ödeme İşleniyor..."));
    showOperatorLines(total, QStringLiteral("Ödeme İşleniyor"));
}

void OperatorVfd::showTotals(int subtotal, int balance)
{
    const QString line1 = m_texts.totalLabel + Format::formatAmount(subtotal).rightJustified(8);
    const QString line2 = m_texts.balanceLabel + Format::formatAmount(balance).rightJustified(8);
    showLines(line1, line2);
    showOperatorLines(line1, line2);
}

QString OperatorVfd::testSequence()
{
    // The test is the only write to both glasses at once. A failed write returns an empty string
    // instead of successText().
    return writeLines(Glass::Both, QStringLiteral("Voxenta"), QStringLiteral("TEST")) ? successText() : QString();
}

void OperatorVfd::showTestLines()
{
    // The glasses get different second lines, "VFD" and "KEYBOARD", so each side can be told apart
    // during the test.
    showLines(QStringLiteral("Voxenta"), QStringLiteral("VFD"));
    showOperatorLines(QStringLiteral("Voxenta"), QStringLiteral("KEYBOARD"));
}

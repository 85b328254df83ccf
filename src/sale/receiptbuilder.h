#pragma once

#include <QString>
#include <QStringList>

class RDtoSale;

// The shop's own lines at the top and bottom of a receipt (the settings "receiptHeader1" to
// "receiptHeader4", "receiptFooter1" and "receiptFooter2"); empty lines are left out.
struct ReceiptTexts {
    QStringList header;
    QStringList footer;
};

// The receipt of a sale as receipt-markup lines at a printer's width (its column count):
// header lines, date and time, receipt number, cashier, the lines with their discounts, a rule,
// TOPLAM in the big font, the VAT per rate, the payments and the change, the amount in words,
// the footer. Only builds text: printing is a separate step, and the same lines serve a
// preview or a reprint.
namespace ReceiptBuilder {

QStringList build(const RDtoSale &sale, const ReceiptTexts &texts, int width);

// left and right on one line of width characters; when both do not fit, left on its own line
// and right aligned on the next.
QStringList columns(const QString &left, const QString &right, int width);
// Word-wrapped to width (a word longer than width is cut).
QStringList wrap(const QString &text, int width);

} // namespace ReceiptBuilder

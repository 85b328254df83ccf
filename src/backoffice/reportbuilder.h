#pragma once

#include <QString>
#include <QStringList>

class RDtoCashMovement;
class RDtoDayReport;
class RDtoSale;
struct ReceiptTexts;

// The back office's printouts as receipt-markup lines at a printer's width (its column count):
// the X and Z reports, the cash movement slip and the copy of a receipt. Only builds text;
// printing is a separate step, and the same lines serve the screen (plainText) and the
// printer.
namespace ReportBuilder {

// An X report (report.zNumber 0) or a Z report; a cashier's X names the cashier.
QStringList dayReport(const RDtoDayReport &report, int width);
// The slip of a "Kasa Giriş" or "Kasa Çıkış".
QStringList cashSlip(const RDtoCashMovement &movement, int width);
// A finished receipt printed again: "KOPYA" at its top and its bottom, never a second original.
QStringList receiptCopy(const RDtoSale &sale, const ReceiptTexts &texts, int width);

// The lines as a screen shows them: rules drawn with "-", other control lines left out.
QString plainText(const QStringList &lines, int width);

// hundredths with the locale's separators, as Format::formatAmount, for 64-bit sums.
QString money(qint64 hundredths, bool withCurrency = false);

} // namespace ReportBuilder

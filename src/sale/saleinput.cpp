/*
 * Turns keypad and scanner text into checked integers for the sale: quantities in thousandths,
 * amounts in hundredths, discount rates in hundredths of a percent, barcodes, and a
 * weighed-product label's code and grams. The numeric parsers share parseFixed, which scales the
 * text and reports why it failed; each maps that to a Turkish message in error when error is
 * non-null. parseQuantity, parseAmount, parsePercent and checkBarcode write their output only on
 * success.
 */
#include "sale/saleinput.h"

#include "sale/totals.h"
#include "util/format.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <limits>

namespace SaleInput {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("SaleInput", text); }

// Digits with an optional decimal comma or point, as scaled integer (value x 10^decimals).
// 1 ok, 0 not a number, -1 negative, -2 too many decimals, -3 too large for 64 bits.
int parseFixed(const QString &text, int decimals, qint64 *value)
{
    static const QRegularExpression number(QStringLiteral("^(-?)([0-9]*)(?:[.,]([0-9]*))?$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = number.match(trimmed);
    // Text with neither whole nor fraction digits is not a number: "", "-", "." or "," alone.
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return 0;
    const QString whole = match.captured(2);
    QString fraction = match.captured(3);
    if (fraction.size() > decimals)
        return -2;
    // Twelve digits keep the scaled value far inside 64 bits for the decimals used here.
    if (whole.size() > 12)
        return -3;
    // Pads the fraction to exactly decimals digits: "1,5" with 3 decimals becomes 1 x 1000 + 500 =
    // 1500.
    fraction = fraction.leftJustified(decimals, QLatin1Char('0'));
    qint64 result = whole.isEmpty() ? 0 : whole.toLongLong();
    for (int i = 0; i < decimals; ++i)
        result *= 10;
    result += fraction.isEmpty() ? 0 : fraction.toLongLong();
    *value = result;
    // A minus sign is refused only on a nonzero value, so "-0" parses as 0. The checks above run
    // first, so "-1,2345" reports too many decimals, not a negative.
    return match.captured(1).isEmpty() || result == 0 ? 1 : -1;
}

bool failWith(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool parseQuantity(const QString &text, qint32 *quantity, QString *error)
{
    qint64 value = 0;
    switch (parseFixed(text, 3, &value)) {
    case 0:
        return failWith(error, tr("Miktar sayı olmalı: %1").arg(text.trimmed()));
    case -1:
        return failWith(error, tr("Miktar negatif olamaz."));
    case -2:
        return failWith(error, tr("Miktar en çok üç ondalık basamak alır."));
    case -3:
        // Too many digits is pushed past MaxQuantity so it gets the over-limit message below.
        value = std::numeric_limits<qint64>::max();
        break;
    default:
        break;
    }
    // Also catches "-0" and "0,000".
    if (value == 0)
        return failWith(error, tr("Miktar sıfır olamaz."));
    if (value > Totals::MaxQuantity)
        return failWith(error, tr("Miktar en çok %1 olabilir.").arg(Format::formatQuantity(Totals::MaxQuantity, 1000)));
    *quantity = qint32(value);
    return true;
}

bool parseAmount(const QString &text, qint32 *amount, QString *error)
{
    qint64 value = 0;
    switch (parseFixed(text, 2, &value)) {
    case 0:
        return failWith(error, tr("Tutar sayı olmalı: %1").arg(text.trimmed()));
    case -1:
        return failWith(error, tr("Tutar negatif olamaz."));
    case -2:
        return failWith(error, tr("Tutar en çok iki ondalık basamak alır."));
    case -3:
        value = std::numeric_limits<qint64>::max();
        break;
    default:
        break;
    }
    // Unlike a quantity, zero passes here.
    if (!Totals::fits(value))
        return failWith(error, tr("Tutar en çok %1 olabilir.")
                                   .arg(Format::formatAmount(std::numeric_limits<qint32>::max(), false)));
    *amount = qint32(value);
    return true;
}

bool parsePercent(const QString &text, qint32 *rate, QString *error)
{
    qint64 value = 0;
    switch (parseFixed(text, 2, &value)) {
    case 0:
        return failWith(error, tr("Yüzde sayı olmalı: %1").arg(text.trimmed()));
    case -1:
        return failWith(error, tr("Yüzde negatif olamaz."));
    case -2:
        return failWith(error, tr("Yüzde en çok iki ondalık basamak alır."));
    default:
        break;
    }
    // Rates are hundredths of a percent: "12,5" gives 1250.
    if (value > Totals::WholePercent)
        return failWith(error, tr("İndirim yüzde 100'ü aşamaz."));
    *rate = qint32(value);
    return true;
}

bool checkBarcode(const QString &text, QString *barcode, QString *error)
{
    // Scanners end a code with CR or LF; anything else below a blank is not part of a barcode.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return failWith(error, tr("Barkod boş."));
    // Trimming already removed the scanner's trailing CR or LF, so a control or format character
    // still present lies inside the code.
    for (const QChar c : trimmed) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return failWith(error, tr("Barkod geçersiz karakter içeriyor."));
    }
    if (trimmed.size() > 50)
        return failWith(error, tr("Barkod çok uzun."));
    *barcode = trimmed;
    return true;
}

bool parseWeighedLabel(const QString &barcode, const QStringList &prefixes, WeighedLabel *label)
{
    // Layout: two prefix characters, five of product code, five of grams, then the EAN-13 check
    // digit; characters 2-6 "01234" and 7-11 "00750" give product "01234" and 750 grams.
    if (barcode.size() != 13 || !prefixes.contains(barcode.left(2)) || !Format::isValidEan13(barcode))
        return false;
    label->productCode = barcode.mid(2, 5);
    label->grams = barcode.mid(7, 5).toInt();
    // A zero weight refuses the label even though its fields have already been written.
    return label->grams > 0;
}

} // namespace SaleInput

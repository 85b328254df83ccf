#pragma once

#include <QString>
#include <QStringList>

// What the cashier types on the keypad or scans, checked before anything is stored. Each
// parser gives the value in the sale's integer units, or false with a Turkish message.
namespace SaleInput {

// "1", "1,5", "0.250" -> thousandths; at most three decimals, more than 0, at most 99,999.999.
bool parseQuantity(const QString &text, qint32 *quantity, QString *error);
// "12", "12,5", "12.50" -> hundredths; at most two decimals, 0 or more, within 32 bits.
bool parseAmount(const QString &text, qint32 *amount, QString *error);
// "10", "12,5" -> hundredths of a percent; at most two decimals, 0 to 100.
bool parsePercent(const QString &text, qint32 *rate, QString *error);

// A scanned or typed barcode, trimmed; false for an empty one, one with control characters or
// one longer than a barcode column holds.
bool checkBarcode(const QString &text, QString *barcode, QString *error);

// A weighed-product label: a two-digit prefix of the setting "weighedBarcodePrefixes", the
// five-digit product code, the five-digit weight in grams and the EAN-13 check digit.
struct WeighedLabel {
    QString productCode;
    qint32 grams = 0;
};
bool parseWeighedLabel(const QString &barcode, const QStringList &prefixes, WeighedLabel *label);

} // namespace SaleInput

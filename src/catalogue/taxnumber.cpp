/*
 * Checks Turkish tax numbers by their check digits: digits turns the text into a list of digits or
 * nothing, the two validators apply the VKN and TCKN rules to that list, and problem picks a rule
 * by length and words the failure.
 */
#include "catalogue/taxnumber.h"

#include <QCoreApplication>
#include <QVector>

namespace TaxNumber {

namespace {

// The digits, or nothing when the text is not exactly `length` decimal digits.
QVector<int> digits(const QString &number, int length)
{
    QVector<int> result;
    if (number.size() != length)
        return result;
    result.reserve(length);
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QVector<int>();
        result.append(c.unicode() - '0');
    }
    return result;
}

QString tr(const char *text) { return QCoreApplication::translate("TaxNumber", text); }

} // namespace

bool isValidVkn(const QString &number)
{
    const QVector<int> d = digits(number, 10);
    if (d.isEmpty())
        return false;
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        const int shifted = (d[i] + 9 - i) % 10;
        // shifted × 2^(9-i) mod 9, where a non-zero multiple of 9 counts as 9
        sum += shifted == 9 ? 9 : (shifted * (1 << (9 - i))) % 9;
    }
    // The tenth digit must equal the sum's complement to ten, with 10 folded to 0 by the outer
    // modulo.
    return (10 - sum % 10) % 10 == d[9];
}

bool isValidTckn(const QString &number)
{
    const QVector<int> d = digits(number, 11);
    if (d.isEmpty() || d[0] == 0)
        return false;
    const int odd = d[0] + d[2] + d[4] + d[6] + d[8];
    const int even = d[1] + d[3] + d[5] + d[7];
    // d9 must be 7 × the odd-place sum minus the even-place sum, mod 10, kept non-negative; then
    // d10 is the sum of the first ten digits mod 10. For "10000000078": 7 × 1 − 0 = 7 and 1 + 7 =
    // 8.
    if (((odd * 7 - even) % 10 + 10) % 10 != d[9])
        return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += d[i];
    return sum % 10 == d[10];
}

QString problem(const QString &number)
{
    if (number.isEmpty())
        return QString();
    if (number.size() == 10 && !digits(number, 10).isEmpty())
        return isValidVkn(number) ? QString() : tr("vergi kimlik numarası (VKN) geçersiz: kontrol hanesi tutmuyor");
    if (number.size() == 11 && !digits(number, 11).isEmpty())
        return isValidTckn(number) ? QString() : tr("T.C. kimlik numarası (TCKN) geçersiz: kontrol haneleri tutmuyor");
    // Any other length, or digits mixed with other characters, gets this text.
    return tr("vergi numarası 10 haneli VKN ya da 11 haneli TCKN olmalı");
}

} // namespace TaxNumber

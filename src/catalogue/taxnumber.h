#pragma once

#include <QString>

// Turkish tax numbers: the VKN of a company (10 digits) and the TCKN of a person (11 digits),
// each with its check digits.
namespace TaxNumber {

bool isValidVkn(const QString &number);
bool isValidTckn(const QString &number);
// Empty when the number is empty or a valid VKN or TCKN; otherwise why it is not (a short
// Turkish text).
QString problem(const QString &number);

} // namespace TaxNumber

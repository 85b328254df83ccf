#pragma once

#include <QStringList>

class RDtoCustomer;

// What a customer card must satisfy before it is stored, written once for the customer form
// and the repository. Problems are short Turkish texts, as for products.
namespace CustomerRules {

constexpr int MaxCodeLength = 30;
constexpr int MaxNameLength = 150;
constexpr int MaxEmailLength = 100;
constexpr int MaxTaxOfficeLength = 100;
constexpr int MaxAddressLength = 500;
constexpr int MaxNotesLength = 2000;

// The card as it is stored: texts trimmed, the phone cleaned to its last ten digits, blanks
// removed from the tax number.
void tidy(RDtoCustomer &customer);
// Every problem of a tidied card; empty when it can be stored.
QStringList problems(const RDtoCustomer &customer);

} // namespace CustomerRules

#pragma once

#include <QString>

// The sample café catalogue that gets a new till selling: six categories with their groups,
// about 80 products with Turkish names, prices and VAT rates, weighed delicatessen with
// five-digit codes for weighed-product labels, packaged goods with barcodes, and a few pictures
// drawn for it. Works on the shared connection inside the caller's transaction.
namespace SampleCatalogue {

// Fills an empty catalogue; false with the reason when it is not empty or a write fails.
bool load(QString *error);
// How many products the sample holds.
int productCount();

} // namespace SampleCatalogue

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class RDtoProductCard;

// What a product card must satisfy before it is stored, written once for the product form, the
// import and the repository. Problems are short Turkish texts ("fiyat negatif olamaz") that the
// import prefixes with the line ("Satır 12: ...") and the form shows as a sentence.
namespace ProductRules {

// The column sizes of the catalogue tables.
constexpr int MaxCodeLength = 30;
constexpr int MaxNameLength = 150;
constexpr int MaxUnitLength = 20;
constexpr int MaxBarcodeLength = 50;
constexpr int MaxCategoryLength = 100;
// Prices are 32-bit hundredths.
constexpr qint64 MaxPrice = 2147483647;

// The VAT rates a product may have, in percent.
QList<int> vatRates();
// The units the form offers; others may be typed.
QStringList units();

// Every problem of the card's own fields; empty when they can be stored. Its group is checked
// apart: by id for the form, by names for the import.
QStringList problems(const RDtoProductCard &card);
// The problems of the category and group names an imported card names its group by.
QStringList groupNameProblems(const RDtoProductCard &card);
// Why a barcode cannot be used, or empty. Codes of 8 or 13 digits must carry a valid EAN check
// digit; other codes are taken as text.
QString barcodeProblem(const QString &barcode);
// The card with surrounding blanks removed from its texts and empty barcodes dropped.
void tidy(RDtoProductCard &card);

// A price as typed or read from a file: "12,50", "12.5", "7", also "1.234,50" with grouping.
// Sets *price (hundredths) and returns an empty text, or returns the problem.
QString parsePrice(const QString &text, qint32 *price);
// Hundredths with a decimal comma and no grouping ("1234,50"), as the form and the export
// write them.
QString priceText(qint32 price);
// A VAT rate as typed or read ("10", "%10", "10,00"); the problem or an empty text.
QString parseVatRate(const QString &text, qint32 *rate);

} // namespace ProductRules

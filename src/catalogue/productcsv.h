#pragma once

#include "repository/rdtoproductcard.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The product file of the import and export: one header row, then one product per row with
// the columns code, name, barcodes (separated by "|"), category, group, unit, price, VAT rate
// and weighed flag. The header names the columns in Turkish or English, in any order.
namespace ProductCsv {

enum Column { Code, Name, Barcodes, Category, Group, Unit, Price, Vat, Weighed, ColumnCount };

// The header the export writes: "kod;ad;barkod;kategori;grup;birim;fiyat;kdv;tartılı".
QStringList headerNames();
// Which column each field of the header is (one entry per field); an empty text, or the
// problem with the header as a Turkish sentence.
QString mapHeader(const QStringList &header, QVector<int> *columnOfField);
// One record as a card; problems lists what is wrong with it (short texts).
RDtoProductCard toCard(const QStringList &fields, const QVector<int> &columnOfField, QStringList *problems);
// The cards as the export writes them: UTF-8 with BOM, ";", decimal comma.
QByteArray write(const RDtoProductCardList &cards);

} // namespace ProductCsv

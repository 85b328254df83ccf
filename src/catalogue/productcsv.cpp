/*
 * Converts between the product file's records and product cards. mapHeader matches each header
 * field, by its search key, to a column. toCard then uses that mapping to place a record's fields,
 * build a card and collect its problems. write emits cards in headerNames' order, spelling
 * barcodes and the flag the way toCard reads them back.
 */
#include "catalogue/productcsv.h"

#include "catalogue/cataloguetext.h"
#include "catalogue/csvwriter.h"
#include "catalogue/productrules.h"

#include <QCoreApplication>
#include <QHash>

namespace ProductCsv {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ProductCsv", text); }

// Header names as folded search keys, by column.
const QHash<QString, int> &knownNames()
{
    // Built once, on first use. Each alias maps to its column, so "code" and "kod" both give Code,
    // and lookups fold the header text with searchKey before matching.
    static const QHash<QString, int> names = [] {
        const struct {
            int column;
            const char *names;
        } table[] = {
            {Code, "kod|code|stok kodu|urun kodu"},
            {Name, "ad|adi|isim|name|urun adi"},
            {Barcodes, "barkod|barkodlar|barcode|barcodes"},
            {Category, "kategori|category"},
            {Group, "grup|group"},
            {Unit, "birim|unit"},
            {Price, "fiyat|satis fiyati|price"},
            {Vat, "kdv|kdv orani|vat"},
            {Weighed, "tartili|teraziden|weighed"},
        };
        QHash<QString, int> map;
        for (const auto &row : table) {
            for (const QString &name : QString::fromUtf8(row.names).split(QLatin1Char('|')))
                map.insert(name, row.column);
        }
        return map;
    }();
    return names;
}

// "1", "evet", "E", "true" ... ; false with ok cleared for anything else.
bool readFlag(const QString &text, bool *ok)
{
    // Blank reads as false with ok set, so an empty weighed column means not weighed. Any unlisted
    // text, such as "2", returns false with ok cleared.
    const QString key = CatalogueText::searchKey(text.trimmed());
    *ok = true;
    if (key.isEmpty() || key == QLatin1String("0") || key == QLatin1String("hayir") || key == QLatin1String("h") ||
        key == QLatin1String("false") || key == QLatin1String("no"))
        return false;
    if (key == QLatin1String("1") || key == QLatin1String("evet") || key == QLatin1String("e") ||
        key == QLatin1String("true") || key == QLatin1String("yes") || key == QLatin1String("x"))
        return true;
    *ok = false;
    return false;
}

} // namespace

QStringList headerNames()
{
    // Part of the file format: the same in every language of the user interface.
    return {QStringLiteral("kod"),   QStringLiteral("ad"),    QStringLiteral("barkod"),
            QStringLiteral("kategori"), QStringLiteral("grup"), QStringLiteral("birim"),
            QStringLiteral("fiyat"), QStringLiteral("kdv"),   QStringLiteral("tartılı")};
}

QString mapHeader(const QStringList &header, QVector<int> *columnOfField)
{
    columnOfField->clear();
    // Unknown fields get -1 and are gathered so that one message names all of them. A repeated
    // column returns at once and leaves columnOfField partly filled.
    QVector<bool> seen(ColumnCount, false);
    QStringList unknown;
    for (const QString &field : header) {
        const int column = knownNames().value(CatalogueText::searchKey(field.trimmed()), -1);
        if (column < 0) {
            unknown << field.trimmed();
        } else if (seen[column]) {
            return tr("Başlıkta \"%1\" sütunu iki kez var.").arg(field.trimmed());
        } else {
            seen[column] = true;
        }
        columnOfField->append(column);
    }
    QStringList missing;
    const QStringList names = headerNames();
    for (int column = 0; column < ColumnCount; ++column) {
        if (!seen[column])
            missing << names.at(column);
    }
    // Success means no unknown field and every column seen exactly once, so columnOfField then
    // holds ColumnCount entries in file order.
    if (unknown.isEmpty() && missing.isEmpty())
        return QString();
    QString problem = tr("Sütunlar yanlış; ilk satır şu başlıkları taşımalı: %1.").arg(names.join(QStringLiteral(";")));
    if (!missing.isEmpty())
        problem += QLatin1Char(' ') + tr("Eksik: %1.").arg(missing.join(QStringLiteral(", ")));
    if (!unknown.isEmpty())
        problem += QLatin1Char(' ') + tr("Bilinmeyen: %1.").arg(unknown.join(QStringLiteral(", ")));
    return problem;
}

RDtoProductCard toCard(const QStringList &fields, const QVector<int> &columnOfField, QStringList *problems)
{
    RDtoProductCard card;
    // Precondition: columnOfField comes from a successful mapHeader, since a -1 entry would index
    // outside value. A record with 8 fields against 9 columns gets only the count problem and an
    // empty card.
    if (fields.size() != columnOfField.size()) {
        *problems << tr("%1 sütun var, %2 olmalı").arg(fields.size()).arg(columnOfField.size());
        return card;
    }
    QVector<QString> value(ColumnCount);
    for (int i = 0; i < fields.size(); ++i)
        value[columnOfField.at(i)] = fields.at(i).trimmed();
    card.code = value[Code];
    card.name = value[Name];
    card.barcodes = value[Barcodes].split(QLatin1Char('|'), Qt::SkipEmptyParts);
    card.categoryName = value[Category];
    card.groupName = value[Group];
    // An empty unit becomes "Adet", so the unit column may be left blank.
    card.unit = value[Unit].isEmpty() ? QStringLiteral("Adet") : value[Unit];
    const QString priceProblem = ProductRules::parsePrice(value[Price], &card.price);
    const QString vatProblem = ProductRules::parseVatRate(value[Vat], &card.vatRate);
    bool flagOk = true;
    card.weighed = readFlag(value[Weighed], &flagOk);
    // tidy runs before the rule checks, so they see the normalised card. Parse problems follow the
    // rule problems, in the order price, VAT, flag.
    ProductRules::tidy(card);
    *problems += ProductRules::problems(card);
    *problems += ProductRules::groupNameProblems(card);
    if (!priceProblem.isEmpty())
        *problems << priceProblem;
    if (!vatProblem.isEmpty())
        *problems << vatProblem;
    if (!flagOk)
        *problems << tr("tartılı değeri geçersiz (1 ya da 0, evet ya da hayır)");
    return card;
}

QByteArray write(const RDtoProductCardList &cards)
{
    CsvWriter writer;
    writer.addRecord(headerNames());
    for (const RDtoProductCard &card : cards) {
        // Weighed is written as 1 or 0, and readFlag accepts both on import.
        writer.addRecord({card.code, card.name, card.barcodes.join(QLatin1Char('|')), card.categoryName,
                          card.groupName, card.unit, ProductRules::priceText(card.price), QString::number(card.vatRate),
                          card.weighed ? QStringLiteral("1") : QStringLiteral("0")});
    }
    return writer.bytes();
}

} // namespace ProductCsv

/*
 * Holds one import's state between reading and storing. prepare() checks that the file exists, is
 * small enough and opens, then calls load(). load() maps the header, turns each further record
 * into a Row with its problems, and marks values repeated within the file. checkAgainst() then
 * adds barcodes already held by other stored products. validCount and errors are worked out from
 * the rows on every call.
 */
#include "catalogue/productimport.h"

#include "catalogue/csvreader.h"
#include "catalogue/productcsv.h"
#include "repository/irepository.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

} // namespace

bool ProductImport::prepare(const QString &path, IRepository *repository)
{
    m_rows.clear();
    const QFileInfo info(path);
    if (!info.isFile()) {
        m_fileError = tr("Dosya bulunamadı: %1").arg(path);
        return false;
    }
    // The size is checked before reading, so an oversized file is never read into memory.
    if (info.size() > CsvReader::MaxBytes) {
        m_fileError = tr("Dosya çok büyük (en çok %1 MB).").arg(CsvReader::MaxBytes / (1024 * 1024));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_fileError = tr("Dosya açılamadı: %1").arg(file.errorString());
        return false;
    }
    if (!load(file.readAll()))
        return false;
    // Without a repository, only the file's own checks apply.
    if (repository)
        checkAgainst(repository->productCards());
    return true;
}

bool ProductImport::load(const QByteArray &bytes)
{
    m_rows.clear();
    m_fileError.clear();
    CsvReader reader;
    if (!reader.read(bytes)) {
        m_fileError = reader.error();
        return false;
    }
    m_encoding = reader.encodingName();
    m_separator = reader.separator();
    const QVector<CsvReader::Record> &records = reader.records();
    QVector<int> columns;
    // The first record is the header; a header problem fails the whole file, and its message
    // becomes fileError.
    m_fileError = ProductCsv::mapHeader(records.first().fields, &columns);
    if (!m_fileError.isEmpty())
        return false;
    if (records.size() == 1) {
        m_fileError = tr("Dosyada başlıktan başka satır yok.");
        return false;
    }
    m_rows.reserve(records.size() - 1);
    for (int i = 1; i < records.size(); ++i) {
        Row row;
        row.line = records.at(i).line;
        row.card = ProductCsv::toCard(records.at(i).fields, columns, &row.problems);
        m_rows.append(row);
    }
    markRepeated();
    return true;
}

void ProductImport::markRepeated()
{
    // A code or barcode on several rows is an error on each of them: which row is meant is
    // not for the till to guess.
    QHash<QString, QVector<int>> codes;
    QHash<QString, QVector<int>> barcodes;
    // Indices are appended in ascending order, so the listed lines follow the file. Empty codes
    // are left out, so rows without a code never clash with each other.
    for (int i = 0; i < m_rows.size(); ++i) {
        const RDtoProductCard &card = m_rows.at(i).card;
        if (!card.code.isEmpty())
            codes[card.code].append(i);
        for (const QString &barcode : card.barcodes)
            barcodes[barcode].append(i);
    }
    auto mark = [this](const QVector<int> &rows, const char *problem, const QString &value) {
        QStringList lines;
        for (int row : rows)
            lines << QString::number(m_rows.at(row).line);
        const QString text = tr(problem).arg(value, lines.join(QStringLiteral(", ")));
        for (int row : rows)
            m_rows[row].problems << text;
    };
    // QHash order is unspecified, so a row with several repeated values gets those problems in no
    // fixed order.
    for (auto it = codes.constBegin(); it != codes.constEnd(); ++it) {
        if (it->size() > 1)
            mark(*it, QT_TRANSLATE_NOOP("ProductImport", "kod %1 dosyada birden çok satırda var (satır %2)"), it.key());
    }
    for (auto it = barcodes.constBegin(); it != barcodes.constEnd(); ++it) {
        if (it->size() > 1)
            mark(*it, QT_TRANSLATE_NOOP("ProductImport", "barkod %1 dosyada birden çok satırda var (satır %2)"),
                 it.key());
    }
}

void ProductImport::checkAgainst(const RDtoProductCardList &stored)
{
    QHash<QString, int> ownerOf;
    // If stored cards share a barcode, the later card in the list becomes its owner.
    for (int i = 0; i < stored.size(); ++i) {
        for (const QString &barcode : stored.at(i).barcodes)
            ownerOf.insert(barcode, i);
    }
    for (Row &row : m_rows) {
        for (const QString &barcode : qAsConst(row.card.barcodes)) {
            const auto owner = ownerOf.constFind(barcode);
            if (owner == ownerOf.constEnd())
                continue;
            const RDtoProductCard &other = stored.at(*owner);
            // A barcode already on the stored product with the same code is no problem; only a
            // product with a different code counts.
            if (other.code != row.card.code)
                row.problems << tr("barkod %1 zaten \"%2\" (kod %3) ürününde").arg(barcode, other.name, other.code);
        }
    }
}

int ProductImport::validCount() const
{
    int count = 0;
    for (const Row &row : m_rows)
        count += row.isValid() ? 1 : 0;
    return count;
}

QStringList ProductImport::errors() const
{
    QStringList list;
    for (const Row &row : m_rows) {
        for (const QString &problem : row.problems)
            list << tr("Satır %1: %2").arg(row.line).arg(problem);
    }
    return list;
}

RDtoResult ProductImport::run(IRepository *repository, bool skipBadRows, RDtoImportCounts *counts) const
{
    if (!m_fileError.isEmpty())
        return RDtoResult(IRepository::ErrorInput, m_fileError);
    if (!repository)
        return RDtoResult(IRepository::ErrorNotAvailable, tr("Veri kaynağı yok."));
    // With 10 rows, 2 of them bad and skipping off, the import fails naming 2. With skipping on, 8
    // cards go to importProducts in one call.
    const int bad = invalidCount();
    if (bad > 0 && !skipBadRows)
        return RDtoResult(IRepository::ErrorInput,
                          tr("%1 satır hatalı; hiçbir ürün içe aktarılmadı.").arg(bad));
    RDtoProductCardList cards;
    cards.reserve(m_rows.size());
    for (const Row &row : m_rows) {
        if (row.isValid())
            cards.append(row.card);
    }
    if (cards.isEmpty())
        return RDtoResult(IRepository::ErrorInput, tr("İçe aktarılacak geçerli satır yok."));
    return repository->importProducts(cards, counts);
}

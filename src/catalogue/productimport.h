#pragma once

#include "repository/rdtoproductcard.h"
#include "repository/rdtoresult.h"

#include <QCoreApplication>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

class IRepository;

// One import of a product file, from reading to storing: the file is read and every row
// checked (the product rules, a code or barcode that appears twice in the file, a barcode of
// another product already stored), so that a preview and every error with its line can be
// shown before anything is written. run() then stores it in one transaction. No widgets.
class ProductImport
{
    Q_DECLARE_TR_FUNCTIONS(ProductImport)

public:
    struct Row {
        int line = 0; // the line of the file the row starts on
        RDtoProductCard card;
        QStringList problems;
        bool isValid() const { return problems.isEmpty(); }
    };

    // Reads the file and checks it against the repository's catalogue. False when the file
    // cannot be used at all (fileError()); row errors do not make it fail.
    bool prepare(const QString &path, IRepository *repository);
    // The same steps one by one: read bytes, then check against stored cards.
    bool load(const QByteArray &bytes);
    void checkAgainst(const RDtoProductCardList &stored);

    QString fileError() const { return m_fileError; }
    QString encodingName() const { return m_encoding; }
    QChar separator() const { return m_separator; }
    const QVector<Row> &rows() const { return m_rows; }
    int validCount() const;
    int invalidCount() const { return int(m_rows.size()) - validCount(); }
    // "Satır 12: fiyat geçersiz", one per problem, in the order of the file.
    QStringList errors() const;

    // Stores the valid rows when skipBadRows; otherwise stores nothing while any row is wrong.
    // A file that could not be read, or has no valid row, stores nothing either.
    RDtoResult run(IRepository *repository, bool skipBadRows, RDtoImportCounts *counts) const;

private:
    void markRepeated();

    QString m_fileError;
    QString m_encoding;
    QChar m_separator;
    QVector<Row> m_rows;
};

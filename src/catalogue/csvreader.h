#pragma once

#include <QCoreApplication>
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

// Reads a CSV file as spreadsheets and tills write it. The encoding is detected: UTF-8 with or
// without a byte-order mark, otherwise Windows-1254 (Turkish Windows). The separator is ";" or
// ",", whichever the first record uses. Fields follow RFC 4180: a quoted field may hold
// separators, doubled quotes and line breaks. Lines may end with CRLF, LF or CR; empty records
// are skipped. Each record remembers the line of the file it starts on.
class CsvReader
{
    Q_DECLARE_TR_FUNCTIONS(CsvReader)

public:
    struct Record {
        int line = 0;
        QStringList fields;
    };

    // Files above this size are refused before they are decoded.
    static constexpr qint64 MaxBytes = 64 * 1024 * 1024;

    // False when the bytes are not CSV text (empty, binary, a quote that never closes); error()
    // says why in Turkish.
    bool read(const QByteArray &bytes);

    QString error() const { return m_error; }
    // "UTF-8", "UTF-8 (BOM)" or "Windows-1254".
    QString encodingName() const { return m_encoding; }
    QChar separator() const { return m_separator; }
    const QVector<Record> &records() const { return m_records; }

private:
    bool decode(const QByteArray &bytes, QString *text);
    static QChar detectSeparator(const QString &text);
    bool split(const QString &text);

    QString m_error;
    QString m_encoding;
    QChar m_separator = QLatin1Char(';');
    QVector<Record> m_records;
};

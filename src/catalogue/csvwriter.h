#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

// Writes CSV as the catalogue export does: UTF-8 with a byte-order mark (so that spreadsheets
// read the Turkish letters), CRLF line ends, and RFC 4180 quoting of every field that holds the
// separator, a quote, a line break or blanks at its ends.
class CsvWriter
{
public:
    explicit CsvWriter(QChar separator = QLatin1Char(';'));

    void addRecord(const QStringList &fields);
    // The whole file so far, with the byte-order mark.
    QByteArray bytes() const;

    // One field as written.
    static QString quoted(const QString &field, QChar separator);

private:
    QChar m_separator;
    QString m_text;
};

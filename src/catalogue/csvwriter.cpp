/*
 * Builds CSV text one record at a time in m_text and encodes it as UTF-8 with a byte-order mark
 * when asked.
 */
#include "catalogue/csvwriter.h"

CsvWriter::CsvWriter(QChar separator)
    : m_separator(separator)
{
}

QString CsvWriter::quoted(const QString &field, QChar separator)
{
    const bool needsQuotes = field.contains(separator) || field.contains(QLatin1Char('"')) ||
                             field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')) ||
                             (!field.isEmpty() && (field.at(0).isSpace() || field.at(field.size() - 1).isSpace()));
    if (!needsQuotes)
        return field;
    QString escaped = field;
    // Quotes are doubled inside the quoted field, so 5" is written as "5""".
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

void CsvWriter::addRecord(const QStringList &fields)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            m_text += m_separator;
        m_text += quoted(fields.at(i), m_separator);
    }
    m_text += QStringLiteral("\r\n");
}

QByteArray CsvWriter::bytes() const
{
    // The mark is added on every call, so an empty writer yields only the three mark bytes.
    return QByteArray("\xEF\xBB\xBF") + m_text.toUtf8();
}

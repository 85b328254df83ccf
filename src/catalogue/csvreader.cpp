/*
 * Turns the bytes of a CSV file into records of text fields. read() runs the steps in order: the
 * size limit, decode() to choose the encoding and refuse binary data, detectSeparator() on the
 * first record, then split(), which walks the text character by character and fills m_records.
 * Each failing step leaves a Turkish message in m_error, and read() returns false. The error and
 * records are cleared at the start of every call, so one reader can be used again.
 */
#include "catalogue/csvreader.h"

#include <QCoreApplication>
#include <QTextCodec>

namespace {

// Text files hold no NUL bytes and few other control bytes.
bool looksBinary(const QByteArray &bytes)
{
    int controls = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0)
            return true;
        if (b < 0x20 && b != '\t' && b != '\r' && b != '\n' && b != '\f')
            ++controls;
    }
    // The allowance is one control byte per hundred: a 1,000-byte file may hold 10 and still count
    // as text. Below 100 bytes any single control byte marks the file binary, and an empty array
    // counts as text.
    return controls > bytes.size() / 100;
}

} // namespace

bool CsvReader::read(const QByteArray &bytes)
{
    m_error.clear();
    m_records.clear();
    if (bytes.size() > MaxBytes) {
        m_error = tr("Dosya çok büyük (en çok %1 MB).").arg(MaxBytes / (1024 * 1024));
        return false;
    }
    QString text;
    if (!decode(bytes, &text))
        return false;
    // Blank text is refused here. Text that splits only into blank records is refused below with
    // the same message.
    if (text.trimmed().isEmpty()) {
        m_error = tr("Dosya boş.");
        return false;
    }
    m_separator = detectSeparator(text);
    if (!split(text))
        return false;
    if (m_records.isEmpty()) {
        m_error = tr("Dosya boş.");
        return false;
    }
    return true;
}

bool CsvReader::decode(const QByteArray &bytes, QString *text)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    const bool hasBom = bytes.startsWith(bom);
    const QByteArray body = hasBom ? bytes.mid(bom.size()) : bytes;
    if (looksBinary(body)) {
        m_error = tr("Dosya bir metin (CSV) dosyası değil.");
        return false;
    }
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString utf8 = QTextCodec::codecForName("UTF-8")->toUnicode(body.constData(), body.size(), &state);
    // remainingChars counts a sequence cut off at the end, so a file that ends in half a character
    // is not taken as UTF-8 either.
    if (state.invalidChars == 0 && state.remainingChars == 0) {
        *text = utf8;
        m_encoding = hasBom ? QStringLiteral("UTF-8 (BOM)") : QStringLiteral("UTF-8");
        return true;
    }
    // A byte-order mark declares UTF-8, so no other encoding is tried.
    if (hasBom) {
        m_error = tr("Dosya UTF-8 olarak işaretli ama geçersiz UTF-8 baytları içeriyor.");
        return false;
    }
    // Not UTF-8: the Turkish Windows code page, where every byte is a character.
    *text = QTextCodec::codecForName("windows-1254")->toUnicode(body);
    m_encoding = QStringLiteral("Windows-1254");
    return true;
}

QChar CsvReader::detectSeparator(const QString &text)
{
    // Counted in the first record only, outside quotes.
    int semicolons = 0;
    int commas = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            break;
        else if (c == QLatin1Char(';'))
            ++semicolons;
        else if (c == QLatin1Char(','))
            ++commas;
    }
    // A tie, including a first line with neither separator, gives ";". For example "a;b,c" counts
    // one of each and splits on ";".
    return commas > semicolons ? QLatin1Char(',') : QLatin1Char(';');
}

bool CsvReader::split(const QString &text)
{
    Record record;
    QString field;
    bool quoted = false;     // inside a quoted field
    bool wasQuoted = false;  // the current field began with a quote
    int line = 1;
    record.line = 1;
    auto endField = [&] {
        record.fields << field;
        field.clear();
        wasQuoted = false;
    };
    auto endRecord = [&] {
        endField();
        bool blank = true;
        for (const QString &f : qAsConst(record.fields))
            blank = blank && f.trimmed().isEmpty();
        // A record whose fields are all empty or blank is dropped; this also drops the empty
        // record left by a final line break.
        if (!blank)
            m_records.append(record);
        record.fields.clear();
    };
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes is one literal quote: the field "5""" is read as
                // 5".
                if (i + 1 < size && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // A line break inside a field is kept as one line feed.
                if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                field += QLatin1Char('\n');
                // line counts physical lines, including those inside quoted fields, so the next
                // record's starting line stays right.
                ++line;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            // An opening quote counts only at the start of a field and only once: "a"b reads as
            // ab, and a quote after an empty quoted field "" is kept as text.
            quoted = true;
            wasQuoted = true;
        } else if (c == m_separator) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRecord();
            record.line = ++line;
        } else {
            // A quote inside an unquoted field, or text after a closing quote, is kept as it is.
            field += c;
        }
    }
    if (quoted) {
        // The message names the line where the unclosed record starts, and no partial records are
        // kept.
        m_error = tr("Satır %1: tırnak işareti kapanmamış.").arg(record.line);
        m_records.clear();
        return false;
    }
    endRecord();
    return true;
}

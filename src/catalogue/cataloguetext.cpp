/*
 * Folds text into search keys that ignore case and Turkish letter forms, and turns short rule
 * texts into sentences. Both searchKey overloads write through fold, which emits exactly one
 * character per input character, so each key is allocated at its final size before it is filled.
 * searchTerms folds typed text the same way, so matches compares folded words with folded keys.
 */
#include "catalogue/cataloguetext.h"

#include <QLocale>

namespace CatalogueText {

namespace {

// Format::foldTurkish then lower case, in one pass: the product page folds 40,000 names.
QChar *fold(QStringView text, QChar *out)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // ASCII needs no table: only A to Z change, so a plain "I" becomes "i" here.
        if (u < 0x80) {
            *out++ = QChar(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
            continue;
        }
        switch (u) {
        case 0x00D6: case 0x00F6: *out++ = QLatin1Char('o'); break; // Ö ö
        case 0x00DC: case 0x00FC: *out++ = QLatin1Char('u'); break; // Ü ü
        case 0x00C7: case 0x00E7: *out++ = QLatin1Char('c'); break; // Ç ç
        case 0x015E: case 0x015F: *out++ = QLatin1Char('s'); break; // Ş ş
        case 0x0130: case 0x0131: *out++ = QLatin1Char('i'); break; // İ ı
        case 0x011E: case 0x011F: *out++ = QLatin1Char('g'); break; // Ğ ğ
        default: *out++ = c.toLower(); break;
        }
    }
    // The end of what was written, so the next text can be folded in right after it.
    return out;
}

} // namespace

QString searchKey(const QString &text)
{
    QString key(text.size(), Qt::Uninitialized);
    fold(text, key.data());
    return key;
}

QString searchKey(std::initializer_list<QStringView> texts)
{
    qsizetype length = 0;
    for (const QStringView text : texts)
        length += text.size() + 1;
    // One space goes between texts: texts of 3 and 5 characters give (4 + 6) - 1 = 9, and an empty
    // list gives 0.
    QString key(qMax<qsizetype>(0, length - 1), Qt::Uninitialized);
    QChar *out = key.data();
    bool first = true;
    for (const QStringView text : texts) {
        if (!first)
            *out++ = QLatin1Char(' ');
        first = false;
        out = fold(text, out);
    }
    return key;
}

QStringList searchTerms(const QString &typed)
{
    return searchKey(typed).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool matches(const QString &key, const QStringList &terms)
{
    for (const QString &term : terms) {
        if (!key.contains(term))
            return false;
    }
    return true;
}

QString sentence(const QString &text)
{
    if (text.isEmpty())
        return text;
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    // The Turkish locale upper-cases "i" to "İ", so "iade yok" becomes "İade yok."; the rest of
    // the text is left as it is.
    QString result = turkish.toUpper(text.left(1)) + text.mid(1);
    if (!result.endsWith(QLatin1Char('.')))
        result += QLatin1Char('.');
    return result;
}

} // namespace CatalogueText

#include "catalogue/cataloguetext.h"

#include "util/format.h"

#include <QLocale>

namespace CatalogueText {

QString searchKey(const QString &text)
{
    return Format::foldTurkish(text).toLower();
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
    QString result = turkish.toUpper(text.left(1)) + text.mid(1);
    if (!result.endsWith(QLatin1Char('.')))
        result += QLatin1Char('.');
    return result;
}

} // namespace CatalogueText

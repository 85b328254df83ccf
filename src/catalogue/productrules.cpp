/*
 * Holds the catalogue's checking rules: tidy trims a card, problems and groupNameProblems gather
 * every fault as short texts instead of stopping at the first, and the parse functions turn typed
 * price and VAT texts into numbers or a problem. problems calls barcodeProblem for each barcode,
 * and parsePrice quotes its limit through priceText.
 */
#include "catalogue/productrules.h"

#include "repository/rdtoproductcard.h"
#include "util/format.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace ProductRules {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ProductRules", text); }

QString tooLong(const QString &what, int max)
{
    return tr("%1 en çok %2 karakter olabilir").arg(what).arg(max);
}

bool allDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return !text.isEmpty();
}

bool hasControlOrBlank(const QString &text)
{
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

QList<int> vatRates()
{
    return {0, 1, 10, 20};
}

QStringList units()
{
    return {QStringLiteral("Adet"), QStringLiteral("Kg"), QStringLiteral("Lt"), QStringLiteral("Porsiyon")};
}

QString barcodeProblem(const QString &barcode)
{
    if (barcode.isEmpty())
        return tr("barkod boş olamaz");
    // A barcode that is too long is quoted by its first 20 characters only, so the message stays
    // short.
    if (barcode.size() > MaxBarcodeLength)
        return tr("barkod %1 en çok %2 karakter olabilir").arg(barcode.left(20) + QStringLiteral("…")).arg(MaxBarcodeLength);
    if (hasControlOrBlank(barcode) || barcode.contains(QLatin1Char('|')))
        return tr("barkod \"%1\" boşluk ya da \"|\" içeremez").arg(barcode);
    // Only texts of exactly 8 or 13 digits get the check digit test; a 12-digit code or one with
    // letters passes as plain text.
    if (barcode.size() == 8 && allDigits(barcode) && !Format::isValidEan8(barcode))
        return tr("barkod %1 geçersiz: EAN-8 kontrol hanesi tutmuyor").arg(barcode);
    if (barcode.size() == 13 && allDigits(barcode) && !Format::isValidEan13(barcode))
        return tr("barkod %1 geçersiz: EAN-13 kontrol hanesi tutmuyor").arg(barcode);
    return QString();
}

void tidy(RDtoProductCard &card)
{
    card.code = card.code.trimmed();
    card.name = card.name.trimmed();
    card.unit = card.unit.trimmed();
    card.categoryName = card.categoryName.trimmed();
    card.groupName = card.groupName.trimmed();
    QStringList barcodes;
    for (const QString &barcode : qAsConst(card.barcodes)) {
        const QString trimmed = barcode.trimmed();
        if (!trimmed.isEmpty())
            barcodes << trimmed;
    }
    card.barcodes = barcodes;
}

QStringList problems(const RDtoProductCard &card)
{
    QStringList found;
    // Emptiness is judged on the trimmed text but length on the text as it is, so blanks count
    // toward the limit on a card not passed through tidy.
    if (card.code.trimmed().isEmpty())
        found << tr("kod boş olamaz");
    else if (card.code.size() > MaxCodeLength)
        found << tooLong(tr("kod"), MaxCodeLength);
    if (card.name.trimmed().isEmpty())
        found << tr("ad boş olamaz");
    else if (card.name.size() > MaxNameLength)
        found << tooLong(tr("ad"), MaxNameLength);
    if (card.unit.trimmed().isEmpty())
        found << tr("birim boş olamaz");
    else if (card.unit.size() > MaxUnitLength)
        found << tooLong(tr("birim"), MaxUnitLength);
    if (card.price < 0)
        found << tr("fiyat negatif olamaz");
    if (!vatRates().contains(card.vatRate))
        found << tr("KDV oranı 0, 1, 10 ya da 20 olmalı");
    // A barcode is reported once, either for its own fault or, when valid, for repeating an
    // earlier one; the comparison is exact, so codes differing only in case count as different.
    QSet<QString> seen;
    for (const QString &barcode : card.barcodes) {
        const QString problem = barcodeProblem(barcode);
        if (!problem.isEmpty())
            found << problem;
        else if (seen.contains(barcode))
            found << tr("barkod %1 iki kez yazılmış").arg(barcode);
        seen.insert(barcode);
    }
    return found;
}

QStringList groupNameProblems(const RDtoProductCard &card)
{
    QStringList found;
    if (card.categoryName.trimmed().isEmpty())
        found << tr("kategori boş olamaz");
    else if (card.categoryName.size() > MaxCategoryLength)
        found << tooLong(tr("kategori"), MaxCategoryLength);
    if (card.groupName.trimmed().isEmpty())
        found << tr("grup boş olamaz");
    else if (card.groupName.size() > MaxCategoryLength)
        found << tooLong(tr("grup"), MaxCategoryLength);
    return found;
}

QString parsePrice(const QString &typed, qint32 *price)
{
    QString text = typed.trimmed();
    // Inner blanks go too, so "1 234,50" reads as "1234,50".
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        return tr("fiyat boş olamaz");
    bool negative = false;
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    }
    // Either one decimal separator, or thousands grouped by the other sign ("1.234,50").
    static const QRegularExpression plain(QStringLiteral("^(\\d+)(?:[.,](\\d{0,2}))?$"));
    // grouped needs a first block of one to three digits, then blocks of three joined by the same
    // sign (\2), and an optional decimal part after the other sign; "1.234.567,5" gives whole
    // 1234567 and fraction 5.
    static const QRegularExpression grouped(
        QStringLiteral("^(\\d{1,3})([.,])(\\d{3}(?:\\2\\d{3})*)(?:(?!\\2)[.,](\\d{1,2}))?$"));
    QString whole;
    QString fraction;
    QRegularExpressionMatch m = plain.match(text);
    if (m.hasMatch()) {
        whole = m.captured(1);
        fraction = m.captured(2);
    } else {
        m = grouped.match(text);
        if (!m.hasMatch())
            return tr("fiyat geçersiz");
        whole = m.captured(1) + m.captured(3);
        // With more than one block captured(3) still holds the group signs, as in "234.567", so
        // they are stripped here.
        whole.remove(m.captured(2).at(0));
        fraction = m.captured(4);
    }
    // The sign is refused only after the text parsed, so "-abc" is reported invalid rather than
    // negative.
    if (negative)
        return tr("fiyat negatif olamaz");
    // Leading zeros must not hide a long number from the length test.
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // Ten digits keep whole × 100 well inside qint64 for the comparison with MaxPrice; anything
    // longer is over the limit anyway.
    if (whole.size() > 10)
        return tr("fiyat çok büyük (en çok %1)").arg(priceText(qint32(MaxPrice)));
    // In hundredths: "12.5" gives 12 × 100 + "50" = 1250.
    const qint64 value = whole.toLongLong() * 100 + fraction.leftJustified(2, QLatin1Char('0')).toLongLong();
    if (value > MaxPrice)
        return tr("fiyat çok büyük (en çok %1)").arg(priceText(qint32(MaxPrice)));
    *price = qint32(value);
    return QString();
}

QString priceText(qint32 price)
{
    const qint64 value = price;
    // The value is widened first so that the most negative qint32 can be negated; -1205 prints as
    // "-12,05".
    const qint64 magnitude = value < 0 ? -value : value;
    return QStringLiteral("%1%2,%3")
        .arg(value < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString parseVatRate(const QString &typed, qint32 *rate)
{
    QString text = typed.trimmed();
    // The percent sign is removed wherever it stands and the rest trimmed again, so "% 10" and "10
    // %" both read 10.
    text.remove(QLatin1Char('%'));
    text = text.trimmed();
    // Up to three digits with an optional decimal part of zeros only, so "10,00" passes and "10,5"
    // fails; the number must then be one of vatRates.
    static const QRegularExpression number(QStringLiteral("^(\\d{1,3})(?:[.,]0{1,2})?$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch() || !vatRates().contains(m.captured(1).toInt()))
        return tr("KDV oranı 0, 1, 10 ya da 20 olmalı");
    *rate = m.captured(1).toInt();
    return QString();
}

} // namespace ProductRules

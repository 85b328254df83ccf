/*
 * Produces receipt lines as plain text mixed with control lines that begin with "@". Every text
 * line passes through asText(), so only the rule, big-start and big-end lines written here begin
 * with "@". wrap() and columns() do all layout at the given width. build() walks the header texts,
 * sale header, lines, totals, VAT breakdown, payments, amount in words and footer in print order.
 */
#include "sale/receiptbuilder.h"

#include "repository/rdtosale.h"
#include "sale/totals.h"
#include "util/format.h"

#include <QCoreApplication>
#include <QDateTime>

namespace ReceiptBuilder {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ReceiptBuilder", text); }

QString amount(qint64 hundredths) { return Format::formatAmount(int(hundredths), false); }

// A text line that starts with "@" would be read as a control line (a product called "@CUT"
// would cut the paper): it is printed one blank further in.
QString asText(const QString &line)
{
    return line.startsWith(QLatin1Char('@')) ? QLatin1Char(' ') + line : line;
}

void append(QStringList &out, const QStringList &lines)
{
    for (const QString &line : lines)
        out << asText(line);
}

QString quantityText(const RDtoSaledItem &line)
{
    // The quantity is in thousandths. The unit follows it unless it is "Adet", then " x " and the
    // unit price.
    QString text = Format::formatQuantity(line.quantity, 1000);
    if (!line.unit.isEmpty() && line.unit != QLatin1String("Adet"))
        text += QLatin1Char(' ') + line.unit;
    return text + QStringLiteral(" x ") + amount(line.unitPrice);
}

} // namespace

QStringList wrap(const QString &text, int width)
{
    QStringList lines;
    QString current;
    // simplified() folds every run of whitespace, newlines included, into one blank, so the text
    // is rewrapped from scratch.
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString word : words) {
        // A word longer than width first flushes the current line, then is cut into width-sized
        // pieces; the shorter rest goes on as an ordinary word. For example, "abcdefgh ij" at
        // width 5 gives "abcde", "fgh" and "ij".
        while (word.size() > width) {
            if (!current.isEmpty()) {
                lines << current;
                current.clear();
            }
            lines << word.left(width);
            word = word.mid(width);
        }
        // A word of an exact multiple of width is used up by the cuts.
        if (word.isEmpty())
            continue;
        // The 1 counts the blank between words; a word that does not fit starts a new line.
        if (current.isEmpty())
            current = word;
        else if (current.size() + 1 + word.size() <= width)
            current += QLatin1Char(' ') + word;
        else {
            lines << current;
            current = word;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

QStringList columns(const QString &left, const QString &right, int width)
{
    // On one line the gap fills the width exactly. For example, "AB" and "12" at width 8 give
    // "AB", four blanks and "12"; at least one blank is required.
    if (left.size() + 1 + right.size() <= width)
        return {left + QString(width - left.size() - right.size(), QLatin1Char(' ')) + right};
    QStringList lines = wrap(left, width);
    // The true argument truncates a right part wider than width to width characters.
    lines << right.rightJustified(width, QLatin1Char(' '), true);
    return lines;
}

QStringList build(const RDtoSale &sale, const ReceiptTexts &texts, int width)
{
    // Widths below 16 are raised to 16, which also keeps width - 4 in the rule lines positive.
    width = qMax(width, 16);
    QStringList out;
    for (const QString &header : texts.header) {
        for (const QString &piece : wrap(header, width))
            out << asText(Format::centerText(piece, width));
    }
    out << QString();

    const QDateTime when = QDateTime::fromString(sale.finishedAt.isEmpty() ? sale.startedAt : sale.finishedAt,
                                                 QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    append(out, columns(tr("Tarih: %1").arg(when.toString(QStringLiteral("dd.MM.yyyy"))),
                        tr("Saat: %1").arg(when.toString(QStringLiteral("hh:mm"))), width));
    append(out, columns(tr("Fiş No: %1").arg(sale.receiptNumber), tr("Ref: %1").arg(sale.reference), width));
    if (!sale.startedBy.isEmpty())
        append(out, wrap(tr("Kasiyer: %1").arg(sale.startedBy), width));
    if (!sale.tableLabel.isEmpty())
        append(out, wrap(tr("Masa: %1").arg(sale.tableLabel), width));
    if (!sale.customerName.isEmpty())
        append(out, wrap(tr("Müşteri: %1").arg(sale.customerName), width));
    // The rule control line is padded with blanks to width characters.
    out << QStringLiteral("@HR ") + QString(width - 4, QLatin1Char(' '));

    for (const RDtoSaledItem *line : sale.lines) {
        append(out, wrap(line->name, width));
        append(out, columns(QStringLiteral("  ") + quantityText(*line), amount(line->amount), width));
        if (line->discount != 0)
            append(out, columns(QStringLiteral("  ") + tr("İndirim"), amount(-qint64(line->discount)), width));
        if (!line->notes.isEmpty())
            append(out, wrap(QStringLiteral("  ") + line->notes, width));
    }
    out << QStringLiteral("@HR ") + QString(width - 4, QLatin1Char(' '));
    // Subtotal and discount lines are printed only when the sale has a discount.
    if (sale.discountTotal != 0)
        append(out, columns(tr("ARA TOPLAM"), amount(sale.productsTotal), width));
    if (sale.discountTotal != 0)
        append(out, columns(tr("İNDİRİM"), amount(-qint64(sale.discountTotal)), width));
    // The big-font control lines bypass asText(), so they keep their leading "@" around the total.
    out << QStringLiteral("@BIGSTART ");
    append(out, columns(tr("TOPLAM"), amount(sale.amountDue), width));
    out << QStringLiteral("@BIGEND ");

    for (const Totals::VatLine &vat : Totals::vatBreakdown(sale.lines))
        append(out, columns(tr("KDV %%1").arg(vat.rate), tr("Matrah %1  KDV %2").arg(amount(vat.base), amount(vat.vat)),
                            width));
    out << QString();
    for (const RDtoPayment *payment : sale.payments)
        append(out, columns(payment->typeName, amount(payment->tendered), width));
    // The change line is printed on every receipt, even when the change is zero.
    append(out, columns(tr("PARA ÜSTÜ"), amount(sale.changeTotal), width));
    out << QString();
    append(out, wrap(tr("YALNIZ: %1").arg(Format::amountInWords(sale.amountDue)), width));

    bool footer = false;
    for (const QString &line : texts.footer) {
        for (const QString &piece : wrap(line, width)) {
            // A blank line goes only before the first footer piece. It is left out entirely when
            // every footer line wraps to nothing.
            if (!footer)
                out << QString();
            footer = true;
            out << asText(Format::centerText(piece, width));
        }
    }
    return out;
}

} // namespace ReceiptBuilder

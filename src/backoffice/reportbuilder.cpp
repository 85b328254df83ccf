/*
 * Builds back-office printouts as receipt markup: text lines, plus control lines starting with "@"
 * for rules and big or bold blocks. Every text line goes through asText, so text can never turn
 * into a control line. dayReport and cashSlip are composed from title, pair, add and rule.
 * receiptCopy hands the sale to ReceiptBuilder with marked receipt texts. plainText turns any of
 * these into screen text. A width below 16 is raised to 16 in the report, the slip and plainText's
 * rules.
 */
#include "backoffice/reportbuilder.h"

#include "repository/rdtocashmovement.h"
#include "repository/rdtodayreport.h"
#include "repository/rdtosale.h"
#include "sale/receiptbuilder.h"
#include "util/format.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace ReportBuilder {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ReportBuilder", text);
}

QString rule(int width)
{
    // The result is the "@HR " marker padded to the width: width 42 gives "@HR " plus 38 spaces.
    // Readers check only the prefix.
    return QStringLiteral("@HR ") + QString(qMax(0, width - 4), QLatin1Char(' '));
}

// A text line that starts with "@" would be read as a control line: one blank further in.
QString asText(const QString &line)
{
    // For example, a user's "@BIGSTART" becomes " @BIGSTART", which plainText keeps as text.
    return line.startsWith(QLatin1Char('@')) ? QLatin1Char(' ') + line : line;
}

void add(QStringList &out, const QStringList &lines)
{
    for (const QString &line : lines)
        out << asText(line);
}

void pair(QStringList &out, const QString &left, const QString &right, int width)
{
    // Every line that columns returns is escaped by add.
    add(out, ReceiptBuilder::columns(left, right, width));
}

void title(QStringList &out, const QString &text, int width)
{
    // The markers are added raw; only the centered title text is escaped.
    out << QStringLiteral("@BIGSTART ");
    out << asText(Format::centerText(text, width));
    out << QStringLiteral("@BIGEND ");
}

QString counted(const QString &label, qint64 count)
{
    return QStringLiteral("%1 (%2)").arg(label).arg(count);
}

// "dd.MM.yyyy hh:mm" of a stored "yyyy-MM-dd hh:mm:ss"; empty stays empty.
QString when(const QString &stored)
{
    // left(19) cuts off anything after the seconds. A string that does not parse gives an empty
    // result.
    const QDateTime time = QDateTime::fromString(stored.left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QString();
}

} // namespace

QString money(qint64 hundredths, bool withCurrency)
{
    const QLocale locale;
    // The value goes through double and is shown with two decimals in the default locale: -250
    // gives -2.50 in that locale's notation.
    QString text = locale.toString(double(hundredths) / 100.0, 'f', 2);
    if (withCurrency)
        text += QLatin1Char(' ') + locale.currencySymbol();
    return text;
}

QStringList dayReport(const RDtoDayReport &report, int width)
{
    width = qMax(width, 16);
    const DayFigures &f = report.figures;
    const bool z = report.isZ();
    QStringList out;
    // There are three titles: a Z report, a cashier's X when cashierId > 0, otherwise a plain X.
    title(out, z ? tr("Z RAPORU") : (report.cashierId > 0 ? tr("KASİYER X RAPORU") : tr("X RAPORU")), width);
    out << QString();
    if (z)
        pair(out, tr("Z No: %1").arg(report.zNumber), tr("Kasa: %1").arg(report.tillNumber), width);
    else
        add(out, {tr("Kasa: %1").arg(report.tillNumber)});
    // An unparseable takenAt leaves the date and time fields empty, because an invalid QDateTime
    // formats as an empty string.
    const QDateTime taken = QDateTime::fromString(report.takenAt.left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    pair(out, tr("Tarih: %1").arg(taken.toString(QStringLiteral("dd.MM.yyyy"))),
         tr("Saat: %1").arg(taken.toString(QStringLiteral("hh:mm"))), width);
    if (!report.dayOpenedAt.isEmpty())
        pair(out, tr("Gün başı"), when(report.dayOpenedAt), width);
    if (z && !report.dayClosedAt.isEmpty())
        pair(out, tr("Gün sonu"), when(report.dayClosedAt), width);
    if (report.cashierId > 0)
        add(out, ReceiptBuilder::wrap(tr("Kasiyer: %1").arg(report.cashierName), width));
    if (!report.takenBy.isEmpty())
        add(out, ReceiptBuilder::wrap(tr("Raporu alan: %1").arg(report.takenBy), width));
    out << rule(width);

    if (z) {
        pair(out, tr("İlk fiş no"), QString::number(f.firstReceipt), width);
        pair(out, tr("Son fiş no"), QString::number(f.lastReceipt), width);
    }
    pair(out, z ? tr("Fiş sayısı") : tr("Satış sayısı"), QString::number(f.receiptCount), width);
    pair(out, tr("Brüt satış"), money(f.grossTotal), width);
    // Discount, cash out and change are printed negated so they read as deductions.
    pair(out, tr("İndirim"), money(-f.discountTotal), width);
    pair(out, tr("NET SATIŞ"), money(f.netTotal), width);
    out << rule(width);

    add(out, {tr("ÖDEMELER")});
    for (const DayFigures::Payment &p : f.payments)
        pair(out, counted(p.name, p.count), money(p.amount), width);
    if (f.payments.isEmpty())
        add(out, {tr("Ödeme yok")});
    if (z) {
        out << rule(width);
        add(out, {tr("KDV")});
        // TOPLAM KDV is the sum of the rates printed above it, computed here.
        qint64 vatTotal = 0;
        for (const DayFigures::Vat &v : f.vat) {
            add(out, {tr("KDV %%1").arg(v.rate)});
            pair(out, QStringLiteral("  ") + tr("Matrah"), money(v.base), width);
            pair(out, QStringLiteral("  ") + tr("KDV"), money(v.vat), width);
            vatTotal += v.vat;
        }
        pair(out, tr("TOPLAM KDV"), money(vatTotal), width);
    }
    out << rule(width);

    pair(out, counted(tr("Satır iptali"), f.voidedCount), money(f.voidedAmount), width);
    pair(out, counted(tr("Satış iptali"), f.cancelledCount), money(f.cancelledAmount), width);
    pair(out, tr("Fiş kopyası"), QString::number(f.reprintCount), width);
    out << rule(width);

    pair(out, counted(tr("Kasa giriş"), f.cashInCount), money(f.cashIn), width);
    pair(out, counted(tr("Kasa çıkış"), f.cashOutCount), money(-f.cashOut), width);
    pair(out, tr("Nakit tahsilat"), money(f.cashTendered()), width);
    pair(out, tr("Para üstü"), money(-f.changeGiven()), width);
    // Only the expected cash line sits inside the bold markers.
    out << QStringLiteral("@BOLDSTART ");
    pair(out, tr("BEKLENEN NAKİT"), money(f.expectedCash()), width);
    out << QStringLiteral("@BOLDEND ");
    return out;
}

QStringList cashSlip(const RDtoCashMovement &movement, int width)
{
    width = qMax(width, 16);
    QStringList out;
    title(out, movement.kind == RDtoCashMovement::In ? tr("KASA GİRİŞ") : tr("KASA ÇIKIŞ"), width);
    out << QString();
    // createdAt is parsed whole, so it must be exactly this form or both date and time print
    // empty.
    const QDateTime time = QDateTime::fromString(movement.createdAt, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    pair(out, tr("Tarih: %1").arg(time.toString(QStringLiteral("dd.MM.yyyy"))),
         tr("Saat: %1").arg(time.toString(QStringLiteral("hh:mm"))), width);
    pair(out, tr("Kasa: %1").arg(movement.tillNumber), tr("No: %1").arg(movement.id), width);
    if (!movement.cashierName.isEmpty())
        add(out, ReceiptBuilder::wrap(tr("Kasiyer: %1").arg(movement.cashierName), width));
    out << rule(width);
    out << QStringLiteral("@BIGSTART ");
    pair(out, tr("TUTAR"), money(movement.amount), width);
    out << QStringLiteral("@BIGEND ");
    if (!movement.reason.isEmpty())
        add(out, ReceiptBuilder::wrap(tr("Açıklama: %1").arg(movement.reason), width));
    out << rule(width);
    // The two blank lines leave room for the signature.
    out << QString() << QString();
    add(out, {tr("İmza:")});
    return out;
}

QStringList receiptCopy(const RDtoSale &sale, const ReceiptTexts &texts, int width)
{
    // The texts are copied, so the caller's ReceiptTexts is unchanged. "KOPYA" becomes the first
    // header line and the last footer line.
    ReceiptTexts marked = texts;
    const QString copy = QStringLiteral("KOPYA");
    marked.header.prepend(copy);
    marked.footer.append(copy);
    return ReceiptBuilder::build(sale, marked, width);
}

QString plainText(const QStringList &lines, int width)
{
    QStringList shown;
    for (const QString &line : lines) {
        // Rules become qMax(width, 16) dashes, other control lines are dropped, and escaped lines
        // (with a leading blank) stay.
        if (line.startsWith(QLatin1String("@HR ")))
            shown << QString(qMax(width, 16), QLatin1Char('-'));
        else if (!line.startsWith(QLatin1Char('@')))
            shown << line;
    }
    return shown.join(QLatin1Char('\n'));
}

} // namespace ReportBuilder

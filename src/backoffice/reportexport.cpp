/*
 * Writes a day report to files. csv() collects rows of four fields (section, item, count, amount)
 * through Csv, quoting each field with field(). writeCsv and writePdf go through QSaveFile, so the
 * target file is replaced only on a successful commit. writePdf draws the already built receipt
 * lines as plain text on A4 pages, then adds a page with SalesCharts' two charts. folder and
 * baseName give the place and the name for an export.
 */
#include "backoffice/reportexport.h"

#include "backoffice/reportbuilder.h"
#include "backoffice/salescharts.h"
#include "core/datafolder.h"
#include "main/appsettings.h"
#include "repository/rdtodayreport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFontDatabase>
#include <QGraphicsScene>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QtCharts/QChart>

#include <memory>

namespace ReportExport {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ReportExport", text);
}

// A field as a spreadsheet reads it back: quoted when it holds a separator, quote or line break.
QString field(const QString &text)
{
    // For example, a"b;c becomes "a""b;c": inner quotes are doubled and the whole field is quoted.
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

struct Csv {
    QStringList rows;
    void add(const QString &section, const QString &item, const QString &count, const QString &amount)
    {
        rows << QStringList{field(section), field(item), field(count), field(amount)}.join(QLatin1Char(';'));
    }
    void add(const QString &section, const QString &item, qint64 count, qint64 amount)
    {
        // Counts are written as plain numbers and amounts through money, with the locale's
        // separators.
        add(section, item, QString::number(count), ReportBuilder::money(amount));
    }
    void amount(const QString &section, const QString &item, qint64 amount)
    {
        add(section, item, QString(), ReportBuilder::money(amount));
    }
};

void renderChart(QPainter &painter, QtCharts::QChart *chart, const QRectF &target)
{
    QGraphicsScene scene;
    // The scene deletes the chart when it goes out of scope at the end of this function, so each
    // chart made by SalesCharts is freed here.
    scene.addItem(chart); // the scene owns it now
    // The target is in device pixels and is scaled to 96 dpi so the chart lays out at screen size.
    // At 300 dpi a 2000-pixel target becomes 640 wide; render then scales it back up.
    chart->resize(target.size() / painter.device()->logicalDpiX() * 96.0);
    const QRectF source(QPointF(0, 0), chart->size());
    scene.render(&painter, target, source);
}

} // namespace

QByteArray csv(const RDtoDayReport &report)
{
    const DayFigures &f = report.figures;
    Csv out;
    // This is the header row.
    out.add(tr("Bölüm"), tr("Kalem"), tr("Adet"), tr("Tutar"));
    const QString head = report.isZ() ? tr("Z Raporu") : tr("X Raporu");
    if (report.isZ())
        out.add(head, tr("Z No"), QString::number(report.zNumber), QString());
    out.add(head, tr("Kasa"), QString::number(report.tillNumber), QString());
    if (report.cashierId > 0)
        out.add(head, tr("Kasiyer"), report.cashierName, QString());
    // Timestamps are written as stored, unformatted.
    out.add(head, tr("Gün başı"), report.dayOpenedAt, QString());
    if (report.isZ())
        out.add(head, tr("Gün sonu"), report.dayClosedAt, QString());
    out.add(head, tr("Rapor zamanı"), report.takenAt, QString());
    const QString sales = tr("Satış");
    if (report.isZ()) {
        out.add(sales, tr("İlk fiş no"), QString::number(f.firstReceipt), QString());
        out.add(sales, tr("Son fiş no"), QString::number(f.lastReceipt), QString());
    }
    out.add(sales, tr("Fiş sayısı"), QString::number(f.receiptCount), QString());
    out.amount(sales, tr("Brüt satış"), f.grossTotal);
    // Unlike the printed report, discount and cash out are written as positive amounts here.
    out.amount(sales, tr("İndirim"), f.discountTotal);
    out.amount(sales, tr("Net satış"), f.netTotal);
    for (const DayFigures::Payment &p : f.payments)
        out.add(tr("Ödeme"), p.name, p.count, p.amount);
    for (const DayFigures::Vat &v : f.vat) {
        const QString section = tr("KDV %%1").arg(v.rate);
        out.amount(section, tr("Satış"), v.gross);
        out.amount(section, tr("Matrah"), v.base);
        out.amount(section, tr("KDV"), v.vat);
    }
    out.add(tr("İptal"), tr("Satır iptali"), f.voidedCount, f.voidedAmount);
    out.add(tr("İptal"), tr("Satış iptali"), f.cancelledCount, f.cancelledAmount);
    out.add(tr("Fiş kopyası"), tr("Fiş kopyası"), QString::number(f.reprintCount), QString());
    out.add(tr("Kasa"), tr("Kasa giriş"), f.cashInCount, f.cashIn);
    out.add(tr("Kasa"), tr("Kasa çıkış"), f.cashOutCount, f.cashOut);
    out.amount(tr("Kasa"), tr("Nakit tahsilat"), f.cashTendered());
    out.amount(tr("Kasa"), tr("Para üstü"), f.changeGiven());
    out.amount(tr("Kasa"), tr("Beklenen nakit"), f.expectedCash());
    for (const DayFigures::Hour &h : f.hours)
        out.add(tr("Saat"), QStringLiteral("%1:00").arg(h.hour, 2, 10, QLatin1Char('0')), h.count, h.amount);
    for (const DayFigures::Product &p : f.bestSellers)
        out.add(tr("En çok satan"), p.name, QLocale().toString(double(p.quantity) / 1000.0, 'f', 3),
                ReportBuilder::money(p.amount));
    // Rows end with CRLF, including the last one.
    return QByteArray("\xEF\xBB\xBF") + out.rows.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

bool writeCsv(const QString &path, const RDtoDayReport &report, QString *error)
{
    QSaveFile file(path);
    // When open or write fails, commit is never called, and the uncommitted QSaveFile discards its
    // temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv(report)) < 0 || !file.commit()) {
        if (error)
            *error = tr("%1 yazılamadı: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

bool writePdf(const QString &path, const RDtoDayReport &report, const QStringList &lines, int width, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = tr("%1 yazılamadı: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    {
        // The block ends the painter and the writer, which completes the PDF, before commit below.
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // At 300 dpi, pdf.width() and pdf.height() are device pixels of the area inside the
        // margins, and page uses those units.
        pdf.setResolution(300);
        pdf.setTitle(ReportExport::baseName(report));
        pdf.setCreator(QStringLiteral("Voxenta"));
        QPainter painter(&pdf);
        const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));

        // The report's lines as the receipt shows them, in a fixed font that fits the width.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(9);
        painter.setFont(font);
        const QString text = ReportBuilder::plainText(lines, width);
        // Line spacing is in device pixels at the font's point size.
        const qreal lineHeight = painter.fontMetrics().lineSpacing();
        qreal y = 0;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            // A new page starts when the next line would run past the bottom.
            if (y + lineHeight > page.height()) {
                pdf.newPage();
                y = 0;
            }
            // drawText at a point places the baseline there, so the ascent moves the line down
            // inside its slot.
            painter.drawText(QPointF(0, y + painter.fontMetrics().ascent()), line);
            y += lineHeight;
        }

        // The charts on a page of their own, one above the other.
        pdf.newPage();
        // The page is split into two halves with a 40-pixel gap. A height of 3300 gives an upper
        // chart from 0 to 1630 and a lower one from 1670 to 3300.
        const QRectF upper(page.topLeft(), QSizeF(page.width(), page.height() / 2 - 20));
        const QRectF lower(QPointF(0, page.height() / 2 + 20), upper.size());
        renderChart(painter, SalesCharts::salesPerHour(report.figures), upper);
        renderChart(painter, SalesCharts::bestSellers(report.figures), lower);
    }
    // When commit fails, the file that was there before is left in place.
    if (!file.commit()) {
        if (error)
            *error = tr("%1 yazılamadı: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

QString folder()
{
    const QString configured = AppSettings::instance()->textValue(QStringLiteral("reportFolder"));
    return configured.isEmpty() ? DataFolder::filePath(QStringLiteral("raporlar")) : configured;
}

QString baseName(const RDtoDayReport &report)
{
    // The Z number is zero-padded to four digits; an X is named by the minute it was taken.
    if (report.isZ())
        return QStringLiteral("Z-%1-%2").arg(report.tillNumber).arg(report.zNumber, 4, 10, QLatin1Char('0'));
    const QDateTime taken = QDateTime::fromString(report.takenAt.left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return QStringLiteral("X-%1-%2").arg(report.tillNumber).arg(taken.toString(QStringLiteral("yyyyMMdd-hhmm")));
}

} // namespace ReportExport

/*
 * Checks the back office's text output from end to end. ReportBuilder turns a day report into
 * printer lines, plainText renders those lines for the screen, and ReportExport writes the same
 * report as CSV and PDF. Printer lines are ordinary text plus control lines that begin with '@'
 * (big, bold, rule); these may be shorter than the width, and plainText drops or expands them. A
 * further test runs ReceiptListModel through ReceiptSearch and checks its roles. Every expected
 * amount relies on the Turkish default locale set first, which writes '.' for thousands and ','
 * for decimals.
 */
#include "backoffice/receiptlistmodel.h"
#include "backoffice/reportbuilder.h"
#include "backoffice/reportexport.h"
#include "repository/rdtocashmovement.h"
#include "repository/rdtodayreport.h"
#include "repository/rdtosale.h"
#include "sale/receiptbuilder.h"
#include "util/format.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// A Z report whose figures agree with each other, so the expected printout can be traced by hand.
// Amounts are in hundredths of a lira: gross 21000 minus discount 2000 gives net 19000, and the
// two payments of 9000 and 10000 add up to the same net.
RDtoDayReport sampleZ()
{
    RDtoDayReport z;
    z.tillNumber = 2;
    z.zNumber = 17;
    z.takenAt = QStringLiteral("2025-03-12 22:10:05");
    z.dayOpenedAt = QStringLiteral("2025-03-12 08:01:00");
    z.dayClosedAt = QStringLiteral("2025-03-12 22:10:05");
    z.takenBy = QStringLiteral("Müdür");
    DayFigures &f = z.figures;
    f.receiptCount = 3;
    f.firstReceipt = 1;
    f.lastReceipt = 3;
    f.grossTotal = 21000;
    f.discountTotal = 2000;
    f.netTotal = 19000;
    // The cash row's 11500 and 2500 print as cash taken (115,00) and change given (-25,00). Its
    // 9000 prints after the count as 90,00.
    f.payments = {{QStringLiteral("Nakit"), 0, 2, 9000, 11500, 2500}, {QStringLiteral("Kredi Kartı"), 1, 1, 10000, 10000, 0}};
    // Each VAT row starts with its rate, followed by amounts the printout shows as base and tax;
    // 818 + 1667 = 2485 gives the 24,85 total.
    f.vat = {{10, 9000, 8182, 818}, {20, 10000, 8333, 1667}};
    f.voidedCount = 1;
    f.voidedAmount = 750;
    f.cancelledCount = 1;
    f.cancelledAmount = 4500;
    f.cashInCount = 1;
    f.cashIn = 20000;
    f.cashOutCount = 1;
    // Expected cash is 200,00 − 50,00 plus the cash sales of 90,00 (equally 115,00 taken − 25,00
    // change), which makes the 240,00 line.
    f.cashOut = 5000;
    f.reprintCount = 2;
    // Hour rows hold the hour, a sale count and an amount; the row for 13 exports as 13;…;2;115,00
    // with the hour written 13:00.
    f.hours = {{9, 1, 7500}, {13, 2, 11500}};
    // The first best seller's name contains ';', the CSV separator, so the export has to quote it.
    // Its quantity of 1000 exports as 1,000.
    f.bestSellers = {{4, QStringLiteral("Pasta; dilim"), 1000, 10000}, {1, QStringLiteral("Çay"), 3000, 4500}};
    return z;
}

} // namespace

// The back office's printouts as lines, their screen text and their exports.
class TstReportBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without this default locale, the money and date formatting would not match any expected
        // string below.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }

    // The Z at a 32-column printer, line by line.
    void zReportLines()
    {
        // A non-zero zNumber makes this a Z report, so it carries the receipt range and VAT.
        const QStringList lines = ReportBuilder::dayReport(sampleZ(), 32);
        // Each label/value line is padded to exactly 32 columns, with the label on the left and
        // the value on the right. Of the control lines, only the rule is padded to the width.
        // Timestamps are shown day first and without seconds.
        const QStringList expected = {
            QStringLiteral("@BIGSTART "),
            QStringLiteral("            Z RAPORU            "),
            QStringLiteral("@BIGEND "),
            QString(),
            QStringLiteral("Z No: 17                 Kasa: 2"),
            QStringLiteral("Tarih: 12.03.2025    Saat: 22:10"),
            QStringLiteral("Gün başı        12.03.2025 08:01"),
            QStringLiteral("Gün sonu        12.03.2025 22:10"),
            QStringLiteral("Raporu alan: Müdür"),
            QStringLiteral("@HR ") + QString(28, QLatin1Char(' ')),
            QStringLiteral("İlk fiş no                     1"),
            QStringLiteral("Son fiş no                     3"),
            QStringLiteral("Fiş sayısı                     3"),
            QStringLiteral("Brüt satış                210,00"),
            QStringLiteral("İndirim                   -20,00"),
            QStringLiteral("NET SATIŞ                 190,00"),
            QStringLiteral("@HR ") + QString(28, QLatin1Char(' ')),
            QStringLiteral("ÖDEMELER"),
            QStringLiteral("Nakit (2)                  90,00"),
            QStringLiteral("Kredi Kartı (1)           100,00"),
            QStringLiteral("@HR ") + QString(28, QLatin1Char(' ')),
            QStringLiteral("KDV"),
            QStringLiteral("KDV %10"),
            QStringLiteral("  Matrah                   81,82"),
            QStringLiteral("  KDV                       8,18"),
            QStringLiteral("KDV %20"),
            QStringLiteral("  Matrah                   83,33"),
            QStringLiteral("  KDV                      16,67"),
            QStringLiteral("TOPLAM KDV                 24,85"),
            QStringLiteral("@HR ") + QString(28, QLatin1Char(' ')),
            QStringLiteral("Satır iptali (1)            7,50"),
            QStringLiteral("Satış iptali (1)           45,00"),
            QStringLiteral("Fiş kopyası                    2"),
            QStringLiteral("@HR ") + QString(28, QLatin1Char(' ')),
            QStringLiteral("Kasa giriş (1)            200,00"),
            QStringLiteral("Kasa çıkış (1)            -50,00"),
            QStringLiteral("Nakit tahsilat            115,00"),
            QStringLiteral("Para üstü                 -25,00"),
            QStringLiteral("@BOLDSTART "),
            QStringLiteral("BEKLENEN NAKİT            240,00"),
            QStringLiteral("@BOLDEND "),
        };
        QCOMPARE(lines, expected);
    }

    // An X names its kind and the cashier, and has no VAT or receipt range; every text line
    // fits the width, however narrow the printer.
    void xReportLines_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qint32>("cashierId");
        QTest::newRow("till, 48 columns") << 48 << 0;
        QTest::newRow("cashier, 32 columns") << 32 << 5;
        QTest::newRow("cashier, 16 columns") << 16 << 5;
    }
    void xReportLines()
    {
        QFETCH(int, width);
        QFETCH(qint32, cashierId);
        RDtoDayReport x = sampleZ();
        // A zNumber of 0 turns the report into an X.
        x.zNumber = 0;
        x.cashierId = cashierId;
        x.cashierName = QStringLiteral("Ayşe Yılmaz");
        x.figures.vat.clear();
        const QStringList lines = ReportBuilder::dayReport(x, width);
        // A cashierId of 0 gives the whole-till X. Any other id gives the cashier's X and adds
        // exactly one cashier line.
        QCOMPARE(lines.at(1).trimmed(), cashierId ? QStringLiteral("KASİYER X RAPORU") : QStringLiteral("X RAPORU"));
        QCOMPARE(lines.filter(QStringLiteral("Kasiyer: Ayşe")).size(), cashierId ? 1 : 0);
        QVERIFY(lines.filter(QStringLiteral("KDV")).isEmpty());
        QVERIFY(lines.filter(QStringLiteral("İlk fiş")).isEmpty());
        QCOMPARE(lines.filter(QStringLiteral("Satış sayısı")).size(), 1);
        // Control lines are exempt from the width check. At 16 columns, every other line still has
        // to come out no wider than 16.
        for (const QString &line : lines)
            QVERIFY2(line.startsWith(QLatin1Char('@')) || line.size() <= width, qPrintable(line));
    }

    void cashSlip()
    {
        RDtoCashMovement out;
        out.id = 42;
        out.kind = RDtoCashMovement::Out;
        out.amount = 123456;
        out.tillNumber = 1;
        // The reason begins with a control prefix on purpose, to see whether it reaches the
        // printer as a control line.
        out.reason = QStringLiteral("@CUT banka");
        out.cashierName = QStringLiteral("Ali");
        out.createdAt = QStringLiteral("2025-03-12 14:05:00");
        const QStringList lines = ReportBuilder::cashSlip(out, 32);
        QCOMPARE(lines.at(1), QStringLiteral("           KASA ÇIKIŞ           "));
        QVERIFY(lines.contains(QStringLiteral("Tarih: 12.03.2025    Saat: 14:05")));
        QVERIFY(lines.contains(QStringLiteral("Kasa: 1                   No: 42")));
        QVERIFY(lines.contains(QStringLiteral("Kasiyer: Ali")));
        // 123456 hundredths print as 1.234,56, right-aligned against the label within the 32
        // columns.
        QVERIFY(lines.contains(QStringLiteral("TUTAR                   1.234,56")));
        // A reason cannot smuggle in a control line.
        QVERIFY(lines.contains(QStringLiteral("Açıklama: @CUT banka")));
        QVERIFY(!lines.contains(QStringLiteral("@CUT banka")));
    }

    // A copy is marked at its top and bottom, whatever the shop's own lines, and is otherwise
    // the receipt as printed.
    void receiptCopy_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("footer");
        QTest::newRow("no shop lines") << QStringList() << QStringList();
        QTest::newRow("shop lines") << QStringList{QStringLiteral("Voxenta Kafe")} << QStringList{QStringLiteral("Yine bekleriz")};
    }
    void receiptCopy()
    {
        QFETCH(QStringList, header);
        QFETCH(QStringList, footer);
        RDtoSale sale;
        sale.receiptNumber = 7;
        sale.reference = 1234;
        sale.finishedAt = QStringLiteral("2025-03-12 14:05:00");
        sale.productsTotal = sale.amountDue = 1500;
        auto *line = new RDtoSaledItem;
        line->name = QStringLiteral("Çay");
        // Quantity is counted in thousandths, so 1000 is one unit.
        line->quantity = 1000;
        line->unitPrice = line->amount = line->netAmount = 1500;
        line->vatRate = 10;
        sale.lines << line;
        ReceiptTexts texts{header, footer};
        // The original built by ReceiptBuilder is the reference the copy must equal once its marks
        // are removed.
        const QStringList original = ReceiptBuilder::build(sale, texts, 32);
        const QStringList copy = ReportBuilder::receiptCopy(sale, texts, 32);
        // The mark is KOPYA centred in the printer width, so it matches a whole line and nothing
        // else.
        const QString mark = Format::centerText(QStringLiteral("KOPYA"), 32);
        QCOMPARE(copy.first(), mark);
        QCOMPARE(copy.last(), mark);
        QCOMPARE(copy.count(mark), 2);
        // The original must not already carry the mark, or a count of two would prove nothing.
        QVERIFY(!original.contains(mark));
        QStringList rest = copy;
        rest.removeAll(mark);
        QStringList originalRest = original;
        if (footer.isEmpty())
            rest.removeLast(); // the blank line before the footer
        QCOMPARE(rest, originalRest);
        // The mark is ordinary text, not a control line, so it survives plainText.
        QVERIFY(ReportBuilder::plainText(copy, 32).contains(QStringLiteral("KOPYA")));
    }

    void plainText()
    {
        // '@BIGSTART ' is dropped and '@HR' becomes 20 dashes, the given width. ' @x' is kept,
        // because only a line whose first character is '@' is a control line. Lines are joined by
        // '\n' with none at the end.
        const QString text = ReportBuilder::plainText(
            {QStringLiteral("@BIGSTART "), QStringLiteral("A"), QStringLiteral("@HR     "), QStringLiteral(" @x")}, 20);
        QCOMPARE(text, QStringLiteral("A\n--------------------\n @x"));
    }

    void money_data()
    {
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0,00";
        QTest::newRow("negative") << qint64(-2500) << "-25,00";
        QTest::newRow("thousands") << qint64(123456) << "1.234,56";
        // 987654321012 does not fit in 32 bits, so money has to work in qint64 throughout.
        QTest::newRow("beyond 32 bits") << qint64(987654321012) << "9.876.543.210,12";
    }
    void money()
    {
        QFETCH(qint64, hundredths);
        QFETCH(QString, text);
        QCOMPARE(ReportBuilder::money(hundredths), text);
    }

    // CSV: one header row, ";" between fields, fields with a ";" quoted, amounts as written
    // in Turkish, and a byte order mark for the spreadsheet.
    void csv()
    {
        const QByteArray csv = ReportExport::csv(sampleZ());
        // The export begins with the three-byte UTF-8 byte order mark, which mid(3) skips below
        // before decoding.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // Rows end in CRLF; SkipEmptyParts drops the empty piece after the last terminator.
        const QStringList rows = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(rows.first(), QStringLiteral("Bölüm;Kalem;Adet;Tutar"));
        // A row with no count or no amount keeps the empty field, so every row still has four
        // fields.
        QVERIFY(rows.contains(QStringLiteral("Z Raporu;Z No;17;")));
        QVERIFY(rows.contains(QStringLiteral("Satış;Net satış;;190,00")));
        QVERIFY(rows.contains(QStringLiteral("Ödeme;Kredi Kartı;1;100,00")));
        QVERIFY(rows.contains(QStringLiteral("KDV %20;Matrah;;83,33")));
        QVERIFY(rows.contains(QStringLiteral("Kasa;Beklenen nakit;;240,00")));
        QVERIFY(rows.contains(QStringLiteral("Saat;13:00;2;115,00")));
        // A quantity of 1000 thousandths prints with three decimals as 1,000.
        QVERIFY(rows.contains(QStringLiteral("En çok satan;\"Pasta; dilim\";1,000;100,00")));
        for (const QString &row : rows)
            QCOMPARE(row.count(QLatin1Char(';')) - (row.contains(QLatin1String("\"Pasta; dilim\"")) ? 1 : 0), 3);
        // The base name is Z, then the till, then the Z number padded to four digits: till 2 and Z
        // 17 give Z-2-0017.
        QCOMPARE(ReportExport::baseName(sampleZ()), QStringLiteral("Z-2-0017"));
    }

    // The PDF is an A4 document with the report's text and a page of charts.
    void pdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("z.pdf"));
        QString error;
        // The text pages come from a 42-column dayReport; writePdf fills error when it fails.
        QVERIFY2(ReportExport::writePdf(path, sampleZ(), ReportBuilder::dayReport(sampleZ(), 42), 42, &error),
                 qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        // Matching '/Type /Page' followed by a newline, CR or space counts page objects but not
        // the '/Type /Pages' node.
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
        // 595 points is the width of an A4 page.
        QVERIFY(pdf.contains("/MediaBox [0 0 595"));
        // A directory that does not exist makes the write fail, and the error then says the file
        // could not be written.
        QVERIFY(!ReportExport::writePdf(dir.filePath(QStringLiteral("missing/z.pdf")), sampleZ(), {}, 42, &error));
        QVERIFY(error.contains(QStringLiteral("yazılamadı")));
    }

    // The receipt list's roles and search: a whole number is a receipt number or whole lira,
    // an amount with decimals that amount.
    void receiptSearch_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<int>>("receipts");
        // An empty search keeps every row, in the order setSales received them.
        QTest::newRow("everything") << "" << QList<int>{3, 2, 1};
        // 2 matches receipt 2 only, since no sale comes to 2 lira.
        QTest::newRow("receipt number") << "2" << QList<int>{2};
        // 15 is not a receipt number here, so it matches the sale of 1500 hundredths.
        QTest::newRow("whole lira") << "15" << QList<int>{1};
        QTest::newRow("amount with decimals") << "12,50" << QList<int>{3};
        // A dot is accepted as the decimal mark too, so 12.5 means 1250.
        QTest::newRow("amount with a dot") << "12.5" << QList<int>{3};
        QTest::newRow("nothing like it") << "99" << QList<int>{};
        QTest::newRow("not a number") << "çay" << QList<int>{};
    }
    void receiptSearch()
    {
        QFETCH(QString, search);
        QFETCH(QList<int>, receipts);
        ReceiptListModel model;
        // The tester checks the model's consistency after every change and fails the test through
        // QtTest.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<RDtoSale *> sales;
        for (const auto &r : {std::make_pair(3, 1250), std::make_pair(2, 4575), std::make_pair(1, 1500)}) {
            auto *sale = new RDtoSale;
            // Document ids are 100 plus the receipt number, so receipt 3 has id 103.
            sale->id = 100 + r.first;
            sale->receiptNumber = r.first;
            sale->amountDue = r.second;
            // The minute equals the receipt number, so receipt 3 finishes at 14:03.
            sale->finishedAt = QStringLiteral("2025-03-12 14:0%1:00").arg(r.first);
            sales << sale;
        }
        model.setSales(sales);
        // The display text joins the receipt number, the time and the amount with the currency
        // sign.
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("Fiş 3   14:03   12,50 ₺"));
        QCOMPARE(model.index(0).data(ReceiptListModel::DocumentIdRole).toInt(), 103);
        ReceiptSearch filter;
        filter.setSourceModel(&model);
        filter.setSearch(search);
        QList<int> shown;
        for (int row = 0; row < filter.rowCount(); ++row)
            shown << filter.index(row, 0).data(ReceiptListModel::ReceiptNumberRole).toInt();
        QCOMPARE(shown, receipts);
    }
};

QTEST_MAIN(TstReportBuilder)
#include "tst_reportbuilder.moc"

/*
 * Table-driven checks of the integer money arithmetic in Totals and Format, with amounts in kuruş
 * and quantities in thousandths of a unit. Each _data slot lists inputs with the expected result,
 * and the slot of the same name fetches each row and compares. spread also checks that the parts
 * add back up to the total whenever there are weights. vatPerRate builds RDtoSaledItem lines on
 * the heap, checks the per-rate buckets from vatBreakdown and the totals from summarize, then
 * deletes the lines.
 */
#include "repository/rdtosaleditem.h"
#include "sale/totals.h"
#include "util/format.h"

#include <QtTest>

#include <numeric>

// Registers QVector<qint64> with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(QVector<qint64>)

// The sale's integer arithmetic: rounding, discount spreading and VAT per rate.
class TstTotals : public QObject
{
    Q_OBJECT

private slots:
    void lineAmount_data()
    {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("one unit") << qint64(1000) << qint64(1500) << qint64(1500);
        // 1234 × 1250 / 1000 = 1542.5, and a half rounds up to 1543.
        QTest::newRow("weighed, rounds up at half") << qint64(1234) << qint64(1250) << qint64(1543); // 1542.5
        QTest::newRow("weighed, rounds down") << qint64(333) << qint64(1000) << qint64(333);
        // 1 × 499 / 1000 = 0.499, under a half, so it rounds to 0.
        QTest::newRow("below half a kuruş") << qint64(1) << qint64(499) << qint64(0);
        QTest::newRow("largest quantity") << qint64(99999999) << qint64(100) << qint64(10000000); // 9,999,999.9
        // 99999999 × 2147483647 = 214748362552516353 needs 64 bits; divided by 1000 that is
        // ...516.353, which rounds down.
        QTest::newRow("beyond 32 bits") << qint64(99999999) << qint64(2147483647) << qint64(214748362552516);
    }
    void lineAmount()
    {
        QFETCH(qint64, quantity);
        QFETCH(qint64, price);
        QFETCH(qint64, amount);
        QCOMPARE(Totals::lineAmount(quantity, price), amount);
    }

    void fits()
    {
        // fits accepts exactly the qint32 range: both ends are in, and one past either end is out.
        QVERIFY(Totals::fits(2147483647));
        QVERIFY(!Totals::fits(2147483648LL));
        QVERIFY(Totals::fits(-2147483648LL));
        QVERIFY(!Totals::fits(-2147483649LL));
    }

    void netOfVat_data()
    {
        QTest::addColumn<qint64>("gross");
        QTest::addColumn<int>("rate");
        QTest::addColumn<qint64>("base");
        // base = gross × 100 / (100 + rate): 11000 × 100 / 110 = 10000.
        QTest::newRow("10 percent exact") << qint64(11000) << 10 << qint64(10000);
        QTest::newRow("20 percent rounds down") << qint64(1000) << 20 << qint64(833); // 833.33
        QTest::newRow("20 percent rounds up") << qint64(1001) << 20 << qint64(834);   // 834.17
        QTest::newRow("1 percent") << qint64(345) << 1 << qint64(342);                // 341.58
        QTest::newRow("no VAT") << qint64(999) << 0 << qint64(999);
        QTest::newRow("half rounds away from zero") << qint64(105) << 10 << qint64(95); // 95.45
        // Negative gross rounds as the mirror of positive: -1001 at 20 % gives -834, just as 1001
        // gives 834.
        QTest::newRow("negative") << qint64(-1001) << 20 << qint64(-834);
    }
    void netOfVat()
    {
        QFETCH(qint64, gross);
        QFETCH(int, rate);
        QFETCH(qint64, base);
        QCOMPARE(Format::netOfVatRounded(gross, rate), base);
    }

    void spread_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QVector<qint64>>("weights");
        QTest::addColumn<QVector<qint64>>("parts");
        QTest::newRow("even") << qint64(300) << QVector<qint64>{100, 100, 100} << QVector<qint64>{100, 100, 100};
        QTest::newRow("proportional") << qint64(100) << QVector<qint64>{1000, 3000} << QVector<qint64>{25, 75};
        // 100 over three equal weights is 33.33 each; the one unit left over goes to the first of
        // the tied parts.
        QTest::newRow("left over goes to the largest remainder")
            << qint64(100) << QVector<qint64>{1, 1, 1} << QVector<qint64>{34, 33, 33};
        QTest::newRow("remainders decide")
            << qint64(10) << QVector<qint64>{1500, 2500, 1000} << QVector<qint64>{3, 5, 2};
        QTest::newRow("uneven remainders")
            << qint64(7) << QVector<qint64>{999, 1, 1000} << QVector<qint64>{3, 0, 4}; // 3.4965, .0035, 3.5
        // When every weight is zero, the whole total goes to the first part.
        QTest::newRow("nothing to weigh") << qint64(50) << QVector<qint64>{0, 0} << QVector<qint64>{50, 0};
        // An empty weight list gives an empty result, which is why the sum check is skipped for
        // it.
        QTest::newRow("no parts") << qint64(50) << QVector<qint64>{} << QVector<qint64>{};
        QTest::newRow("zero") << qint64(0) << QVector<qint64>{10, 20} << QVector<qint64>{0, 0};
        // The weights sum to 2^31. The first share is 2147483647² / 2^31 = 2147483646.000…, which
        // floors to 2147483646. The second is 0.99999…, which floors to 0, so it takes the
        // left-over unit.
        QTest::newRow("large") << qint64(2147483647) << QVector<qint64>{2147483647, 1}
                               << QVector<qint64>{2147483646, 1};
    }
    void spread()
    {
        QFETCH(qint64, total);
        QFETCH(QVector<qint64>, weights);
        QFETCH(QVector<qint64>, parts);
        const QVector<qint64> result = Totals::spread(total, weights);
        QCOMPARE(result, parts);
        // The sum check only holds when there is at least one weight.
        if (!weights.isEmpty())
            QCOMPARE(std::accumulate(result.begin(), result.end(), qint64(0)), total);
    }

    void percentOf()
    {
        QCOMPARE(Totals::percentOf(12345, 1000), qint64(1235)); // 10 % of 123.45 -> 12.345 -> 12.35
        QCOMPARE(Totals::percentOf(1000, 1250), qint64(125));   // 12.5 %
        // WholePercent returns the amount unchanged.
        QCOMPARE(Totals::percentOf(999, Totals::WholePercent), qint64(999));
    }

    // VAT is rounded once per rate, not per line: three lines of 3.33 at 20 % have a base of
    // 8.33 (9.99 / 1.2 = 8.325), not 3 x 2.78 = 8.34.
    void vatPerRate()
    {
        QList<RDtoSaledItem *> lines;
        for (const auto &l : {qMakePair(333, 20), qMakePair(333, 20), qMakePair(333, 20), qMakePair(1100, 10),
                              qMakePair(500, 0)}) {
            auto *line = new RDtoSaledItem;
            line->amount = line->netAmount = l.first;
            line->vatRate = l.second;
            lines << line;
        }
        // The 10 % line gets amount 1200 and discount 100, but its netAmount stays 1100. The
        // breakdown uses that net, so the 10 % bucket shows gross 1100.
        lines.at(3)->amount = 1200;
        lines.at(3)->discount = 100;
        const QVector<Totals::VatLine> vat = Totals::vatBreakdown(lines);
        // There are three buckets in ascending rate order, although the lines were given as 20,
        // 20, 20, 10 and 0.
        QCOMPARE(vat.size(), 3);
        QCOMPARE(vat.at(0).rate, 0);
        QCOMPARE(vat.at(0).base, qint64(500));
        QCOMPARE(vat.at(0).vat, qint64(0));
        QCOMPARE(vat.at(1).rate, 10);
        QCOMPARE(vat.at(1).gross, qint64(1100));
        QCOMPARE(vat.at(1).base, qint64(1000));
        QCOMPARE(vat.at(1).vat, qint64(100));
        QCOMPARE(vat.at(2).rate, 20);
        QCOMPARE(vat.at(2).gross, qint64(999));
        QCOMPARE(vat.at(2).base, qint64(833));
        QCOMPARE(vat.at(2).vat, qint64(166));

        const Totals::Summary summary = Totals::summarize(lines);
        // gross is 3 × 333 + 1200 + 500 = 2699, net subtracts the 100 discount, and netOfVat adds
        // up the per-rate bases.
        QCOMPARE(summary.gross, qint64(2699));
        QCOMPARE(summary.discount, qint64(100));
        QCOMPARE(summary.net, qint64(2599));
        QCOMPARE(summary.netOfVat, qint64(500 + 1000 + 833));
        qDeleteAll(lines);
    }
};

QTEST_GUILESS_MAIN(TstTotals)
#include "tst_totals.moc"

/*
 * Checks that a discount on the single coffee line, or on the whole sale, goes through without the
 * authoriser while it stays within a limit of 1000, and is refused once it passes that limit,
 * whether it is given as a percent or as an amount. The authoriser records each action it is asked
 * about and always says no. A question therefore shows up twice: as one entry in the recorded list
 * and as an ErrorDenied result.
 */
#include "sale/sale.h"
#include "support/backofficetill.h"

#include <QtTest>

// A sale's discounts up to the cashier's limit need no approval; larger ones ask.
class TstDiscountLimit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }

    void limit_data()
    {
        QTest::addColumn<bool>("onTheSale"); // else on the line
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint32>("value");
        QTest::addColumn<bool>("asked");
        // A line of 45,00; the limit is 10 %.
        QTest::newRow("line, 10 percent") << false << int(Discount::Percent) << 1000 << false;
        // One hundredth of a percent over the limit is enough to ask.
        QTest::newRow("line, 10.01 percent") << false << int(Discount::Percent) << 1001 << true;
        // 10 % of 45,00 is 4,50, so an amount discount is held to the same limit: 450 passes and
        // 451 asks.
        QTest::newRow("line, 4,50") << false << int(Discount::Amount) << 450 << false;
        QTest::newRow("line, 4,51") << false << int(Discount::Amount) << 451 << true;
        // A zero amount asks nothing.
        QTest::newRow("line, none") << false << int(Discount::Amount) << 0 << false;
        QTest::newRow("sale, 10 percent") << true << int(Discount::Percent) << 1000 << false;
        QTest::newRow("sale, 11 percent") << true << int(Discount::Percent) << 1100 << true;
        QTest::newRow("sale, 4,50") << true << int(Discount::Amount) << 450 << false;
        QTest::newRow("sale, 4,51") << true << int(Discount::Amount) << 451 << true;
    }
    void limit()
    {
        QFETCH(bool, onTheSale);
        QFETCH(int, kind);
        QFETCH(qint32, value);
        QFETCH(bool, asked);
        BackofficeTill till(QStringLiteral("QSQLITE"));
        QVERIFY(till.ready());
        Sale &sale = *till.sale();
        QList<Sale::Action> questions;
        // Refuses every question, so a discount over the limit fails instead of being applied.
        sale.setAuthoriser([&questions](Sale::Action action, const QString &) {
            questions << action;
            return false;
        });
        // The limit uses the same unit as a percent discount: 1000 is 10 %.
        sale.setDiscountLimit(1000);
        VX_OK(sale.addProductById(till.coffee));
        const Discount discount{Discount::Kind(kind), value};
        const RDtoResult result = onTheSale ? sale.setSaleDiscount(discount) : sale.setLineDiscount({0}, discount);
        // Exactly one question when over the limit, none when within it.
        QCOMPARE(questions.size(), asked ? 1 : 0);
        QCOMPARE(result.isSuccess(), !asked);
        if (asked) {
            QCOMPARE(questions.at(0), onTheSale ? Sale::SaleDiscount : Sale::LineDiscount);
            QCOMPARE(result.code, int(Sale::ErrorDenied));
        }
    }

    // Without a limit every discount asks, as before.
    void noLimitAsksAlways()
    {
        BackofficeTill till(QStringLiteral("QSQLITE"));
        QVERIFY(till.ready());
        Sale &sale = *till.sale();
        int asked = 0;
        sale.setAuthoriser([&asked](Sale::Action, const QString &) {
            ++asked;
            return true;
        });
        VX_OK(sale.addProductById(till.coffee));
        // percent(100) is far below 10 % yet still asks, because no limit was set. The authoriser
        // says yes, so the discount is applied.
        VX_OK(sale.setLineDiscount({0}, Discount::percent(100)));
        QCOMPARE(asked, 1);
    }
};

QTEST_MAIN(TstDiscountLimit)
#include "tst_discountlimit.moc"

/*
 * Tests the payment page against a real Sale on a SQLite database. quickAmounts maps an amount due
 * to the amounts offered as quick buttons. paying drives the page through a refused payment, a
 * pause that closes it, and a split payment that finishes the sale. Amounts are in hundredths, so
 * 6200 is 62,00.
 */
#include "repository/rpsinglesqlite.h"
#include "sale/paymentpage.h"
#include "sale/sale.h"
#include "support/saledatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The payment page's own rules and signals, on a sale stored in SQLite.
class TstPaymentPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void quickAmounts_data()
    {
        QTest::addColumn<int>("due");
        QTest::addColumn<QList<qint32>>("amounts");
        // The amount due comes first, followed by rounder amounts above it.
        QTest::newRow("small") << 6200 << QList<qint32>{6200, 10000, 20000};
        QTest::newRow("four buttons") << 63500 << QList<qint32>{63500, 65000, 70000, 80000};
        // An amount that is already round is not offered twice.
        QTest::newRow("round amount") << 10000 << QList<qint32>{10000, 20000};
        QTest::newRow("just above a step") << 5001 << QList<qint32>{5001, 10000, 20000};
        // Nothing due means no buttons are offered.
        QTest::newRow("nothing due") << 0 << QList<qint32>{};
    }
    void quickAmounts()
    {
        QFETCH(int, due);
        QFETCH(QList<qint32>, amounts);
        QCOMPARE(PaymentPage::quickAmounts(due), amounts);
    }

    // Nothing typed pays the remainder; a refused payment shows why; the page closes itself when
    // the sale is set aside, and stays with the change once the sale is paid.
    void paying()
    {
        SaleDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        const qint32 tea = db.addProduct(QStringLiteral("Çay"), 1500, 10);
        RPSingleSQLite repository;
        Sale sale(&repository, SaleSettings());
        QVERIFY(sale.addProductById(tea).isSuccess());
        const RDtoPaymentTypeList types = repository.paymentTypes();

        {
            // This page lives only inside this block, so it is gone before the sale is resumed and
            // the second page starts fresh.
            PaymentPage page(&sale, types, nullptr);
            QSignalSpy closing(&page, &VxContentPage::closeRequested);
            // types.at(1) is the card type used below. A zero amount is refused, and its message
            // is kept on the page.
            QVERIFY(!page.pay(types.at(1), 0));
            QCOMPARE(page.message(), QStringLiteral("Ödeme tutarı sıfır olamaz."));
            QVERIFY(sale.pause().isSuccess());
            QCOMPARE(closing.count(), 1);
        }
        // The caller owns the returned sales, hence qDeleteAll after resuming.
        QList<RDtoSale *> paused = sale.pausedSales();
        QCOMPARE(paused.size(), 1);
        QVERIFY(sale.resume(paused.first()->id).isSuccess());
        qDeleteAll(paused);

        PaymentPage page(&sale, types, nullptr);
        QSignalSpy confirmed(&page, &PaymentPage::paymentConfirmed);
        QSignalSpy closing(&page, &VxContentPage::closeRequested);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lbDue"))->text(), QStringLiteral("15,00 ₺"));
        // Under the Turkish locale 12,5 is read as 12,50, leaving 15,00 - 12,50 = 2,50 due.
        page.findChild<QLineEdit *>(QStringLiteral("teTendered"))->setText(QStringLiteral("12,5"));
        QVERIFY(page.payTyped(types.at(0))); // part in cash
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lbDue"))->text(), QStringLiteral("2,50 ₺"));
        QVERIFY(page.payTyped(types.at(1))); // the rest by card
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(closing.count(), 0);
        // The cash tendered was exactly the amount paid in cash, so there is no change.
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lbChange"))->text(), QStringLiteral("0,00 ₺"));
        QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("btClose"))->text(), QStringLiteral("Yeni Satış"));
        QVERIFY(sale.addProductById(tea).isSuccess()); // the next sale begins: the page goes
        QCOMPARE(closing.count(), 1);
    }
};

QTEST_MAIN(TstPaymentPage)
#include "tst_paymentpage.moc"

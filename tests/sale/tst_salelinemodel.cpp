/*
 * Drives a Sale through adds, a merge, voids and a pause against an SQLite-backed SaleDatabase,
 * and checks that SaleLineModel reports each change with the matching Qt model signal. A new or
 * cleared document gives modelReset, a new line gives rowsInserted, a merged quantity gives
 * dataChanged and a void gives rowsRemoved. QAbstractItemModelTester checks every signal in QtTest
 * mode, so any mismatch between the signals and rowCount fails the test.
 */
#include "repository/rpsinglesqlite.h"
#include "sale/sale.h"
#include "sale/salelinemodel.h"
#include "support/saledatabase.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// The line model follows the sale row by row, and Qt's model tester finds nothing wrong.
class TstSaleLineModel : public QObject
{
    Q_OBJECT

private slots:
    void followsTheSale()
    {
        SaleDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        const qint32 tea = db.addProduct(QStringLiteral("Çay"), 1500, 10);
        const qint32 coffee = db.addProduct(QStringLiteral("Türk Kahvesi"), 4500, 10);
        RPSingleSQLite repository;
        Sale sale(&repository, SaleSettings());
        SaleLineModel model(&sale);
        // The tester is created before the first change, so it sees every signal from the empty
        // model onward.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        QVERIFY(sale.addProductById(tea).isSuccess()); // a new document: reset
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(sale.addProductById(coffee).isSuccess());
        // Tea added after coffee opens a new row rather than merging into row 0; only the tea
        // added next merges, into the last row.
        QVERIFY(sale.addProductById(tea).isSuccess());
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(sale.addProductById(tea).isSuccess()); // merged into row 2
        QCOMPARE(changed.count(), 1);
        // One unit is 1000 in QuantityRole, so two teas read as 2000.
        QCOMPARE(model.index(2).data(SaleLineModel::QuantityRole).toInt(), 2000);
        QCOMPARE(model.index(1).data().toString(), QStringLiteral("Türk Kahvesi"));
        QCOMPARE(model.index(1).data(SaleLineModel::LineRole).value<const RDtoSaledItem *>(), sale.line(1));

        // Voiding rows 0 and 2 emits one rowsRemoved per row and leaves coffee as row 0.
        QVERIFY(sale.voidLines({0, 2}).isSuccess());
        QCOMPARE(removed.count(), 2);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("Türk Kahvesi"));

        // Pausing empties the document, and the model reports it as a second reset, not as
        // removals.
        QVERIFY(sale.pause().isSuccess());
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(reset.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TstSaleLineModel)
#include "tst_salelinemodel.moc"

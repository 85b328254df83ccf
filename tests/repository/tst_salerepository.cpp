/*
 * Runs the sale operations of each database back end against real SQLite and PostgreSQL databases
 * and checks what the screens would read back. Each data-driven slot gets its rows from drivers()
 * and builds a fresh SaleDatabase. It skips when no PostgreSQL server answers, seeds products,
 * then gets the matching repository from SaleDatabase::repositoryFor. Direct SQL changes go
 * through Connection::database() and are committed before the repository reads them, with -1 as
 * the expected commit result. makeLine and storedSale build sale lines and a stored one-line sale,
 * and the last slot checks that the demo and REST back ends refuse every sale write.
 */
#include "core/connection.h"
#include "data/picturedao.h"
#include "repository/rpdemo.h"
#include "repository/rpmainpgsql.h"
#include "repository/rprestclient.h"
#include "support/saledatabase.h"

#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

// A sale line as the sale screen makes it.
RDtoSaledItem *makeLine(qint32 productId, const QString &name, qint32 quantity, qint32 price, int lineNo)
{
    // Returned as a raw pointer; storedSale and saleLifecycle append it to a sale's lines.
    auto *line = new RDtoSaledItem;
    line->productId = productId;
    line->name = name;
    line->unit = QStringLiteral("Adet");
    line->quantity = quantity;
    line->unitPrice = price;
    // The amount is quantity times price over 1000, multiplied in 64 bits before the cut back to
    // 32 bits: 2000 × 1500 / 1000 gives 3000, and 1000 × 1500 / 1000 gives 1500.
    line->amount = qint32(qint64(quantity) * price / 1000);
    line->netAmount = line->amount;
    line->vatRate = 10;
    line->lineNo = lineNo;
    return line;
}

} // namespace

// The sale operations of the database back ends, on real SQLite and PostgreSQL databases.
class TstSaleRepository : public QObject
{
    Q_OBJECT

private:
    static void drivers()
    {
        // Adds one data row per database driver under a "driver" column that each data-driven slot
        // fetches, so every such slot runs once on each back end.
        SaleDatabase::addDriverRows();
    }
    static QString scalar(const QString &sql) { return SaleDatabase::scalar(sql); }

    // A new open sale with one line, stored; the caller owns it.
    static RDtoSale *storedSale(IRepository &repository, qint32 productId, qint32 till = 1)
    {
        // The sale starts without an id; saveSale is expected to fill its id, reference, business
        // day and line ids, as saleLifecycle checks.
        auto *sale = new RDtoSale;
        sale->tillNumber = till;
        sale->documentType = RDtoSale::ElectronicReceipt;
        sale->startedBy = QStringLiteral("Ayşe");
        // One line of 2000 at 1500, which makes the 3000 set as productsTotal and amountDue below.
        sale->lines.append(makeLine(productId, QStringLiteral("Çay"), 2000, 1500, 1));
        sale->productsTotal = sale->amountDue = 3000;
        // A failed save is only logged: the sale is returned anyway, and the calling test fails on
        // the fields it checks next.
        const RDtoResult result = repository.saveSale(sale, sale->lines);
        if (!result.isSuccess())
            qWarning("saveSale: %s", qPrintable(result.message));
        return sale;
    }

private slots:
    // The navigator gets the same records from a database as from the demonstration data:
    // ids and names as text, prices, and pictures shared by key.
    void catalogueRecords_data() { drivers(); }
    void catalogueRecords()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        // The first product has one barcode; the trailing true on the third makes it weighed, as
        // cheese->weighed confirms below.
        const qint32 tea = db.addProduct(QStringLiteral("Çay"), 1500, 10, {QStringLiteral("8690000000011")});
        const qint32 coffee = db.addProduct(QStringLiteral("Türk Kahvesi"), 4500, 10);
        db.addProduct(QStringLiteral("Peynir"), 12000, 1, {}, true);
        // The picture bytes are stored once through PictureDao and then pointed to by the first
        // two products only.
        const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + "rest";
        const qint32 picture = PictureDao().insert(png);
        QVERIFY(picture > 0);
        QSqlQuery q(Connection::database());
        QVERIFY(q.exec(QStringLiteral("UPDATE POS_PRODUCT SET picture_id=%1 WHERE id IN (%2,%3)")
                           .arg(picture)
                           .arg(tea)
                           .arg(coffee)));
        QCOMPARE(Connection::commit(), -1);

        // repositoryFor gives the back end for this row's driver.
        auto repository = SaleDatabase::repositoryFor(driver);
        RDtoProductCategoryList *catalogue = repository->productCategories();
        QVERIFY(catalogue);
        // All three products sit in one category named Test, with a single group.
        QCOMPARE(catalogue->size(), 1);
        QCOMPARE(catalogue->first()->name, QStringLiteral("Test"));
        QCOMPARE(catalogue->first()->groups.size(), 1);
        const QList<RDtoProduct *> &products = catalogue->first()->groups.first()->products;
        QCOMPARE(products.size(), 3);
        // Ids arrive as text, in the order the products were added.
        QCOMPARE(products.at(0)->id, QString::number(tea));
        QCOMPARE(products.at(0)->name, QStringLiteral("Çay"));
        QCOMPARE(products.at(0)->price, 1500);
        QVERIFY(products.at(0)->picture.startsWith(QLatin1String("data:image/png;base64,")));
        QCOMPARE(products.at(0)->pictureKey, products.at(1)->pictureKey);
        // One picture, one text: the products share it.
        QVERIFY(products.at(0)->picture.constData() == products.at(1)->picture.constData());
        // The third product has no picture_id, so both its picture and its key stay empty.
        QVERIFY(products.at(2)->picture.isEmpty() && products.at(2)->pictureKey.isEmpty());
        // The tiles need no more; the sale looks a product up for the rest.
        std::unique_ptr<RDtoProduct> cheese(repository->product(products.at(2)->id.toInt()));
        QVERIFY(cheese->weighed);
        QCOMPARE(cheese->unit, QStringLiteral("Kg"));
        QCOMPARE(cheese->vatRate, 1);
        deleteCategories(catalogue);
        // productCount counts all three products.
        QCOMPARE(repository->productCount(), 3);

        // The outline a start reads, and one group's shelf when it is shown.
        RDtoProductCategoryList *outline = repository->catalogueOutline();
        QVERIFY(outline);
        RDtoProductGroup *group = outline->first()->groups.first();
        // The outline leaves each group's products unread; groupProducts fills the given list on
        // demand.
        QVERIFY(!group->productsLoaded);
        QVERIFY(group->products.isEmpty());
        QVERIFY(repository->groupProducts(group->id, &group->products));
        QCOMPARE(group->products.size(), 3);
        QCOMPARE(group->products.at(1)->name, QStringLiteral("Türk Kahvesi"));
        QCOMPARE(group->products.at(1)->pictureKey, group->products.at(0)->pictureKey);
        QList<RDtoProduct *> none;
        // An unknown group id is a successful read that adds nothing.
        QVERIFY(repository->groupProducts(QStringLiteral("999"), &none));
        QVERIFY(none.isEmpty());

        // A shelf that cannot be read is a failure, not an empty group: the navigator reads it
        // again when the group is shown next.
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE POS_PRODUCT RENAME TO POS_PRODUCT_AWAY")));
        QCOMPARE(Connection::commit(), -1);
        QList<RDtoProduct *> unread;
        QVERIFY(!repository->groupProducts(group->id, &unread));
        // A failed read adds nothing to the list it was given.
        QVERIFY(unread.isEmpty());
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE POS_PRODUCT_AWAY RENAME TO POS_PRODUCT")));
        QCOMPARE(Connection::commit(), -1);
        QVERIFY(repository->groupProducts(group->id, &unread));
        QCOMPARE(unread.size(), 3);
        qDeleteAll(unread);
        deleteCategories(outline);
    }

    void lookups_data() { drivers(); }
    void lookups()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        // Two barcodes on one product, so a lookup by either finds it.
        const qint32 tea = db.addProduct(QStringLiteral("Çay"), 1500, 10,
                                         {QStringLiteral("8690000000011"), QStringLiteral("2000000000015")});
        const qint32 old = db.addProduct(QStringLiteral("Eski"), 100, 20, {QStringLiteral("111")}, false,
                                         QStringLiteral("OLD"));
        QSqlQuery q(Connection::database());
        // active=0 hides the product from every lookup below: by barcode, by code and by id.
        QVERIFY(q.exec(QStringLiteral("UPDATE POS_PRODUCT SET active=0 WHERE id=%1").arg(old)));
        QCOMPARE(Connection::commit(), -1);

        auto repository = SaleDatabase::repositoryFor(driver);
        std::unique_ptr<RDtoProduct> byBarcode(repository->productByBarcode(QStringLiteral("2000000000015")));
        QVERIFY(byBarcode);
        QCOMPARE(byBarcode->id, QString::number(tea));
        QCOMPARE(byBarcode->barcode, QStringLiteral("2000000000015")); // the lowest of its barcodes
        std::unique_ptr<RDtoProduct> byId(repository->product(tea));
        QVERIFY(byId);
        QCOMPARE(byId->name, QStringLiteral("Çay"));
        QVERIFY(!std::unique_ptr<RDtoProduct>(repository->productByBarcode(QStringLiteral("999"))));
        QVERIFY(!std::unique_ptr<RDtoProduct>(repository->productByBarcode(QStringLiteral("111"))));
        QVERIFY(!std::unique_ptr<RDtoProduct>(repository->productByCode(QStringLiteral("OLD"))));
        QVERIFY(!std::unique_ptr<RDtoProduct>(repository->product(old)));
        // The looked-up text reaches the database as a value, quotes and backslashes included.
        const QString odd = QStringLiteral("A'B\\C");
        // The odd text is both the barcode and the code of this product.
        const qint32 quoted = db.addProduct(QStringLiteral("Tırnaklı"), 200, 20, {odd}, false, odd);
        std::unique_ptr<RDtoProduct> byOdd(repository->productByBarcode(odd));
        QVERIFY(byOdd);
        QCOMPARE(byOdd->id, QString::number(quoted));
        QVERIFY(std::unique_ptr<RDtoProduct>(repository->productByCode(odd)));
        QVERIFY(!std::unique_ptr<RDtoProduct>(repository->productByBarcode(QStringLiteral("x' OR '1'='1"))));

        const RDtoPaymentTypeList types = repository->paymentTypes();
        // The payment types come back in a fixed order: cash, which opens the drawer, then card,
        // which does not, then other.
        QCOMPARE(types.size(), 3);
        QCOMPARE(types.at(0).name, QStringLiteral("Nakit"));
        QCOMPARE(types.at(0).kind, PaymentKind::Cash);
        QVERIFY(types.at(0).opensDrawer);
        QCOMPARE(types.at(1).kind, PaymentKind::Card);
        QVERIFY(!types.at(1).opensDrawer);
        QCOMPARE(types.at(2).kind, PaymentKind::Other);
    }

    // PostgreSQL looks products up on a connection of its own in autocommit: it sees what the
    // shared connection committed, and a lost lookup connection costs no lookup.
    void lookupConnection()
    {
        SaleDatabase db(QStringLiteral("QPSQL"));
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        // Built directly, so this slot always tests the PostgreSQL back end.
        RPMainPGSql repository;
        const qint32 tea = db.addProduct(QStringLiteral("Çay"), 1500, 10, {QStringLiteral("8690000000011")});
        // The first lookup opens the lookup connection.
        QVERIFY(std::unique_ptr<RDtoProduct>(repository.productByBarcode(QStringLiteral("8690000000011"))));
        QVERIFY(Connection::lookupDatabase().isValid());
        // Two server sessions on this database: the shared connection and the lookup connection.
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname=current_database()")),
                 QStringLiteral("2"));

        // Added through the shared connection after the lookup connection is already open, and
        // then found through it.
        const qint32 coffee = db.addProduct(QStringLiteral("Kahve"), 4500, 10, {QStringLiteral("8690000000028")});
        std::unique_ptr<RDtoProduct> found(repository.productByBarcode(QStringLiteral("8690000000028")));
        QVERIFY(found);
        QCOMPARE(found->id, QString::number(coffee));

        // A server that drops the lookup connection (restart, idle time-out).
        QCOMPARE(scalar(QStringLiteral("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                       "WHERE datname=current_database() AND pid<>pg_backend_pid()")),
                 QStringLiteral("1"));
        // The query above ends every session on this database except its own; its count of 1 is
        // the lookup connection.
        QCOMPARE(Connection::commit(), -1);
        // Three lookups in a row: the first meets the dropped connection, and each must still
        // return the product.
        for (int i = 0; i < 3; ++i) {
            std::unique_ptr<RDtoProduct> again(repository.productByCode(QStringLiteral("T1")));
            QVERIFY2(again, qPrintable(QString::number(i)));
            QCOMPARE(again->id, QString::number(tea));
        }
        QVERIFY(Connection::lookupDatabase().isValid());

        // It reads, never writes.
        QVERIFY(!QSqlQuery(Connection::lookupDatabase()).exec(QStringLiteral("DELETE FROM POS_PRODUCT")));
        // A count of 2 shows the refused DELETE removed nothing.
        QCOMPARE(repository.productCount(), 2);
    }

    // SQLite reads in its own process: lookups stay on the shared connection.
    void noLookupConnectionOnSqlite()
    {
        // No skip here: the SQLite database is expected to be ready on every machine.
        SaleDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        QVERIFY(!Connection::lookupDatabase().isValid());
    }

    // A sale from its first line to its receipt number, read back as the screens see it.
    void saleLifecycle_data() { drivers(); }
    void saleLifecycle()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        const qint32 tea = db.addProduct(QStringLiteral("Çay"), 1500, 10);
        auto repository = SaleDatabase::repositoryFor(driver);

        // storedSale saves the first line on till 1.
        std::unique_ptr<RDtoSale> sale(storedSale(*repository, tea));
        QVERIFY(sale->id > 0);
        QVERIFY(sale->reference > 0);
        QVERIFY(sale->businessDayId > 0);
        QCOMPARE(sale->status, RDtoSale::Open);
        QVERIFY(!sale->startedAt.isEmpty());
        QVERIFY(sale->lines.first()->id > 0);
        // openSaleId finds the open sale per till: till 1 has it, till 2 has none.
        QCOMPARE(repository->openSaleId(1), sale->id);
        QCOMPARE(repository->openSaleId(2), 0);

        // A second line, the first one voided.
        auto *second = makeLine(tea, QStringLiteral("Çay"), 1000, 1500, 2);
        sale->lines.append(second);
        // The voided line moves from lines to voidedLines but still goes to saveSale with the new
        // line, so both changes are stored; amount due becomes the second line's 1000 × 1500 /
        // 1000 = 1500.
        RDtoSaledItem *first = sale->lines.takeFirst();
        first->voided = true;
        sale->voidedLines.append(first);
        sale->productsTotal = sale->amountDue = 1500;
        QVERIFY(repository->saveSale(sale.get(), {first, second}).isSuccess());

        std::unique_ptr<RDtoSale> loaded(repository->document(sale->id));
        QVERIFY(loaded);
        QCOMPARE(loaded->reference, sale->reference);
        QCOMPARE(loaded->startedBy, QStringLiteral("Ayşe"));
        QCOMPARE(loaded->amountDue, 1500);
        // Read back, only the live line is in lines, with line number 2; the voided line keeps its
        // quantity of 2000.
        QCOMPARE(loaded->lines.size(), 1);
        QCOMPARE(loaded->lines.first()->lineNo, 2);
        QCOMPARE(loaded->voidedLines.size(), 1);
        QCOMPARE(loaded->voidedLines.first()->quantity, 2000);

        // Pause and take up again.
        QVERIFY(repository->setSaleStatus(sale.get(), RDtoSale::Paused).isSuccess());
        // A paused sale is no longer the till's open sale, but it is listed among the till's
        // paused sales.
        QCOMPARE(repository->openSaleId(1), 0);
        QList<RDtoSale *> paused = repository->pausedSales(1);
        QCOMPARE(paused.size(), 1);
        QCOMPARE(paused.first()->reference, sale->reference);
        QCOMPARE(paused.first()->amountDue, 1500);
        qDeleteAll(paused);
        // Saving a paused sale is refused with ErrorConflict until the sale is reopened.
        QCOMPARE(repository->saveSale(sale.get(), {}).code, int(IRepository::ErrorConflict));
        QVERIFY(repository->setSaleStatus(sale.get(), RDtoSale::Open).isSuccess());

        // A part payment by card, the rest in cash.
        RDtoPayment card;
        card.typeName = QStringLiteral("Kredi Kartı");
        card.kind = PaymentKind::Card;
        // Card 500 plus cash 1000 pays the 1500 due; the caller updates paidTotal on the sale
        // before each call.
        card.amount = card.tendered = 500;
        sale->paidTotal = 500;
        QVERIFY(repository->addPayment(sale.get(), &card).isSuccess());
        QVERIFY(card.id > 0);
        RDtoPayment cash;
        cash.typeName = QStringLiteral("Nakit");
        cash.amount = 1000;
        // Cash tendered 5000 against 1000 owed leaves 4000 change, which is also set as
        // changeTotal.
        cash.tendered = 5000;
        cash.change = 4000;
        sale->paidTotal = 1500;
        sale->changeTotal = 4000;
        // finishSale records the last payment and closes the sale; 1 is the first receipt number
        // on this till's business day.
        QVERIFY(repository->finishSale(sale.get(), &cash).isSuccess());
        QCOMPARE(sale->status, RDtoSale::Finished);
        QCOMPARE(sale->receiptNumber, 1);
        QVERIFY(!sale->finishedAt.isEmpty());
        // Once only.
        QCOMPARE(repository->finishSale(sale.get(), nullptr).code, int(IRepository::ErrorConflict));

        // The document is read again after Connection::reset, and the stored status, receipt
        // number, totals and both payments must match what was sent, card first.
        Connection::reset();
        loaded.reset(repository->document(sale->id));
        QCOMPARE(loaded->status, RDtoSale::Finished);
        QCOMPARE(loaded->receiptNumber, 1);
        QCOMPARE(loaded->paidTotal, 1500);
        QCOMPARE(loaded->changeTotal, 4000);
        QCOMPARE(loaded->payments.size(), 2);
        QCOMPARE(loaded->payments.at(0)->kind, PaymentKind::Card);
        QCOMPARE(loaded->payments.at(1)->tendered, 5000);
        QCOMPARE(loaded->payments.at(1)->change, 4000);
    }

    // Receipt numbers count per till and business day; references are unique on the database.
    void numbering_data() { drivers(); }
    void numbering()
    {
        QFETCH(QString, driver);
        SaleDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        const qint32 tea = db.addProduct(QStringLiteral("Çay"), 1500, 10);
        auto repository = SaleDatabase::repositoryFor(driver);
        // finish stores a one-line sale of 3000 on the given till and pays all of it in cash; a
        // failed finish returns (-1, -1), so the receipt checks below fail on it.
        auto finish = [&](qint32 till) {
            std::unique_ptr<RDtoSale> sale(storedSale(*repository, tea, till));
            sale->paidTotal = 3000;
            RDtoPayment cash;
            cash.typeName = QStringLiteral("Nakit");
            cash.amount = cash.tendered = 3000;
            const RDtoResult result = repository->finishSale(sale.get(), &cash);
            return result.isSuccess() ? qMakePair(sale->reference, sale->receiptNumber) : qMakePair(-1, -1);
        };
        const auto a = finish(1);
        const auto b = finish(1);
        const auto c = finish(2);
        QCOMPARE(a.second, 1);
        QCOMPARE(b.second, 2);
        QCOMPARE(c.second, 1); // till 2 has its own day
        // References differ across all three sales, whichever till made them.
        QVERIFY(a.first != b.first && b.first != c.first && a.first != c.first);

        // The Z report closes the day; the next sale opens a new one and starts again at 1.
        QSqlQuery q(Connection::database());
        // Setting closed_at closes till 1's business day directly, so the next sale on till 1 has
        // to open a second day.
        QVERIFY(q.exec(QStringLiteral("UPDATE POS_BUSINESS_DAY SET closed_at='2030-01-01 00:00:00' WHERE till_no=1")));
        QCOMPARE(Connection::commit(), -1);
        QCOMPARE(finish(1).second, 1);
        // Till 1 now has two business day rows: the closed day and the new one.
        QCOMPARE(scalar("select count(*) from POS_BUSINESS_DAY where till_no=1"), QStringLiteral("2"));
    }

    // The back ends without sales refuse the writes and find nothing.
    void backEndsWithoutSales()
    {
        RPDemo demo;
        RPRestClient client;
        RDtoSale sale;
        RDtoPayment payment;
        // Each case pairs a back end with the code and message that every refused write must
        // return.
        const struct {
            IRepository *repository;
            int code;
            QString message;
        } cases[] = {{&demo, -9799, QStringLiteral("Demo modunda bu işlem gerçekleştirilemez")},
                     {&client, -9901, QStringLiteral("This method cannot be used with REST API")}};
        for (const auto &c : cases) {
            // Every sale write and loadSampleCatalogue must return exactly that code and message.
            for (const RDtoResult &result :
                 {c.repository->saveSale(&sale, sale.lines), c.repository->setSaleStatus(&sale, RDtoSale::Paused),
                  c.repository->addPayment(&sale, &payment), c.repository->finishSale(&sale, &payment),
                  c.repository->loadSampleCatalogue()}) {
                QCOMPARE(result.code, c.code);
                QCOMPARE(result.message, c.message);
            }
            // Reads find nothing: null products, empty lists, no open sale (0), no outline, a
            // failed shelf read and a product count of -1.
            QVERIFY(!c.repository->product(1));
            QVERIFY(!c.repository->productByBarcode(QStringLiteral("1")));
            QVERIFY(!c.repository->productByCode(QStringLiteral("1")));
            QVERIFY(c.repository->paymentTypes().isEmpty());
            QCOMPARE(c.repository->openSaleId(1), 0);
            QVERIFY(c.repository->pausedSales(1).isEmpty());
            QVERIFY(!c.repository->catalogueOutline());
            QList<RDtoProduct *> products;
            QVERIFY(!c.repository->groupProducts(QStringLiteral("1"), &products));
            QVERIFY(products.isEmpty());
            QCOMPARE(c.repository->productCount(), -1);
        }
        // The refused saves left the sale without an id.
        QCOMPARE(sale.id, 0);
    }
};

QTEST_MAIN(TstSaleRepository)
#include "tst_salerepository.moc"

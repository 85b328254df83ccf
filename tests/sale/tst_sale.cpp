/*
 * Drives Sale against SQLite and PostgreSQL databases with no widget. Each data-driven test gets a
 * fresh Till, which prepares the database, adds four products and builds a Sale on a repository
 * for that driver; the test is skipped when the database is not ready. Tests act through Sale's
 * methods and then check three views that must agree: Sale's own state and signals, its in-memory
 * document, and the rows read back with SaleDatabase::scalar. Quantities are thousandths of a unit
 * and money is hundredths, so quantity 2000 of tea at 1500 is 2 x 15,00 = 30,00.
 */
#include "core/connection.h"
#include "repository/rdtopaymenttype.h"
#include "repository/rpdemo.h"
#include "sale/sale.h"
#include "support/saledatabase.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

RDtoPaymentType type(PaymentKind kind)
{
    // Only kind and name are set. The name appears in messages such as the card limit message in
    // payments.
    RDtoPaymentType t;
    t.kind = kind;
    t.name = kind == PaymentKind::Cash ? QStringLiteral("Nakit") : QStringLiteral("Kredi Kartı");
    return t;
}

// A prepared database with a small catalogue and a sale on it.
struct Till {
    // When the database is not ready the constructor returns early: the product ids stay 0 and no
    // Sale is made. Callers must check ready() first, as TILL does.
    explicit Till(const QString &driver, const SaleSettings &settings = SaleSettings())
        : db(driver)
    {
        if (!db.ready())
            return;
        tea = db.addProduct(QStringLiteral("Çay"), 1500, 10, {QStringLiteral("8690000000011")});
        coffee = db.addProduct(QStringLiteral("Türk Kahvesi"), 4500, 10);
        // Cheese is the weighed product, and its code 10001 is the one the scale label in barcodes
        // and voidingLines refers to.
        cheese = db.addProduct(QStringLiteral("Beyaz Peynir"), 12000, 1, {QStringLiteral("8690000000028")}, true,
                               QStringLiteral("10001"));
        // 1500000000 is 15.000.000,00, so two of them pass the 32-bit limit of 2147483647
        // hundredths.
        huge = db.addProduct(QStringLiteral("Pırlanta"), 1500000000, 20);
        repository = SaleDatabase::repositoryFor(driver);
        sale.reset(new Sale(repository.get(), settings));
    }
    bool ready() const { return db.ready(); }
    // What is stored, to see that a refused change stored nothing.
    static QString stored()
    {
        // Joins five figures with '/': documents, lines, summed line quantities, summed line
        // discounts and payments. One document holding tea 2000, coffee 1000 and tea 1000 reads
        // 1/3/4000/0/0.
        return SaleDatabase::scalar(QStringLiteral(
            "select (select count(*) from POS_DOCUMENT) || '/' || (select count(*) from POS_DOCUMENT_LINE) || '/' || "
            "(select coalesce(sum(quantity),0) from POS_DOCUMENT_LINE) || '/' || "
            "(select coalesce(sum(discount),0) from POS_DOCUMENT_LINE) || '/' || (select count(*) from POS_PAYMENT)"));
    }

    // db is declared first, so it is built before repository and sale and destroyed after them.
    SaleDatabase db;
    std::unique_ptr<IRepository> repository;
    std::unique_ptr<Sale> sale;
    qint32 tea = 0;
    qint32 coffee = 0;
    qint32 cheese = 0;
    qint32 huge = 0;
};

// Needs a driver column in the test data. It declares till and sale in the caller's scope and
// skips before sale is dereferenced when the database is not ready.
#define TILL(settings)                                                                                                 \
    QFETCH(QString, driver);                                                                                           \
    Till till(driver, settings);                                                                                       \
    if (!till.ready())                                                                                                 \
        QSKIP("no PostgreSQL test server");                                                                           \
    Sale &sale = *till.sale;

// Evaluates call once and reports the result's own message on failure. The do/while wrapper makes
// the macro a single statement.
#define OK(call)                                                                                                       \
    do {                                                                                                               \
        const RDtoResult r_ = (call);                                                                                  \
        QVERIFY2(r_.isSuccess(), qPrintable(r_.message));                                                              \
    } while (false)

} // namespace

// The open sale on real SQLite and PostgreSQL databases, without any widget.
class TstSale : public QObject
{
    Q_OBJECT

private:
    // Called from the _data slots so each test gets the driver rows that TILL fetches.
    static void drivers()
    {
        SaleDatabase::addDriverRows();
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // Registered so that QSignalSpy can keep signal arguments of these types. barcodes reads
        // an RDtoProduct back from weightRequested.
        qRegisterMetaType<RDtoProduct>();
        qRegisterMetaType<RDtoPayment>();
    }

    // The first line opens the document; a repeated tap raises the last line's quantity.
    void addingLines_data() { drivers(); }
    void addingLines()
    {
        TILL(SaleSettings())
        QSignalSpy opened(&sale, &Sale::documentChanged);
        QSignalSpy added(&sale, &Sale::lineAdded);
        QSignalSpy changed(&sale, &Sale::lineChanged);
        OK(sale.addProductById(till.tea));
        // The first line opens the document, which documentChanged announces once.
        QCOMPARE(opened.count(), 1);
        QVERIFY(sale.document()->reference > 0);
        QVERIFY(sale.document()->id > 0);
        QCOMPARE(sale.document()->documentType, 16);
        OK(sale.addProductById(till.tea));
        QCOMPARE(sale.lineCount(), 1);
        // The second tap merges into the last line, giving one line of quantity 2000, announced by
        // lineChanged.
        QCOMPARE(sale.line(0)->quantity, 2000);
        QCOMPARE(changed.count(), 1);
        OK(sale.addProductById(till.coffee));
        OK(sale.addProductById(till.tea)); // not the last line: a line of its own
        QCOMPARE(sale.lineCount(), 3);
        // Three lines exist but lineAdded fired only twice, because the first line came with the
        // document. The last tea line is therefore index 2 in the second emission.
        QCOMPARE(added.count(), 2);
        QCOMPARE(added.at(1).at(0).toInt(), 2);
        QCOMPARE(sale.amountDue(), 3000 + 4500 + 1500);
        QCOMPARE(sale.document()->productsTotal, 9000);
        // 9000 / 1,1 = 8181,8, rounded to 8182.
        QCOMPARE(sale.document()->netOfVatTotal, 8182); // 90,00 at 10 %
        QCOMPARE(Till::stored(), QStringLiteral("1/3/4000/0/0"));
        QCOMPARE(SaleDatabase::scalar("select amount_due from POS_DOCUMENT"), QStringLiteral("9000"));
    }

    void mergingCanBeSwitchedOff_data() { drivers(); }
    void mergingCanBeSwitchedOff()
    {
        SaleSettings settings;
        settings.mergeRepeatedLines = false;
        TILL(settings)
        OK(sale.addProductById(till.tea));
        OK(sale.addProductById(till.tea));
        QCOMPARE(sale.lineCount(), 2);
    }

    void barcodes_data() { drivers(); }
    void barcodes()
    {
        TILL(SaleSettings())
        QSignalSpy weight(&sale, &Sale::weightRequested);
        // Unknown codes and codes with control characters store nothing, not even a document.
        RDtoResult r = sale.addByBarcode(QStringLiteral("123"));
        QCOMPARE(r.code, int(Sale::ErrorNotFound));
        QCOMPARE(r.message, QStringLiteral("Ürün bulunamadı: 123"));
        // The ESC inside the code makes it a refused input rather than a lookup.
        r = sale.addByBarcode(QStringLiteral("86900\x1b") + QStringLiteral("00000011"));
        QCOMPARE(r.code, int(Sale::ErrorInput));
        QCOMPARE(r.message, QStringLiteral("Barkod geçersiz karakter içeriyor."));
        // Neither refusal opened a document.
        QVERIFY(!sale.hasDocument());
        QCOMPARE(Till::stored(), QStringLiteral("0/0/0/0/0"));

        // The trailing CR LF is dropped, so the stored barcode has none.
        OK(sale.addByBarcode(QStringLiteral("8690000000011\r\n")));
        QCOMPARE(sale.line(0)->name, QStringLiteral("Çay"));
        QCOMPARE(sale.line(0)->barcode, QStringLiteral("8690000000011"));
        // A weighed-product label: code 10001, 1.250 kg.
        OK(sale.addByBarcode(QStringLiteral("2710001012503")));
        QCOMPARE(sale.lineCount(), 2);
        // 1250 thousandths at 120,00 is 150,00.
        QCOMPARE(sale.line(1)->quantity, 1250);
        QCOMPARE(sale.line(1)->amount, 15000);
        QCOMPARE(sale.line(1)->unit, QStringLiteral("Kg"));
        // The weighed product's own barcode carries no weight: the weight is asked for.
        OK(sale.addByBarcode(QStringLiteral("8690000000028")));
        // No line is added; the signal asks the caller for a weight instead.
        QCOMPARE(weight.count(), 1);
        QCOMPARE(sale.lineCount(), 2);
        // Picking the weighed product by id asks for the weight as well.
        OK(sale.addProductById(till.cheese));
        QCOMPARE(weight.count(), 2);
        const auto product = weight.at(1).at(0).value<RDtoProduct>();
        // The product from the signal is added with 500, half a kilo, which comes to 60,00.
        OK(sale.addProduct(product, 500));
        QCOMPARE(sale.lineCount(), 3);
        QCOMPARE(sale.line(2)->amount, 6000);
    }

    // Bad input is refused with its message before anything is stored.
    void refusedInputStoresNothing_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("message");
        for (const char *driver : {"QSQLITE", "QPSQL"}) {
            const QString d = QLatin1String(driver);
            // Rows are written out per driver here, because each row needs its own quantity and
            // message.
            QTest::addRow("%s zero", driver) << d << "0" << "Miktar sıfır olamaz.";
            QTest::addRow("%s negative", driver) << d << "-1" << "Miktar negatif olamaz.";
            QTest::addRow("%s not a number", driver) << d << "bir" << "Miktar sayı olmalı: bir";
            QTest::addRow("%s above the largest", driver) << d << "100000" << "Miktar en çok 99.999,999 olabilir.";
            QTest::addRow("%s line beyond 32 bits", driver)
                << d << "2" << "Satır tutarı çok büyük: en çok 21.474.836,47 ₺ olabilir.";
        }
    }
    void refusedInputStoresNothing()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, message);
        TILL(SaleSettings())
        OK(sale.addProductById(till.huge)); // 15,000,000.00: twice that is beyond 32 bits
        OK(sale.addProductById(till.tea));
        const QString before = Till::stored();
        QSignalSpy changed(&sale, &Sale::lineChanged);
        const RDtoResult r = sale.setQuantityText({0}, quantity);
        QCOMPARE(r.message, message);
        QCOMPARE(r.code, int(Sale::ErrorInput));
        QCOMPARE(Till::stored(), before);
        QCOMPARE(sale.line(0)->quantity, 1000);
        QCOMPARE(changed.count(), 0);
    }

    void totalBeyond32BitsIsRefused_data() { drivers(); }
    void totalBeyond32BitsIsRefused()
    {
        TILL(SaleSettings())
        OK(sale.addProductById(till.huge));
        const QString before = Till::stored();
        // If merged, the line itself would pass the 32-bit limit, so it is refused as input.
        const RDtoResult r = sale.addProductById(till.huge); // merged: 2 x 15,000,000.00
        QCOMPARE(r.code, int(Sale::ErrorInput));
        SaleSettings separate;
        separate.mergeRepeatedLines = false;
        // New settings apply to the open sale. The next tap makes a separate line, which alone is
        // within range, but the sale total of 30.000.000,00 is not.
        sale.setSettings(separate);
        const RDtoResult total = sale.addProductById(till.huge);
        QCOMPARE(total.message, QStringLiteral("Satış toplamı çok büyük: en çok 21.474.836,47 ₺ olabilir."));
        // Both refusals left the database and the single line as they were.
        QCOMPARE(Till::stored(), before);
        QCOMPARE(sale.lineCount(), 1);
    }

    // A discount on the sale is spread over the lines in proportion to what is left of them,
    // every line keeps its VAT right, and the spread follows the lines.
    void discounts_data() { drivers(); }
    void discounts()
    {
        TILL(SaleSettings())
        OK(sale.addProductById(till.tea));
        OK(sale.addProductById(till.coffee));
        // 1000 is 10 %, which takes 150 off the 15,00 tea. Only that line is marked as edited.
        OK(sale.setLineDiscount({0}, Discount::percent(1000)));
        QCOMPARE(sale.line(0)->discount, 150);
        QVERIFY(sale.line(0)->editedFlag);
        QVERIFY(!sale.line(1)->editedFlag);

        OK(sale.setSaleDiscount(Discount::amount(1000)));
        // 1000 over 1350 and 4500: 230.77 and 769.23; the left-over hundredth goes to tea.
        QCOMPARE(sale.line(0)->saleDiscount, 231);
        // A line's discount holds its own discount plus its share of the sale discount: 150 + 231.
        QCOMPARE(sale.line(0)->discount, 381);
        QCOMPARE(sale.line(1)->discount, 769);
        QCOMPARE(sale.line(1)->netAmount, 3731);
        QCOMPARE(sale.line(1)->netOfVat, 3392); // 37.31 / 1.1
        // 5850 is left after the line discount, less the 1000 sale discount.
        QCOMPARE(sale.amountDue(), 4850);
        // 150 on the line plus 1000 on the sale, matching the stored lines.
        QCOMPARE(sale.document()->discountTotal, 1150);
        QCOMPARE(SaleDatabase::scalar("select sum(discount) from POS_DOCUMENT_LINE"), QStringLiteral("1150"));

        OK(sale.addProductById(till.coffee)); // merged into the last line: 90,00
        // After the merge the same 1000 is spread again over 13,50 and 90,00, and the shares still
        // sum to 1000.
        QCOMPARE(sale.line(0)->saleDiscount + sale.line(1)->saleDiscount, 1000);
        QCOMPARE(sale.amountDue(), 1350 + 9000 - 1000);
        OK(sale.setSaleDiscount(Discount::percent(1000))); // 10 % of 103.50
        // The percent is taken from what is left after line discounts: 13,50 + 90,00 = 103,50, so
        // 1035.
        QCOMPARE(sale.document()->saleDiscount, 1035);
        QCOMPARE(sale.amountDue(), 10350 - 1035);

        // The line limit is the line's amount before discount, 1500, not what is left after it.
        QCOMPARE(sale.setLineDiscount({0}, Discount::amount(1501)).message,
                 QStringLiteral("İndirim satır tutarını aşamaz."));
        // 10351 is above the 10350 left after line discounts.
        QCOMPARE(sale.setSaleDiscount(Discount::amount(10351)).message,
                 QStringLiteral("İndirim satış tutarını aşamaz."));
        // An empty selection gets its own message.
        QCOMPARE(sale.setLineDiscount({}, Discount::amount(1)).message, QStringLiteral("Önce bir satır seçin."));
    }

    void voidingLines_data() { drivers(); }
    void voidingLines()
    {
        TILL(SaleSettings())
        OK(sale.addProductById(till.tea));
        OK(sale.addProductById(till.coffee));
        OK(sale.addByBarcode(QStringLiteral("2710001012503")));
        QSignalSpy removed(&sale, &Sale::lineRemoved);
        OK(sale.voidLines({1}));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toInt(), 1);
        QCOMPARE(sale.lineCount(), 2);
        QCOMPARE(sale.line(1)->name, QStringLiteral("Beyaz Peynir"));
        // Tea at 15,00 plus the cheese label line at 150,00; the voided coffee no longer counts.
        QCOMPARE(sale.amountDue(), 1500 + 15000);
        QCOMPARE(sale.document()->voidedLines.size(), 1);
        // The voided line stays in the database, flagged.
        QCOMPARE(SaleDatabase::scalar("select name from POS_DOCUMENT_LINE where voided=1"),
                 QStringLiteral("Türk Kahvesi"));
        // The caller owns the loaded document. When read back, the voided line is kept apart from
        // the live lines.
        std::unique_ptr<RDtoSale> loaded(till.repository->document(sale.document()->id));
        QCOMPARE(loaded->lines.size(), 2);
        QCOMPARE(loaded->voidedLines.size(), 1);

        // A manager's PIN will decide here; the authoriser says no.
        sale.setAuthoriser([](Sale::Action action, const QString &) { return action != Sale::VoidLines; });
        QCOMPARE(sale.voidLines({0}).code, int(Sale::ErrorDenied));
        QCOMPARE(sale.lineCount(), 2);
    }

    void notes_data() { drivers(); }
    void notes()
    {
        TILL(SaleSettings())
        OK(sale.addProductById(till.tea));
        OK(sale.setNote({0}, QStringLiteral("  şekersiz\nince belli  ")));
        // Leading and trailing spaces are trimmed, while the inner newline stays.
        QCOMPARE(sale.line(0)->notes, QStringLiteral("şekersiz\nince belli"));
        QCOMPARE(SaleDatabase::scalar("select notes from POS_DOCUMENT_LINE"), QStringLiteral("şekersiz\nince belli"));
        // A 501-character note is refused as input.
        QCOMPARE(sale.setNote({0}, QString(501, QLatin1Char('a'))).code, int(Sale::ErrorInput));
        // A line with a note is not merged into.
        OK(sale.addProductById(till.tea));
        QCOMPARE(sale.lineCount(), 2);
    }

    void pauseAndResume_data() { drivers(); }
    void pauseAndResume()
    {
        TILL(SaleSettings())
        OK(sale.addProductById(till.tea));
        const qint32 id = sale.document()->id;
        OK(sale.pause());
        // Pausing leaves no open sale, while the document stays stored with status 1.
        QVERIFY(!sale.hasDocument());
        QCOMPARE(SaleDatabase::scalar("select status from POS_DOCUMENT"), QStringLiteral("1"));
        OK(sale.addProductById(till.coffee)); // a new sale meanwhile
        // A paused sale cannot be resumed while another sale is open.
        QCOMPARE(sale.resume(id).code, int(Sale::ErrorState));
        OK(sale.pause());
        // Both paused documents are listed, and the caller deletes them.
        const QList<RDtoSale *> paused = till.repository->pausedSales(1);
        QCOMPARE(paused.size(), 2);
        qDeleteAll(paused);
        OK(sale.resume(id));
        QCOMPARE(sale.document()->id, id);
        QCOMPARE(sale.line(0)->name, QStringLiteral("Çay"));
        OK(sale.addProductById(till.tea)); // the resumed sale goes on
        // The resumed line is the last one, so the tap merges into it.
        QCOMPARE(sale.line(0)->quantity, 2000);
    }

    // Part payments, the card limit, finishing only when covered, the change.
    void payments_data() { drivers(); }
    void payments()
    {
        TILL(SaleSettings())
        OK(sale.addProductById(till.tea));
        OK(sale.addProductById(till.coffee)); // 60,00
        const QString before = Till::stored();
        QCOMPARE(sale.pay(type(PaymentKind::Cash), 0).message, QStringLiteral("Ödeme tutarı sıfır olamaz."));
        // A card cannot pay more than the 60,00 left.
        QCOMPARE(sale.pay(type(PaymentKind::Card), 6001).message,
                 QStringLiteral("Kredi Kartı ile kalan tutardan (60,00 ₺) fazla ödeme alınamaz."));
        QCOMPARE(sale.finish().message, QStringLiteral("Ödeme tamamlanmadı: kalan 60,00 ₺."));
        // None of the three refusals stored anything.
        QCOMPARE(Till::stored(), before);

        QSignalSpy paid(&sale, &Sale::paymentAdded);
        QSignalSpy finished(&sale, &Sale::saleFinished);
        OK(sale.pay(type(PaymentKind::Card), 2000));
        QCOMPARE(sale.paid(), 2000);
        QCOMPARE(sale.remaining(), 4000);
        QCOMPARE(finished.count(), 0);
        // Cash of 100,00 covers the 40,00 left: 40,00 is booked, 60,00 is given back, and the sale
        // finishes by itself.
        OK(sale.pay(type(PaymentKind::Cash), 10000));
        QCOMPARE(paid.count(), 2);
        QCOMPARE(finished.count(), 1);
        // The finished sale leaves no open document and is kept as lastFinished.
        QVERIFY(!sale.hasDocument());
        const RDtoSale *done = sale.lastFinished();
        QCOMPARE(done->status, RDtoSale::Finished);
        // The first finished sale gets receipt number 1.
        QCOMPARE(done->receiptNumber, 1);
        QCOMPARE(done->paidTotal, 6000);
        QCOMPARE(done->changeTotal, 6000);
        QCOMPARE(done->payments.size(), 2);
        QCOMPARE(done->payments.at(1)->amount, 4000);
        QCOMPARE(done->payments.at(1)->tendered, 10000);
        QCOMPARE(SaleDatabase::scalar("select status || '/' || receipt_no || '/' || change_total from POS_DOCUMENT"),
                 QStringLiteral("2/1/6000"));
        // Only the booked amounts are stored, 20,00 + 40,00, not the 100,00 tendered.
        QCOMPARE(SaleDatabase::scalar("select sum(amount) from POS_PAYMENT"), QStringLiteral("6000"));
        // With no open sale, a payment is refused on state.
        QCOMPARE(sale.pay(type(PaymentKind::Cash), 100).code, int(Sale::ErrorState));
    }

    void cancelKeepsTheSale_data() { drivers(); }
    void cancelKeepsTheSale()
    {
        TILL(SaleSettings())
        OK(sale.addProductById(till.tea));
        // Refuses everything, so cancel is denied and the sale stays open.
        sale.setAuthoriser([](Sale::Action, const QString &) { return false; });
        QCOMPARE(sale.cancel().code, int(Sale::ErrorDenied));
        QVERIFY(sale.hasDocument());
        // A default, empty authoriser lets the cancel through.
        sale.setAuthoriser(Sale::Authoriser());
        OK(sale.cancel());
        QVERIFY(!sale.hasDocument());
        // A cancelled document is stored with status 3 and keeps its line.
        QCOMPARE(SaleDatabase::scalar("select status || '/' || count(*) from POS_DOCUMENT group by status"),
                 QStringLiteral("3/1"));
        QCOMPARE(SaleDatabase::scalar("select count(*) from POS_DOCUMENT_LINE"), QStringLiteral("1"));
    }

    // After a restart the open sale comes back with its lines.
    void restoreAfterRestart_data() { drivers(); }
    void restoreAfterRestart()
    {
        TILL(SaleSettings())
        OK(sale.addProductById(till.tea));
        OK(sale.addProductById(till.coffee));
        // Voiding the tea leaves the coffee at 45,00, of which 5,00 is then paid by card.
        OK(sale.voidLines({0}));
        OK(sale.pay(type(PaymentKind::Card), 500));
        const qint32 reference = sale.document()->reference;
        Connection::reset();

        // A second Sale on the same repository has to rebuild its state from what was stored.
        Sale again(till.repository.get(), SaleSettings());
        QSignalSpy opened(&again, &Sale::documentChanged);
        // Restoring announces the document once, with the same reference, only the live coffee
        // line, and the 5,00 already paid.
        OK(again.restoreOpenSale());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(again.document()->reference, reference);
        QCOMPARE(again.lineCount(), 1);
        QCOMPARE(again.line(0)->name, QStringLiteral("Türk Kahvesi"));
        QCOMPARE(again.paid(), 500);
        // 4000 covers the 40,00 left and finishes the sale with receipt number 1.
        OK(again.pay(type(PaymentKind::Cash), 4000));
        QCOMPARE(again.lastFinished()->receiptNumber, 1);

        // Restoring when there is nothing to restore still succeeds and opens no document.
        Sale other(till.repository.get(), SaleSettings{2, QString(), true, {}});
        OK(other.restoreOpenSale()); // till 2 has nothing open
        QVERIFY(!other.hasDocument());
    }

    void demonstrationRefuses()
    {
        // Runs on RPDemo instead of a database.
        RPDemo demo;
        Sale sale(&demo, SaleSettings());
        RDtoProduct product;
        product.id = QStringLiteral("1");
        product.name = QStringLiteral("Kısa");
        product.price = 100;
        QSignalSpy opened(&sale, &Sale::documentChanged);
        const RDtoResult r = sale.addProduct(product, 1000);
        // The refusal's code and message are checked as Sale returns them, and no document is
        // opened or announced.
        QCOMPARE(r.code, -9799);
        QCOMPARE(r.message, QStringLiteral("Demo modunda bu işlem gerçekleştirilemez"));
        QVERIFY(!sale.hasDocument());
        QCOMPARE(opened.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TstSale)
#include "tst_sale.moc"

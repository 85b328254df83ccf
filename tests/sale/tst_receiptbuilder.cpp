/*
 * Builds one finished sale by hand and compares ReceiptBuilder's output line by line at 48 and 32
 * columns. It then checks the helpers on their own: columns, which sets a name and an amount on
 * one line or more, and wrap, which breaks text at a width. Quantities are in thousandths and
 * money in hundredths, so 250 of cheese at 12000 is 0,25 Kg for 30,00. Expected lines starting
 * with @, such as @HR and @BIGSTART, are padded to the width like any other line.
 */
#include "repository/rdtosale.h"
#include "sale/receiptbuilder.h"

#include <QtTest>

namespace {

RDtoSaledItem *line(const QString &name, qint32 quantity, const QString &unit, qint32 price, qint32 discount,
                    qint32 vatRate)
{
    auto *l = new RDtoSaledItem;
    l->name = name;
    l->quantity = quantity;
    l->unit = unit;
    l->unitPrice = price;
    // Widened to 64 bits before dividing so that quantity times price cannot overflow. For
    // example, 2000 x 1500 / 1000 gives 3000, which is two pieces at 15,00.
    l->amount = qint32(qint64(quantity) * price / 1000);
    l->discount = discount;
    // The cheese line gives 3000 - 300 = 2700, which is the base of the 1 % VAT line in the
    // expected receipt.
    l->netAmount = l->amount - discount;
    l->vatRate = vatRate;
    return l;
}

// A finished sale: tea, weighed cheese with a discount, a product whose name looks like
// markup; paid part by card, the rest in cash with change.
void fill(RDtoSale &sale)
{
    sale.finishedAt = QStringLiteral("2026-03-05 14:07:09");
    sale.receiptNumber = 12;
    sale.reference = 345;
    sale.startedBy = QStringLiteral("Ayşe");
    sale.lines << line(QStringLiteral("Çay"), 2000, QStringLiteral("Adet"), 1500, 0, 10)
               << line(QStringLiteral("Beyaz Peynir"), 250, QStringLiteral("Kg"), 12000, 300, 1)
               << line(QStringLiteral("@CUT"), 1000, QStringLiteral("Adet"), 500, 0, 20);
    // The sum of the three line amounts, 3000 + 3000 + 500. These totals are set by hand and must
    // agree with the lines for the expected receipt to hold.
    sale.productsTotal = 6500;
    sale.discountTotal = 300;
    sale.amountDue = 6200;
    auto *card = new RDtoPayment;
    card->typeName = QStringLiteral("Kredi Kartı");
    card->kind = PaymentKind::Card;
    card->amount = card->tendered = 2000;
    auto *cash = new RDtoPayment;
    cash->typeName = QStringLiteral("Nakit");
    cash->amount = 4200;
    cash->tendered = 10000;
    // Cash covers the 42,00 left of 62,00 out of 100,00, giving 58,00 change. The receipt prints
    // the tendered 100,00, not the 42,00 booked.
    cash->change = 5800;
    sale.payments << card << cash;
    sale.paidTotal = 6200;
    sale.changeTotal = 5800;
}

} // namespace

// The receipt lines of a finished sale, per printer width.
class TstReceiptBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void receipt_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("expected");
        // Header and footer lines are centred and padded to the width. The product named @CUT is
        // printed after a space so it cannot pass for a marker line. Each VAT line takes the tax
        // back out of the net: 27,00 at 1 % is 26,73 plus 0,27. The amount in words has no Kr.
        // part when the hundredths are zero.
        QTest::newRow("48 columns") << 48
            << QStringList{
                   "                   KÖŞE KAFE                    ",
                   "                 Bağdat Cad. 12                 ",
                   "",
                   "Tarih: 05.03.2026                    Saat: 14:07",
                   "Fiş No: 12                              Ref: 345",
                   "Kasiyer: Ayşe",
                   "@HR                                             ",
                   "Çay",
                   "  2 x 15,00                                30,00",
                   "Beyaz Peynir",
                   "  0,25 Kg x 120,00                         30,00",
                   "  İndirim                                  -3,00",
                   " @CUT",
                   "  1 x 5,00                                  5,00",
                   "@HR                                             ",
                   "ARA TOPLAM                                 65,00",
                   "İNDİRİM                                    -3,00",
                   "@BIGSTART ",
                   "TOPLAM                                     62,00",
                   "@BIGEND ",
                   "KDV %1                    Matrah 26,73  KDV 0,27",
                   "KDV %10                   Matrah 27,27  KDV 2,73",
                   "KDV %20                    Matrah 4,17  KDV 0,83",
                   "",
                   "Kredi Kartı                                20,00",
                   "Nakit                                     100,00",
                   "PARA ÜSTÜ                                  58,00",
                   "",
                   "YALNIZ: altmışiki TL",
                   "",
                   "                  Teşekkürler                   ",
               };
        // Same content at 32 columns: only the padding changes, so labels and figures sit closer
        // together.
        QTest::newRow("32 columns") << 32
            << QStringList{
                   "           KÖŞE KAFE            ",
                   "         Bağdat Cad. 12         ",
                   "",
                   "Tarih: 05.03.2026    Saat: 14:07",
                   "Fiş No: 12              Ref: 345",
                   "Kasiyer: Ayşe",
                   "@HR                             ",
                   "Çay",
                   "  2 x 15,00                30,00",
                   "Beyaz Peynir",
                   "  0,25 Kg x 120,00         30,00",
                   "  İndirim                  -3,00",
                   " @CUT",
                   "  1 x 5,00                  5,00",
                   "@HR                             ",
                   "ARA TOPLAM                 65,00",
                   "İNDİRİM                    -3,00",
                   "@BIGSTART ",
                   "TOPLAM                     62,00",
                   "@BIGEND ",
                   "KDV %1    Matrah 26,73  KDV 0,27",
                   "KDV %10   Matrah 27,27  KDV 2,73",
                   "KDV %20    Matrah 4,17  KDV 0,83",
                   "",
                   "Kredi Kartı                20,00",
                   "Nakit                     100,00",
                   "PARA ÜSTÜ                  58,00",
                   "",
                   "YALNIZ: altmışiki TL",
                   "",
                   "          Teşekkürler           ",
               };
    }
    void receipt()
    {
        QFETCH(int, width);
        QFETCH(QStringList, expected);
        RDtoSale sale;
        fill(sale);
        // Only the first two header texts and the first footer text are set.
        const ReceiptTexts texts{{QStringLiteral("KÖŞE KAFE"), QStringLiteral("Bağdat Cad. 12"), QString(), QString()},
                                 {QStringLiteral("Teşekkürler"), QString()}};
        const QStringList lines = ReceiptBuilder::build(sale, texts, width);
        // On a mismatch the actual lines are printed in quotes first, so trailing spaces are
        // visible before QCOMPARE fails.
        if (lines != expected) {
            for (const QString &l : lines)
                qInfo().noquote() << '"' + l + '"';
        }
        QCOMPARE(lines, expected);
        // Each line must fit the printer width, marker lines included.
        for (const QString &l : lines)
            QVERIFY2(l.size() <= width, qPrintable(l));
    }

    void columns_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QStringList>("lines");
        // At width 14, 6 + 4 characters leave 4 spaces of padding between name and amount.
        QTest::newRow("fits") << "TOPLAM" << "1,00" << QStringList{"TOPLAM    1,00"};
        // 9 characters + 1 space + 4 characters is exactly 14.
        QTest::newRow("just fits") << "ABCDEFGHI" << "1,00" << QStringList{"ABCDEFGHI 1,00"};
        // At 15 characters the pair no longer fits, so the amount moves to a line of its own,
        // right-aligned.
        QTest::newRow("too long: the amount goes below")
            << "ABCDEFGHIJ" << "1,00" << QStringList{"ABCDEFGHIJ", "          1,00"};
        // The 16-character name is wrapped to 14 at a word boundary. The amount still takes its
        // own line, even though ürün and 1,00 would fit together.
        QTest::newRow("long name wraps at words")
            << "Uzun isimli ürün" << "1,00" << QStringList{"Uzun isimli", "ürün", "          1,00"};
    }
    void columns()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QStringList, lines);
        QCOMPARE(ReceiptBuilder::columns(left, right, 14), lines);
    }

    void customerUnderCashier()
    {
        RDtoSale sale;
        fill(sale);
        sale.customerName = QStringLiteral("Ayşe Yılmaz");
        // Default, empty ReceiptTexts are enough here.
        const QStringList lines = ReceiptBuilder::build(sale, ReceiptTexts(), 32);
        const int cashier = lines.indexOf(QStringLiteral("Kasiyer: Ayşe"));
        QVERIFY(cashier >= 0);
        // The customer line must follow the cashier line directly.
        QCOMPARE(lines.value(cashier + 1), QStringLiteral("Müşteri: Ayşe Yılmaz"));
    }

    void wrapCutsLongWords()
    {
        // A word longer than the width is cut into width-sized pieces: cdefghij becomes cdef and
        // ghij.
        QCOMPARE(ReceiptBuilder::wrap(QStringLiteral("ab cdefghij k"), 4),
                 (QStringList{"ab", "cdef", "ghij", "k"}));
        // Text made only of spaces yields no lines, not one empty line.
        QCOMPARE(ReceiptBuilder::wrap(QStringLiteral("  "), 4), QStringList());
    }

    // The amount in words goes over several lines when long.
    void amountInWordsWraps()
    {
        RDtoSale sale;
        // 1.234.567,89, with every other field left at its default.
        sale.amountDue = 123456789;
        const QStringList lines = ReceiptBuilder::build(sale, ReceiptTexts(), 32);
        const int at = lines.indexOf(QRegularExpression(QStringLiteral("^YALNIZ:.*")));
        // The words line must not be the first line of the receipt.
        QVERIFY(at > 0);
        const QStringList words = lines.mid(at);
        QVERIFY(words.size() > 1);
        for (const QString &l : words)
            QVERIFY(l.size() <= 32);
        // Spaces are removed after joining, so the check holds wherever the wrap falls.
        QCOMPARE(words.join(QString()).remove(QLatin1Char(' ')),
                 QStringLiteral("YALNIZ:birmilyonikiyüzotuzdörtbinbeşyüzaltmışyediTLseksendokuzKr."));
    }
};

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstReceiptBuilder)
#include "tst_receiptbuilder.moc"

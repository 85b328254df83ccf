/*
 * Checks the SaleInput parsers that turn what the cashier types into fixed-point integers, along
 * with the barcode and weighed-label checks. Each data-driven test fills a table in its _data
 * slot, and the matching slot fetches one row, calls the parser, and compares the returned flag,
 * the output value and the error text. A refused row is marked by a sentinel in the expected
 * column (-1 or an empty string) rather than by a separate flag column.
 */
#include "sale/saleinput.h"

#include <QtTest>

// What the cashier types or scans, refused with a clear message before anything is stored.
class TstSaleInput : public QObject
{
    Q_OBJECT

private slots:
    // Every row runs under the Turkish locale, set once before the first test, so the expected
    // messages are Turkish; both a decimal comma and a decimal point are still expected to parse.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void quantity_data()
    {
        QTest::addColumn<QString>("text");
        // Quantities are in thousandths: "1,5" gives 1500 and "99999,999" gives 99999999, the
        // largest accepted. A twenty-digit text must still get the range message rather than
        // overflow into some other value.
        QTest::addColumn<int>("quantity"); // -1: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("whole") << "3" << 3000 << "";
        QTest::newRow("decimal comma") << "1,5" << 1500 << "";
        QTest::newRow("decimal point") << "0.250" << 250 << "";
        QTest::newRow("blanks around") << " 2 " << 2000 << "";
        QTest::newRow("no whole part") << ",5" << 500 << "";
        QTest::newRow("largest") << "99999,999" << 99999999 << "";
        QTest::newRow("zero") << "0" << -1 << "Miktar sıfır olamaz.";
        QTest::newRow("zero with decimals") << "0,000" << -1 << "Miktar sıfır olamaz.";
        QTest::newRow("negative") << "-2" << -1 << "Miktar negatif olamaz.";
        QTest::newRow("letters") << "iki" << -1 << "Miktar sayı olmalı: iki";
        QTest::newRow("empty") << "" << -1 << "Miktar sayı olmalı: ";
        QTest::newRow("two separators") << "1,2,3" << -1 << "Miktar sayı olmalı: 1,2,3";
        QTest::newRow("too many decimals") << "1,2345" << -1 << "Miktar en çok üç ondalık basamak alır.";
        QTest::newRow("above the largest") << "100000" << -1 << "Miktar en çok 99.999,999 olabilir.";
        QTest::newRow("far above 64 bits") << "99999999999999999999" << -1 << "Miktar en çok 99.999,999 olabilir.";
    }
    void quantity()
    {
        QFETCH(QString, text);
        QFETCH(int, quantity);
        QFETCH(QString, message);
        // The output starts at -7 so that a refused row can show the parser left it untouched
        // instead of writing a partial result.
        qint32 value = -7;
        QString error;
        // The returned flag must match whether the row expects a value, and on success the error
        // text must stay empty.
        QCOMPARE(SaleInput::parseQuantity(text, &value, &error), quantity >= 0);
        if (quantity >= 0)
            QCOMPARE(value, quantity);
        else
            QCOMPARE(value, -7); // untouched
        QCOMPARE(error, message);
    }

    void amount_data()
    {
        QTest::addColumn<QString>("text");
        // Amounts are in hundredths and must fit a qint32: "21474836,47" is exactly 2147483647,
        // and one hundredth more is refused. The column is qint64 so it can hold the full positive
        // range and the -1 marker.
        QTest::addColumn<qint64>("amount"); // -1: refused
        QTest::newRow("whole") << "50" << qint64(5000);
        QTest::newRow("one decimal") << "12,5" << qint64(1250);
        QTest::newRow("two decimals") << "0.05" << qint64(5);
        // Unlike a quantity, zero is an accepted amount.
        QTest::newRow("zero is a number") << "0" << qint64(0);
        QTest::newRow("largest") << "21474836,47" << qint64(2147483647);
        QTest::newRow("beyond 32 bits") << "21474836,48" << qint64(-1);
        QTest::newRow("negative") << "-1" << qint64(-1);
        // "1,005" has three decimals, one more than an amount takes.
        QTest::newRow("three decimals") << "1,005" << qint64(-1);
        QTest::newRow("letters") << "abc" << qint64(-1);
    }
    void amount()
    {
        QFETCH(QString, text);
        QFETCH(qint64, amount);
        qint32 value = 0;
        QString error;
        // For a refused amount, only a non-empty error is checked, not its wording or the output.
        QCOMPARE(SaleInput::parseAmount(text, &value, &error), amount >= 0);
        if (amount >= 0)
            QCOMPARE(qint64(value), amount);
        else
            QVERIFY(!error.isEmpty());
    }

    void percent()
    {
        qint32 rate = 0;
        QString error;
        // Rates are in hundredths of a percent: "12,5" gives 1250, and "100" gives 10000, the
        // highest accepted; "100,01" lies just above it.
        QVERIFY(SaleInput::parsePercent(QStringLiteral("12,5"), &rate, &error));
        QCOMPARE(rate, 1250);
        QVERIFY(SaleInput::parsePercent(QStringLiteral("100"), &rate, &error));
        QCOMPARE(rate, 10000);
        QVERIFY(!SaleInput::parsePercent(QStringLiteral("100,01"), &rate, &error));
        QCOMPARE(error, QStringLiteral("İndirim yüzde 100'ü aşamaz."));
    }

    void barcode_data()
    {
        QTest::addColumn<QString>("text");
        // An empty expected barcode means refused, and then the output itself must also come back
        // empty.
        QTest::addColumn<QString>("barcode"); // empty: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("plain") << "8690000000011" << "8690000000011" << "";
        // A trailing carriage return and line feed are stripped. The same kind of characters
        // inside or at the start are refused, and so is a zero-width format character.
        QTest::newRow("line end of the scanner") << "8690000000011\r\n" << "8690000000011" << "";
        QTest::newRow("control character inside") << QStringLiteral("869\x1b") + "000" << ""
                                                   << "Barkod geçersiz karakter içeriyor.";
        QTest::newRow("escape at the start") << QStringLiteral("\x07") + "12" << ""
                                             << "Barkod geçersiz karakter içeriyor.";
        QTest::newRow("invisible format character") << QStringLiteral("12\u200b34") << ""
                                                    << "Barkod geçersiz karakter içeriyor.";
        QTest::newRow("blank") << "   " << "" << "Barkod boş.";
        // Fifty-one digits are refused for length.
        QTest::newRow("longer than the column") << QString(51, QLatin1Char('1')) << "" << "Barkod çok uzun.";
    }
    void barcode()
    {
        QFETCH(QString, text);
        QFETCH(QString, barcode);
        QFETCH(QString, message);
        QString out;
        QString error;
        QCOMPARE(SaleInput::checkBarcode(text, &out, &error), !barcode.isEmpty());
        QCOMPARE(out, barcode);
        QCOMPARE(error, message);
    }

    void weighedLabel_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<bool>("weighed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("grams");
        // The rows imply the label layout: two prefix digits, five product-code digits, five gram
        // digits and a check digit. So "2710001012503" gives code "10001" and 1250 grams.
        QTest::newRow("prefix 27") << "2710001012503" << true << "10001" << 1250;
        QTest::newRow("prefix 29") << "2900042003503" << true << "00042" << 350;
        QTest::newRow("other prefix") << "2610001012506" << false << "" << 0;
        // This row differs from the first only in its last digit. A zero weight and a twelve-digit
        // text are refused too, and prefix 26 is simply not in the list.
        QTest::newRow("wrong check digit") << "2710001012504" << false << "" << 0;
        QTest::newRow("no weight") << "2710001000005" << false << "" << 0;
        QTest::newRow("too short") << "271000101250" << false << "" << 0;
    }
    void weighedLabel()
    {
        QFETCH(QString, barcode);
        QFETCH(bool, weighed);
        QFETCH(QString, code);
        QFETCH(int, grams);
        SaleInput::WeighedLabel label;
        // Only these prefixes mark a weighed label, and the label fields are compared only when
        // parsing succeeded.
        const QStringList prefixes{QStringLiteral("27"), QStringLiteral("28"), QStringLiteral("29")};
        QCOMPARE(SaleInput::parseWeighedLabel(barcode, prefixes, &label), weighed);
        if (weighed) {
            QCOMPARE(label.productCode, code);
            QCOMPARE(label.grams, grams);
        }
    }
};

QTEST_GUILESS_MAIN(TstSaleInput)
#include "tst_saleinput.moc"

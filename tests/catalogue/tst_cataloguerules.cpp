/*
 * Data-driven QtTest cases pin down the catalogue rules: how prices, VAT rates, barcodes, whole
 * product and customer cards and tax numbers are accepted or refused, how search keys match typed
 * words, and how problem messages become sentences. Each *_data slot builds a table, and its
 * paired slot gets one row at a time through QFETCH, so a new case is a new row with every column
 * in order. Most refusals are compared only by the start of the returned message, so a message may
 * carry extra detail after it. QTEST_GUILESS_MAIN runs the slots without a GUI.
 */
#include "catalogue/cataloguetext.h"
#include "catalogue/customerrules.h"
#include "catalogue/productrules.h"
#include "catalogue/taxnumber.h"
#include "repository/rdtocustomer.h"
#include "repository/rdtoproductcard.h"

#include <QtTest>

// The rules product and customer cards must satisfy, and the search keys of the lists.
class TstCatalogueRules : public QObject
{
    Q_OBJECT

private slots:
    void price_data()
    {
        QTest::addColumn<QString>("text");
        // Prices are whole hundredths: "12,50" becomes 1250 and " 7 " becomes 700. A row with -1
        // expects a refusal instead of a value.
        QTest::addColumn<int>("price"); // -1: refused
        QTest::addColumn<QString>("problem");
        QTest::newRow("decimal comma") << "12,50" << 1250 << "";
        QTest::newRow("decimal point") << "12.5" << 1250 << "";
        QTest::newRow("whole") << " 7 " << 700 << "";
        QTest::newRow("zero") << "0" << 0 << "";
        // Whichever mark groups the thousands, the other one is read as the decimal mark, so both
        // rows give 123456.
        QTest::newRow("grouped with comma decimals") << "1.234,56" << 123456 << "";
        QTest::newRow("grouped with point decimals") << "1,234.56" << 123456 << "";
        // Repeated points can only be grouping, so "12.345.678" is a whole amount, stored as
        // 12345678 times 100.
        QTest::newRow("grouped whole") << "12.345.678" << 1234567800 << "";
        // 2147483647 is the largest qint32, so 21474836,47 is the highest price. One hundredth
        // more must be refused rather than wrapped around.
        QTest::newRow("largest") << "21474836,47" << 2147483647 << "";
        QTest::newRow("one kurus above") << "21474836,48" << -1 << "fiyat çok büyük";
        // A value far beyond qint32 must also give the size message, not an invalid one.
        QTest::newRow("far above") << "99999999999999999999" << -1 << "fiyat çok büyük";
        // Leading zeros do not count against the size: eighteen characters still give 100.
        QTest::newRow("leading zeros") << "000000000000001,00" << 100 << "";
        QTest::newRow("negative") << "-5,00" << -1 << "fiyat negatif olamaz";
        // Misplaced or mixed grouping marks are refused as invalid rather than read some other
        // way.
        QTest::newRow("three decimals") << "1,234,5" << -1 << "fiyat geçersiz";
        QTest::newRow("mixed grouping") << "1.234,567.8" << -1 << "fiyat geçersiz";
        QTest::newRow("letters") << "12 TL" << -1 << "fiyat geçersiz";
        QTest::newRow("empty") << "" << -1 << "fiyat boş olamaz";
    }
    void price()
    {
        QFETCH(QString, text);
        QFETCH(int, price);
        QFETCH(QString, problem);
        // parsePrice never produces -99, so the refusal branch can check that the output is left
        // alone when parsing fails.
        qint32 value = -99;
        const QString found = ProductRules::parsePrice(text, &value);
        if (price >= 0) {
            QCOMPARE(found, QString());
            QCOMPARE(value, price);
        } else {
            // Only the start is compared, because a refusal such as the size one may go on with
            // detail, like "(en çok 21474836,47)".
            QVERIFY2(found.startsWith(problem), qPrintable(found));
            QCOMPARE(value, -99); // untouched
        }
    }

    void priceText()
    {
        // priceText writes two decimals after a comma and no grouping, so 1205 gives "12,05".
        QCOMPARE(ProductRules::priceText(0), QStringLiteral("0,00"));
        QCOMPARE(ProductRules::priceText(1205), QStringLiteral("12,05"));
        QCOMPARE(ProductRules::priceText(2147483647), QStringLiteral("21474836,47"));
        qint32 back = 0;
        // The round trip at the largest value shows that parsePrice reads back exactly what
        // priceText writes.
        QCOMPARE(ProductRules::parsePrice(ProductRules::priceText(2147483647), &back), QString());
        QCOMPARE(back, 2147483647);
    }

    void vatRate_data()
    {
        QTest::addColumn<QString>("text");
        // Only 0, 1, 10 and 20 are accepted. A leading percent sign and decimals such as "1,00"
        // are allowed, while 8, 18, negatives and words all get one fixed message.
        QTest::addColumn<int>("rate"); // -1: refused
        QTest::newRow("ten") << "10" << 10;
        QTest::newRow("with percent") << "%20" << 20;
        QTest::newRow("with decimals") << "1,00" << 1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("eight") << "8" << -1;
        QTest::newRow("eighteen") << "18" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("text") << "on" << -1;
    }
    void vatRate()
    {
        QFETCH(QString, text);
        QFETCH(int, rate);
        qint32 value = -99;
        const QString problem = ProductRules::parseVatRate(text, &value);
        // In every row, an empty message must go together with an accepted rate.
        QCOMPARE(problem.isEmpty(), rate >= 0);
        if (rate >= 0)
            QCOMPARE(value, rate);
        else
            QCOMPARE(problem, QStringLiteral("KDV oranı 0, 1, 10 ya da 20 olmalı"));
    }

    void barcode_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<QString>("problem"); // start of the problem, empty when accepted
        // The EAN-13 check: the first twelve digits of 4006381333931, weighted 1,3,1,3…, sum to
        // 89, so the check digit is 1 and an ending of 2 is refused.
        QTest::newRow("valid EAN-13") << "4006381333931" << "";
        QTest::newRow("EAN-13 with a wrong check digit") << "4006381333932" << "barkod 4006381333932 geçersiz: EAN-13";
        // For EAN-8 the weights start at 3: the first seven digits of 96385074 give 86, so the
        // check digit is 4.
        QTest::newRow("valid EAN-8") << "96385074" << "";
        QTest::newRow("EAN-8 with a wrong check digit") << "96385075" << "barkod 96385075 geçersiz: EAN-8";
        // Only 8- or 13-digit codes get a check-digit test. Twelve digits or letters are accepted
        // as text codes.
        QTest::newRow("twelve digits are text") << "400638133393" << "";
        QTest::newRow("letters are text") << "ABC-123" << "";
        // A blank and a "|" inside a barcode give the same message start.
        QTest::newRow("blank inside") << "12 34" << "barkod \"12 34\" boşluk";
        QTest::newRow("separator of the file") << "12|34" << "barkod \"12|34\" boşluk";
        // A 51-character barcode is refused. Only the start of the message, which quotes the
        // barcode, is compared.
        QTest::newRow("too long") << QString(51, QLatin1Char('7')) << "barkod 7";
    }
    void barcode()
    {
        QFETCH(QString, barcode);
        QFETCH(QString, problem);
        const QString found = ProductRules::barcodeProblem(barcode);
        if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.startsWith(problem), qPrintable(found));
    }

    void productProblems_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("problem");
        QTest::newRow("fine") << "" << "";
        QTest::newRow("empty name") << "name" << "ad boş olamaz";
        QTest::newRow("blank name") << "blank name" << "ad boş olamaz";
        // A name of 151 characters must give the 150-character limit message.
        QTest::newRow("long name") << "long name" << "ad en çok 150 karakter olabilir";
        QTest::newRow("empty code") << "code" << "kod boş olamaz";
        QTest::newRow("negative price") << "price" << "fiyat negatif olamaz";
        QTest::newRow("vat 18") << "vat" << "KDV oranı 0, 1, 10 ya da 20 olmalı";
        QTest::newRow("empty unit") << "unit" << "birim boş olamaz";
        // A barcode added a second time must be reported even though each copy is a valid EAN-8.
        QTest::newRow("repeated barcode") << "barcodes" << "barkod 96385074 iki kez yazılmış";
    }
    void productProblems()
    {
        QFETCH(QString, field);
        QFETCH(QString, problem);
        // The base card is valid as it stands, so each row spoils one field and expects exactly
        // one problem. The "fine" row relies on a default-constructed card having a non-empty unit
        // and raising no other problem.
        RDtoProductCard card;
        card.code = QStringLiteral("T1");
        card.name = QStringLiteral("Çay");
        card.price = 1500;
        card.vatRate = 10;
        card.groupId = 1;
        card.barcodes = QStringList{QStringLiteral("96385074")};
        // "field" chooses the single field to spoil. "fine" matches no branch and leaves the card
        // valid.
        if (field == QLatin1String("name"))
            card.name.clear();
        else if (field == QLatin1String("blank name"))
            card.name = QStringLiteral("   ");
        else if (field == QLatin1String("long name"))
            card.name = QString(151, QLatin1Char('a'));
        else if (field == QLatin1String("code"))
            card.code.clear();
        else if (field == QLatin1String("price"))
            card.price = -1;
        else if (field == QLatin1String("vat"))
            card.vatRate = 18;
        else if (field == QLatin1String("unit"))
            card.unit.clear();
        else if (field == QLatin1String("barcodes"))
            card.barcodes << QStringLiteral("96385074");
        // problems returns every problem it finds, so comparing against a one-element list also
        // proves that no extra problem is raised.
        const QStringList found = ProductRules::problems(card);
        QCOMPARE(found, problem.isEmpty() ? QStringList() : QStringList{problem});
    }

    void taxNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("vkn");
        QTest::addColumn<bool>("tckn");
        // VKN is the 10-digit number and TCKN the 11-digit one. Each number goes through both
        // checks, and problem must be empty exactly when one of them accepts it.
        QTest::newRow("VKN 1234567890") << "1234567890" << true << false;
        QTest::newRow("VKN 3230512384") << "3230512384" << true << false;
        QTest::newRow("VKN 0000000001") << "0000000001" << true << false;
        QTest::newRow("VKN 9999999994") << "9999999994" << true << false;
        QTest::newRow("VKN with a wrong check digit") << "1234567891" << false << false;
        QTest::newRow("VKN 4810026518") << "4810026518" << true << false;
        // Changing only the last digit of a valid VKN breaks its check.
        QTest::newRow("VKN one digit changed") << "4810026519" << false << false;
        QTest::newRow("TCKN 10000000146") << "10000000146" << false << true;
        // Changing the tenth or the last digit of the valid 10000000146 breaks one of the two TCKN
        // check digits.
        QTest::newRow("TCKN wrong tenth digit") << "10000000156" << false << false;
        QTest::newRow("TCKN wrong last digit") << "10000000147" << false << false;
        // An 11-digit number that starts with zero is refused as a TCKN.
        QTest::newRow("TCKN starting with zero") << "01000000146" << false << false;
        QTest::newRow("TCKN 12345678950") << "12345678950" << false << true;
        QTest::newRow("nine digits") << "123456789" << false << false;
        QTest::newRow("letters") << "12345678AB" << false << false;
    }
    void taxNumber()
    {
        QFETCH(QString, number);
        QFETCH(bool, vkn);
        QFETCH(bool, tckn);
        QCOMPARE(TaxNumber::isValidVkn(number), vkn);
        QCOMPARE(TaxNumber::isValidTckn(number), tckn);
        QCOMPARE(TaxNumber::problem(number).isEmpty(), vkn || tckn);
    }

    void customer_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("taxNumber");
        QTest::addColumn<QString>("storedPhone");
        QTest::addColumn<QString>("problem");
        // tidy reduces a phone to its digits and drops a leading 0 or +90, so both rows store
        // 5321234567.
        QTest::newRow("mobile with prefix") << "0 (532) 123-45-67" << "" << "" << "5321234567" << "";
        QTest::newRow("international") << "+90 532 123 45 67" << "" << "" << "5321234567" << "";
        // Phone, e-mail and tax number are optional, and empty ones raise no problem.
        QTest::newRow("no phone") << "" << "" << "" << "" << "";
        // A number that is too short is still stored in its tidied form. The refusal comes from
        // problems, not from tidy.
        QTest::newRow("short phone") << "123 45 67" << "" << "" << "1234567"
                                     << "telefon numarası alan koduyla birlikte 10 haneli olmalı";
        QTest::newRow("valid e-mail") << "" << "ali@ornek.com.tr" << "" << "" << "";
        QTest::newRow("e-mail without domain") << "" << "ali@" << "" << "" << "e-posta adresi geçersiz";
        // Blanks inside a tax number are ignored, so "323 051 2384" is accepted as the valid VKN
        // 3230512384.
        QTest::newRow("VKN with blanks") << "" << "" << "323 051 2384" << "" << "";
        QTest::newRow("wrong VKN") << "" << "" << "3230512385" << ""
                                   << "vergi kimlik numarası (VKN) geçersiz: kontrol hanesi tutmuyor";
        QTest::newRow("wrong TCKN") << "" << "" << "10000000147" << ""
                                    << "T.C. kimlik numarası (TCKN) geçersiz: kontrol haneleri tutmuyor";
        // A length that is neither 10 nor 11 digits gets the length message instead of a
        // check-digit message.
        QTest::newRow("eight digits") << "" << "" << "12345678" << ""
                                      << "vergi numarası 10 haneli VKN ya da 11 haneli TCKN olmalı";
    }
    void customer()
    {
        QFETCH(QString, phone);
        QFETCH(QString, email);
        QFETCH(QString, taxNumber);
        QFETCH(QString, storedPhone);
        QFETCH(QString, problem);
        RDtoCustomer c;
        c.name = QStringLiteral("  Ayşe Yılmaz ");
        c.phone = phone;
        c.email = email;
        c.taxNumber = taxNumber;
        // tidy must run before problems: it trims the name and normalises the phone that problems
        // then checks.
        CustomerRules::tidy(c);
        // Blanks around the name are trimmed, and the one between the words is kept.
        QCOMPARE(c.name, QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(c.phone, storedPhone);
        QCOMPARE(CustomerRules::problems(c), problem.isEmpty() ? QStringList() : QStringList{problem});
    }

    void customerWithoutName()
    {
        RDtoCustomer c;
        // A name made only of blanks is empty after tidy and is reported as empty. The empty
        // optional fields add no problem.
        c.name = QStringLiteral("   ");
        CustomerRules::tidy(c);
        QCOMPARE(CustomerRules::problems(c), QStringList{QStringLiteral("ad boş olamaz")});
    }

    // Search ignores case and the forms of Turkish letters, both in what is typed and in what
    // is searched.
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        // searchKey folds the stored text and searchTerms folds the typed words in the same way,
        // so case and the Turkish letter forms no longer matter, for example "İ" against "i", "ı"
        // against "I" and "ş" against "s".
        QTest::newRow("cay finds Çay") << "Çay" << "cay" << true;
        QTest::newRow("ÇAY finds çay") << "çay" << "ÇAY" << true;
        QTest::newRow("dotted capital I") << "İNCİR" << "incir" << true;
        QTest::newRow("dotless small i") << "ıspanak" << "ISPANAK" << true;
        QTest::newRow("soft g and s") << "Şeftali Ağacı" << "seftali agaci" << true;
        // Each typed word may occur anywhere, even inside a longer word: "kahve" is found in
        // "Kahvesi" and "turk" in "Türk".
        QTest::newRow("words in any order") << "Türk Kahvesi" << "kahve turk" << true;
        QTest::newRow("every word must occur") << "Türk Kahvesi" << "kahve çay" << false;
        // Typing only blanks gives no terms, and no terms match every text.
        QTest::newRow("nothing typed") << "Su" << "  " << true;
        QTest::newRow("ö and ü") << "Gözlük Ütüsü" << "GOZLUK utu" << true;
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        QCOMPARE(CatalogueText::matches(CatalogueText::searchKey(text), CatalogueText::searchTerms(typed)), found);
    }

    void sentence()
    {
        // sentence capitalises the first letter and adds a final full stop.
        QCOMPARE(CatalogueText::sentence(QStringLiteral("fiyat geçersiz")), QStringLiteral("Fiyat geçersiz."));
        // Turkish capitals: i becomes İ.
        QCOMPARE(CatalogueText::sentence(QStringLiteral("isim boş")), QStringLiteral("İsim boş."));
        // A text that already starts with a capital and ends with a full stop comes back
        // unchanged.
        QCOMPARE(CatalogueText::sentence(QStringLiteral("Tamam.")), QStringLiteral("Tamam."));
    }
};

QTEST_GUILESS_MAIN(TstCatalogueRules)
#include "tst_cataloguerules.moc"

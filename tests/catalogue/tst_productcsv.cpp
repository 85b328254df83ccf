/*
 * QtTest cases follow product CSV data from raw bytes to cards and back, using fixture files.
 * CsvReader turns bytes into records, working out the encoding and separator and keeping the line
 * each record starts on. ProductImport builds on the reader: it maps the header, turns each data
 * row into a card with its line and collects errors prefixed with that line, and checkAgainst then
 * compares the rows with stored cards. CsvWriter and ProductCsv::write go the other way, and the
 * round-trip tests require the reader to give back exactly what was written.
 */
#include "catalogue/csvreader.h"
#include "catalogue/csvwriter.h"
#include "catalogue/productcsv.h"
#include "catalogue/productimport.h"

#include <QFile>
#include <QtTest>

namespace {

// The fixture folder comes from the VX_SOURCE_DIR environment variable, so the tests must run with
// it pointing at the source tree.
QString fixture(const QString &name)
{
    return qEnvironmentVariable("VX_SOURCE_DIR") + QStringLiteral("/tests/catalogue/data/") + name;
}

QByteArray fixtureBytes(const QString &name)
{
    QFile file(fixture(name));
    // A missing fixture aborts the whole test run through qFatal instead of failing a single case.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

} // namespace

// Reading and writing the product files: encodings, separators, quoting, and the errors of an
// import with their lines. No database: the stored catalogue is given as a list.
class TstProductCsv : public QObject
{
    Q_OBJECT

private slots:
    void encodingAndSeparator_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("separator");
        // The record count includes the header line, so the BOM file's 5 records hold 4 products.
        QTest::addColumn<int>("records");
        QTest::newRow("UTF-8 with BOM") << "utf8_bom.csv" << "UTF-8 (BOM)" << ";" << 5;
        QTest::newRow("Windows-1254") << "windows1254.csv" << "Windows-1254" << ";" << 3;
        QTest::newRow("UTF-8 with commas") << "comma.csv" << "UTF-8" << "," << 3;
    }
    void encodingAndSeparator()
    {
        QFETCH(QString, file);
        QFETCH(QString, encoding);
        QFETCH(QString, separator);
        QFETCH(int, records);
        CsvReader reader;
        QVERIFY2(reader.read(fixtureBytes(file)), qPrintable(reader.error()));
        QCOMPARE(reader.encodingName(), encoding);
        QCOMPARE(QString(reader.separator()), separator);
        QCOMPARE(reader.records().size(), records);
        // Every record, the header included, must split into nine fields whatever the separator.
        for (const CsvReader::Record &record : reader.records())
            QCOMPARE(record.fields.size(), 9);
    }

    void turkishLettersOfWindows1254()
    {
        ProductImport import;
        QVERIFY(import.load(fixtureBytes(QStringLiteral("windows1254.csv"))));
        QCOMPARE(import.errors(), QStringList());
        // Turkish letters read from Windows-1254 bytes must come out as the same letters, and the
        // price must still be read as hundredths.
        QCOMPARE(import.rows().first().card.name, QStringLiteral("ğüşıöçĞÜŞİÖÇ"));
        QCOMPARE(import.rows().first().card.categoryName, QStringLiteral("Şekerleme"));
        QCOMPARE(import.rows().first().card.price, 725);
        QCOMPARE(import.rows().at(1).card.name, QStringLiteral("Ilık Süt"));
    }

    // Quoted fields keep separators, doubled quotes and line breaks; records know their lines.
    void quotedFields()
    {
        CsvReader reader;
        QVERIFY(reader.read(fixtureBytes(QStringLiteral("utf8_bom.csv"))));
        const QVector<CsvReader::Record> &records = reader.records();
        // The byte order mark is stripped before parsing, so the first header field is exactly
        // "kod".
        QCOMPARE(records.at(0).fields.first(), QStringLiteral("kod")); // the mark is not part of it
        QCOMPARE(records.at(2).fields.at(1), QStringLiteral("Kahve; Türk"));
        QCOMPARE(records.at(3).fields.at(1), QStringLiteral("Su \"Doğal\""));
        QCOMPARE(records.at(4).fields.at(1), QStringLiteral("Peynir\nTam Yağlı"));
        QCOMPARE(records.at(4).line, 5);
        QCOMPARE(records.at(4).fields.at(8), QStringLiteral("evet"));
    }

    void productsOfEachFile()
    {
        ProductImport bom;
        QVERIFY(bom.load(fixtureBytes(QStringLiteral("utf8_bom.csv"))));
        QCOMPARE(bom.errors(), QStringList());
        QCOMPARE(bom.rows().size(), 4);
        const RDtoProductCard &tea = bom.rows().at(0).card;
        QCOMPARE(tea.code, QStringLiteral("C1"));
        // Several barcodes in one field come back as a list in file order.
        QCOMPARE(tea.barcodes, (QStringList{QStringLiteral("8690000000012"), QStringLiteral("96385074")}));
        QCOMPARE(tea.categoryName, QStringLiteral("İçecek"));
        QCOMPARE(tea.groupName, QStringLiteral("Sıcak"));
        QCOMPARE(tea.price, 1250);
        QCOMPARE(tea.vatRate, 10);
        QVERIFY(!tea.weighed);
        QCOMPARE(bom.rows().at(2).card.price, 550);
        QCOMPARE(bom.rows().at(2).card.unit, QStringLiteral("Lt"));
        QVERIFY(bom.rows().at(3).card.weighed);
        QCOMPARE(bom.rows().at(3).line, 5);

        // English header names in another order, decimal points.
        ProductImport comma;
        // Columns are found by their header names, so an English header in another order, with
        // decimal points, fills the same fields.
        QVERIFY(comma.load(fixtureBytes(QStringLiteral("comma.csv"))));
        QCOMPARE(comma.errors(), QStringList());
        QCOMPARE(comma.rows().at(0).card.code, QStringLiteral("E1"));
        QCOMPARE(comma.rows().at(0).card.price, 990);
        QVERIFY(comma.rows().at(0).card.weighed);
        // A comma inside a quoted field of a comma-separated file stays part of the name.
        QCOMPARE(comma.rows().at(1).card.name, QStringLiteral("Armut, Deveci"));
        QCOMPARE(comma.rows().at(1).card.price, 1240);
    }

    // Every wrong row is named with the line it starts on.
    void rowErrors()
    {
        ProductImport import;
        // load still succeeds when some rows are wrong. Row errors are collected apart from
        // fileError, which is only for unusable files.
        QVERIFY(import.load(fixtureBytes(QStringLiteral("errors.csv"))));
        // A barcode repeated within the file is reported on each line that has it, and each report
        // lists all those lines.
        const QStringList expected{
            QStringLiteral("Satır 5: fiyat geçersiz"),
            QStringLiteral("Satır 6: KDV oranı 0, 1, 10 ya da 20 olmalı"),
            QStringLiteral("Satır 7: ad boş olamaz"),
            QStringLiteral("Satır 8: barkod 2000000000015 dosyada birden çok satırda var (satır 8, 9)"),
            QStringLiteral("Satır 9: barkod 2000000000015 dosyada birden çok satırda var (satır 8, 9)"),
            QStringLiteral("Satır 10: barkod 4006381333932 geçersiz: EAN-13 kontrol hanesi tutmuyor"),
            QStringLiteral("Satır 11: 8 sütun var, 9 olmalı"),
            QStringLiteral("Satır 12: fiyat negatif olamaz"),
            QStringLiteral("Satır 13: fiyat çok büyük (en çok 21474836,47)"),
            QStringLiteral("Satır 14: tartılı değeri geçersiz (1 ya da 0, evet ya da hayır)"),
            QStringLiteral("Satır 15: kategori boş olamaz"),
        };
        QCOMPARE(import.errors(), expected);
        QCOMPARE(import.rows().size(), 13);
        QCOMPARE(import.validCount(), 2);
        QCOMPARE(import.rows().at(1).card.name, QStringLiteral("İki\nsatır"));
    }

    void storedBarcodesAndCodes()
    {
        ProductImport import;
        QVERIFY(import.load(fixtureBytes(QStringLiteral("utf8_bom.csv"))));
        // C1 holds the same barcode as the file's C1, while X9 holds 96385074, which the file also
        // gives to C1.
        RDtoProductCardList stored(2);
        stored[0].code = QStringLiteral("C1"); // the same product: its own barcode is fine
        stored[0].barcodes = QStringList{QStringLiteral("8690000000012")};
        stored[1].code = QStringLiteral("X9");
        stored[1].name = QStringLiteral("Eski Çay");
        stored[1].barcodes = QStringList{QStringLiteral("96385074")};
        import.checkAgainst(stored);
        QCOMPARE(import.errors(),
                 QStringList{QStringLiteral("Satır 2: barkod 96385074 zaten \"Eski Çay\" (kod X9) ürününde")});
    }

    void unusableFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        // Each unusable file fails at load with one file-level message and no rows.
        QTest::newRow("empty") << "empty.csv" << "Dosya boş.";
        QTest::newRow("header only") << "header_only.csv" << "Dosyada başlıktan başka satır yok.";
        QTest::newRow("binary") << "picture.csv" << "Dosya bir metin (CSV) dosyası değil.";
        QTest::newRow("wrong UTF-8") << "bad_utf8.csv"
                                     << "Dosya UTF-8 olarak işaretli ama geçersiz UTF-8 baytları içeriyor.";
        QTest::newRow("unclosed quote") << "unclosed_quote.csv" << "Satır 2: tırnak işareti kapanmamış.";
        // The message names every required column that the header lacks.
        QTest::newRow("wrong columns")
            << "wrong_columns.csv"
            << "Sütunlar yanlış; ilk satır şu başlıkları taşımalı: kod;ad;barkod;kategori;grup;birim;fiyat;kdv;tartılı. "
               "Eksik: barkod, kategori, grup, birim, kdv, tartılı.";
    }
    void unusableFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, error);
        ProductImport import;
        QVERIFY(!import.load(fixtureBytes(file)));
        QCOMPARE(import.fileError(), error);
        QVERIFY(import.rows().isEmpty());
        RDtoImportCounts counts;
        // After a failed load, run must not report success.
        QVERIFY(!import.run(nullptr, true, &counts).isSuccess());
    }

    void missingFile()
    {
        ProductImport import;
        // prepare takes a path instead of bytes, and a missing file is also reported through
        // fileError.
        QVERIFY(!import.prepare(fixture(QStringLiteral("no_such.csv")), nullptr));
        QVERIFY(import.fileError().startsWith(QStringLiteral("Dosya bulunamadı")));
    }

    void headerProblems_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("problemEnd");
        // Unknown and repeated columns end the header message with their own sentence, and only
        // that end is compared.
        QTest::newRow("unknown column") << "kod;ad;barkod;kategori;grup;birim;fiyat;kdv;tartılı;renk"
                                        << "Bilinmeyen: renk.";
        // Duplicates are found after case folding, so "Kod" clashes with "kod".
        QTest::newRow("twice") << "kod;ad;barkod;kategori;grup;birim;fiyat;kdv;tartılı;Kod"
                               << "Başlıkta \"Kod\" sütunu iki kez var.";
        // Upper-case Turkish header names, including İ, fold to the expected names and map with no
        // problem.
        QTest::newRow("folded names") << "KOD;AD;BARKOD;KATEGORİ;GRUP;BİRİM;FİYAT;KDV;TARTILI" << "";
    }
    void headerProblems()
    {
        QFETCH(QString, header);
        QFETCH(QString, problemEnd);
        QVector<int> columns;
        const QString problem = ProductCsv::mapHeader(header.split(QLatin1Char(';')), &columns);
        if (problemEnd.isEmpty())
            QCOMPARE(problem, QString());
        else
            QVERIFY2(problem.endsWith(problemEnd), qPrintable(problem));
    }

    void quoting_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Çay" << "Çay";
        // A field is quoted when it holds the separator, a quote, a line break or a leading blank.
        // A comma stays plain when the separator is ";".
        QTest::newRow("separator") << "a;b" << "\"a;b\"";
        QTest::newRow("comma is plain") << "a,b" << "a,b";
        // A quote inside a field is doubled, and the whole field is then wrapped in quotes.
        QTest::newRow("quote") << "15\" ekran" << "\"15\"\" ekran\"";
        QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
        QTest::newRow("leading blank") << " a" << "\" a\"";
        // An empty field is written as nothing, not as a pair of quotes.
        QTest::newRow("empty") << "" << "";
    }
    void quoting()
    {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QCOMPARE(CsvWriter::quoted(field, QLatin1Char(';')), written);
    }

    // Whatever the writer writes, the reader reads back the same.
    void writeThenRead()
    {
        const QList<QStringList> records{
            {QStringLiteral("kod"), QStringLiteral("ad")},
            {QStringLiteral("a;b"), QStringLiteral("\"quoted\"")},
            {QStringLiteral("two\nlines"), QStringLiteral(" blank ")},
            {QStringLiteral("ğüşıöçĞÜŞİÖÇ"), QString()},
        };
        CsvWriter writer;
        for (const QStringList &record : records)
            writer.addRecord(record);
        // The writer's bytes start with the UTF-8 byte order mark.
        QVERIFY(writer.bytes().startsWith("\xEF\xBB\xBF"));
        CsvReader reader;
        QVERIFY(reader.read(writer.bytes()));
        QCOMPARE(reader.records().size(), records.size());
        // Fields must match exactly, including quotes, a line break, outer blanks and an empty
        // last field.
        for (int i = 0; i < records.size(); ++i)
            QCOMPARE(reader.records().at(i).fields, records.at(i));
        QCOMPARE(reader.records().at(3).line, 5); // the line break inside record 3
    }

    // The export's format read by the import gives the same cards.
    void exportFormatReadsBack()
    {
        RDtoProductCardList cards(2);
        cards[0].code = QStringLiteral("A1");
        // The name holds both the separator and quotes, the price is the largest allowed and "ABC"
        // is a text barcode. The export must quote and format all of them so that they load back
        // unchanged.
        cards[0].name = QStringLiteral("Kahve; \"Türk\"");
        cards[0].barcodes = QStringList{QStringLiteral("8690000000012"), QStringLiteral("ABC")};
        cards[0].categoryName = QStringLiteral("İçecek");
        cards[0].groupName = QStringLiteral("Sıcak");
        cards[0].price = 2147483647;
        cards[0].vatRate = 20;
        cards[1].code = QStringLiteral("A2");
        cards[1].name = QStringLiteral("Peynir");
        cards[1].categoryName = QStringLiteral("Şarküteri");
        cards[1].groupName = QStringLiteral("Peynir");
        cards[1].unit = QStringLiteral("Kg");
        cards[1].price = 5;
        // The second card has no barcodes and is weighed, which covers an empty barcode field and
        // the weighed flag.
        cards[1].weighed = true;
        ProductImport import;
        // write produces bytes that load accepts directly, so no file is involved.
        QVERIFY(import.load(ProductCsv::write(cards)));
        QCOMPARE(import.errors(), QStringList());
        QCOMPARE(import.rows().size(), 2);
        // Every field read back must equal the field of the card that was written.
        for (int i = 0; i < 2; ++i) {
            const RDtoProductCard &read = import.rows().at(i).card;
            QCOMPARE(read.code, cards[i].code);
            QCOMPARE(read.name, cards[i].name);
            QCOMPARE(read.barcodes, cards[i].barcodes);
            QCOMPARE(read.categoryName, cards[i].categoryName);
            QCOMPARE(read.groupName, cards[i].groupName);
            QCOMPARE(read.unit, cards[i].unit);
            QCOMPARE(read.price, cards[i].price);
            QCOMPARE(read.vatRate, cards[i].vatRate);
            QCOMPARE(read.weighed, cards[i].weighed);
        }
    }
};

QTEST_GUILESS_MAIN(TstProductCsv)
#include "tst_productcsv.moc"

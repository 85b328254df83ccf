/*
 * Tests the command-line product file option: fromArguments turns the argument list into a mode, a
 * file name, the skip flag and a problem text, and run carries out the import or export against
 * the current repository, writing its report to two streams and returning an exit code. The run
 * helper captures both streams and the code for each call. The import and export tests need a
 * SQLite sale database and a repository created for it beforehand, and they switch the repository
 * afterwards with createRepository.
 */
#include "main/productfileoption.h"
#include "repository/repositoryfactory.h"
#include "support/saledatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

QString fixture(const QString &name)
{
    // Fixture CSV files are found through the VX_SOURCE_DIR environment variable, so the test must
    // be run with it pointing at the source tree.
    return qEnvironmentVariable("VX_SOURCE_DIR") + QStringLiteral("/tests/catalogue/data/") + name;
}

struct Run {
    // Stays −1 unless run assigns the result.
    int code = -1;
    QString out;
    QString err;
};

Run run(const QStringList &arguments)
{
    Run result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    // A program name is put in front because fromArguments expects a full argv-style list with the
    // program first.
    result.code = ProductFileOption::fromArguments(QStringList{QStringLiteral("voxenta")} + arguments).run(out, err);
    // The streams buffer, so they are flushed before the strings are read.
    out.flush();
    err.flush();
    return result;
}

} // namespace

// "voxenta --import-products FILE [--skip-bad-rows]" and "--export-products FILE" as an
// installer runs them, on the configured SQLite database.
class TstProductFileOption : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<QString>("problem");
        QTest::newRow("none") << QStringList{"--screenshot", "a.png"} << int(ProductFileOption::None) << "" << false << "";
        QTest::newRow("import") << QStringList{"--import-products", "a.csv"} << int(ProductFileOption::Import) << "a.csv"
                                << false << "";
        // The option may come after --skip-bad-rows and in the --import-products=FILE form.
        QTest::newRow("import skipping") << QStringList{"--skip-bad-rows", "--import-products=b.csv"}
                                         << int(ProductFileOption::Import) << "b.csv" << true << "";
        QTest::newRow("export") << QStringList{"--export-products", "c.csv"} << int(ProductFileOption::Export) << "c.csv"
                                << false << "";
        QTest::newRow("no file") << QStringList{"--import-products"} << int(ProductFileOption::Import) << "" << false
                                 << "--import-products bir dosya adı ister";
        // The argument after the option is taken as the file name even though it is itself an
        // option, and the problem is still reported.
        QTest::newRow("option for a file") << QStringList{"--export-products", "--skip-bad-rows"}
                                           << int(ProductFileOption::Export) << "--skip-bad-rows" << false
                                           << "--export-products bir dosya adı ister";
        // When both options are given, the later one sets the mode and the file, and the
        // combination is reported as a problem.
        QTest::newRow("both") << QStringList{"--import-products", "a.csv", "--export-products", "b.csv"}
                              << int(ProductFileOption::Export) << "b.csv" << false
                              << "--import-products ile --export-products birlikte kullanılamaz";
        QTest::newRow("skipping an export") << QStringList{"--export-products", "c.csv", "--skip-bad-rows"}
                                            << int(ProductFileOption::Export) << "c.csv" << true
                                            << "--skip-bad-rows yalnızca --import-products ile kullanılır";
    }
    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, mode);
        QFETCH(QString, file);
        QFETCH(bool, skip);
        QFETCH(QString, problem);
        const ProductFileOption option = ProductFileOption::fromArguments(QStringList{"voxenta"} + arguments);
        QCOMPARE(int(option.mode), mode);
        QCOMPARE(option.file, file);
        QCOMPARE(option.skipBadRows, skip);
        QCOMPARE(option.problem, problem);
        // Any row with a problem must make run return exit code 1.
        if (!problem.isEmpty())
            QCOMPARE(run(arguments).code, 1);
    }

    void importAndExport()
    {
        SaleDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        QVERIFY(createRepository(RepositorySingleSQLite));

        // Without --skip-bad-rows, a file with 11 bad rows out of 13 imports nothing at all, as
        // the zero product count checks.
        Run result = run({QStringLiteral("--import-products"), fixture(QStringLiteral("errors.csv"))});
        QCOMPARE(result.code, 1);
        QVERIFY(result.out.contains(QStringLiteral("13 satır: 2 geçerli, 11 hatalı")));
        QVERIFY(result.err.contains(QStringLiteral("Satır 5: fiyat geçersiz\n")));
        QVERIFY(result.err.contains(QStringLiteral("Satır 15: kategori boş olamaz\n")));
        QVERIFY(result.err.endsWith(QStringLiteral("11 satır hatalı; hiçbir ürün içe aktarılmadı.\n")));
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("SELECT count(*) FROM POS_PRODUCT")), QStringLiteral("0"));

        // With --skip-bad-rows the 2 good rows of the same file are imported and the exit code is
        // 0.
        result = run({QStringLiteral("--import-products"), fixture(QStringLiteral("errors.csv")),
                      QStringLiteral("--skip-bad-rows")});
        QCOMPARE(result.code, 0);
        QVERIFY(result.out.endsWith(QStringLiteral("İçe aktarıldı: 2 yeni, 0 güncellenen, 0 değişmeyen ürün\n")));
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("SELECT count(*) FROM POS_PRODUCT")), QStringLiteral("2"));

        result = run({QStringLiteral("--import-products"), fixture(QStringLiteral("empty.csv"))});
        QCOMPARE(result.code, 1);
        QCOMPARE(result.err, QStringLiteral("Dosya boş.\n"));

        QTemporaryDir dir;
        const QString exported = dir.filePath(QStringLiteral("out.csv"));
        result = run({QStringLiteral("--export-products"), exported});
        QCOMPARE(result.code, 0);
        QCOMPARE(result.out, QStringLiteral("2 ürün dışa aktarıldı: %1\n").arg(exported));
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count('\n'), 4); // the header, two products, one of two lines

        // The parent folder does not exist, so the export cannot create the file.
        result = run({QStringLiteral("--export-products"), dir.filePath(QStringLiteral("no/out.csv"))});
        QCOMPARE(result.code, 1);
        QVERIFY(result.err.startsWith(QStringLiteral("Dosya yazılamadı")));
        createRepository(5);
    }

    // The demonstration data cannot take an import, and no repository means no import.
    void withoutDatabase()
    {
        createRepository(RepositoryDemo);
        // The demo repository refuses the import with exit code 1.
        Run result = run({QStringLiteral("--import-products"), fixture(QStringLiteral("utf8_bom.csv"))});
        QCOMPARE(result.code, 1);
        QVERIFY(result.err.endsWith(QStringLiteral("Demo modunda bu işlem gerçekleştirilemez\n")));
        createRepository(5);
        // Once a repository problem is set, run fails before importing and reports that problem
        // after its own prefix.
        setRepositoryProblem(QStringLiteral("Veritabanı açılamadı."));
        result = run({QStringLiteral("--import-products"), fixture(QStringLiteral("utf8_bom.csv"))});
        QCOMPARE(result.code, 1);
        QCOMPARE(result.err, QStringLiteral("Veri kaynağı kurulamadı: Veritabanı açılamadı.\n"));
    }
};

QTEST_MAIN(TstProductFileOption)
#include "tst_productfileoption.moc"

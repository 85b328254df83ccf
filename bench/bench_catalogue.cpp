// Catalogue page figures: importing and exporting 40,000 products, opening the product page on
// the demonstration catalogue copied into the database (38,512 products), and the search per
// keystroke on that page. Run in a Release build:
//   QT_QPA_PLATFORM=offscreen bench_catalogue [keystroke rounds]
// SQLite always; PostgreSQL too when VX_TEST_PG_HOST, _PORT, _USER and _PASSWORD name a server
// (scripts/test starts one); its database "vxbenchcat" is created and dropped.
#include "benchsupport.h"
#include "catalogue/productcsv.h"
#include "catalogue/productexport.h"
#include "catalogue/productimport.h"
#include "catalogue/productlistmodel.h"
#include "catalogue/productspage.h"
#include "core/connection.h"
#include "data/schema.h"
#include "main/appsettings.h"
#include "repository/rpdemo.h"
#include "repository/rpmainpgsql.h"
#include "repository/rpsinglesqlite.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Bench::Stats;

// Prints one aligned result row; a time equal to the target still counts as OK, only a larger one
// prints OVER.
void line(const char *label, const char *what, double ms, double target)
{
    std::printf("%-12s %-44s %9.1f ms   target <= %5.0f ms  %s\n", label, what, ms, target, ms <= target ? "OK" : "OVER");
    std::fflush(stdout);
}

// A valid EAN-13 for a running number (prefix 869, the Turkish one).
QString ean13(int n)
{
    // The twelve-digit body is 869 followed by n zero-padded to nine digits, e.g. n = 1 gives
    // 869000000001; digits are weighted 1, 3, 1, 3 from the left, so the sum is 8 + 18 + 9 + 3 =
    // 38 and the check digit is (10 - 8) % 10 = 2, giving 8690000000012.
    const QString body = QStringLiteral("869%1").arg(n, 9, 10, QLatin1Char('0'));
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (body.at(i).unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    // The outer % 10 turns a sum that already ends in 0 into check digit 0 instead of 10.
    return body + QString::number((10 - sum % 10) % 10);
}

// The demonstration catalogue as cards with one barcode each, placed by category and group
// name; `total` cards (the demonstration's are repeated with new codes past 38,512).
RDtoProductCardList demoCards(int total)
{
    RPDemo demo;
    const RDtoProductCardList source = demo.productCards();
    RDtoProductCardList cards;
    cards.reserve(total);
    for (int i = 0; i < total; ++i) {
        // Cards cycle through the source; once i passes its size the code gets a "-k" suffix with
        // k = i / size, e.g. i = 38,512 with 38,512 source cards becomes code "-1", so repeated
        // codes stay distinct.
        RDtoProductCard card = source.at(i % source.size());
        if (i >= source.size())
            card.code += QStringLiteral("-%1").arg(i / source.size());
        // Ids, group and picture are cleared so no card carries the demonstration's own keys into
        // the database.
        card.id = 0;
        card.groupId = 0;
        card.pictureId = 0;
        // Every third card (i = 0, 3, 6 …) gets VAT 10, the rest 20, so both rates appear in the
        // file.
        card.vatRate = (i % 3 == 0) ? 10 : 20;
        // The barcode comes from i + 1, not from the source card, so every card's barcode differs
        // even where the source card repeats.
        card.barcodes = QStringList{ean13(i + 1)};
        cards.append(card);
    }
    return cards;
}

// Builds or upgrades the schema on the connection the settings currently name; on failure prints
// the reason and main stops.
bool freshSchema()
{
    QString error;
    if (!Schema::upgrade(&error)) {
        std::printf("schema: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

// If the input CSV cannot be written this returns without printing any figure; the 40,000 cards
// are serialised before the timer starts, so only the import itself is timed.
void importAndExport(const char *label, IRepository &repository, const QString &folder)
{
    const QString input = folder + QStringLiteral("/in.csv");
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(ProductCsv::write(demoCards(40000))) < 0)
        return;
    file.close();

    QElapsedTimer timer;
    timer.start();
    ProductImport import;
    RDtoImportCounts counts;
    // run is reached only when prepare succeeds, and the timer covers both the reading and the
    // storing.
    const bool imported = import.prepare(input, &repository) && import.run(&repository, false, &counts).isSuccess();
    const double importMs = timer.nsecsElapsed() / 1e6;
    // All 40,000 rows must come out as added, which needs a catalogue that is empty beforehand;
    // main gives this step its own database for that reason.
    if (!imported || counts.added != 40000) {
        std::printf("%-12s import failed: %s %s\n", label, qPrintable(import.fileError()),
                    qPrintable(import.errors().value(0)));
        return;
    }
    line(label, "import 40,000 rows (read, check, store)", importMs, 5000);

    timer.restart();
    int written = 0;
    const bool exported = ProductExport::write(&repository, folder + QStringLiteral("/out.csv"), &written).isSuccess();
    // A failed write or a row count other than 40,000 changes the label to export FAILED, while
    // the time is still printed.
    line(label, exported && written == 40000 ? "export 40,000 rows" : "export FAILED", timer.nsecsElapsed() / 1e6, 2000);

    // The same file again: every row is compared, nothing is written.
    timer.restart();
    ProductImport again;
    // counts is reset so figures from the first import cannot make the check below pass; the
    // results of prepare and run are not checked, and any failure shows as unchanged differing
    // from 40,000.
    counts = RDtoImportCounts();
    again.prepare(folder + QStringLiteral("/out.csv"), &repository);
    again.run(&repository, false, &counts);
    line(label, counts.unchanged == 40000 ? "import the export again (no change)" : "import again FAILED",
         timer.nsecsElapsed() / 1e6, 5000);
}

// The 38,512 cards are stored straight through the repository and are not timed; only opening the
// page and typing are measured.
void pageAndSearch(const char *label, IRepository &repository, int rounds)
{
    RDtoImportCounts counts;
    if (!repository.importProducts(demoCards(38512), &counts).isSuccess())
        return;

    Stats open;
    // Each page is built, shown and given one event pass, then destroyed at the end of the
    // iteration, so all five openings start from the same state.
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        ProductsPage page(&repository);
        page.resize(1024, 768);
        page.show();
        QApplication::processEvents();
        open.add(timer.nsecsElapsed());
    }
    line(label, "open the product page (median of 5)", open.at(0.5), 200);

    ProductsPage page(&repository);
    page.resize(1024, 768);
    page.show();
    QApplication::processEvents();
    auto *search = page.findChild<QLineEdit *>(QStringLiteral("teSearch"));
    auto *view = page.findChild<QListView *>(QStringLiteral("listProducts"));
    // Typed letter by letter and erased again; each step filters and repaints the list.
    const QStringList queries{QStringLiteral("urunum 17 yaa ben 3"), QStringLiteral("kisa"), QStringLiteral("cay"),
                              QStringLiteral("d12-20"), QStringLiteral("8690000"), QStringLiteral("uzun isimli")};
    Stats keystroke;
    // Each query is typed prefix by prefix and erased back to empty, which is 2 × its length keys;
    // the six queries have 19 + 4 + 3 + 6 + 7 + 11 = 50 characters, so one round is 100 keys and
    // the default three rounds are 300.
    for (int round = 0; round < rounds; ++round) {
        for (const QString &query : queries) {
            QStringList steps;
            for (int n = 1; n <= query.size(); ++n)
                steps << query.left(n);
            for (int n = query.size() - 1; n >= 0; --n)
                steps << query.left(n);
            for (const QString &text : qAsConst(steps)) {
                QElapsedTimer timer;
                timer.start();
                search->setText(text);
                // repaint() paints at once, where update() would only schedule a paint, so the
                // time of each key includes drawing the list.
                view->viewport()->repaint();
                keystroke.add(timer.nsecsElapsed());
            }
        }
    }
    char what[80];
    // The label holds the number of keys actually measured and fits the 80-byte buffer; snprintf
    // cuts anything longer.
    std::snprintf(what, sizeof what, "search per keystroke p99 (%zu keys, 38,512)", keystroke.ms.size());
    line(label, what, keystroke.at(0.99), 30);
    // The median is printed for reference only, with no target.
    std::printf("%-12s %-44s %9.1f ms\n", label, "search per keystroke median", keystroke.at(0.5));
}

} // namespace

int main(int argc, char **argv)
{
    // Settings of this run only: the developer's own stay untouched.
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // A missing argument gives 3 rounds; zero, negative or non-numeric text goes through atoi and
    // max and ends up as 1.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    AppSettings *settings = AppSettings::instance();
    Connection::setSqliteFolder(dir.path());
    settings->setValue(QStringLiteral("databaseType"), QStringLiteral("QSQLITE"));

    // Import and page each get their own SQLite file, so the page starts with the 38,512 cards
    // alone and not on top of the 40,000 imported ones.
    for (const char *name : {"import.db", "page.db"}) {
        settings->setValue(QStringLiteral("databaseName"), QLatin1String(name));
        // The connection is reset after the database name changes and before the schema is built
        // on it.
        Connection::reset();
        if (!freshSchema())
            return 1;
        RPSingleSQLite repository;
        if (qstrcmp(name, "import.db") == 0)
            importAndExport("SQLite", repository, dir.path());
        else
            pageAndSearch("SQLite", repository, rounds);
    }

    // If the first PostgreSQL database cannot be set up the loop stops and no PostgreSQL figures
    // appear; a database that was set up is dropped even when its schema step fails.
    for (const char *name : {"vxbenchcat", "vxbenchpage"}) {
        if (!Bench::usePgDatabase(QLatin1String(name)))
            break;
        if (freshSchema()) {
            RPMainPGSql repository;
            if (qstrcmp(name, "vxbenchcat") == 0)
                importAndExport("PostgreSQL", repository, dir.path());
            else
                pageAndSearch("PostgreSQL", repository, rounds);
        }
        Bench::dropPgDatabase(QLatin1String(name));
    }
    Connection::reset();
    return 0;
}

// Selling figures with the demonstration catalogue (38,512 products) copied into a database:
// the catalogue load at start (time and live heap), a barcode lookup, finishing a 50-line sale,
// and a tap to the new line painted with 200 lines already on the receipt. SQLite (write-ahead
// log) always; PostgreSQL when VX_TEST_PG_HOST, _PORT, _USER and _PASSWORD name a server (its
// database "vxbenchsale" is created and dropped). Run in a Release build:
//   QT_QPA_PLATFORM=offscreen bench_selling [rounds]
//   bench_selling --prepare-home DIR     a settings home whose till sells from a SQLite copy of
//                                        the catalogue (for bench/bench_startup.sh)
// The settings live in a temporary home: the developer's own are never touched.
#include "benchsupport.h"
#include "core/connection.h"
#include "data/categorydao.h"
#include "data/categoryentity.h"
#include "data/picturedao.h"
#include "data/productdao.h"
#include "data/productentity.h"
#include "data/productgroupdao.h"
#include "data/productgroupentity.h"
#include "data/schema.h"
#include "main/appsettings.h"
#include "main/theme.h"
#include "main/vxmainwindow.h"
#include "repository/repositoryfactory.h"
#include "repository/rpdemo.h"
#include "repository/rpmainpgsql.h"
#include "repository/rpsinglesqlite.h"
#include "sale/sale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <random>
#include <vector>

namespace {

using Bench::Stats;
using Bench::heapInUse;

// Prints one measure's median and the chosen percentile against its target, marking OK when that
// percentile is at or below the target and OVER otherwise. The stats are taken non-const because
// Stats::at sorts the timings in place.
void report(const QString &what, Stats &stats, double target, double percentile)
{
    const double value = stats.at(percentile);
    std::printf("%-58s median %8.3f ms  p%-3.0f %8.3f ms  target <= %5.1f ms  %s\n", qPrintable(what), stats.at(0.5),
                percentile * 100, value, target, value <= target ? "OK" : "OVER");
}

// Builds a barcode from a catalogue position: a leading 2, the index zero-padded to eleven digits,
// then the check digit. copyDemoCatalogue and barcodeLookup both pass the same 0-based index, so
// each code looked up is one that was stored.
QString barcodeOf(int index)
{
    // Twelve digits and the EAN-13 check digit.
    const QString stem = QStringLiteral("2%1").arg(index, 11, 10, QLatin1Char('0'));
    // Digits at even positions weigh 1 and digits at odd positions weigh 3, and the outer % 10
    // turns a sum ending in 0 into check digit 0 rather than 10. For index 5 the stem is
    // 200000000005, so the sum is 2×1 + 5×3 = 17 and the check digit is (10 − 7) % 10 = 3.
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += stem.at(i).digitValue() * (i % 2 ? 3 : 1);
    return stem + QString::number((10 - sum % 10) % 10);
}

// Decodes the base64 part of a data URL by dropping everything up to and including the first
// comma. When there is no comma, indexOf gives -1 and the whole string is decoded.
QByteArray pictureBytes(const QString &dataUrl)
{
    return QByteArray::fromBase64(dataUrl.mid(dataUrl.indexOf(QLatin1Char(',')) + 1).toLatin1());
}

// The demonstration catalogue into the shared connection's empty database; the product ids.
std::vector<qint32> copyDemoCatalogue(int *count)
{
    // Walks each category's groups and their products in the demo order, so the returned ids line
    // up with barcode indexes 0, 1, 2 and so on.
    std::vector<qint32> ids;
    // The demo list is owned here and is freed with deleteCategories once the copy is done.
    RDtoProductCategoryList *demo = RPDemo().productCategories();
    PictureDao pictures;
    // Only two pictures are stored, and every product that has a picture shares one of them.
    const qint32 first = pictures.insert(pictureBytes(RPDemo::demoPicture(1)));
    const qint32 second = pictures.insert(pictureBytes(RPDemo::demoPicture(2)));
    CategoryDao categories;
    ProductGroupDao groups;
    ProductDao products;
    int order = 0;
    for (const RDtoProductCategory *c : *demo) {
        CategoryEntity category;
        category.name = c->name;
        category.sortOrder = ++order;
        categories.insert(category);
        for (const RDtoProductGroup *g : c->groups) {
            ProductGroupEntity group;
            // Reads category.id after the insert, so the insert has to fill in the new row's id.
            // The same holds for group.id and product.id below.
            group.categoryId = category.id;
            group.name = g->name;
            groups.insert(group);
            for (const RDtoProduct *p : g->products) {
                ProductEntity product;
                product.groupId = group.id;
                // Codes run D1, D2 and so on, while the barcode uses the 0-based index, so product
                // D1 carries barcodeOf(0).
                product.code = QStringLiteral("D%1").arg(ids.size() + 1);
                product.name = p->name;
                product.price = p->price;
                product.vatRate = 10;
                // A picture key of "4" takes the first picture, any other non-empty key takes the
                // second, and an empty key takes none (0).
                product.pictureId = p->pictureKey == QLatin1String("4") ? first : (p->pictureKey.isEmpty() ? 0 : second);
                product.barcodes << barcodeOf(int(ids.size()));
                products.insert(product);
                ids.push_back(product.id);
            }
        }
    }
    deleteCategories(demo);
    // There is a single commit for the whole copy, made after every insert.
    Connection::commit();
    *count = int(ids.size());
    return ids;
}

bool prepare(int *count, std::vector<qint32> *ids)
{
    QString error;
    // The tables must exist before the copy. On failure the error is printed and nothing is
    // copied.
    if (!Schema::upgrade(&error)) {
        std::printf("schema: %s\n", qPrintable(error));
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    *ids = copyDemoCatalogue(count);
    std::printf("  (catalogue of %d products copied in %.1f s)\n", *count, timer.elapsed() / 1000.0);
    // An empty catalogue counts as a failure, because the measures index into the ids and take the
    // count modulo.
    return *count > 0;
}

void catalogueLoad(IRepository &repository, const QString &label, int rounds)
{
    Stats time;
    size_t heap = 0;
    // Keeps the last load so the earlier one is freed at the start of each round, which leaves
    // only one catalogue alive while the heap is measured.
    RDtoProductCategoryList *kept = nullptr;
    for (int i = 0; i < rounds; ++i) {
        deleteCategories(kept);
        kept = nullptr;
        // Hands freed memory back before the baseline is taken, so the difference counts only what
        // this load keeps.
        malloc_trim(0);
        const size_t before = heapInUse();
        QElapsedTimer timer;
        timer.start();
        kept = repository.productCategories();
        time.add(timer.nsecsElapsed());
        // The largest growth in bytes in use over all rounds is what gets reported against the 32
        // MB target.
        heap = std::max(heap, heapInUse() - before);
    }
    deleteCategories(kept);
    report(label + QStringLiteral(": whole catalogue load"), time, 250, 0.99);
    std::printf("%-58s %8.2f MB  target <= 32 MB  %s\n", qPrintable(label + QStringLiteral(": catalogue live heap")),
                heap / 1048576.0, heap <= 32u * 1048576 ? "OK" : "OVER");
}

// What start-up reads: the categories and groups, and the products of the group shown first.
void startLoad(IRepository &repository, const QString &label, int rounds)
{
    Stats time;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Assumes at least one category that holds at least one group. groupProducts fills that
        // group's product list, so deleteCategories on the outline frees those products too.
        RDtoProductCategoryList *outline = repository.catalogueOutline();
        RDtoProductGroup *first = outline->first()->groups.first();
        repository.groupProducts(first->id, &first->products);
        time.add(timer.nsecsElapsed());
        deleteCategories(outline);
    }
    report(label + QStringLiteral(": catalogue at start (outline, first group)"), time, 250, 0.99);
}

void barcodeLookup(IRepository &repository, const QString &label, int count, int rounds)
{
    // A fixed seed gives the same codes, in the same order, on every run and for both databases.
    std::mt19937 random(42);
    Stats time;
    for (int i = 0; i < rounds; ++i) {
        // The index runs from 0 to count − 1, the range copyDemoCatalogue gave barcodes. Only the
        // lookup is timed, not building the code.
        const QString code = barcodeOf(int(random() % count));
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<RDtoProduct> product(repository.productByBarcode(code));
        time.add(timer.nsecsElapsed());
        if (!product)
            std::printf("missing %s\n", qPrintable(code));
    }
    report(label + QStringLiteral(": barcode lookup"), time, 1, 0.99);
}

void finishing(IRepository &repository, const QString &label, const std::vector<qint32> &ids, double target,
               int rounds)
{
    SaleSettings settings;
    // With merging off, each of the 50 adds becomes its own line even when an id repeats.
    settings.mergeRepeatedLines = false;
    Sale sale(&repository, settings);
    // The first payment type pays every sale, so the repository must have at least one.
    const RDtoPaymentTypeList types = repository.paymentTypes();
    Stats time;
    for (int i = 0; i < rounds; ++i) {
        // Round i adds ids[i*50] to ids[i*50+49] and wraps at the end of the catalogue; round 2,
        // for example, uses ids[100] to ids[149].
        for (int line = 0; line < 50; ++line)
            sale.addProductById(ids[(i * 50 + line) % ids.size()]);
        QElapsedTimer timer;
        // Only paying is timed; the lines are added before the timer starts.
        timer.start();
        const RDtoResult result = sale.pay(types.first(), sale.remaining());
        time.add(timer.nsecsElapsed());
        if (!result.isSuccess())
            std::printf("not finished: %s\n", qPrintable(result.message));
    }
    report(label + QStringLiteral(": finishing a 50-line sale"), time, target, 0.99);
}

// The real window: a tap rings up the line, stores it and shows it; measured until the window
// has painted.
void tapToPaint(const QString &label, const std::vector<qint32> &ids, int rounds)
{
    // Set before the window is built, so each tap adds a new line instead of raising a quantity.
    AppSettings::instance()->setValue(QStringLiteral("mergeRepeatedLines"), false);
    auto *window = new VxMainWindow;
    window->resize(1920, 1080);
    window->show();
    QElapsedTimer wait;
    wait.start();
    // Pumps events in 10 ms slices for up to 30 s until the window reports it is ready. The taps
    // go ahead even if it never does.
    while (!window->isReady() && wait.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Fills the receipt with ids[0] to ids[199]. The timed taps then use ids[200] onward, so the
    // catalogue must hold at least 200 + rounds products.
    for (int i = 0; i < 200; ++i)
        window->on_productNavigator_productAdded(QString(), QString(), QString::number(ids[i]));
    QCoreApplication::processEvents();
    // Forces the pending paint now, so the first timed tap does not pay for painting the 200
    // lines.
    window->repaint();
    Stats time;
    Stats stored;
    for (int i = 0; i < rounds; ++i) {
        // Clears leftover events so they do not fall inside the timed span.
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        window->on_productNavigator_productAdded(QString(), QString(), QString::number(ids[200 + i]));
        // The stored time covers the tap handler alone, while the full time also takes in the two
        // event passes after it.
        stored.add(timer.nsecsElapsed());
        // The model's notices, the layouts, and the paint of what changed.
        QCoreApplication::processEvents();
        // A second pass takes in the events that the first pass posted.
        QCoreApplication::processEvents();
        time.add(timer.nsecsElapsed());
    }
    report(label + QStringLiteral(": tap to painted line (200 lines before)"), time, 16, 0.99);
    std::printf("%-58s median %8.3f ms  p99  %8.3f ms\n", qPrintable(label + QStringLiteral(":   of it stored and shown")),
                stored.at(0.5), stored.at(0.99));
    delete window;
}

void useHome(const QString &home)
{
    // Qt settings on Linux follow XDG_CONFIG_HOME, so pointing both variables at the home keeps
    // every settings file inside it. Both callers run this before any application object exists.
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
}

int prepareHome(const QString &home)
{
    useHome(home);
    QCoreApplication app(*new int(1), new char *[1]{const_cast<char *>("bench_selling")});
    const QString database = home + QStringLiteral("/voxentadb");
    // Removes any earlier database file so the copy goes into an empty one.
    QFile::remove(database);
    {
        // Scoped so the QSettings object is destroyed, which writes its values out, before the
        // database is opened.
        QSettings settings(home + QStringLiteral("/.config/voxenta/morvane.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("repositoryType"), 0);
        // The folder written as dataFolder is the same folder that setSqliteFolder receives below,
        // where the copy is made.
        settings.setValue(QStringLiteral("dataFolder"), home);
    }
    Connection::setSqliteFolder(home);
    Connection::open(QLatin1String(Connection::SaleConnection), QStringLiteral("QSQLITE"), QStringLiteral("voxentadb"),
                     QString(), 0, QString(), QString(), true);
    int count = 0;
    std::vector<qint32> ids;
    const bool ok = prepare(&count, &ids);
    Connection::closeDefault();
    // The exit status is 0 when the catalogue was copied and 1 otherwise.
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Only exactly two arguments starting with --prepare-home take this path; any other arguments
    // run the benchmarks.
    if (argc == 3 && QByteArray(argv[1]) == "--prepare-home")
        return prepareHome(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir home;
    // The temporary home is set before QApplication exists and is removed with home when main
    // returns.
    useHome(home.path());
    QApplication app(argc, argv);
    applyTheme(app);
    // A given round count is raised to at least 20, so a non-number (atoi gives 0) means 20. With
    // no argument the count is 300, which gives 1500 barcode lookups and 100 finished sales.
    const int rounds = argc > 1 ? std::max(20, atoi(argv[1])) : 300;
    // VX_BENCH_ONLY=taps measures the taps alone (for a profiler).
    const bool onlyTaps = qEnvironmentVariable("VX_BENCH_ONLY") == QLatin1String("taps");

    // SQLite with the write-ahead log, as a single terminal keeps it.
    {
        Connection::setSqliteFolder(home.path());
        Connection::open(QLatin1String(Connection::SaleConnection), QStringLiteral("QSQLITE"),
                         QStringLiteral("bench.db"), QString(), 0, QString(), QString(), true);
        AppSettings::instance()->setValue(QStringLiteral("databaseType"), QStringLiteral("QSQLITE"));
        int count = 0;
        std::vector<qint32> ids;
        // ANALYZE gathers SQLite's statistics for the query planner. The commit must succeed
        // before any measure runs.
        if (prepare(&count, &ids) && QSqlQuery(Connection::database()).exec(QStringLiteral("ANALYZE")) &&
            Connection::commit() == Connection::TransactionOk) {
            RPSingleSQLite repository;
            if (!onlyTaps) {
                catalogueLoad(repository, QStringLiteral("SQLite"), 10);
                startLoad(repository, QStringLiteral("SQLite"), 50);
                barcodeLookup(repository, QStringLiteral("SQLite"), count, rounds * 5);
                // Finishing a sale is held to 20 ms at p99 on SQLite and to 10 ms on PostgreSQL
                // below.
                finishing(repository, QStringLiteral("SQLite (WAL)"), ids, 20, rounds / 3);
            }
            // The window in tapToPaint is measured with the single-SQLite repository kind set, and
            // the demo kind is set back afterwards.
            createRepository(RepositorySingleSQLite);
            tapToPaint(QStringLiteral("SQLite"), ids, rounds);
            createRepository(RepositoryDemo);
        }
        Connection::closeDefault();
    }

    if (!qEnvironmentVariableIsEmpty("VX_TEST_PG_HOST") && !onlyTaps) {
        // Drops any database left by an earlier run before a fresh one is created; FORCE ends
        // sessions still attached to it.
        Bench::pgAdminExec(QStringLiteral("DROP DATABASE IF EXISTS vxbenchsale WITH (FORCE)"));
        if (Bench::pgAdminExec(QStringLiteral("CREATE DATABASE vxbenchsale"))) {
            Connection::open(QLatin1String(Connection::SaleConnection), QStringLiteral("QPSQL"),
                             QStringLiteral("vxbenchsale"), qEnvironmentVariable("VX_TEST_PG_HOST"),
                             qEnvironmentVariableIntValue("VX_TEST_PG_PORT"), qEnvironmentVariable("VX_TEST_PG_USER"),
                             qEnvironmentVariable("VX_TEST_PG_PASSWORD"), false);
            // VACUUM ANALYZE goes through the admin connection but runs inside vxbenchsale, after
            // the copy has been committed.
            int count = 0;
            std::vector<qint32> ids;
            // A till's database is not freshly bulk-loaded: its statistics are there.
            if (prepare(&count, &ids) && Bench::pgAdminExec(QStringLiteral("VACUUM ANALYZE"), QStringLiteral("vxbenchsale"))) {
                RPMainPGSql repository;
                catalogueLoad(repository, QStringLiteral("PostgreSQL"), 10);
                startLoad(repository, QStringLiteral("PostgreSQL"), 50);
                barcodeLookup(repository, QStringLiteral("PostgreSQL"), count, rounds * 5);
                finishing(repository, QStringLiteral("PostgreSQL"), ids, 10, rounds / 3);
            }
            // The till's connection is closed before the database is dropped.
            Connection::closeDefault();
            Bench::pgAdminExec(QStringLiteral("DROP DATABASE IF EXISTS vxbenchsale WITH (FORCE)"));
        }
    }
    return 0;
}

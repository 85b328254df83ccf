// Back-office figures: the X report (whole till and one cashier), the Z report's full reading
// and the Z itself over a business day of 100,000 sale lines, on SQLite and on PostgreSQL, and
// the PIN check that finds a cashier among twenty. Run in a Release build:
//   bench_reports [lines] [rounds]
// PostgreSQL is measured when VX_TEST_PG_HOST, _PORT, _USER and _PASSWORD name a server
// (scripts/test starts one); its database "vxbenchreports" is created and dropped.
#include "backoffice/cashierstore.h"
#include "backoffice/pindigest.h"
#include "backoffice/pinguard.h"
#include "benchsupport.h"
#include "core/connection.h"
#include "data/categorydao.h"
#include "data/categoryentity.h"
#include "data/productdao.h"
#include "data/productentity.h"
#include "data/productgroupdao.h"
#include "data/productgroupentity.h"
#include "data/schema.h"
#include "main/appsettings.h"
#include "repository/rpmainpgsql.h"
#include "repository/rpsinglesqlite.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPasswordDigestor>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// With five lines per receipt, the default 100,000 lines become 20,000 receipts spread over these
// 200 products.
const int Products = 200;
const int LinesPerReceipt = 5;

// Runs work rounds times and returns the middle of the sorted times; with 11 rounds that is index
// 5, and with an even count it is the upper middle. rounds must be at least 1, and main keeps it
// at 3 or more.
double medianMs(int rounds, const std::function<void()> &work)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

bool exec(QSqlQuery &q, const QString &sql)
{
    if (q.exec(sql))
        return true;
    // Only the first 300 characters of the SQL are printed, because a batched INSERT can hold
    // hundreds of rows.
    std::fprintf(stderr, "%s\n%s\n", qPrintable(q.lastError().text()), qPrintable(sql.left(300)));
    return false;
}

// Statements of many rows at once: one round trip per few hundred rows. Rows that refer to the
// rows of another batch (lines to their documents) name it as parent: it is written first.
class Batch
{
public:
    // The query is held by reference and the parent is not owned; both must outlive the batch.
    Batch(QSqlQuery &q, const QString &head, Batch *parent = nullptr) : m_q(q), m_head(head), m_parent(parent) {}
    bool add(const QString &row)
    {
        m_rows << row;
        // Rows are kept until 500 are queued; the 500th add sends them all in one statement and
        // returns whether that statement succeeded.
        return m_rows.size() < 500 || flush();
    }
    bool flush()
    {
        if (m_rows.isEmpty())
            return true;
        // The parent is sent first, so a line or payment never reaches the database before the
        // document it refers to.
        if (m_parent && !m_parent->flush())
            return false;
        const bool ok = exec(m_q, m_head + m_rows.join(QLatin1Char(',')));
        // Rows are dropped even when the statement failed, so a failed batch is not retried.
        m_rows.clear();
        return ok;
    }

private:
    QSqlQuery &m_q;
    QString m_head;
    Batch *m_parent;
    QStringList m_rows;
};

// One open business day of till 1 with lines/5 receipts of five lines each (one line in 50
// voided, one receipt in 40 cancelled), split payments, cash movements and receipt copies.
bool fillDay(int lines)
{
    // A schema failure stops the fill before any rows are written.
    QString error;
    if (!Schema::upgrade(&error)) {
        std::fprintf(stderr, "schema: %s\n", qPrintable(error));
        return false;
    }
    CategoryEntity category;
    category.name = QStringLiteral("Bench");
    CategoryDao().insert(category);
    ProductGroupEntity group;
    // The group is linked through category.id as filled in by the insert above, and each product
    // id is collected the same way for the sale lines.
    group.categoryId = category.id;
    group.name = QStringLiteral("Bench");
    ProductGroupDao().insert(group);
    std::vector<qint32> productIds;
    for (int p = 0; p < Products; ++p) {
        ProductEntity product;
        product.groupId = group.id;
        product.code = QStringLiteral("B%1").arg(p);
        product.name = QStringLiteral("Ürün %1").arg(p);
        // Prices run from 100 for product 0 to 100 + 37 × 199 = 7463, and VAT cycles 1, 10, 20 by
        // product number.
        product.price = 100 + 37 * p;
        product.vatRate = p % 3 == 0 ? 1 : (p % 3 == 1 ? 10 : 20);
        ProductDao().insert(product);
        productIds.push_back(product.id);
    }
    QSqlQuery q(Connection::database());
    if (!exec(q, QStringLiteral("INSERT INTO POS_BUSINESS_DAY (id,till_no,opened_at,last_receipt_no) "
                                "VALUES (1,1,'2025-03-12 07:55:00',0)")))
        return false;
    Batch documents(q, QStringLiteral("INSERT INTO POS_DOCUMENT (id,till_no,reference_no,receipt_no,business_day_id,"
                                      "document_type,status,started_at,finished_at,cashier_name,cashier_id,"
                                      "products_total,discount_total,net_of_vat_total,amount_due,paid_total,"
                                      "change_total) VALUES "));
    Batch lineRows(q, QStringLiteral("INSERT INTO POS_DOCUMENT_LINE (document_id,line_no,product_id,name,quantity,"
                                     "unit_price,amount,discount,net_amount,net_of_vat,vat_rate,voided) VALUES "),
                   &documents);
    Batch payments(q, QStringLiteral("INSERT INTO POS_PAYMENT (document_id,type_name,kind,amount,tendered,"
                                     "change_amount,paid_at) VALUES "),
                   &documents);
    // Lines that do not fill a whole receipt are dropped: 1,003 lines give 200 receipts, which is
    // 1,000 lines.
    const int receipts = lines / LinesPerReceipt;
    int receiptNo = 0;
    for (int d = 1; d <= receipts; ++d) {
        // Every fortieth receipt (40, 80 …) is cancelled, which is 500 of 20,000.
        const bool cancelled = d % 40 == 0;
        // The hour moves from 08 up to 22 over the day: with 20,000 receipts, d = 10,000 gives 8 +
        // 140,000 / 20,000 = 15.
        const QString time = QStringLiteral("2025-03-12 %1:%2:%3")
                                 .arg(8 + d * 14 / receipts, 2, 10, QLatin1Char('0'))
                                 .arg(d % 60, 2, 10, QLatin1Char('0'))
                                 .arg((d * 7) % 60, 2, 10, QLatin1Char('0'));
        qint64 gross = 0, discount = 0;
        QStringList receiptLines; // written after their document
        for (int l = 1; l <= LinesPerReceipt; ++l) {
            // Each line picks a product from the receipt and line numbers, e.g. d = 1, l = 1 gives
            // (7 + 13) % 200 = 20.
            const int p = (d * 7 + l * 13) % Products;
            const qint32 price = 100 + 37 * p;
            // d × 5 + l runs through consecutive integers, so exactly every fiftieth line is
            // voided, e.g. d = 9, l = 5 gives 50.
            const bool voided = (d * LinesPerReceipt + l) % 50 == 0;
            // Only the first line of every fifth receipt is discounted, by a tenth of its price
            // rounded down, e.g. 840 gives 84.
            const qint32 lineDiscount = l == 1 && d % 5 == 0 ? price / 10 : 0;
            const qint32 vat = p % 3 == 0 ? 1 : (p % 3 == 1 ? 10 : 20);
            // Voided lines leave the receipt totals but are still written, with voided set to 1.
            if (!voided) {
                gross += price;
                discount += lineDiscount;
            }
            // net_of_vat takes the VAT out of the discounted amount, e.g. 840 at 20 gives 840 ×
            // 100 / 120 = 700; unit price and amount are the same value.
            receiptLines << QStringLiteral("(%1,%2,%3,'Ürün %4',1000,%5,%5,%6,%7,%8,%9,%10)")
                                .arg(d).arg(l).arg(productIds[size_t(p)]).arg(p).arg(price).arg(lineDiscount)
                                .arg(price - lineDiscount).arg((price - lineDiscount) * 100 / (100 + vat)).arg(vat)
                                .arg(voided ? 1 : 0);
        }
        const qint64 due = gross - discount;
        // Receipt numbers count only receipts that are not cancelled, which get NULL instead, so
        // the numbers stay consecutive; cashier ids cycle 1 to 4; change_total is 500 on every
        // even receipt that is not cancelled.
        if (!documents.add(QStringLiteral("(%1,1,%1,%2,1,16,%3,'%4',%5,'Kasiyer %6',%6,%7,%8,%9,%10,%11,%12)")
                               .arg(d)
                               .arg(cancelled ? QStringLiteral("NULL") : QString::number(++receiptNo))
                               .arg(cancelled ? 3 : 2)
                               .arg(time)
                               .arg(cancelled ? QStringLiteral("NULL") : QLatin1Char('\'') + time + QLatin1Char('\''))
                               .arg(1 + d % 4)
                               .arg(gross).arg(discount).arg(due * 100 / 110).arg(due)
                               .arg(cancelled ? 0 : due)
                               .arg(cancelled || d % 2 ? 0 : 500)))
            return false;
        // The lines are queued after their document row, and that batch is the lines' parent, so
        // the document is always sent first.
        for (const QString &line : receiptLines) {
            if (!lineRows.add(line))
                return false;
        }
        // Cancelled receipts get no payments.
        if (cancelled)
            continue;
        // Every other receipt in cash with change; every third split between card and cash.
        if (d % 3 == 0) {
            // The card half is due / 2 rounded down and cash takes the rest, so the two add up to
            // due exactly, e.g. 1001 splits into 500 and 501.
            if (!payments.add(QStringLiteral("(%1,'Kredi Kartı',1,%2,%2,0,'%3')").arg(d).arg(due / 2).arg(time)) ||
                !payments.add(QStringLiteral("(%1,'Nakit',0,%2,%2,0,'%3')").arg(d).arg(due - due / 2).arg(time)))
                return false;
        } else if (d % 2 == 0) {
            // Cash is tendered as due + 500 with 500 given back.
            if (!payments.add(QStringLiteral("(%1,'Nakit',0,%2,%3,500,'%4')").arg(d).arg(due).arg(due + 500).arg(time)))
                return false;
        } else if (!payments.add(QStringLiteral("(%1,'Yemek Kartı',2,%2,%2,0,'%3')").arg(d).arg(due).arg(time))) {
            return false;
        }
    }
    // Documents are flushed first; the child batches then find their parent empty, so it is not
    // sent again.
    if (!documents.flush() || !lineRows.flush() || !payments.flush())
        return false;
    // The 200 movements alternate between kinds 1 and 2 with amounts 1000 × i, and the copies
    // refer to documents 2 to 201; both stay under 500 rows, so each is sent in one statement at
    // the flush.
    Batch movements(q, QStringLiteral("INSERT INTO POS_CASH_MOVEMENT (till_no,business_day_id,kind,amount,reason,"
                                      "cashier_id,cashier_name,created_at) VALUES "));
    Batch copies(q, QStringLiteral("INSERT INTO POS_REPRINT (document_id,till_no,business_day_id,cashier_id,"
                                   "cashier_name,printed_at) VALUES "));
    for (int i = 1; i <= 200; ++i) {
        if (!movements.add(QStringLiteral("(1,1,%1,%2,'bench',%3,'Kasiyer',"
                                          "'2025-03-12 12:00:00')").arg(1 + i % 2).arg(1000 * i).arg(1 + i % 4)) ||
            !copies.add(QStringLiteral("(%1,1,1,%2,'Kasiyer','2025-03-12 13:00:00')").arg(1 + i).arg(1 + i % 4)))
            return false;
    }
    if (!movements.flush() || !copies.flush())
        return false;
    // The serial ids of PostgreSQL carry on after the ids given here.
    if (Connection::database().driverName() == QLatin1String("QPSQL") &&
        (!exec(q, QStringLiteral("SELECT setval('pos_business_day_id_seq', 1)")) ||
         !exec(q, QStringLiteral("SELECT setval('pos_document_id_seq', %1)").arg(receipts))))
        return false;
    // ANALYZE gives the PostgreSQL planner statistics on the freshly loaded tables before the
    // report queries are timed.
    if (Connection::database().driverName() == QLatin1String("QPSQL") &&
        !exec(q, QStringLiteral("ANALYZE")))
        return false;
    // The fill counts as done only when the commit returns TransactionOk.
    return Connection::commit() == Connection::TransactionOk;
}

void measureReports(const char *label, IRepository *repository, int lines, int rounds)
{
    QElapsedTimer fill;
    fill.start();
    if (!fillDay(lines)) {
        std::printf("%-12s  (database not usable)\n", label);
        return;
    }
    // The fill time is printed in seconds; it is not part of any report figure.
    const double fillS = fill.nsecsElapsed() / 1e9;
    RDtoDayReport probe;
    // One untimed full reading prints the receipt count and net total (stored in hundredths, hence
    // / 100), so a fill that went wrong shows up before the timings.
    repository->dayReport(&probe, true);
    std::printf("%-12s  %d lines in %lld receipts (filled in %.1f s); Z reads %lld receipts, net %.2f\n", label, lines,
                qint64(lines / LinesPerReceipt), fillS, probe.figures.receiptCount, probe.figures.netTotal / 100.0);
    // Cashier 0 gives the whole-till figures and cashier 2 one cashier's; a failed report is
    // printed but its time still counts.
    const auto report = [repository](qint32 cashier, bool full) {
        RDtoDayReport r;
        r.cashierId = cashier;
        if (!repository->dayReport(&r, full).isSuccess())
            std::fprintf(stderr, "report failed\n");
    };
    std::printf("%-12s  X till            median %8.1f ms\n", label, medianMs(rounds, [&] { report(0, false); }));
    std::printf("%-12s  X cashier         median %8.1f ms\n", label, medianMs(rounds, [&] { report(2, false); }));
    std::printf("%-12s  Z reading (full)  median %8.1f ms\n", label, medianMs(rounds, [&] { report(0, true); }));
    // The Z is taken once and not repeated, because taking it changes the day the other figures
    // were read from.
    QElapsedTimer take;
    take.start();
    RDtoDayReport z;
    z.takenBy = QStringLiteral("Bench");
    const bool taken = repository->takeZReport(&z).isSuccess();
    std::printf("%-12s  Z taken (close, store, open) %8.1f ms%s\n", label, take.nsecsElapsed() / 1e6,
                taken ? "" : "  FAILED");
}

void measurePins(IRepository *repository, int rounds)
{
    // Twenty cashiers sharing the database's salt, as the store keeps them.
    const QString salt = PinDigest::newSalt();
    // The PINs are 4000 to 4019 and cashier 0 is the manager, so "4013" below matches the
    // fourteenth cashier while "9999" matches none.
    for (int i = 0; i < 20; ++i) {
        RDtoCashier c;
        c.name = QStringLiteral("Kasiyer %1").arg(i);
        c.role = i == 0 ? RDtoCashier::Manager : RDtoCashier::Cashier;
        c.pinSalt = salt;
        c.pinIterations = PinDigest::Iterations;
        c.pinKey = PinDigest::key(QStringLiteral("%1").arg(4000 + i), salt, c.pinIterations);
        repository->saveCashier(&c);
    }
    CashierStore store(repository);
    PinGuard guard;
    RDtoCashier found;
    std::printf("PIN check, right PIN (20 cashiers)   median %8.1f ms\n", medianMs(rounds, [&] {
                    store.check(QStringLiteral("4013"), guard, &found);
                }));
    std::printf("PIN check, wrong PIN                 median %8.1f ms\n", medianMs(rounds, [&] {
                    store.check(QStringLiteral("9999"), guard, &found);
                    // recordSuccess after each wrong try gives every round the guard's state after
                    // a success, not the state left by earlier failures.
                    guard.recordSuccess();
                }));
    std::printf("PBKDF2-SHA256, %d iterations         median %8.1f ms\n", PinDigest::Iterations,
                medianMs(rounds, [&] { PinDigest::key(QStringLiteral("4013"), salt, PinDigest::Iterations); }));
    // The salt text is read as hex to get the same bytes, and at most five rounds are run.
    std::printf("  (QPasswordDigestor, the same key)  median %8.1f ms\n", medianMs(std::min(rounds, 5), [&] {
                    QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "4013", QByteArray::fromHex(salt.toLatin1()),
                                                       PinDigest::Iterations, PinDigest::KeyBytes);
                }));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Lines below 1000 are raised to 1000 and rounds below 3 to 3; the defaults are 100,000 lines
    // and 11 rounds.
    const int lines = argc > 1 ? std::max(1000, atoi(argv[1])) : 100000;
    const int rounds = argc > 2 ? std::max(3, atoi(argv[2])) : 11;
    Bench::KeptSettings keep;
    AppSettings *settings = AppSettings::instance();

    QTemporaryDir dir;
    Connection::setSqliteFolder(dir.path());
    // Settings are cleared before the SQLite file is chosen, so no earlier database choice carries
    // over.
    settings->clear();
    settings->setValue(QStringLiteral("databaseType"), QStringLiteral("QSQLITE"));
    settings->setValue(QStringLiteral("databaseName"), QStringLiteral("reports.db"));
    Connection::reset();
    {
        RPSingleSQLite repository;
        measureReports("SQLite", &repository, lines, rounds);
        measurePins(&repository, rounds);
    }

    // PIN checks are measured on SQLite only; the PostgreSQL database is dropped after its
    // repository has gone out of scope.
    if (Bench::usePgDatabase(QStringLiteral("vxbenchreports"))) {
        {
            RPMainPGSql repository;
            measureReports("PostgreSQL", &repository, lines, rounds);
        }
        Bench::dropPgDatabase(QStringLiteral("vxbenchreports"));
    }
    return 0;
}

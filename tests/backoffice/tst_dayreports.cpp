/*
 * Tests the X (running) and Z (closing) day reports of a till against real SQLite and PostgreSQL
 * databases. The helpers at the top read and take reports, build cash movements, rebuild the
 * expected figures from the stored receipts themselves, and check that each till's business days
 * and Z reports agree. The same executable also serves as a second till program: main switches to
 * childMain on a "--child" argument. The parent starts it with startChild and follows its progress
 * through lines it prints. The test slots use these children to run Z reports at the same time,
 * pause them at a step, or kill them at a step.
 */
#include "backoffice/cashmovements.h"
#include "core/connection.h"
#include "main/appsettings.h"
#include "repository/rpbase.h"
#include "repository/rpdemo.h"
#include "sale/totals.h"
#include "support/backofficetill.h"
#include "support/pgserver.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>

// Figures are 64-bit sums.
#define CHECK(actual, expected) QCOMPARE(qint64(actual), qint64(expected))

namespace {

// Cashier ids passed to setCashier and movement; askX filters a report by them.
const qint32 Ali = 11;
const qint32 Veli = 12;

// Reads a day report without closing the day. A cashierId of 0 gives the whole till: in knownDay
// it returns both cashiers' receipts together. With full false the VAT list stays empty. A failure
// is only logged and the report is returned anyway, so the error shows up as wrong figures in the
// comparisons that follow.
RDtoDayReport askX(IRepository *repository, qint32 till = 1, qint32 cashierId = 0, bool full = false)
{
    RDtoDayReport report;
    report.tillNumber = till;
    report.cashierId = cashierId;
    const RDtoResult result = repository->dayReport(&report, full);
    if (!result.isSuccess())
        qWarning("dayReport: %s", qPrintable(result.message));
    return report;
}

// Closes the open business day of the given till through the repository, which fills report with
// the Z number, day and figures. The result is returned rather than checked, so tests can expect a
// refusal.
RDtoResult takeZ(IRepository *repository, RDtoDayReport *report, qint32 till = 1)
{
    report->tillNumber = till;
    report->takenBy = QStringLiteral("Müdür");
    return repository->takeZReport(report);
}

// Builds a cash movement for the given till, always recorded as cashier Ali; callers change
// cashierId where another share is wanted.
RDtoCashMovement movement(RDtoCashMovement::Kind kind, qint32 amount, qint32 till = 1)
{
    RDtoCashMovement m;
    m.kind = kind;
    m.amount = amount;
    m.tillNumber = till;
    m.reason = QStringLiteral("test");
    m.cashierId = Ali;
    m.cashierName = QStringLiteral("Ali");
    return m;
}

// The figures a list of receipts adds up to, summed here from the documents themselves.
struct ReceiptSums {
    // Running totals built up from each addFinished and addCancelled call; finished() copies and
    // orders them.
    DayFigures figures;

    // Adds one finished receipt to every figure the report carries. Payments are grouped by type
    // name, VAT by rate and sales by hour, each appended on first sight. A firstReceipt of 0 means
    // "none yet", so the first receipt seen sets it and later ones can only lower it. Voided lines
    // of a finished receipt count as voids too.
    void addFinished(const RDtoSale &sale)
    {
        DayFigures &f = figures;
        ++f.receiptCount;
        f.firstReceipt = f.firstReceipt == 0 ? sale.receiptNumber : qMin(f.firstReceipt, sale.receiptNumber);
        f.lastReceipt = qMax(f.lastReceipt, sale.receiptNumber);
        f.grossTotal += sale.productsTotal;
        f.discountTotal += sale.discountTotal;
        f.netTotal += sale.amountDue;
        for (const RDtoPayment *p : sale.payments) {
            // A linear search is enough here: there are only a few payment types, VAT rates and
            // hours.
            auto it = std::find_if(f.payments.begin(), f.payments.end(),
                                   [p](const DayFigures::Payment &x) { return x.name == p->typeName; });
            if (it == f.payments.end()) {
                f.payments.append({p->typeName, int(p->kind), 0, 0, 0, 0});
                it = f.payments.end() - 1;
            }
            ++it->count;
            it->amount += p->amount;
            it->tendered += p->tendered;
            it->change += p->change;
        }
        // VAT is split per receipt before it is summed. In knownDay this makes the 10 % base 6818
        // + 1364 rather than one rounding of the 9000 total.
        for (const Totals::VatLine &v : Totals::vatBreakdown(sale.lines)) {
            auto it = std::find_if(f.vat.begin(), f.vat.end(), [&v](const DayFigures::Vat &x) { return x.rate == v.rate; });
            if (it == f.vat.end()) {
                f.vat.append({v.rate, 0, 0, 0});
                it = f.vat.end() - 1;
            }
            it->gross += v.gross;
            it->base += v.base;
            it->vat += v.vat;
        }
        // Takes the hour as the two characters from index 11 of finishedAt, so the timestamp text
        // must have its hour at that position.
        const int hour = sale.finishedAt.mid(11, 2).toInt();
        auto h = std::find_if(f.hours.begin(), f.hours.end(), [hour](const DayFigures::Hour &x) { return x.hour == hour; });
        if (h == f.hours.end()) {
            f.hours.append({hour, 0, 0});
            h = f.hours.end() - 1;
        }
        ++h->count;
        h->amount += sale.amountDue;
        for (const RDtoSaledItem *line : sale.lines) {
            // Products are keyed by id and name together, so one id sold under two names yields
            // two entries. The pair holds quantity first and net amount second.
            auto &p = products[{line->productId, line->name}];
            p.first += line->quantity;
            p.second += line->netAmount;
        }
        addVoided(sale);
    }
    // A cancelled sale counts once, with its amount due, and adds no receipt, payment, VAT or hour
    // figures; its voided lines still count.
    void addCancelled(const RDtoSale &sale)
    {
        ++figures.cancelledCount;
        figures.cancelledAmount += sale.amountDue;
        addVoided(sale);
    }
    // Each voided line counts once, with its full line amount.
    void addVoided(const RDtoSale &sale)
    {
        for (const RDtoSaledItem *line : sale.voidedLines) {
            ++figures.voidedCount;
            figures.voidedAmount += line->amount;
        }
    }
    // Orders the lists as the reports do.
    DayFigures finished()
    {
        // Sorts payments by kind, then by name. VAT is sorted by rate and hours by hour. Best
        // sellers go by amount, then quantity (both descending), then by id and name, and only the
        // top 10 are kept. In knownDay, tea (3 for 4500) comes before coffee (1 for 4500) because
        // their amounts tie and tea has the larger quantity.
        DayFigures f = figures;
        std::sort(f.payments.begin(), f.payments.end(), [](const DayFigures::Payment &a, const DayFigures::Payment &b) {
            return a.kind != b.kind ? a.kind < b.kind : a.name < b.name;
        });
        std::sort(f.vat.begin(), f.vat.end(), [](const DayFigures::Vat &a, const DayFigures::Vat &b) { return a.rate < b.rate; });
        std::sort(f.hours.begin(), f.hours.end(), [](const DayFigures::Hour &a, const DayFigures::Hour &b) { return a.hour < b.hour; });
        for (const auto &p : products)
            f.bestSellers.append({p.first.first, p.first.second, p.second.first, p.second.second});
        std::sort(f.bestSellers.begin(), f.bestSellers.end(), [](const DayFigures::Product &a, const DayFigures::Product &b) {
            if (a.amount != b.amount)
                return a.amount > b.amount;
            if (a.quantity != b.quantity)
                return a.quantity > b.quantity;
            return a.productId != b.productId ? a.productId < b.productId : a.name < b.name;
        });
        if (f.bestSellers.size() > 10)
            f.bestSellers.resize(10);
        return f;
    }

    // Filled by addFinished and read only by finished(), which turns it into the best-seller list.
    std::map<std::pair<qint32, QString>, std::pair<qint64, qint64>> products;
};

// Compares every figure; full also the VAT, hours and best sellers.
void compareFigures(const DayFigures &actual, const DayFigures &expected, bool full)
{
    // The scalar figures and payments are always compared. Payments are matched by position, so
    // both lists must already be in report order; finished() produces that order.
    QCOMPARE(actual.receiptCount, expected.receiptCount);
    QCOMPARE(actual.firstReceipt, expected.firstReceipt);
    QCOMPARE(actual.lastReceipt, expected.lastReceipt);
    QCOMPARE(actual.grossTotal, expected.grossTotal);
    QCOMPARE(actual.discountTotal, expected.discountTotal);
    QCOMPARE(actual.netTotal, expected.netTotal);
    QCOMPARE(actual.voidedCount, expected.voidedCount);
    QCOMPARE(actual.voidedAmount, expected.voidedAmount);
    QCOMPARE(actual.cancelledCount, expected.cancelledCount);
    QCOMPARE(actual.cancelledAmount, expected.cancelledAmount);
    QCOMPARE(actual.cashInCount, expected.cashInCount);
    QCOMPARE(actual.cashIn, expected.cashIn);
    QCOMPARE(actual.cashOutCount, expected.cashOutCount);
    QCOMPARE(actual.cashOut, expected.cashOut);
    QCOMPARE(actual.reprintCount, expected.reprintCount);
    QCOMPARE(actual.payments.size(), expected.payments.size());
    for (int i = 0; i < actual.payments.size(); ++i) {
        QCOMPARE(actual.payments.at(i).name, expected.payments.at(i).name);
        QCOMPARE(actual.payments.at(i).count, expected.payments.at(i).count);
        QCOMPARE(actual.payments.at(i).amount, expected.payments.at(i).amount);
        QCOMPARE(actual.payments.at(i).tendered, expected.payments.at(i).tendered);
        QCOMPARE(actual.payments.at(i).change, expected.payments.at(i).change);
    }
    // This compares the cash balance as DayFigures computes it, so two sides with equal payments
    // and movements must also agree here.
    QCOMPARE(actual.expectedCash(), expected.expectedCash());
    // The VAT, hour and best-seller lists are filled only by a full reading or a Z; a plain X
    // leaves them empty.
    if (!full)
        return;
    QCOMPARE(actual.vat.size(), expected.vat.size());
    for (int i = 0; i < actual.vat.size(); ++i) {
        QCOMPARE(actual.vat.at(i).rate, expected.vat.at(i).rate);
        QCOMPARE(actual.vat.at(i).gross, expected.vat.at(i).gross);
        QCOMPARE(actual.vat.at(i).base, expected.vat.at(i).base);
        QCOMPARE(actual.vat.at(i).vat, expected.vat.at(i).vat);
    }
    QCOMPARE(actual.hours.size(), expected.hours.size());
    for (int i = 0; i < actual.hours.size(); ++i) {
        QCOMPARE(actual.hours.at(i).hour, expected.hours.at(i).hour);
        QCOMPARE(actual.hours.at(i).count, expected.hours.at(i).count);
        QCOMPARE(actual.hours.at(i).amount, expected.hours.at(i).amount);
    }
    QCOMPARE(actual.bestSellers.size(), expected.bestSellers.size());
    for (int i = 0; i < actual.bestSellers.size(); ++i) {
        QCOMPARE(actual.bestSellers.at(i).productId, expected.bestSellers.at(i).productId);
        QCOMPARE(actual.bestSellers.at(i).name, expected.bestSellers.at(i).name);
        QCOMPARE(actual.bestSellers.at(i).quantity, expected.bestSellers.at(i).quantity);
        QCOMPARE(actual.bestSellers.at(i).amount, expected.bestSellers.at(i).amount);
    }
}

// ---- the child process: a second till program on the same database -----------------------------

void say(const QByteArray &line)
{
    // std::endl flushes, so each line reaches the parent's pipe at once and waitForLine can see it
    // while the child is still running or blocked.
    std::cout << line.constData() << std::endl;
}

// voxenta test child: <mode> <driver> <sqlite folder> <till> <product> <argument>
//   stop-at <step>: takes a Z and stops for good at that step of its transaction;
//   pause-at <step>: the same, but goes on after two seconds;
//   z-loop: sells and takes Z reports until killed;
//   till-loop <rounds>: sells two receipts and takes a Z, rounds times, then ends.
int childMain(const QStringList &args)
{
    // Argument 0 is the program and argument 1 is "--child", so the child's own arguments start at
    // index 2, in the order startChild passes them.
    const QString mode = args.value(2);
    const QString driver = args.value(3);
    Connection::setSqliteFolder(args.value(4));
    const qint32 till = args.value(5).toInt();
    const qint32 product = args.value(6).toInt();
    const QString argument = args.value(7);
    // The child opens its own repository and connection, so its transactions are separate from the
    // parent's.
    std::unique_ptr<IRepository> repository = SaleDatabase::repositoryFor(driver);
    SaleSettings settings;
    settings.tillNumber = till;
    Sale sale(repository.get(), settings);
    RDtoPaymentType cash;
    // The last payment type of kind Cash is used; sell() pays the whole amount due with it.
    for (const RDtoPaymentType &type : repository->paymentTypes())
        if (type.kind == PaymentKind::Cash)
            cash = type;
    auto sell = [&] {
        return sale.addProductById(product).isSuccess() && sale.pay(cash, sale.amountDue()).isSuccess();
    };
    if (mode == QLatin1String("stop-at") || mode == QLatin1String("pause-at")) {
        const bool forGood = mode == QLatin1String("stop-at");
        // The hook runs at each named step inside the Z transaction. At the chosen step it
        // announces itself, then sleeps in 2-second turns forever for stop-at, or once for
        // pause-at. The transaction stays open while it sleeps, so the parent can kill the child
        // there or race it.
        RPBase::setZReportStepHook([argument, forGood](const char *step) {
            if (argument != QLatin1String(step))
                return;
            say("at " + QByteArray(step));
            do
                QThread::sleep(2);
            while (forGood);
        });
        RDtoDayReport report;
        const RDtoResult result = takeZ(repository.get(), &report, till);
        // A pause-at child reaches this line after its Z commits or fails; a stop-at child only
        // reaches it if the step never comes.
        say(result.isSuccess() ? "done" : "failed " + result.message.toUtf8());
        return result.isSuccess() ? 0 : 1;
    }
    if (mode == QLatin1String("z-loop")) {
        // "ready" is printed once, before the first sale, so the parent's random delay counts from
        // there. The loop ends only when a sale or Z fails, or the process is killed.
        say("ready");
        for (;;) {
            RDtoDayReport report;
            if (!sell() || !takeZ(repository.get(), &report, till).isSuccess())
                return 1;
        }
    }
    if (mode == QLatin1String("till-loop")) {
        // Each round sells two receipts and closes the day, so every Z of this till covers exactly
        // two receipts.
        for (int round = 0; round < argument.toInt(); ++round) {
            RDtoDayReport report;
            if (!sell() || !sell()) {
                say("sale failed");
                return 1;
            }
            const RDtoResult z = takeZ(repository.get(), &report, till);
            if (!z.isSuccess()) {
                say("z failed " + z.message.toUtf8());
                return 1;
            }
        }
        say("done");
        return 0;
    }
    // An unknown mode ends the child with exit code 2 and prints nothing.
    return 2;
}

// Starts the child on the test's database; the settings it reads are on disk first.
QProcess *startChild(QObject *parent, const QString &mode, const QString &driver, qint32 till, qint32 product,
                     const QString &argument = QString())
{
    // The child reads the settings from disk, so anything this process changed is written out
    // before it starts.
    AppSettings::instance()->sync();
    auto *child = new QProcess(parent);
    // The child's error output goes straight to this process's error output, while its standard
    // output stays readable through the QProcess for waitForLine.
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs this same executable again in child mode, on the same SQLite folder, so both processes
    // share the database. The caller owns the returned process; tests pass a null parent and hold
    // it in a unique_ptr.
    child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--child"), mode, driver, Connection::sqliteFolder(), QString::number(till),
                  QString::number(product), argument});
    return child;
}

// Waits for a line from the child that starts with prefix.
bool waitForLine(QProcess *child, const QByteArray &prefix, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    // Every line read is consumed, so lines before the match are lost to later calls. Lines
    // already buffered are checked before the process state, so a line printed just before the
    // child exits is still found.
    while (timer.elapsed() < timeoutMs) {
        while (child->canReadLine()) {
            if (child->readLine().startsWith(prefix))
                return true;
        }
        if (child->state() == QProcess::NotRunning)
            return false;
        // Waits at most 200 ms for more output, then checks the clock and the child's state again.
        child->waitForReadyRead(200);
    }
    return false;
}

// A till's days and Z reports agree: every closed day has its one Z, the open day none, and
// the Z numbers run from 1 without a gap.
void checkDaysAndReports(qint32 till)
{
    // Ends this connection's transaction, so the counts below see what other processes have
    // committed.
    Connection::commit(); // a fresh view of what the others did
    const auto count = [](const QString &sql) { return SaleDatabase::scalar(sql).toInt(); };
    // Closed and open days, all Z reports, and the reports that belong to a closed day of the same
    // till. At most one day may be open, and reports, closed days and matched reports must all be
    // equal.
    const int closed = count(QStringLiteral("select count(*) from POS_BUSINESS_DAY where till_no=%1 and closed_at is not null").arg(till));
    const int open = count(QStringLiteral("select count(*) from POS_BUSINESS_DAY where till_no=%1 and closed_at is null").arg(till));
    const int reports = count(QStringLiteral("select count(*) from POS_Z_REPORT where till_no=%1").arg(till));
    const int matched = count(QStringLiteral("select count(*) from POS_Z_REPORT z join POS_BUSINESS_DAY d on "
                                             "d.id=z.business_day_id where z.till_no=%1 and d.closed_at is not null and "
                                             "d.till_no=z.till_no").arg(till));
    QVERIFY(open <= 1);
    QCOMPARE(reports, closed);
    QCOMPARE(matched, closed);
    QCOMPARE(count(QStringLiteral("select coalesce(max(z_no),0) from POS_Z_REPORT where till_no=%1").arg(till)), reports);
}

} // namespace

// The X and Z reports on real SQLite and PostgreSQL databases: their figures against the
// receipts, closing the day, and what happens when a till dies in the middle of a Z.
class TstDayReports : public QObject
{
    Q_OBJECT

private:
    // Adds the "driver" column with one row per database driver, for the _data slots that share
    // it.
    static void drivers() { SaleDatabase::addDriverRows(); }

private slots:
    void initTestCase()
    {
        // Sets the default locale once, before any test runs.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }

    // A small day with every kind of event, figure by figure; then its Z, the next day and
    // the next Z number.
    void knownDay_data() { drivers(); }
    // Worked figures. Receipt 1 is two teas at 1500 plus a coffee at 4500, so 7500 is paid with
    // 10000 cash. Receipt 2 is cake 12000 with 2000 off, with the 750 bread voided, paid 6000 by
    // card plus 4000 by meal card. A coffee sale is cancelled (4500), and receipt 3 is one tea for
    // 1500 cash. Gross is 7500 + 12000 + 1500 = 21000 and net is 19000. Cash comes to 2 payments,
    // 9000 taken, 11500 tendered and 2500 change.
    void knownDay()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        IRepository *repository = till.repository();
        Sale &sale = *till.sale();

        sale.setCashier(QStringLiteral("Ali"), Ali);
        VX_OK(sale.addProductById(till.tea));
        VX_OK(sale.addProductById(till.tea));
        VX_OK(sale.addProductById(till.coffee));
        VX_OK(sale.pay(till.cash, 10000)); // 75,00: 25,00 change
        // All of these events belong to this first day; later checks find it again among the
        // stored days.
        const qint32 firstDay = sale.lastFinished()->businessDayId;
        QCOMPARE(sale.lastFinished()->receiptNumber, 1);

        sale.setCashier(QStringLiteral("Veli"), Veli);
        VX_OK(sale.addProductById(till.cake));
        VX_OK(sale.addProductById(till.bread));
        VX_OK(sale.voidLines({1}));
        VX_OK(sale.setLineDiscount({0}, Discount::amount(2000)));
        VX_OK(sale.pay(till.card, 6000));
        VX_OK(sale.pay(till.meal, 4000));

        VX_OK(sale.addProductById(till.coffee));
        VX_OK(sale.cancel());
        VX_OK(sale.addProductById(till.tea));
        VX_OK(sale.pay(till.cash, 1500));
        const qint32 lastDocument = sale.lastFinished()->id;

        RDtoCashMovement in = movement(RDtoCashMovement::In, 20000);
        VX_OK(repository->addCashMovement(&in));
        QCOMPARE(in.businessDayId, firstDay);
        QVERIFY(!in.createdAt.isEmpty());
        RDtoCashMovement out = movement(RDtoCashMovement::Out, 5000);
        out.cashierId = Veli;
        VX_OK(repository->addCashMovement(&out));
        // One copy of the last receipt, logged as Veli, so reprintCount is 1 for the till and for
        // Veli and 0 for Ali.
        VX_OK(repository->logReceiptCopy(lastDocument, 1, Veli, QStringLiteral("Veli")));

        const RDtoDayReport x = askX(repository);
        const DayFigures &f = x.figures;
        QCOMPARE(x.businessDayId, firstDay);
        CHECK(f.receiptCount, 3);
        CHECK(f.firstReceipt, 1);
        CHECK(f.lastReceipt, 3);
        CHECK(f.grossTotal, 21000);
        CHECK(f.discountTotal, 2000);
        CHECK(f.netTotal, 19000);
        QCOMPARE(f.payments.size(), 3);
        QCOMPARE(f.payments.at(0).name, QStringLiteral("Nakit"));
        CHECK(f.payments.at(0).count, 2);
        CHECK(f.payments.at(0).amount, 9000);
        CHECK(f.payments.at(0).tendered, 11500);
        CHECK(f.payments.at(0).change, 2500);
        QCOMPARE(f.payments.at(1).name, QStringLiteral("Kredi Kartı"));
        CHECK(f.payments.at(1).amount, 6000);
        QCOMPARE(f.payments.at(2).name, QStringLiteral("Yemek Kartı"));
        CHECK(f.payments.at(2).amount, 4000);
        CHECK(f.voidedCount, 1);
        CHECK(f.voidedAmount, 750);
        CHECK(f.cancelledCount, 1);
        CHECK(f.cancelledAmount, 4500);
        CHECK(f.cashIn, 20000);
        CHECK(f.cashOut, 5000);
        CHECK(f.reprintCount, 1);
        // Cash tendered minus change, plus cash in, minus cash out: 11500 - 2500 + 20000 - 5000 =
        // 24000.
        CHECK(f.expectedCash(), 11500 - 2500 + 20000 - 5000);
        QVERIFY(f.vat.isEmpty()); // only in the full reading

        // Each cashier's share.
        const DayFigures ali = askX(repository, 1, Ali).figures;
        // Ali rang up only receipt 1 (7500) and made the cash-in of 20000, since movement records
        // Ali. His expected cash is therefore 10000 - 2500 + 20000.
        CHECK(ali.receiptCount, 1);
        CHECK(ali.netTotal, 7500);
        CHECK(ali.cashIn, 20000);
        CHECK(ali.cashOut, 0);
        CHECK(ali.reprintCount, 0);
        CHECK(ali.expectedCash(), 10000 - 2500 + 20000);
        const DayFigures veli = askX(repository, 1, Veli).figures;
        // Veli's two receipts are numbers 2 and 3. The cancelled sale and the voided bread are
        // also his.
        CHECK(veli.receiptCount, 2);
        CHECK(veli.cancelledCount, 1);
        CHECK(veli.voidedCount, 1);
        CHECK(veli.cashOut, 5000);
        CHECK(veli.reprintCount, 1);

        RDtoDayReport z;
        VX_OK(takeZ(repository, &z));
        QCOMPARE(z.zNumber, 1);
        QCOMPARE(z.businessDayId, firstDay);
        QVERIFY(!z.dayClosedAt.isEmpty());
        QCOMPARE(z.takenBy, QStringLiteral("Müdür"));
        // The Z keeps exactly the figures of the X taken just before it, and also fills the lists
        // that only a full reading has.
        compareFigures(z.figures, f, false);
        // VAT per receipt and rate: 75,00 and 15,00 at 10 %, 100,00 at 20 %.
        QCOMPARE(z.figures.vat.size(), 2);
        QCOMPARE(z.figures.vat.at(0).rate, 10);
        CHECK(z.figures.vat.at(0).gross, 9000);
        CHECK(z.figures.vat.at(0).base, 6818 + 1364);
        CHECK(z.figures.vat.at(0).vat, 682 + 136);
        QCOMPARE(z.figures.vat.at(1).rate, 20);
        CHECK(z.figures.vat.at(1).base, 8333);
        CHECK(z.figures.vat.at(1).vat, 1667);
        QCOMPARE(z.figures.bestSellers.size(), 3);
        QCOMPARE(z.figures.bestSellers.at(0).name, QStringLiteral("Pasta"));
        QCOMPARE(z.figures.bestSellers.at(1).name, QStringLiteral("Çay")); // ties with coffee; more sold
        CHECK(z.figures.bestSellers.at(1).quantity, 3000);
        QCOMPARE(z.figures.bestSellers.at(2).name, QStringLiteral("Türk Kahvesi"));
        qint64 hourCount = 0;
        for (const DayFigures::Hour &h : z.figures.hours)
            hourCount += h.count;
        CHECK(hourCount, 3);

        // Stored as printed, and the next day starts from receipt 1 and an empty X.
        QList<RDtoDayReport> stored;
        // The Z is stored, and reading it back must give the same figures, including the full
        // lists and the closing time.
        VX_OK(repository->zReports(1, 10, &stored));
        QCOMPARE(stored.size(), 1);
        compareFigures(stored.at(0).figures, z.figures, true);
        QCOMPARE(stored.at(0).dayClosedAt, z.dayClosedAt);
        // Taking the Z also opens a new day at once, with a new id and nothing on it yet.
        const RDtoDayReport next = askX(repository);
        QVERIFY(next.businessDayId != firstDay);
        CHECK(next.figures.receiptCount, 0);
        CHECK(next.figures.expectedCash(), 0);
        QCOMPARE(till.sellForCash(till.tea), 1500);
        QCOMPARE(sale.lastFinished()->receiptNumber, 1);
        QCOMPARE(sale.lastFinished()->businessDayId, next.businessDayId);
        RDtoDayReport second;
        VX_OK(takeZ(repository, &second));
        QCOMPARE(second.zNumber, 2);
        CHECK(second.figures.receiptCount, 1);

        QList<RDtoBusinessDay> days;
        VX_OK(repository->businessDays(1, 10, &days));
        // Three days: the new open one, the one closed by the second Z, and the first day. They
        // come newest first, since index 0 is the open day and index 2 is firstDay.
        QCOMPARE(days.size(), 3);
        QVERIFY(days.at(0).isOpen());
        QVERIFY(!days.at(1).isOpen());
        QCOMPARE(days.at(2).id, firstDay);

        // An earlier day can still be read, with its receipts.
        RDtoDayReport earlier;
        earlier.businessDayId = firstDay;
        // A closed day can still be reported by its id, and the figures match its stored Z.
        VX_OK(repository->dayReport(&earlier, true));
        compareFigures(earlier.figures, z.figures, true);
        QList<RDtoSale *> receipts;
        VX_OK(repository->finishedSales(firstDay, &receipts));
        QCOMPARE(receipts.size(), 3);
        QCOMPARE(receipts.first()->receiptNumber, 3); // newest first
        // finishedSales hands back owned pointers, which the caller must delete.
        qDeleteAll(receipts);
    }

    // A day with an open or paused sale is not closed; once it is finished, it is.
    void unfinishedSaleBlocksZ_data() { drivers(); }
    void unfinishedSaleBlocksZ()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        IRepository *repository = till.repository();
        Sale &sale = *till.sale();
        VX_OK(sale.addProductById(till.tea));
        // Gives "days/closed days"; "1/0" means the refused Z neither closed the day nor opened a
        // new one.
        const QString days = QStringLiteral("select count(*) || '/' || count(closed_at) from POS_BUSINESS_DAY");
        RDtoDayReport z;
        RDtoResult refused = takeZ(repository, &z);
        QCOMPARE(refused.code, int(IRepository::ErrorConflict));
        QCOMPARE(refused.message, QStringLiteral("Açık ya da bekleyen 1 satış var: önce satışı tamamlayın ya da iptal edin."));
        QCOMPARE(SaleDatabase::scalar(days), QStringLiteral("1/0"));
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select count(*) from POS_Z_REPORT")), QStringLiteral("0"));

        // A paused sale still blocks the Z, just like an open one.
        const qint32 paused = sale.document()->id;
        VX_OK(sale.pause());
        QCOMPARE(takeZ(repository, &z).code, int(IRepository::ErrorConflict));
        // A sale of another till does not hold this one up.
        VX_OK(till.sale(2)->addProductById(till.coffee));
        VX_OK(sale.resume(paused));
        VX_OK(sale.pay(till.cash, 1500));
        // After the paused sale is resumed and paid, the Z succeeds and covers only that one
        // receipt.
        VX_OK(takeZ(repository, &z));
        CHECK(z.figures.receiptCount, 1);
    }

    // Tills share the database, not their days: each has its own business days, receipt
    // numbers and Z numbers.
    void twoTillsKeepTheirOwnDays_data() { drivers(); }
    void twoTillsKeepTheirOwnDays()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        IRepository *repository = till.repository();
        // Till 1 gets one tea (1500). Till 2 gets a coffee and a tea, receipts 1 and 2. The
        // cash-in is booked on till 2 only.
        QCOMPARE(till.sellForCash(till.tea, 1), 1500);
        QCOMPARE(till.sellForCash(till.coffee, 2), 4500);
        QCOMPARE(till.sellForCash(till.tea, 2), 1500);
        QCOMPARE(till.sale(2)->lastFinished()->receiptNumber, 2);
        RDtoCashMovement in = movement(RDtoCashMovement::In, 1000, 2);
        VX_OK(repository->addCashMovement(&in));

        RDtoDayReport one;
        // Till 1's first Z shows only its own 1500 and none of till 2's cash-in.
        VX_OK(takeZ(repository, &one, 1));
        QCOMPARE(one.zNumber, 1);
        CHECK(one.figures.netTotal, 1500);
        CHECK(one.figures.cashIn, 0);
        const RDtoDayReport x2 = askX(repository, 2);
        CHECK(x2.figures.receiptCount, 2);
        CHECK(x2.figures.cashIn, 1000);
        QCOMPARE(till.sellForCash(till.tea, 2), 1500);
        // Till 2's day was not closed by till 1's Z, so its numbering goes on at 3, while till 1
        // restarts at 1 on its new day.
        QCOMPARE(till.sale(2)->lastFinished()->receiptNumber, 3); // till 2's day goes on
        QCOMPARE(till.sellForCash(till.tea, 1), 1500);
        QCOMPARE(till.sale(1)->lastFinished()->receiptNumber, 1); // till 1's new day

        RDtoDayReport two;
        VX_OK(takeZ(repository, &two, 2));
        // Z numbers are counted per till: till 2's first Z is 1 even though till 1 already has
        // one.
        QCOMPARE(two.zNumber, 1);
        CHECK(two.figures.receiptCount, 3);
        RDtoDayReport oneAgain;
        VX_OK(takeZ(repository, &oneAgain, 1));
        QCOMPARE(oneAgain.zNumber, 2);
        checkDaysAndReports(1);
        checkDaysAndReports(2);
    }

    // Two till programs at once on one PostgreSQL database, each selling and closing its days.
    void twoTillProgramsAtOnce()
    {
        BackofficeTill till(QStringLiteral("QPSQL"));
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        // Both processes run the same number of rounds at the same time, each on its own till,
        // with its own connection to one PostgreSQL database.
        const int rounds = 15;
        std::unique_ptr<QProcess> other(startChild(nullptr, QStringLiteral("till-loop"), QStringLiteral("QPSQL"), 2,
                                                   till.coffee, QString::number(rounds)));
        for (int round = 0; round < rounds; ++round) {
            QVERIFY(till.sellForCash(till.tea, 1) > 0);
            QVERIFY(till.sellForCash(till.tea, 1) > 0);
            RDtoDayReport z;
            VX_OK(takeZ(till.repository(), &z, 1));
            // Each of this till's Z reports covers exactly its two new receipts, numbered from 1
            // again on every new day, whatever the other till is doing at the same moment.
            QCOMPARE(z.zNumber, round + 1);
            CHECK(z.figures.receiptCount, 2);
            CHECK(z.figures.lastReceipt, 2);
        }
        QVERIFY2(waitForLine(other.get(), "done", 120000), "the other till did not finish its rounds");
        QVERIFY(other->waitForFinished(30000));
        QCOMPARE(other->exitCode(), 0);
        checkDaysAndReports(1);
        checkDaysAndReports(2);
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select count(*) from POS_Z_REPORT where till_no=2")),
                 QString::number(rounds));
        // The other till's numbering also restarted each day, since its highest receipt number
        // over all its days is 2.
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select max(receipt_no) from POS_DOCUMENT where till_no=2")),
                 QStringLiteral("2"));
    }

    // Two Z reports of one day at once: the second waits for the first and is refused.
    void secondZOfADayIsRefused()
    {
        BackofficeTill till(QStringLiteral("QPSQL"));
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        QVERIFY(till.sellForCash(till.tea) > 0);
        const qint32 day = askX(till.repository()).businessDayId;
        // The parent's transaction is ended first, so the child is not held up by it.
        Connection::commit();
        std::unique_ptr<QProcess> first(
            startChild(nullptr, QStringLiteral("pause-at"), QStringLiteral("QPSQL"), 1, till.tea, QStringLiteral("stored")));
        QVERIFY(waitForLine(first.get(), "at stored"));
        // The first holds the day until it commits; this one waits for it, then finds it closed.
        RDtoDayReport z;
        // Started while the child holds the day, this call must wait until the child commits; it
        // then finds the day already closed and is refused.
        const RDtoResult refused = takeZ(till.repository(), &z);
        QCOMPARE(refused.code, int(IRepository::ErrorConflict));
        QCOMPARE(refused.message, QStringLiteral("Bu günün Z raporu zaten alınmış."));
        QVERIFY(waitForLine(first.get(), "done"));
        QVERIFY(first->waitForFinished(30000));
        // Only one Z row exists for that day.
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select count(*) from POS_Z_REPORT where business_day_id=%1").arg(day)),
                 QStringLiteral("1"));
        checkDaysAndReports(1);
    }

    // A till killed in the middle of its Z leaves the day open and no Z; one killed after the
    // commit leaves both. Stopped at each step, and then at random moments of a busy loop.
    void killedInTheMiddle_data()
    {
        // One row for each driver and step, named like "QSQLITE after stored". Each step name must
        // equal a name that the repository passes to the step hook, or the child never prints its
        // "at" line.
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("step");
        for (const char *driver : {"QSQLITE", "QPSQL"}) {
            for (const char *step : {"closed", "stored", "opened"})
                QTest::newRow(qPrintable(QStringLiteral("%1 after %2").arg(QLatin1String(driver), QLatin1String(step))))
                    << QString::fromLatin1(driver) << QString::fromLatin1(step);
        }
    }
    void killedInTheMiddle()
    {
        QFETCH(QString, driver);
        QFETCH(QString, step);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        QVERIFY(till.sellForCash(till.tea) > 0);
        const qint32 day = askX(till.repository()).businessDayId;
        // An open transaction here could make the child wait at the database and never reach its
        // step.
        Connection::commit(); // the child must not wait for this connection
        std::unique_ptr<QProcess> child(startChild(nullptr, QStringLiteral("stop-at"), driver, 1, till.tea, step));
        // The child has announced the step and is sleeping inside its still-open transaction when
        // it is killed.
        QVERIFY2(waitForLine(child.get(), "at " + step.toLatin1()), "the child did not reach the step");
        child->kill();
        QVERIFY(child->waitForFinished(30000));

        // Whatever it had done is gone: the same day is open, without a Z, and can be closed.
        QCOMPARE(askX(till.repository()).businessDayId, day);
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select count(*) from POS_Z_REPORT")), QStringLiteral("0"));
        RDtoDayReport z;
        // The day the killed child tried to close is closed here normally, as Z number 1, with its
        // single receipt.
        VX_OK(takeZ(till.repository(), &z));
        QCOMPARE(z.zNumber, 1);
        QCOMPARE(z.businessDayId, day);
        CHECK(z.figures.receiptCount, 1);
        checkDaysAndReports(1);
    }

    void killedAtRandom_data() { drivers(); }
    void killedAtRandom()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        // A fixed seed makes the kill times the same on every run.
        QRandomGenerator random(4711);
        for (int run = 0; run < 8; ++run) {
            Connection::commit();
            std::unique_ptr<QProcess> child(startChild(nullptr, QStringLiteral("z-loop"), driver, 1, till.tea));
            QVERIFY(waitForLine(child.get(), "ready"));
            // The child is killed 20 to 399 ms after "ready", somewhere inside a sale or a Z.
            QThread::msleep(random.bounded(20, 400));
            child->kill();
            QVERIFY(child->waitForFinished(30000));
            // The days and reports must already be consistent right after the kill, before
            // anything is repaired.
            checkDaysAndReports(1);
            // A sale it was ringing up stays open for the next start: take it up and cancel it.
            Sale restored(till.repository(), SaleSettings());
            // Picks up any sale the killed child left open and cancels it; otherwise the next Z
            // would be refused for the open sale.
            VX_OK(restored.restoreOpenSale());
            if (restored.hasDocument())
                VX_OK(restored.cancel());
            // The till goes on: its next Z follows the last one stored.
            const int before = SaleDatabase::scalar(QStringLiteral("select count(*) from POS_Z_REPORT")).toInt();
            RDtoDayReport z;
            VX_OK(takeZ(till.repository(), &z));
            QCOMPARE(z.zNumber, before + 1);
        }
    }

    // A few hundred random sales (lines, quantities, discounts, voids, split payments, pauses,
    // cancellations) with cash movements and receipt copies: the Z adds up to the receipts.
    void zEqualsTheReceipts_data() { drivers(); }
    void zEqualsTheReceipts()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        IRepository *repository = till.repository();
        // The seed can be set from the environment and is logged, so a failing run can be repeated
        // exactly.
        const quint32 seed = qEnvironmentVariableIsSet("VX_TEST_SEED") ? qEnvironmentVariableIntValue("VX_TEST_SEED") : 20240611;
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        const QVector<qint32> products = {till.tea, till.coffee, till.bread, till.cake};
        const QVector<RDtoPaymentType> types = {till.cash, till.card, till.meal};
        Sale &sale = *till.sale();
        ReceiptSums sums;
        QVector<qint32> cancelled;
        qint64 cashIn = 0, cashOut = 0, copies = 0;
        const int sales = 240;
        for (int n = 0; n < sales; ++n) {
            // Two sales in three go to Ali and the rest to Veli; the per-cashier checks later rely
            // on both having sales.
            sale.setCashier(n % 3 ? QStringLiteral("Ali") : QStringLiteral("Veli"), n % 3 ? Ali : Veli);
            const int lines = random.bounded(1, 7);
            for (int i = 0; i < lines; ++i)
                VX_OK(sale.addProductById(products.at(random.bounded(products.size()))));
            const int last = sale.lineCount() - 1;
            if (random.bounded(4) == 0)
                VX_OK(sale.setQuantity({random.bounded(last + 1)}, random.bounded(1, 12000)));
            if (random.bounded(4) == 0)
                sale.setLineDiscount({random.bounded(last + 1)}, random.bounded(2) ? Discount::percent(random.bounded(1, 5000))
                                                                                     : Discount::amount(random.bounded(1, 800)));
            // At least one line is always left, since a void happens only when there is more than
            // one.
            if (sale.lineCount() > 1 && random.bounded(5) == 0)
                VX_OK(sale.voidLines({random.bounded(sale.lineCount())}));
            if (random.bounded(6) == 0)
                sale.setSaleDiscount(random.bounded(2) ? Discount::percent(random.bounded(1, 3000))
                                                       : Discount::amount(random.bounded(1, 1000)));
            if (random.bounded(10) == 0) {
                const qint32 id = sale.document()->id;
                VX_OK(sale.pause());
                VX_OK(sale.resume(id));
            }
            // About one sale in twelve is cancelled, sometimes after a part card payment.
            // bounded's upper end is exclusive, so remaining must be above 1 for a payment below
            // the remaining amount.
            if (random.bounded(12) == 0) {
                if (random.bounded(2) && sale.remaining() > 1)
                    VX_OK(sale.pay(till.card, random.bounded(1, sale.remaining())));
                // Ids are kept so the cancelled documents can be summed after the loop.
                cancelled << sale.document()->id;
                VX_OK(sale.cancel());
                continue;
            }
            // Up to two part payments, then cash with change.
            for (int part = random.bounded(3); part > 0 && sale.remaining() > 1; --part) {
                const RDtoPaymentType &type = types.at(random.bounded(types.size()));
                VX_OK(sale.pay(type, random.bounded(1, sale.remaining())));
            }
            // A discount can bring the amount due to zero; such a sale is finished without a
            // payment.
            if (sale.remaining() == 0)
                VX_OK(sale.finish());
            else
                VX_OK(sale.pay(till.cash, sale.remaining() + (random.bounded(2) ? random.bounded(0, 5000) : 0)));
            // Every path in the loop must leave no open sale, or the Z at the end would be
            // refused.
            QVERIFY(!sale.hasDocument());
            if (random.bounded(8) == 0) {
                RDtoCashMovement m = movement(random.bounded(2) ? RDtoCashMovement::In : RDtoCashMovement::Out,
                                              random.bounded(1, 100000));
                VX_OK(repository->addCashMovement(&m));
                (m.kind == RDtoCashMovement::In ? cashIn : cashOut) += m.amount;
            }
            if (random.bounded(15) == 0) {
                // Copies are logged against the receipt just finished, and counted in
                // reprintCount.
                VX_OK(repository->logReceiptCopy(sale.lastFinished()->id, 1, Ali, QStringLiteral("Ali")));
                ++copies;
            }
        }

        const RDtoDayReport x = askX(repository);
        QList<RDtoSale *> receipts;
        // The list gives receipt headers; each receipt is loaded in full by id, so that lines,
        // voids and payments can be summed.
        VX_OK(repository->finishedSales(x.businessDayId, &receipts));
        QCOMPARE(receipts.size(), sales - cancelled.size());
        for (const RDtoSale *header : qAsConst(receipts)) {
            std::unique_ptr<RDtoSale> receipt(repository->document(header->id));
            QVERIFY(receipt);
            sums.addFinished(*receipt);
        }
        qDeleteAll(receipts);
        for (qint32 id : qAsConst(cancelled)) {
            std::unique_ptr<RDtoSale> receipt(repository->document(id));
            sums.addCancelled(*receipt);
        }
        sums.figures.cashIn = cashIn;
        sums.figures.cashOut = cashOut;
        // The movement counts are read back from the table itself, while the amounts were summed
        // as they were made.
        sums.figures.cashInCount = SaleDatabase::scalar(QStringLiteral("select count(*) from POS_CASH_MOVEMENT where kind=1")).toLongLong();
        sums.figures.cashOutCount = SaleDatabase::scalar(QStringLiteral("select count(*) from POS_CASH_MOVEMENT where kind=2")).toLongLong();
        sums.figures.reprintCount = copies;
        const DayFigures expected = sums.finished();

        compareFigures(x.figures, expected, false);
        // The cashiers' shares add up to the till.
        const DayFigures ali = askX(repository, 1, Ali).figures;
        const DayFigures veli = askX(repository, 1, Veli).figures;
        // Every receipt, cancellation and void belongs to exactly one of the two cashiers, so
        // their shares must add up to the till's figures.
        QCOMPARE(ali.receiptCount + veli.receiptCount, expected.receiptCount);
        QCOMPARE(ali.netTotal + veli.netTotal, expected.netTotal);
        QCOMPARE(ali.cancelledCount + veli.cancelledCount, expected.cancelledCount);
        QCOMPARE(ali.voidedAmount + veli.voidedAmount, expected.voidedAmount);

        RDtoDayReport z;
        VX_OK(takeZ(repository, &z));
        // The Z and the stored copy must agree with the receipts on every figure, the VAT, hour
        // and best-seller lists included.
        compareFigures(z.figures, expected, true);
        QList<RDtoDayReport> stored;
        VX_OK(repository->zReports(1, 1, &stored));
        compareFigures(stored.at(0).figures, expected, true);
    }

    // Without a database there is nothing to report, and the pages are told why.
    void demoRefuses()
    {
        // The demo repository has no database. Its day report is refused with a message for the
        // pages, and the Z, cash movement and receipt copy calls are refused with ErrorSchema.
        RPDemo demo;
        RDtoDayReport report;
        QCOMPARE(demo.dayReport(&report, false).message, QStringLiteral("Demo modunda bu işlem gerçekleştirilemez"));
        QCOMPARE(demo.takeZReport(&report).code, int(IRepository::ErrorSchema));
        RDtoCashMovement m = movement(RDtoCashMovement::In, 100);
        QCOMPARE(demo.addCashMovement(&m).code, int(IRepository::ErrorSchema));
        QCOMPARE(demo.logReceiptCopy(1, 1, 0, QString()).code, int(IRepository::ErrorSchema));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // With "--child" as the first argument, the same executable runs as a second till program and
    // never starts the test runner.
    if (app.arguments().value(1) == QLatin1String("--child"))
        return childMain(app.arguments());
    TstDayReports test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dayreports.moc"

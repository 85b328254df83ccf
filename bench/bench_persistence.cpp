// Persistence figures: the cost of one parameter write with its commit (the unit of durable work
// on a till), of a batch of writes with one commit, and of opening the shared connection, on
// SQLite with and without write-ahead logging and on PostgreSQL. Run in a Release build:
//   bench_persistence [rounds]
// PostgreSQL is measured when VX_TEST_PG_HOST, _PORT, _USER and _PASSWORD name a server
// (scripts/test starts one); its database "vxbench" is created and dropped.
#include "benchsupport.h"
#include "core/connection.h"
#include "data/parameterdao.h"
#include "main/appsettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Stats {
    std::vector<double> us;
    void add(qint64 ns) { us.push_back(ns / 1e3); }
    double median()
    {
        std::sort(us.begin(), us.end());
        return us.empty() ? 0 : us[us.size() / 2];
    }
    double p95()
    {
        std::sort(us.begin(), us.end());
        return us.empty() ? 0 : us[us.size() * 95 / 100];
    }
};

void measure(const char *label, int rounds)
{
    ParameterDao dao;
    if (!dao.createTable() || Connection::commit() != -1) {
        std::printf("%-28s  (database not usable)\n", label);
        return;
    }
    Stats single;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        dao.setValue(QStringLiteral("bench.%1").arg(i % 50), QStringLiteral("value %1").arg(i));
        Connection::commit();
        single.add(timer.nsecsElapsed());
    }
    QElapsedTimer batch;
    batch.start();
    for (int i = 0; i < 1000; ++i)
        dao.setValue(QStringLiteral("batch.%1").arg(i), QStringLiteral("value %1").arg(i));
    Connection::commit();
    const double batchMs = batch.nsecsElapsed() / 1e6;
    std::printf("%-28s  write+commit median %8.1f us  p95 %8.1f us   1000 writes+1 commit %8.1f ms\n", label,
                single.median(), single.p95(), batchMs);
}

void openTime(const char *label, int rounds)
{
    Stats open;
    for (int i = 0; i < rounds; ++i) {
        Connection::reset();
        QElapsedTimer timer;
        timer.start();
        Connection::database();
        open.add(timer.nsecsElapsed());
    }
    std::printf("%-28s  open median %8.1f us\n", label, open.median());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(10, atoi(argv[1])) : 500;
    Bench::KeptSettings keep;
    AppSettings *settings = AppSettings::instance();

    QTemporaryDir dir;
    Connection::setSqliteFolder(dir.path());
    for (bool wal : {true, false}) {
        settings->setValue(QStringLiteral("databaseType"), QStringLiteral("QSQLITE"));
        settings->setValue(QStringLiteral("databaseName"), wal ? QStringLiteral("wal.db") : QStringLiteral("journal.db"));
        settings->setValue(QStringLiteral("databaseWALMode"), wal);
        Connection::reset();
        measure(wal ? "SQLite, write-ahead log" : "SQLite, rollback journal", rounds);
        openTime(wal ? "SQLite, write-ahead log" : "SQLite, rollback journal", 50);
    }

    if (Bench::usePgDatabase(QStringLiteral("vxbench"))) {
        measure("PostgreSQL (loopback)", rounds);
        openTime("PostgreSQL (loopback)", 20);
        Bench::dropPgDatabase(QStringLiteral("vxbench"));
    }
    return 0;
}

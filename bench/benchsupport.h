#pragma once
// What the benchmark programs share: timings and their percentiles, the live heap, the
// developer's own settings kept aside while a benchmark points the till at its databases, the
// statements run on the PostgreSQL test server as its administrator, and a database of the
// benchmark's own on that server.

#include "core/connection.h"
#include "main/appsettings.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <vector>

namespace Bench {

// Timings in milliseconds.
struct Stats {
    std::vector<double> ms;
    void add(qint64 ns) { ms.push_back(ns / 1e6); }
    // The nearest-rank percentile (0.5 the median, 0.99 the p99).
    double at(double fraction)
    {
        if (ms.empty())
            return 0;
        std::sort(ms.begin(), ms.end());
        const size_t rank = size_t(std::ceil(fraction * double(ms.size())));
        return ms[std::min(ms.size(), std::max<size_t>(rank, 1)) - 1];
    }
    double median() { return at(0.5); }
    double max() { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// Keeps the settings as they are and puts them back when it goes.
class KeptSettings
{
public:
    KeptSettings()
    {
        AppSettings *settings = AppSettings::instance();
        for (const QString &key : settings->allKeys())
            m_saved.insert(key, settings->value(key));
    }
    ~KeptSettings()
    {
        Connection::reset();
        AppSettings *settings = AppSettings::instance();
        settings->clear();
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
            settings->setValue(it.key(), it.value());
    }
    KeptSettings(const KeptSettings &) = delete;
    KeptSettings &operator=(const KeptSettings &) = delete;

private:
    QVariantMap m_saved;
};

inline size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Runs one statement on the server that VX_TEST_PG_HOST, _PORT, _USER and _PASSWORD name (for
// creating and dropping the benchmark's database); false when it fails.
inline bool pgAdminExec(const QString &sql, const QString &database = QStringLiteral("postgres"))
{
    const QString name = QStringLiteral("bench-admin");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(qEnvironmentVariable("VX_TEST_PG_HOST"));
        db.setPort(qEnvironmentVariableIntValue("VX_TEST_PG_PORT"));
        db.setUserName(qEnvironmentVariable("VX_TEST_PG_USER"));
        db.setPassword(qEnvironmentVariable("VX_TEST_PG_PASSWORD"));
        db.setDatabaseName(database);
        ok = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// A new, empty database of that name on the server (an old one is dropped) as the till's
// connection; false when no server is named or it refuses.
inline bool usePgDatabase(const QString &name)
{
    if (qEnvironmentVariableIsEmpty("VX_TEST_PG_HOST"))
        return false;
    pgAdminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    if (!pgAdminExec(QStringLiteral("CREATE DATABASE %1").arg(name)))
        return false;
    AppSettings *settings = AppSettings::instance();
    settings->setValue(QStringLiteral("databaseType"), QStringLiteral("QPSQL"));
    settings->setValue(QStringLiteral("databaseName"), name);
    settings->setValue(QStringLiteral("databaseHost"), qEnvironmentVariable("VX_TEST_PG_HOST"));
    settings->setValue(QStringLiteral("databasePort"), qEnvironmentVariableIntValue("VX_TEST_PG_PORT"));
    settings->setValue(QStringLiteral("databaseUser"), qEnvironmentVariable("VX_TEST_PG_USER"));
    settings->setValue(QStringLiteral("databasePass"), qEnvironmentVariable("VX_TEST_PG_PASSWORD"));
    Connection::reset();
    return true;
}

// Lets go of the connection and drops the database.
inline void dropPgDatabase(const QString &name)
{
    Connection::reset();
    pgAdminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

} // namespace Bench

#pragma once

// What the database benchmarks share: the developer's own settings kept aside while a benchmark
// points the till at its databases, and a database of its own on the PostgreSQL server that
// VX_TEST_PG_HOST, _PORT, _USER and _PASSWORD name (scripts/test starts one).
#include "core/connection.h"
#include "main/appsettings.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantMap>

// Keeps the settings as they are and puts them back when it goes.
class BenchSettings
{
public:
    BenchSettings()
    {
        AppSettings *settings = AppSettings::instance();
        for (const QString &key : settings->allKeys())
            m_saved.insert(key, settings->value(key));
    }
    ~BenchSettings()
    {
        Connection::reset();
        AppSettings *settings = AppSettings::instance();
        settings->clear();
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
            settings->setValue(it.key(), it.value());
    }
    BenchSettings(const BenchSettings &) = delete;
    BenchSettings &operator=(const BenchSettings &) = delete;

private:
    QVariantMap m_saved;
};

// Runs one statement in the server's "postgres" database.
inline bool pgAdminExec(const QString &sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench-admin"));
        db.setHostName(qEnvironmentVariable("VX_TEST_PG_HOST"));
        db.setPort(qEnvironmentVariableIntValue("VX_TEST_PG_PORT"));
        db.setUserName(qEnvironmentVariable("VX_TEST_PG_USER"));
        db.setPassword(qEnvironmentVariable("VX_TEST_PG_PASSWORD"));
        db.setDatabaseName(QStringLiteral("postgres"));
        ok = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-admin"));
    return ok;
}

// A new, empty database of that name (an old one is dropped) as the till's connection; false
// when no server is named or it refuses.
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

#pragma once

// The PostgreSQL server the database benchmarks also measure, when VX_TEST_PG_HOST, _PORT, _USER
// and _PASSWORD name one (scripts/test starts one). Header only: every benchmark is one source.
#include "main/appsettings.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace BenchDatabase {

inline bool pgAvailable()
{
    return !qEnvironmentVariableIsEmpty("VX_TEST_PG_HOST");
}

// One statement on the server's "postgres" database (CREATE and DROP DATABASE).
inline bool adminExec(const QString &sql)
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

// Points the shared connection's settings at that database of the server.
inline void useInSettings(const QString &name)
{
    AppSettings *settings = AppSettings::instance();
    settings->setValue(QStringLiteral("databaseType"), QStringLiteral("QPSQL"));
    settings->setValue(QStringLiteral("databaseName"), name);
    settings->setValue(QStringLiteral("databaseHost"), qEnvironmentVariable("VX_TEST_PG_HOST"));
    settings->setValue(QStringLiteral("databasePort"), qEnvironmentVariableIntValue("VX_TEST_PG_PORT"));
    settings->setValue(QStringLiteral("databaseUser"), qEnvironmentVariable("VX_TEST_PG_USER"));
    settings->setValue(QStringLiteral("databasePass"), qEnvironmentVariable("VX_TEST_PG_PASSWORD"));
}

} // namespace BenchDatabase

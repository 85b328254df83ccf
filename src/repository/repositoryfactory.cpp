#include "repository/repositoryfactory.h"

#include "repository/irepository.h"
#include "core/connection.h"
#include "repository/rpdemo.h"
#include "repository/rpmainpgsql.h"
#include "repository/rprestclient.h"
#include "repository/rpsinglesqlite.h"
#include "restserver/rprestserver.h"

#include <QSqlDatabase>

namespace {
IRepository *g_current = nullptr;
RPRestServer *g_restServer = nullptr;
QString g_problem;
int g_generation = 0;

// The shared connection is usable for a SQL back end: open with that driver and prepared
// (its version table exists; PostgreSQL reports it in lower case, SQLite as created).
bool acceptsDatabase(const QString &driver)
{
    const QSqlDatabase db = Connection::database();
    if (!db.isValid() || db.driverName() != driver)
        return false;
    const QStringList tables = db.tables(QSql::Tables);
    for (const QString &table : tables) {
        if (table.compare(QLatin1String("pos_version"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The back end for a type, or null.
IRepository *buildRepository(int type)
{
    switch (type) {
    case RepositoryDemo:
        return new RPDemo;
    case RepositorySingleSQLite:
        return acceptsDatabase(QStringLiteral("QSQLITE")) ? new RPSingleSQLite : nullptr;
    case RepositoryMainPGSql: {
        if (!acceptsDatabase(QStringLiteral("QPSQL")))
            return nullptr;
        auto *repository = new RPMainPGSql;
        g_restServer = new RPRestServer(repository);
        return repository;
    }
    case RepositoryRestClient:
        return new RPRestClient;
    default:
        return nullptr;
    }
}
} // namespace

void clearRepository()
{
    ++g_generation;
    // The server serves the repository being replaced: it stops first (and frees its port).
    delete g_restServer;
    g_restServer = nullptr;
    delete g_current;
    g_current = nullptr;
}

IRepository *createRepository(int type)
{
    clearRepository();
    g_current = buildRepository(type);
    if (g_current)
        g_problem.clear();
    return g_current;
}

int repositoryGeneration()
{
    return g_generation;
}

IRepository *currentRepository()
{
    return g_current;
}

RPRestServer *restServer()
{
    return g_restServer;
}

QString repositoryProblem()
{
    return g_problem;
}

void setRepositoryProblem(const QString &problem)
{
    g_problem = problem;
}

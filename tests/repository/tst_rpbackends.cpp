/*
 * Checks the repository factory and its backends: the REST client, SQLite for a single terminal,
 * and PostgreSQL for a main terminal. createRepository installs the result as the current
 * repository and returns null for an unknown type. A database-backed repository is returned only
 * once the settings name its driver and its schema has been prepared. SharedDatabase supplies a
 * database for a driver, and the helpers read it back through the shared connection. cleanup
 * reinstalls the demo repository after every test, so a REST server started by a main-terminal
 * test never outlives it.
 */
#include "core/connection.h"
#include "core/updater.h"
#include "httpserver/httplistener.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "repository/rpmainpgsql.h"
#include "repository/rprestclient.h"
#include "repository/rpsinglesqlite.h"
#include "restserver/restsettings.h"
#include "restserver/rprestserver.h"
#include "support/dialoganswerer.h"
#include "support/shareddatabase.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {
// Returns the first column of the first row as text. A failed query or an empty result gives
// "<failed>", which then shows as a readable mismatch in QCOMPARE.
QString scalar(const QString &sql)
{
    QSqlQuery query(Connection::database());
    return query.exec(sql) && query.next() ? query.value(0).toString() : QStringLiteral("<failed>");
}

// Prepares the shared connection's database the way Create Schema does.
bool prepare(IRepository &repository)
{
    // A null result also counts as failure. Success needs the -1 code with an empty message; the
    // result is owned and freed here.
    std::unique_ptr<RDtoResult> result(repository.prepareSchema());
    return result && result->code == -1 && result->message.isEmpty();
}
} // namespace

class TstRpBackends : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The main terminal's REST server listens on a free port in these tests.
        RestSettings rest;
        rest.setValue(QStringLiteral("listener/port"), 0);
        rest.sync();
    }
    // The demo repository replaces whatever the test installed, which also stops a main terminal's
    // REST server.
    void cleanup() { createRepository(RepositoryDemo); }

    // The REST client has no database: its state holds false flags and number -1, and its schema
    // step answers with code -9901 and the message below. Catalogue and document lookups return
    // null, and no REST server is started.
    void restClient()
    {
        IRepository *repository = createRepository(RepositoryRestClient);
        QVERIFY(dynamic_cast<RPRestClient *>(repository));
        QCOMPARE(currentRepository(), repository);
        QVERIFY(!repository->isDatabaseBacked());
        std::unique_ptr<RDtoRepositoryState> state(repository->state());
        QVERIFY(!state->flagOne && !state->flagTwo);
        QCOMPARE(state->number, -1);
        std::unique_ptr<RDtoResult> result(repository->prepareSchema());
        QCOMPARE(result->code, -9901);
        QCOMPARE(result->message, QStringLiteral("This method cannot be used with REST API"));
        QVERIFY(!repository->productCategories());
        QVERIFY(!repository->document(1));
        QVERIFY(!restServer());
    }

    void unknownTypeBuildsNothing()
    {
        // Type 5 builds nothing and also leaves no current repository behind.
        QVERIFY(!createRepository(5));
        QVERIFY(!currentRepository());
    }

    // Each row pairs a driver with its repository type and with the other type, so the test can
    // check that settings naming one driver refuse the other repository.
    void factory_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("otherType");
        QTest::newRow("single terminal") << "QSQLITE" << int(RepositorySingleSQLite) << int(RepositoryMainPGSql);
        QTest::newRow("main terminal") << "QPSQL" << int(RepositoryMainPGSql) << int(RepositorySingleSQLite);
    }
    // A database is accepted only with its own driver and once its schema is prepared; the
    // prepared version row survives the connection.
    void factory()
    {
        QFETCH(QString, driver);
        QFETCH(int, type);
        QFETCH(int, otherType);
        SharedDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        // The database exists but has no schema yet, so the factory must refuse it.
        QVERIFY(!createRepository(type)); // not prepared yet
        {
            // Scoped so that the builder is destroyed before the connection is reset below.
            std::unique_ptr<IRepository> builder;
            if (type == RepositorySingleSQLite)
                builder.reset(new RPSingleSQLite);
            else
                builder.reset(new RPMainPGSql);
            QVERIFY(prepare(*builder));
        }
        Connection::reset(); // committed: the row outlives the connection
        // The version row joins its three parts with dots, for example major 1, minor 4 and patch
        // 0 give "1.4.0", and must equal the updater's current version.
        QCOMPARE(scalar(QStringLiteral("select major || '.' || minor || '.' || patch from POS_VERSION")),
                 Updater::currentVersion());

        QVERIFY(!createRepository(otherType)); // the settings name the other driver
        QVERIFY(!restServer());

        IRepository *repository = createRepository(type);
        QVERIFY(repository);
        QVERIFY(repository->isDatabaseBacked());
        std::unique_ptr<RDtoRepositoryState> state(repository->state());
        QCOMPARE(state->number, -1);
        // The caller owns the returned catalogue and must free it with deleteCategories.
        RDtoProductCategoryList *catalogue = repository->productCategories();
        QVERIFY(catalogue && catalogue->isEmpty()); // a new database has an empty catalogue
        deleteCategories(catalogue);
        QVERIFY(!repository->document(1));
        QVERIFY(prepare(*repository)); // again: one row, same version
        QCOMPARE(scalar(QStringLiteral("select count(*) from POS_VERSION")), QStringLiteral("1"));

        // Only the main terminal runs a REST server. It must be bound to this repository and
        // accept a TCP connection within 5000 ms on the port chosen for listener port 0.
        if (type == RepositoryMainPGSql) {
            RPRestServer *server = restServer();
            QVERIFY(server);
            QCOMPARE(server->repository(), repository);
            QVERIFY(server->listener()->isListening());
            QTcpSocket client;
            client.connectToHost(QHostAddress::LocalHost, server->listener()->serverPort());
            QVERIFY(client.waitForConnected(5000));
            client.disconnectFromHost();
            // Replacing the repository stops its server.
            createRepository(RepositoryRestClient);
            QVERIFY(!restServer());
        } else {
            QVERIFY(!restServer());
        }
    }

    // A SQLite file where the version table is a view: the schema step fails cleanly.
    void prepareFails()
    {
        SharedDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        // A view under the table's name makes the schema step fail on SQLite. The commit of the
        // view must return -1 before the test goes on.
        QVERIFY(QSqlQuery(Connection::database()).exec(QStringLiteral("CREATE VIEW POS_VERSION AS SELECT 1 AS id")));
        QCOMPARE(Connection::commit(), -1);
        RPSingleSQLite repository;
        std::unique_ptr<RDtoResult> result(repository.prepareSchema());
        QCOMPARE(result->code, -9799);
        QCOMPARE(result->message, QStringLiteral("Couldnt prepare schema"));
        // After the failure, the shared connection still runs queries.
        QCOMPARE(scalar(QStringLiteral("select 7")), QStringLiteral("7"));
    }

    void unusableDatabase()
    {
        SharedDatabase db(QStringLiteral("QSQLITE"));
        // Reset so that the next open uses the unusable folder; opening fails with one dialog, and
        // no repository is installed.
        Connection::setSqliteFolder(QStringLiteral("/proc")); // cannot hold a file
        Connection::reset();
        DialogAnswerer answerer;
        QVERIFY(!createRepository(RepositorySingleSQLite));
        QVERIFY(!currentRepository());
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Unable to open database"));
    }
};

QTEST_MAIN(TstRpBackends)

#include "tst_rpbackends.moc"

#include "core/connection.h"
#include "data/schema.h"
#include "main/appsettings.h"
#include "main/startup.h"
#include "repository/repositoryfactory.h"
#include "repository/repositorysettingsview.h"
#include "repository/rpdemo.h"
#include "repository/rpmainpgsql.h"
#include "repository/rprestclient.h"
#include "repository/rpsinglesqlite.h"
#include "restserver/restsettings.h"
#include "support/saledatabase.h"
#include "support/shareddatabase.h"

#include <QApplication>
#include <QLabel>
#include <QSqlQuery>
#include <QtTest>

// Start-up comes back to the till's own database: the stored repository type is built, its
// schema brought up to date, and a database that cannot be used leaves no repository and a
// reason for the settings page, never the demonstration data.
class TstStartupRepository : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A main terminal's REST server listens on a free port here.
        RestSettings rest;
        rest.setValue(QStringLiteral("listener/port"), 0);
        rest.sync();
    }
    void cleanup()
    {
        createRepository(RepositoryDemo);
        setRepositoryProblem(QString());
    }

    void noStoredTypeInstallsTheDemonstration()
    {
        AppSettings::instance()->clear();
        createRepository(RepositoryRestClient);
        Startup::installRepository();
        QVERIFY(dynamic_cast<RPDemo *>(currentRepository()));
        QVERIFY(repositoryProblem().isEmpty());
    }

    void storedTypeBuildsItsDatabase_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<int>("type");
        QTest::newRow("single terminal") << "QSQLITE" << int(RepositorySingleSQLite);
        QTest::newRow("main terminal") << "QPSQL" << int(RepositoryMainPGSql);
    }
    // A new database gets its schema at start-up.
    void storedTypeBuildsItsDatabase()
    {
        QFETCH(QString, driver);
        QFETCH(int, type);
        SharedDatabase db(driver);
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        AppSettings::instance()->setValue(QStringLiteral("repositoryType"), type);
        Startup::installRepository();
        IRepository *repository = currentRepository();
        QVERIFY2(repository, qPrintable(repositoryProblem()));
        if (type == RepositorySingleSQLite)
            QVERIFY(dynamic_cast<RPSingleSQLite *>(repository));
        else
            QVERIFY(dynamic_cast<RPMainPGSql *>(repository) && restServer());
        Connection::reset();
        QCOMPARE(Schema::databaseVersion(), Schema::programVersion());
    }

    void clientType()
    {
        AppSettings::instance()->clear();
        AppSettings::instance()->setValue(QStringLiteral("repositoryType"), int(RepositoryRestClient));
        Startup::installRepository();
        QVERIFY(dynamic_cast<RPRestClient *>(currentRepository()));
    }

    // A database newer than the program: no repository, nothing written, and the settings page
    // says why.
    void newerDatabaseLeavesNoRepository()
    {
        SaleDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        QSqlQuery q(Connection::database());
        QVERIFY(q.exec(QStringLiteral("UPDATE POS_VERSION SET schema_version=%1").arg(Schema::programVersion() + 5)));
        QCOMPARE(Connection::commit(), -1);
        AppSettings::instance()->setValue(QStringLiteral("repositoryType"), int(RepositorySingleSQLite));

        Startup::installRepository();
        QVERIFY(!currentRepository());
        QVERIFY2(repositoryProblem().contains(QStringLiteral("güncelleyin")), qPrintable(repositoryProblem()));
        Connection::reset();
        QCOMPARE(Schema::databaseVersion(), Schema::programVersion() + 5);

        RepositorySettingsView page;
        auto *label = page.findChild<QLabel *>(QStringLiteral("lbRepositoryProblem"));
        QVERIFY(label);
        QCOMPARE(label->text(), repositoryProblem());
    }

    void driverOfAnotherTypeLeavesNoRepository()
    {
        SharedDatabase db(QStringLiteral("QSQLITE"));
        QVERIFY(db.ready());
        AppSettings::instance()->setValue(QStringLiteral("repositoryType"), int(RepositoryMainPGSql));
        Startup::installRepository();
        QVERIFY(!currentRepository());
        QVERIFY(repositoryProblem().contains(QLatin1String("QPSQL")));
        // Once a repository is built, the problem is gone.
        createRepository(RepositoryDemo);
        QVERIFY(repositoryProblem().isEmpty());
        RepositorySettingsView page;
        QVERIFY(!page.findChild<QLabel *>(QStringLiteral("lbRepositoryProblem")));
    }
};

QTEST_MAIN(TstStartupRepository)
#include "tst_startuprepository.moc"

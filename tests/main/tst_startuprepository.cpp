/*
 * Checks Startup::installRepository against the repositoryType stored in AppSettings, by looking
 * at which class currentRepository returns and what repositoryProblem says. Databases come from
 * the SharedDatabase and SaleDatabase helpers, and the PostgreSQL row is skipped when no test
 * server is ready. cleanup puts back the demonstration repository and clears the problem after
 * every test, so each test starts from that state. One test runs the built program with
 * --load-sample-catalogue in a fresh HOME with no display, and checks its exit code and output.
 */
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
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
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
        // sync writes the port to disk before any repository starts a REST server.
        rest.sync();
    }
    void cleanup()
    {
        // Every test ends on the demonstration repository with no problem, whatever it installed.
        createRepository(RepositoryDemo);
        setRepositoryProblem(QString());
    }

    void noStoredTypeInstallsTheDemonstration()
    {
        AppSettings::instance()->clear();
        // A client repository is installed first, so the check below proves that installRepository
        // replaced it.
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
        // The type is stored as the integer value of the repository enum.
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
        // The stored schema version is set five above the program's version, then committed.
        QVERIFY(q.exec(QStringLiteral("UPDATE POS_VERSION SET schema_version=%1").arg(Schema::programVersion() + 5)));
        QCOMPARE(Connection::commit(), -1);
        AppSettings::instance()->setValue(QStringLiteral("repositoryType"), int(RepositorySingleSQLite));

        Startup::installRepository();
        QVERIFY(!currentRepository());
        // The problem text must contain this word from its message.
        QVERIFY2(repositoryProblem().contains(QStringLiteral("güncelleyin")), qPrintable(repositoryProblem()));
        Connection::reset();
        // The version is still five above the program's, so start-up changed nothing in the
        // database.
        QCOMPARE(Schema::databaseVersion(), Schema::programVersion() + 5);

        RepositorySettingsView page;
        auto *label = page.findChild<QLabel *>(QStringLiteral("lbRepositoryProblem"));
        QVERIFY(label);
        // The settings page shows the same problem text in its label.
        QCOMPARE(label->text(), repositoryProblem());
    }

    // "voxenta --load-sample-catalogue" for the configured database, as an installer runs it.
    void sampleCatalogueCommand_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        // Rows with type 0 use the configured database; runs is how many times the command is run,
        // and the exit code and output are read after the last run.
        QTest::newRow("new database") << 0 << 1 << 0 << "Örnek katalog yüklendi: 82 ürün.";
        // A second run on the same database finds the catalogue already filled and exits with 1.
        QTest::newRow("catalogue not empty") << 0 << 2 << 1 << "Katalog boş değil";
        // The client terminal type is refused with exit code 1, and the output names the stored
        // type.
        QTest::newRow("client terminal") << 11 << 1 << 1 << "repositoryType 11";
    }
    void sampleCatalogueCommand()
    {
        QFETCH(int, type);
        QFETCH(int, runs);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        {
            // The file is written under the folder that XDG_CONFIG_HOME points to below, with the
            // organisation and application names as folder and file.
            QSettings settings(home.filePath(QStringLiteral(".config/voxenta/morvane.conf")), QSettings::IniFormat);
            settings.setValue(QStringLiteral("repositoryType"), type);
            // The file lives under /voxenta; this name leads out of it into the test's folder.
            settings.setValue(QStringLiteral("databaseName"), QStringLiteral("..") + home.filePath(QStringLiteral("db")));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Over SSH: no display at all.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        QProcess voxenta;
        voxenta.setProcessEnvironment(environment);
        // Every run starts the same program with the same settings and database.
        for (int run = 0; run < runs; ++run) {
            voxenta.start(qEnvironmentVariable("VX_BINARY_DIR") + QStringLiteral("/voxenta"),
                          {QStringLiteral("--load-sample-catalogue")});
            QVERIFY(voxenta.waitForFinished(120000));
        }
        const QString out = QString::fromUtf8(voxenta.readAllStandardOutput() + voxenta.readAllStandardError());
        QCOMPARE(voxenta.exitStatus(), QProcess::NormalExit);
        QCOMPARE(voxenta.exitCode(), exitCode);
        QVERIFY2(out.contains(said), qPrintable(out));
    }

    void driverOfAnotherTypeLeavesNoRepository()
    {
        // A SQLite database is set up while the stored type needs PostgreSQL, so no repository is
        // built and the problem names the QPSQL driver.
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
        // With no problem, the page has no problem label at all.
        QVERIFY(!page.findChild<QLabel *>(QStringLiteral("lbRepositoryProblem")));
    }
};

QTEST_MAIN(TstStartupRepository)
#include "tst_startuprepository.moc"

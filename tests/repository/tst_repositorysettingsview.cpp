/*
 * Exercises the repository settings page by driving its widgets with clicks and typed text. Form
 * finds each widget by object name, and tapRadio switches modes. Before each test, init clears
 * AppSettings, points SQLite at a folder named after the test function, resets the shared
 * connection and installs the demo repository. Each test then checks a different result: values
 * written to AppSettings, message boxes captured by DialogAnswerer, the installed repository, or
 * the REST server. Tests that need a real PostgreSQL server are skipped when PgServer reports
 * none.
 */
#include "component/vxtouchkeyboard.h"
#include "core/connection.h"
#include "main/appsettings.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "repository/repositorysettingsview.h"
#include "repository/rpdemo.h"
#include "repository/rpmainpgsql.h"
#include "repository/rpsinglesqlite.h"
#include "restserver/restsettings.h"
#include "support/dialoganswerer.h"
#include "support/pgserver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The page's widgets by their object names.
struct Form {
    // findChild returns null when the page has no child of that type and name, so a renamed widget
    // shows up as a crash in the first test that touches its pointer.
    explicit Form(QWidget *page)
        : rbSingle(page->findChild<QRadioButton *>(QStringLiteral("rbSingle")))
        , rbMain(page->findChild<QRadioButton *>(QStringLiteral("rbMain")))
        , rbClient(page->findChild<QRadioButton *>(QStringLiteral("rbClient")))
        , grpSingle(page->findChild<QWidget *>(QStringLiteral("grpSingle")))
        , grpMain(page->findChild<QWidget *>(QStringLiteral("grpMain")))
        , grpClient(page->findChild<QWidget *>(QStringLiteral("grpClient")))
        , chSqliteWALMode(page->findChild<QCheckBox *>(QStringLiteral("chSqliteWALMode")))
        , tePSHost(page->findChild<QLineEdit *>(QStringLiteral("tePSHost")))
        , spPSPort(page->findChild<QSpinBox *>(QStringLiteral("spPSPort")))
        , tePSUser(page->findChild<QLineEdit *>(QStringLiteral("tePSUser")))
        , tePSPass(page->findChild<QLineEdit *>(QStringLiteral("tePSPass")))
        , teRepositoryHost(page->findChild<QLineEdit *>(QStringLiteral("teRepositoryHost")))
        , teDatabaseName(page->findChild<QLineEdit *>(QStringLiteral("teDatabaseName")))
        , pnlDatabaseName(page->findChild<QWidget *>(QStringLiteral("pnlDatabaseName")))
        , teCurrentIP(page->findChild<QLabel *>(QStringLiteral("teCurrentIP")))
        , btTestConnection(page->findChild<QPushButton *>(QStringLiteral("btTestConnection")))
        , btSave(page->findChild<QPushButton *>(QStringLiteral("btSave")))
        , btCreateSchema(page->findChild<QPushButton *>(QStringLiteral("btCreateSchema")))
        , keyboardHost(page->findChild<QWidget *>(QStringLiteral("keyboardHost")))
    {
    }
    QRadioButton *rbSingle, *rbMain, *rbClient;
    QWidget *grpSingle, *grpMain, *grpClient;
    QCheckBox *chSqliteWALMode;
    QLineEdit *tePSHost;
    QSpinBox *spPSPort;
    QLineEdit *tePSUser, *tePSPass, *teRepositoryHost, *teDatabaseName;
    QWidget *pnlDatabaseName;
    QLabel *teCurrentIP;
    QPushButton *btTestConnection, *btSave, *btCreateSchema;
    QWidget *keyboardHost;
    // Returning itself lets a Form held by value be written with the same ui-> syntax as a
    // pointer.
    Form *operator->() { return this; }
};

// A tap on a radio button's indicator (its middle may lie beyond the caption).
void tapRadio(QRadioButton *radio) { QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2)); }

class TstRepositorySettingsView : public QObject
{
    Q_OBJECT

private:
    // Holds one SQLite folder per test function; the directory and everything in it are removed
    // when the test object is destroyed.
    QTemporaryDir m_dir;
    // Set by any test that creates voxentadb on the PostgreSQL server, so that cleanupTestCase
    // drops it exactly once at the end.
    bool m_pgDatabase = false;

    static AppSettings *settings() { return AppSettings::instance(); }

    // The page with its main-terminal fields pointed at the test server (or nowhere).
    static void fillMain(Form ui, int port)
    {
        tapRadio(ui->rbMain);
        ui->tePSHost->setText(PgServer::available() ? PgServer::host() : QStringLiteral("127.0.0.1"));
        ui->spPSPort->setValue(port);
        ui->tePSUser->setText(PgServer::user());
        ui->tePSPass->setText(PgServer::password());
    }

private slots:
    void initTestCase()
    {
        // Every per-test SQLite folder lives under this directory, so nothing can run without it.
        QVERIFY(m_dir.isValid());
        RestSettings rest; // a main terminal's server listens on a free port here
        rest.setValue(QStringLiteral("listener/port"), 0);
        // Written to disk now, so that the REST server started later by a main-terminal repository
        // reads port 0 instead of a fixed port.
        rest.sync();
    }
    void init()
    {
        settings()->clear();
        // Each test function gets its own folder, for example <tmp>/testSqlite, so a database file
        // made by one test is never seen by the next.
        Connection::setSqliteFolder(m_dir.path() + QStringLiteral("/") + QString::fromLatin1(QTest::currentTestFunction()));
        // Closes any connection opened under the previous folder or settings; the demo repository
        // then replaces whatever the last test installed, including a running REST server.
        Connection::reset();
        createRepository(RepositoryDemo);
    }
    void cleanup()
    {
        Connection::reset();
        settings()->clear();
    }
    void cleanupTestCase()
    {
        // Replacing the repository stops any REST server a main-terminal test left running before
        // its database is dropped.
        createRepository(RepositoryDemo);
        if (m_pgDatabase)
            PgServer::dropDatabase(QStringLiteral("voxentadb"));
    }

    // With the settings cleared in init, the page shows the single-terminal mode and these
    // connection defaults. isHidden is used because the view is never shown here, so isVisible
    // would be false for every group.
    void defaults()
    {
        RepositorySettingsView view;
        Form ui(&view);
        QVERIFY(ui->rbSingle->isChecked());
        QVERIFY(ui->chSqliteWALMode->isChecked());
        QCOMPARE(ui->tePSHost->text(), QStringLiteral("localhost"));
        QCOMPARE(ui->spPSPort->value(), 5432);
        QCOMPARE(ui->tePSUser->text(), QStringLiteral("postgres"));
        QVERIFY(ui->tePSPass->text().isEmpty());
        QCOMPARE(ui->teDatabaseName->text(), QStringLiteral("voxentadb"));
        QVERIFY(!ui->pnlDatabaseName->isHidden());
        QVERIFY(!ui->grpSingle->isHidden());
        QVERIFY(ui->grpMain->isHidden());
        QVERIFY(ui->grpClient->isHidden());
        QVERIFY(ui->btCreateSchema->isEnabled());
        QVERIFY(ui->keyboardHost->layout());
        QCOMPARE(ui->keyboardHost->layout()->contentsMargins(), QMargins());
    }

    void readsSettings()
    {
        // Type 11 is the value the client radio button saves (see save_data). Port and WAL mode
        // are stored as strings, so the page must convert them when it reads them.
        settings()->setValue(QStringLiteral("repositoryType"), 11);
        settings()->setValue(QStringLiteral("databaseWALMode"), QStringLiteral("false"));
        settings()->setValue(QStringLiteral("databaseHost"), QStringLiteral("10.0.0.5"));
        settings()->setValue(QStringLiteral("databasePort"), QStringLiteral("6543"));
        settings()->setValue(QStringLiteral("databaseUser"), QStringLiteral("kasa"));
        settings()->setValue(QStringLiteral("databasePass"), QStringLiteral("gizli"));
        settings()->setValue(QStringLiteral("databaseName"), QStringLiteral("kasa1"));
        RepositorySettingsView view;
        Form ui(&view);
        QVERIFY(ui->rbClient->isChecked());
        QVERIFY(!ui->chSqliteWALMode->isChecked());
        QCOMPARE(ui->tePSHost->text(), QStringLiteral("10.0.0.5"));
        QCOMPARE(ui->spPSPort->value(), 6543);
        QCOMPARE(ui->tePSUser->text(), QStringLiteral("kasa"));
        QCOMPARE(ui->tePSPass->text(), QStringLiteral("gizli"));
        QCOMPARE(ui->teDatabaseName->text(), QStringLiteral("kasa1"));
        QVERIFY(!ui->btCreateSchema->isEnabled());
        QVERIFY(!ui->grpClient->isHidden());
        QVERIFY(ui->pnlDatabaseName->isHidden()); // a client terminal has no database of its own
    }

    // The view is shown so that isVisible reflects each group's own state; on an unshown window
    // every child reports not visible.
    void radioButtons()
    {
        RepositorySettingsView view;
        view.show();
        Form ui(&view);
        tapRadio(ui->rbClient);
        QVERIFY(!ui->btCreateSchema->isEnabled());
        QVERIFY(ui->grpClient->isVisible() && !ui->grpMain->isVisible() && !ui->grpSingle->isVisible());
        tapRadio(ui->rbMain);
        QVERIFY(ui->btCreateSchema->isEnabled());
        QVERIFY(ui->grpMain->isVisible() && !ui->grpClient->isVisible());
        tapRadio(ui->rbSingle);
        QVERIFY(ui->grpSingle->isVisible() && !ui->grpMain->isVisible());
    }

    // Each row gives a radio button's object name, the repositoryType it must save, and the
    // databaseType it must save. The client row expects an empty string, but the key must still be
    // written.
    void save_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("databaseType");
        QTest::newRow("single") << "rbSingle" << 0 << "QSQLITE";
        QTest::newRow("main") << "rbMain" << 1 << "QPSQL";
        QTest::newRow("client") << "rbClient" << 11 << "";
    }
    // Every field is filled whatever the mode, and every one is expected back in the settings. The
    // database name is typed with spaces around it, and only kasa2 may be stored.
    void save()
    {
        QFETCH(QString, radio);
        RepositorySettingsView view;
        view.show();
        Form ui(&view);
        tapRadio(view.findChild<QRadioButton *>(radio));
        ui->teRepositoryHost->setText(QStringLiteral("192.168.1.20"));
        ui->chSqliteWALMode->setChecked(false);
        ui->tePSHost->setText(QStringLiteral("db.local"));
        ui->spPSPort->setValue(5433);
        ui->tePSUser->setText(QStringLiteral("kasa"));
        ui->tePSPass->setText(QStringLiteral("p@ss"));
        ui->teDatabaseName->setText(QStringLiteral(" kasa2 "));
        // Saving must ask for the page to be closed exactly once.
        QSignalSpy closed(&view, &RepositorySettingsView::closeRequested);
        QTest::mouseClick(ui->btSave, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QTEST(settings()->value(QStringLiteral("repositoryType")).toInt(), "type");
        QVERIFY(settings()->contains(QStringLiteral("databaseType")));
        QTEST(settings()->value(QStringLiteral("databaseType")).toString(), "databaseType");
        QCOMPARE(settings()->value(QStringLiteral("repositoryHost")).toString(), QStringLiteral("192.168.1.20"));
        QCOMPARE(settings()->value(QStringLiteral("databaseWALMode")).toString(), QStringLiteral("false"));
        QCOMPARE(settings()->value(QStringLiteral("databaseHost")).toString(), QStringLiteral("db.local"));
        QCOMPARE(settings()->value(QStringLiteral("databasePort")).toInt(), 5433);
        QCOMPARE(settings()->value(QStringLiteral("databaseUser")).toString(), QStringLiteral("kasa"));
        QCOMPARE(settings()->value(QStringLiteral("databasePass")).toString(), QStringLiteral("p@ss"));
        QCOMPARE(settings()->value(QStringLiteral("databaseName")).toString(), QStringLiteral("kasa2"));
    }

    // In the default single-terminal mode, a test opens the SQLite file under the test's folder.
    // It shows one success message and removes its temporary "test" connection.
    void testSqlite()
    {
        RepositorySettingsView view;
        DialogAnswerer answerer;
        QTest::mouseClick(Form(&view).btTestConnection, Qt::LeftButton);
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Success"));
        QCOMPARE(answerer.lastText(), QStringLiteral("Test Successful!"));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("test")));
        QVERIFY(QFile::exists(Connection::sqliteFilePath(QStringLiteral("voxentadb"))));
        QVERIFY(!settings()->contains(QStringLiteral("repositoryType"))); // a test saves nothing
    }

    // The file name comes from the page's database-name field, not from the default.
    void testSqliteUsesTheDatabaseName()
    {
        RepositorySettingsView view;
        Form(&view).teDatabaseName->setText(QStringLiteral("dukkan"));
        DialogAnswerer answerer;
        QTest::mouseClick(Form(&view).btTestConnection, Qt::LeftButton);
        QCOMPARE(answerer.lastText(), QStringLiteral("Test Successful!"));
        QVERIFY(QFile::exists(Connection::sqliteFilePath(QStringLiteral("dukkan"))));
    }

    // A database that opens but refuses write-ahead logging has failed the test: the operator is
    // not told "Test Successful!" after an error message.
    void testSqliteFailsAfterAnError()
    {
        RepositorySettingsView view;
        Form(&view).teDatabaseName->setText(QStringLiteral(":memory:"));
        DialogAnswerer answerer;
        QTest::mouseClick(Form(&view).btTestConnection, Qt::LeftButton);
        // Two dialogs: the connection's own error first, then the page's verdict.
        QCOMPARE(answerer.count(), 2);
        QCOMPARE(answerer.seen().first().text,
                 QStringLiteral("Unable to activate Write Ahead Log mode. PRAGMA read error;MEMORY"));
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Warning"));
        QCOMPARE(answerer.lastText(), QStringLiteral("Test Failed!"));
    }

    void testSqliteUnwritableFolderFails()
    {
        Connection::setSqliteFolder(QStringLiteral("/proc")); // cannot hold the file
        RepositorySettingsView view;
        DialogAnswerer answerer;
        QTest::mouseClick(Form(&view).btTestConnection, Qt::LeftButton);
        QCOMPARE(answerer.count(), 2);
        // Only the end of the error message is checked, and in native separators, so the check
        // does not depend on the message's prefix or on the platform.
        QVERIFY(answerer.seen().first().text.endsWith(QDir::toNativeSeparators(QStringLiteral("/proc/voxentadb"))));
        QCOMPARE(answerer.lastText(), QStringLiteral("Test Failed!"));
    }

    // In client mode, a test has no database to open, so no dialog of any kind may appear.
    // setChecked is enough because no visible group is needed.
    void testClientDoesNothing()
    {
        RepositorySettingsView view;
        Form(&view).rbClient->setChecked(true);
        DialogAnswerer answerer;
        QTest::mouseClick(Form(&view).btTestConnection, Qt::LeftButton);
        QCOMPARE(answerer.count(), 0);
    }

    void testPostgres()
    {
        if (!PgServer::available())
            QSKIP("no PostgreSQL test server");
        QVERIFY(PgServer::createDatabaseNamed(QStringLiteral("voxentadb")));
        // Recorded before the view is built, so the database is dropped in cleanupTestCase even if
        // a later check fails.
        m_pgDatabase = true;
        RepositorySettingsView view;
        view.show();
        fillMain(Form(&view), PgServer::port());
        DialogAnswerer answerer;
        QTest::mouseClick(Form(&view).btTestConnection, Qt::LeftButton);
        QCOMPARE(answerer.lastText(), QStringLiteral("Test Successful!"));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("test")));
    }

    // Unreachable: the question repeats until declined, then "Test Failed!"; the next test asks
    // again because the test clears the flag.
    void testPostgresUnreachable()
    {
        RepositorySettingsView view;
        view.show();
        fillMain(Form(&view), PgServer::unusedPort());
        {
            // The answers are given to the retry questions in order. Yes then no means one retry
            // and then a stop, so two questions are asked. The flag read afterwards shows that the
            // page's test left no declined retry behind.
            DialogAnswerer answerer({true, false});
            QTest::mouseClick(Form(&view).btTestConnection, Qt::LeftButton);
            QCOMPARE(answerer.questions(), 2);
            QCOMPARE(answerer.lastTitle(), QStringLiteral("Warning"));
            QCOMPARE(answerer.lastText(), QStringLiteral("Test Failed!"));
            QVERIFY(!Connection::retryDeclined());
        }
        {
            // A fresh answerer and a single no: the question is asked again at once rather than
            // being suppressed by the first refusal.
            DialogAnswerer answerer({false});
            QTest::mouseClick(Form(&view).btTestConnection, Qt::LeftButton);
            QCOMPARE(answerer.questions(), 1);
            QCOMPARE(answerer.lastText(), QStringLiteral("Test Failed!"));
        }
    }

    // A retry declined earlier on the shared connection does not stop the operator's own test.
    void testAfterDeclinedRetry()
    {
        // The saved settings point the shared connection at a port nothing listens on. Declining
        // its single retry leaves an invalid database and sets the declined flag that the page's
        // test must then ignore.
        settings()->setValue(QStringLiteral("databaseType"), QStringLiteral("QPSQL"));
        settings()->setValue(QStringLiteral("databaseHost"), QStringLiteral("127.0.0.1"));
        settings()->setValue(QStringLiteral("databasePort"), PgServer::unusedPort());
        {
            DialogAnswerer answerer({false});
            QVERIFY(!Connection::database().isValid());
            QVERIFY(Connection::retryDeclined());
        }
        RepositorySettingsView view;
        view.show();
        fillMain(Form(&view), PgServer::unusedPort());
        DialogAnswerer answerer({false});
        QTest::mouseClick(Form(&view).btTestConnection, Qt::LeftButton);
        QCOMPARE(answerer.questions(), 1);
        QCOMPARE(answerer.lastText(), QStringLiteral("Test Failed!"));
        QVERIFY(!Connection::retryDeclined());
    }

    // Create Schema prepares the database just configured and installs its repository.
    void createSchemaSqlite()
    {
        // The default single-terminal mode, with nothing filled in: the click must save
        // repositoryType 0, emit closeRequested once, and install an RPSingleSQLite.
        RepositorySettingsView view;
        QSignalSpy closed(&view, &RepositorySettingsView::closeRequested);
        DialogAnswerer answerer;
        QTest::mouseClick(Form(&view).btCreateSchema, Qt::LeftButton);
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Success"));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(settings()->value(QStringLiteral("repositoryType")).toInt(), 0);
        QVERIFY(dynamic_cast<RPSingleSQLite *>(currentRepository()));
        // The connection is dropped so that tableExists reopens it from the saved settings, which
        // proves the schema is in the file and not only on the old connection.
        Connection::reset();
        QVERIFY(Connection::tableExists(QStringLiteral("POS_VERSION")));
        // Again on the prepared database: the factory takes it at once.
        QTest::mouseClick(Form(&view).btCreateSchema, Qt::LeftButton);
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Success"));
        QVERIFY(dynamic_cast<RPSingleSQLite *>(currentRepository()));
    }

    // In main-terminal mode, a successful Create Schema installs RPMainPGSql and starts its REST
    // server. Installing the demo repository afterwards must stop that server again.
    void createSchemaPostgres()
    {
        if (!PgServer::available())
            QSKIP("no PostgreSQL test server");
        QVERIFY(PgServer::createDatabaseNamed(QStringLiteral("voxentadb")));
        m_pgDatabase = true;
        RepositorySettingsView view;
        view.show();
        fillMain(Form(&view), PgServer::port());
        DialogAnswerer answerer;
        QTest::mouseClick(Form(&view).btCreateSchema, Qt::LeftButton);
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Success"));
        QVERIFY(dynamic_cast<RPMainPGSql *>(currentRepository()));
        QVERIFY(restServer());
        Connection::reset();
        // Lower case, because PostgreSQL folds unquoted identifiers to lower case.
        QVERIFY(Connection::tableExists(QStringLiteral("pos_version")));
        createRepository(RepositoryDemo);
        QVERIFY(!restServer());
    }

    // A new server: the database named on the page is made first, then its schema.
    void createSchemaMakesMissingPostgresDatabase()
    {
        if (!PgServer::available())
            QSKIP("no PostgreSQL test server");
        // The process id makes the name unique to this run, and dropping it first guarantees the
        // database is really missing when the click comes.
        const QString name = QStringLiteral("vxpage%1").arg(QCoreApplication::applicationPid());
        QVERIFY(PgServer::dropDatabase(name));
        RepositorySettingsView view;
        view.show();
        fillMain(Form(&view), PgServer::port());
        Form(&view).teDatabaseName->setText(name);
        DialogAnswerer answerer;
        QTest::mouseClick(Form(&view).btCreateSchema, Qt::LeftButton);
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Success"));
        QVERIFY(PgServer::databaseExists(name));
        QCOMPARE(settings()->value(QStringLiteral("databaseName")).toString(), name);
        Connection::reset();
        QVERIFY(Connection::tableExists(QStringLiteral("pos_version")));
        // The repository is replaced and the connection reset before the drop, because PostgreSQL
        // refuses to drop a database that still has open connections.
        createRepository(RepositoryDemo);
        Connection::reset();
        QVERIFY(PgServer::dropDatabase(name));
    }

    void createSchemaShowsWhyTheDatabaseCannotBeMade()
    {
        if (!PgServer::available())
            QSKIP("no PostgreSQL test server");
        const QString role = QStringLiteral("vxpagerole%1").arg(QCoreApplication::applicationPid());
        // A role that may not create databases, so the page's own attempt to create the missing
        // database fails on the server.
        QVERIFY(PgServer::createRole(role, QStringLiteral("pw"), QStringLiteral("NOCREATEDB")));
        RepositorySettingsView view;
        view.show();
        Form ui(&view);
        fillMain(ui, PgServer::port());
        ui->tePSUser->setText(role);
        ui->tePSPass->setText(QStringLiteral("pw"));
        ui->teDatabaseName->setText(role + QStringLiteral("db"));
        QSignalSpy closed(&view, &RepositorySettingsView::closeRequested);
        DialogAnswerer answerer;
        QTest::mouseClick(ui->btCreateSchema, Qt::LeftButton);
        // The role is dropped straight after the click, before any check can return early and
        // leave it behind on the server.
        QVERIFY(PgServer::dropRole(role));
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Warning"));
        QCOMPARE(answerer.lastText(),
                 QStringLiteral("Veritabanı \"%1db\" oluşturulamadı: permission denied to create database").arg(role));
        // Even on failure, the page still asks to close. The demo repository installed in init
        // stays current, so nothing half-built replaces it.
        QCOMPARE(closed.count(), 1);
        QVERIFY(dynamic_cast<RPDemo *>(currentRepository()));
    }

    void createSchemaFails()
    {
        Connection::setSqliteFolder(QStringLiteral("/proc")); // cannot hold the file
        RepositorySettingsView view;
        DialogAnswerer answerer;
        QTest::mouseClick(Form(&view).btCreateSchema, Qt::LeftButton);
        QCOMPARE(answerer.lastTitle(), QStringLiteral("Warning"));
        // The reason follows on the next line.
        QCOMPARE(answerer.lastText(), QStringLiteral("Couldnt prepare schema\nVeritabanı açılamadı."));
        // Unlike the PostgreSQL failure above, this failure leaves no repository installed at all,
        // not even the demo one.
        QVERIFY(!currentRepository());
    }

    // Adapter names with the expected virtual flag. The host-only row is written in capitals and
    // is still expected to match.
    void addresses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("virtualAdapter");
        QTest::newRow("ethernet") << "Ethernet" << false;
        QTest::newRow("virtualbox") << "VirtualBox Host-Only Network" << true;
        QTest::newRow("vmware") << "VMware Network Adapter VMnet8" << true;
        QTest::newRow("host-only") << "HOST-ONLY adapter" << true;
        QTest::newRow("wifi") << "Wi-Fi" << false;
    }
    void addresses()
    {
        QFETCH(QString, name);
        QTEST(RepositorySettingsView::isVirtualAdapter(name), "virtualAdapter");
        // The address checks do not depend on the row and repeat for each one. Loopback is never
        // listed, each entry must parse as IPv4, and the page's label shows the same list, one
        // address per line.
        const QStringList shown = RepositorySettingsView::currentAddresses();
        QVERIFY(!shown.contains(QStringLiteral("127.0.0.1")));
        for (const QString &address : shown)
            QCOMPARE(QHostAddress(address).protocol(), QAbstractSocket::IPv4Protocol);
        RepositorySettingsView view;
        QCOMPARE(Form(&view).teCurrentIP->text(), shown.join(QLatin1Char('\n')));
    }

    void holdsTheKeyboard()
    {
        QWidget window;
        // The keyboard's parent is the window, so its reparenting can be checked after the page is
        // gone.
        VxTouchKeyboard keyboard(&window, 100);
        VxTouchKeyboard::setInstance(&keyboard);
        {
            RepositorySettingsView view;
            // While the page exists, the keyboard is hosted in the page's keyboardHost and is told
            // not to close when input is done.
            QCOMPARE(keyboard.host(), Form(&view).keyboardHost);
            QVERIFY(!keyboard.closeWhenDone());
        }
        // Destroying the page must give the keyboard back: no host, and the original window as its
        // parent again.
        QVERIFY(!keyboard.host());
        QCOMPARE(keyboard.parentWidget(), &window);
        // The keyboard lives on the stack, so the global instance is cleared before it is
        // destroyed, leaving later tests no dangling pointer.
        VxTouchKeyboard::setInstance(nullptr);
    }

    // The window going away with the page still open takes page and keyboard along cleanly.
    void windowClosesWithPageOpen()
    {
        // Everything is on the heap and owned by the window, so deleting the window destroys the
        // keyboard and the page in one step.
        auto *window = new QWidget;
        auto *keyboard = new VxTouchKeyboard(window, 100);
        VxTouchKeyboard::setInstance(keyboard);
        auto *page = new RepositorySettingsView(window);
        QCOMPARE(keyboard->host(), Form(page).keyboardHost);
        // The keyboard is shown for a field first, so it is in use at the moment the window is
        // deleted.
        keyboard->showFor(Form(page).tePSHost);
        delete window;
        // The keyboard's destruction must also clear the global instance.
        QVERIFY(!VxTouchKeyboard::instance());
    }
};

QTEST_MAIN(TstRepositorySettingsView)

#include "tst_repositorysettingsview.moc"

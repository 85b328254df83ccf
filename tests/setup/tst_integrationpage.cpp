/*
 * Drives IntegrationPage through its update check, settings validation and REST server panels,
 * using a local HTTP file server that serves a temporary directory. Each test starts with fresh
 * test settings. It also gets a temporary data folder, which is made the working directory. The
 * updater's question and the restarter's ender are replaced by hooks that record what was asked
 * and count ends, so the process is never stopped. Update tests publish a JSON manifest into the
 * served tree and point the page at it. They then click the check button and read the result label
 * once the button is enabled again.
 */
#include "core/updater.h"
#include "httpserver/httplistener.h"
#include "main/appsettings.h"
#include "restserver/rprestserver.h"
#include "setup/integrationpage.h"
#include "setup/restarter.h"
#include "support/httppeer.h"
#include "support/httptestclient.h"
#include "support/testsettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Longest time one update check may take before runCheck fails. It is measured from the click
// until the check button is enabled again.
const int CheckTimeoutMs = 30000;

// Missing parent folders are created first, so nested manifest paths can be written into an empty
// temporary tree. Returns true only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Snapshot of every stored key and value. It is compared before and after a refused save to show
// that nothing was written.
QMap<QString, QVariant> storedSettings()
{
    QMap<QString, QVariant> all;
    for (const QString &key : AppSettings::instance()->allKeys())
        all.insert(key, AppSettings::instance()->value(key));
    return all;
}

} // namespace

class TestIntegrationPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void updateCheckFindsAndOffers_data();
    void updateCheckFindsAndOffers();
    void unreachableServiceIsNamed();
    void badSettingsAreRefused_data();
    void badSettingsAreRefused();
    void restServerState();
    void notAMainTerminal();

private:
    // Finds a child widget of the page by object name. Qt returns null when no child of that type
    // has the name, and callers dereference the result without checking.
    template <class T>
    T *field(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    // Update base address on the local file server. It is the value tests type into the page and
    // later expect to find stored.
    QString base() const { return m_peer.baseUrl() + QStringLiteral("_update/"); }
    // Writes the manifest under _update/windows/x86/script in the served directory, where these
    // tests expect the check to fetch it. Each row replaces the previous row's manifest.
    bool publish(const QByteArray &json)
    {
        return writeFile(m_service.filePath(QStringLiteral("_update/windows/x86/script/update.json")), json);
    }
    void runCheck();

    // Root of the files the peer serves. It lives for the whole test case because the server is
    // started only once, in initTestCase.
    QTemporaryDir m_service;
    HttpPeer m_peer;
    std::unique_ptr<TestSettings> m_settings;
    // Created by each test after its settings are in place. It is destroyed first in cleanup,
    // before the hooks are removed.
    std::unique_ptr<IntegrationPage> m_page;
    std::unique_ptr<QTemporaryDir> m_workDir;
    // Working directory at start-up, restored in cleanup.
    QString m_originalDir;
    // Every question text the updater passed to the hook, in order.
    QStringList m_asked;
    // Queued answers. Each question takes the first one, and an empty queue answers no.
    QList<bool> m_answers;
    // Number of times the restarter's ender was called. Any non-zero value means the program would
    // have ended.
    int m_ends = 0;
};

void TestIntegrationPage::initTestCase()
{
    QVERIFY(m_service.isValid());
    QVERIFY(m_peer.startFileServer(m_service.path()));
    m_originalDir = QDir::currentPath();
}

void TestIntegrationPage::init()
{
    m_settings.reset(new TestSettings);
    // A downloaded package lands in the data folder.
    m_workDir.reset(new QTemporaryDir);
    m_settings->set(QStringLiteral("dataFolder"), m_workDir->path());
    // Making the temporary folder current keeps anything written to relative paths inside it.
    QVERIFY(QDir::setCurrent(m_workDir->path()));
    m_asked.clear();
    m_answers.clear();
    m_ends = 0;
    // Replaces the updater's prompt. Each question is logged, and the answer is popped from
    // m_answers, or false when the queue is empty.
    Updater::setQuestion([this](const QString &text) {
        m_asked << text;
        return m_answers.isEmpty() ? false : m_answers.takeFirst();
    });
    // The ender only counts, so a test can check that a declined or failed update never ends the
    // program.
    Restarter::setEnder([this] { ++m_ends; });
}

void TestIntegrationPage::cleanup()
{
    // The page goes first, so it is destroyed while the hooks and settings it may use still exist.
    m_page.reset();
    Updater::setQuestion({});
    Restarter::setEnder({});
    // The working directory is restored before the temporary folder is deleted, so the process
    // never stays inside a removed directory.
    QDir::setCurrent(m_originalDir);
    m_workDir.reset();
    m_settings.reset();
}

void TestIntegrationPage::runCheck()
{
    // The button is disabled as soon as it is clicked and re-enabled when the check finishes. The
    // first check proves a check started, and the wait marks its end.
    m_page->checkUpdateButton()->click();
    QVERIFY(!m_page->checkUpdateButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(m_page->checkUpdateButton()->isEnabled(), CheckTimeoutMs);
}

void TestIntegrationPage::updateCheckFindsAndOffers_data()
{
    // Columns: the manifest JSON, the queued answers, the expected number of questions, and
    // substrings that the result label must all contain.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("shown");

    // Only 1.0.22 is listed, while the running version shown is 1.0.23, so nothing is offered and
    // no question is asked.
    QTest::newRow("nothing newer") << QByteArray("{\"1.0.22\": {\"link\": \"packages/old\"}}") << QList<bool>() << 0
                                   << QStringList{"Yeni sürüm yok (mevcut sürüm 1.0.23)."};
    QTest::newRow("newer version declined")
        << QByteArray("{\"1.0.24\": {\"link\": \"packages/p24\", \"notes\": \"n\"}}") << QList<bool>{false} << 1
        << QStringList{"Bulunan sürüm: 1.0.24 (mevcut sürüm 1.0.23).", "Güncelleştirme istenmedi."};
    // Declining a critical version still leaves the program running, which is checked below
    // through m_ends.
    QTest::newRow("critical version declined goes on")
        << QByteArray("{\"1.0.24\": {\"link\": \"packages/p24\", \"critical\": true}}") << QList<bool>{false} << 1
        << QStringList{"Kritik sürüm: 1.0.24.", "Kritik güncelleştirme yapılmadı"};
    // The user accepts, but packages/missing does not exist on the file server. The update cannot
    // start, and the label says the program keeps running.
    QTest::newRow("accepted but the package is missing")
        << QByteArray("{\"1.0.25\": {\"link\": \"packages/missing\"}}") << QList<bool>{true} << 1
        << QStringList{"Bulunan sürüm: 1.0.25", "Güncelleştirme başlatılamadı; program çalışmaya devam ediyor."};
}

void TestIntegrationPage::updateCheckFindsAndOffers()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<bool>, answers);
    QFETCH(int, questions);
    QFETCH(QStringList, shown);

    // The manifest is published before the page exists, so it is in place when the check runs.
    QVERIFY(publish(json));
    m_answers = answers;
    m_page.reset(new IntegrationPage(nullptr));
    // Typed values are never saved explicitly. The check itself must store them, as the
    // comparisons after runCheck show.
    field<QLineEdit>("leUpdateBaseUrl")->setText(base());
    field<QLineEdit>("leUpdateScope")->setText(QStringLiteral("shop2"));
    runCheck();

    // The page's values were stored before the check used them.
    QCOMPARE(AppSettings::instance()->textValue(QStringLiteral("updateBaseUrl")), base());
    QCOMPARE(AppSettings::instance()->textValue(QStringLiteral("updateScope")), QStringLiteral("shop2"));
    const QString result = m_page->updateResultLabel()->text();
    for (const QString &part : shown)
        QVERIFY2(result.contains(part), qPrintable(result));
    // Asked with start-up's own words; declining (even a critical version) ends nothing.
    QCOMPARE(m_asked.size(), questions);
    // Only the opening of the first question is compared, against the wording that start-up uses.
    if (questions > 0)
        QVERIFY(m_asked.first().startsWith(QStringLiteral("Uygulamanın güncelleştirilmiş")));
    QCOMPARE(m_ends, 0);
}

void TestIntegrationPage::unreachableServiceIsNamed()
{
    // Listening on port 0 lets the system pick a free port. Closing it right away leaves an
    // address where nothing listens.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    // Stored before the page is created, so the page starts out pointing at the closed port.
    m_settings->set(QStringLiteral("updateBaseUrl"), QStringLiteral("http://127.0.0.1:%1/_update/").arg(closedPort));
    m_page.reset(new IntegrationPage(nullptr));
    runCheck();
    QVERIFY2(m_page->updateResultLabel()->text().startsWith(QStringLiteral("Kontrol edilemedi: ")),
             qPrintable(m_page->updateResultLabel()->text()));
    // A failed fetch must never reach the question hook.
    QVERIFY(m_asked.isEmpty());
}

void TestIntegrationPage::badSettingsAreRefused_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("certificates");
    QTest::addColumn<QString>("message"); // empty: saved

    QTest::newRow("ftp address") << "ftp://updates.example/_update/" << ""
                                 << "Güncelleme adresi https:// ile (bu makine için http:// ile de) başlayan";
    QTest::newRow("plain http to another host") << "http://updates.example/_update/" << ""
                                                << "Güncelleme adresi https://";
    QTest::newRow("plain http to this machine") << "http://127.0.0.1:8080/_update/" << "" << "";
    QTest::newRow("address without scheme") << "updates.example/_update/" << "" << "Güncelleme adresi";
    QTest::newRow("scheme without host") << "https://" << "" << "Güncelleme adresi";
    QTest::newRow("file address") << "file:///tmp/_update/" << "" << "Güncelleme adresi";
    QTest::newRow("missing certificate file") << "https://updates.example/_update/" << "/nonexistent/ca.pem"
                                              << "Sertifika dosyası bulunamadı";
    QTest::newRow("https address") << "https://updates.example/_update/" << "" << "";
    // An empty address is also accepted and saved.
    QTest::newRow("no address at all") << "" << "" << "";
}

void TestIntegrationPage::badSettingsAreRefused()
{
    QFETCH(QString, url);
    QFETCH(QString, certificates);
    QFETCH(QString, message);
    // A stored scope gives the snapshot real content, which the refused save must leave untouched.
    m_settings->set(QStringLiteral("updateScope"), QStringLiteral("beta"));
    const auto before = storedSettings();
    m_page.reset(new IntegrationPage(nullptr));
    field<QLineEdit>("leUpdateBaseUrl")->setText(url);
    field<QLineEdit>("leTrustedCertificates")->setText(certificates);

    // An empty message means save() must succeed and store exactly the typed address.
    if (message.isEmpty()) {
        QVERIFY(m_page->save());
        QCOMPARE(AppSettings::instance()->textValue(QStringLiteral("updateBaseUrl")), url);
        return;
    }
    // The button click goes through the same path a user takes. It must report the problem on the
    // status label and write nothing.
    field<QPushButton>("btSave")->click();
    QVERIFY2(m_page->statusLabel()->text().contains(message), qPrintable(m_page->statusLabel()->text()));
    QCOMPARE(storedSettings(), before);
    // "Şimdi kontrol et" refuses it the same way, without asking the service.
    m_page->checkUpdateButton()->click();
    // Unlike in runCheck, the button is still enabled right after the click, which shows the check
    // never started.
    QVERIFY(m_page->checkUpdateButton()->isEnabled());
    QCOMPARE(storedSettings(), before);
    QVERIFY(m_asked.isEmpty());
}

void TestIntegrationPage::restServerState()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rest.ini"));
    {
        // Port 0 asks the listener for any free port. The scoped QSettings is destroyed, and so
        // writes the file, before the server reads it.
        QSettings preset(file, QSettings::IniFormat);
        preset.setValue(QStringLiteral("listener/port"), 0);
    }
    RPRestServer server(nullptr, file);
    QVERIFY(server.listener()->isListening());
    m_page.reset(new IntegrationPage(&server));
    // The label must show the port actually bound, not the 0 from the file.
    QCOMPARE(m_page->restPortLabel()->text(), QString::number(server.listener()->serverPort()));
    QCOMPARE(m_page->restStateLabel()->text(), QStringLiteral("Dinliyor"));
    QCOMPARE(m_page->restSessionsLabel()->text(), QStringLiteral("0"));
    QCOMPARE(m_page->restFileLabel()->text(), file);

    // A client logs in: the page shows its session.
    const quint16 port = server.listener()->serverPort();
    // The client runs inside runBeside, which must report success before the page's count is
    // polled.
    QVERIFY(runBeside([port] {
        HttpTestClient client;
        client.connectTo(port);
        client.send(httpRequestText("DELETE", "/login", "", "{\"u\":\"kvtoper\",\"p\":\"qzmtwr482!\"}"));
        client.readReply();
    }));
    // The session count label updates asynchronously, so it is polled for up to 10 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(m_page->restSessionsLabel()->text(), QStringLiteral("1"), 10000);

    // "Yeniden başlat" takes the port stored in the file.
    quint16 moved = 0;
    {
        // The probe closes at the end of this block, freeing a port that the restart can then
        // take.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::Any, 0));
        moved = probe.serverPort();
    }
    {
        QSettings stored(file, QSettings::IniFormat);
        stored.setValue(QStringLiteral("listener/port"), moved);
    }
    // The restart rereads the file, so the port label follows the new value. The existing session
    // survives and the count stays 1.
    m_page->restRestartButton()->click();
    QCOMPARE(m_page->restPortLabel()->text(), QString::number(moved));
    QCOMPARE(m_page->statusLabel()->text(), QStringLiteral("REST sunucusu yeniden başlatıldı."));
    QCOMPARE(m_page->restSessionsLabel()->text(), QStringLiteral("1"));

    // A port another program holds is reported.
    QTcpServer holder;
    // The holder keeps listening until the test ends, so a restart onto its port has to fail.
    QVERIFY(holder.listen(QHostAddress::Any, 0));
    {
        QSettings stored(file, QSettings::IniFormat);
        stored.setValue(QStringLiteral("listener/port"), holder.serverPort());
    }
    m_page->restRestartButton()->click();
    QVERIFY(m_page->restStateLabel()->text().startsWith(QStringLiteral("Dinlemiyor")));
    QVERIFY(m_page->statusLabel()->text().startsWith(QStringLiteral("REST sunucusu yeniden başlatılamadı")));
    // The page keeps a pointer to the local server. It is destroyed here, before the server goes
    // out of scope, rather than later in cleanup.
    m_page.reset();
}

void TestIntegrationPage::notAMainTerminal()
{
    m_page.reset(new IntegrationPage(nullptr));
    // isVisible only returns true once the top-level page is shown.
    m_page->show();
    // With no server passed in, the note is shown and the REST details are hidden.
    QVERIFY(field<QLabel>("lbRestNote")->isVisible());
    QVERIFY(!field<QWidget>("wgRestDetails")->isVisible());
    QVERIFY(field<QLabel>("lbRestNote")->text().contains(QStringLiteral("ana terminal değil")));
}

QTEST_MAIN(TestIntegrationPage)
#include "tst_integrationpage.moc"

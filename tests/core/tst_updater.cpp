/*
 * Runs the updater end to end against a local HTTP file server. Each test writes an update.json
 * list, and sometimes package files, into a temporary folder served by HttpPeer, and points the
 * updateBaseUrl setting at it. It then checks what Updater::checkForUpdate or runStartupUpdate
 * returns, logs and asks. init() gives every test fresh settings, an in-memory log sink, separate
 * data and working folders, and a question callback that records each prompt and replays queued
 * answers; cleanup() undoes all of it, so no state passes between tests. The hand-over tests put a
 * small shell script at the updater path that writes its working folder and arguments to a record
 * file the test then reads.
 */
#include "core/updater.h"
#include "device/deviceregistry.h"
#include "logging/log.h"
#include "main/appsettings.h"
#include "support/httppeer.h"
#include "support/testsettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <limits>

namespace {

// Log destination that appends each message to a list the tests search afterwards; isValid always
// reports true.
class MemorySink : public vxlog::Destination
{
public:
    // Filled in arrival order; logged() searches it and logText() joins its formatted lines for
    // failure messages.
    QList<vxlog::LogMessage> messages;
    void write(const vxlog::LogMessage &m) override { messages.append(m); }
    bool isValid() override { return true; }
    QString typeName() const override { return QStringLiteral("memory"); }
};

// Exact prompt the question callback must receive for an optional update; %1 takes the offered
// version and the text ends with the running version 1.0.23, which the version tests use as the
// current one.
const char *const OptionalQuestion =
    "Uygulamanın güncelleştirilmiş sürümü %1 bulundu.\nGüncelleştirme yapılsın mı?\nMevcut Sürüm 1.0.23";
// Prompt for a critical update, built the same way with one %1 for the version.
const char *const CriticalQuestion = "Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.\n"
                                     "Güncelleştirme MUTLAKA yapılmalı.\nŞimdi yapılsın mı?\nMevcut Sürüm 1.0.23";

// QString::arg fills the only %1 marker, so the result can be compared word for word with what the
// callback recorded.
QString optionalQuestion(const char *version) { return QString::fromUtf8(OptionalQuestion).arg(QLatin1String(version)); }
QString criticalQuestion(const char *version) { return QString::fromUtf8(CriticalQuestion).arg(QLatin1String(version)); }

// JSON written with single quotes, for readability.
QByteArray js(const char *text)
{
    // Every single quote becomes a double quote, so a value that itself contains a quote cannot be
    // written with this helper.
    return QByteArray(text).replace('\'', '"');
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates missing parent folders first, because publish and package write into nested paths of
    // a fresh temporary folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Succeeds only when the file opened and every byte was written; a short write counts as
    // failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file yields an empty array, so comparisons against expected content
    // fail instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Registers UpdateInfo with the meta-type system so it can be held in a QVariant; initTestCase
// also registers it at run time.
Q_DECLARE_METATYPE(UpdateInfo)

class TestUpdater : public QObject
{
    Q_OBJECT

    // The update service: python3 -m http.server on a folder laid out as the real service.
    QTemporaryDir service;
    // Serves the service folder over HTTP; its baseUrl is the root from which the setting and
    // every absolute package link are built.
    HttpPeer peer;
    // Replaced in each init so a test only sees its own log messages.
    QSharedPointer<MemorySink> sink;
    // Fresh per test; holds updateBaseUrl and dataFolder, the two values the tests vary.
    std::unique_ptr<TestSettings> settings;
    std::unique_ptr<QTemporaryDir> workDir; // the data folder, where the packages land
    std::unique_ptr<QTemporaryDir> currentDir; // the working directory, which stays empty
    // Working folder at start, restored in cleanup before the temporary folders are removed.
    QString originalDir;
    // Every prompt text passed to the question callback, in call order.
    QStringList asked;
    // Replies consumed front first; once the list is empty every further question gets false, that
    // is, a decline.
    QList<bool> answers;

    // Service root with a trailing slash; the connecting log line shows windows/x86/ appended to
    // it.
    QString base() const { return peer.baseUrl() + QStringLiteral("_update/"); }
    // On-disk place of the list, so over HTTP it is base plus windows/x86/script/update.json.
    QString listPath() const { return service.filePath(QStringLiteral("_update/windows/x86/script/update.json")); }
    // Overwrites the list, so each test or data row starts from its own content.
    bool publish(const QByteArray &json) { return writeFile(listPath(), json); }
    // A package under _update/packages/ and its absolute link.
    QString package(const QString &name, const QByteArray &bytes)
    {
        // Writes the bytes where the file server exposes them under packages/; the returned
        // absolute link goes straight into a list entry.
        writeFile(service.filePath(QStringLiteral("_update/packages/") + name), bytes);
        return base() + QStringLiteral("packages/") + name;
    }
    // Path that Updater::updaterProgram is expected to return, beside the test binary;
    // installUpdaterScript writes here and cleanup removes it.
    QString updaterScript() const { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("updater.bat")); }
    // Kept in the per-test data folder, so a record left by one test never satisfies another; the
    // script learns the path from VX_UPDATER_RECORD.
    QString updaterRecord() const { return workDir->filePath(QStringLiteral("updater-called.txt")); }

    // True when any kept message has exactly this level and contains the text; the substring match
    // ignores quoting and other decoration around it.
    bool logged(int level, const QString &text) const
    {
        for (const vxlog::LogMessage &m : sink->messages)
            if (m.level == level && m.text.contains(text))
                return true;
        return false;
    }
    // All formatted lines joined, used as the QVERIFY2 failure message so a failing check shows
    // the whole log.
    QString logText() const
    {
        QStringList lines;
        for (const vxlog::LogMessage &m : sink->messages)
            lines << m.line;
        return lines.join(QLatin1Char('\n'));
    }

    // An updater script that records its working folder and arguments.
    void installUpdaterScript(bool executable = true)
    {
        // Writes working folder, argument count and the first two arguments one per line to a
        // .part file, then renames it, so the polling test never reads a half-written record.
        QVERIFY(writeFile(updaterScript(), "#!/bin/sh\n"
                                           "out=\"$VX_UPDATER_RECORD\"\n"
                                           "printf '%s\\n' \"$PWD\" \"$#\" \"$1\" \"$2\" > \"$out.part\" && mv \"$out.part\" \"$out\"\n"));
        // Owner read and write only; leaving out execute makes the launch fail, which
        // unstartableScriptContinuesStartUp relies on.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(updaterScript(), permissions));
    }

private slots:
    // Runs once: the file server and its folder live for the whole run, while each test rewrites
    // the files inside it.
    void initTestCase()
    {
        qRegisterMetaType<UpdateInfo>();
        QVERIFY(service.isValid());
        // Files are served as they lie on disk, so a removed list gets the server's not-found
        // reply.
        QVERIFY(peer.startFileServer(service.path()));
        originalDir = QDir::currentPath();
    }

    void init()
    {
        settings.reset(new TestSettings);
        settings->set(QStringLiteral("updateBaseUrl"), base());
        // Drops sinks from the previous test before adding this one's, so logged() never matches
        // stale messages.
        vxlog::LogCore::instance().removeAllSinks();
        sink.reset(new MemorySink);
        vxlog::LogCore::instance().addSink(sink);
        // Debug level is required because several checks look for debug messages such as the
        // connecting line.
        vxlog::LogCore::instance().setLevel(vxlog::DebugLevel);
        workDir.reset(new QTemporaryDir);
        settings->set(QStringLiteral("dataFolder"), workDir->path());
        currentDir.reset(new QTemporaryDir);
        // Current directory is an empty temporary folder so the hand-over test can show nothing is
        // written there.
        QVERIFY(QDir::setCurrent(currentDir->path()));
        // Set before any launch so the child script inherits it through the environment.
        qputenv("VX_UPDATER_RECORD", updaterRecord().toLocal8Bit());
        asked.clear();
        answers.clear();
        // Takes the place of a dialog: records the prompt and returns the next queued answer,
        // declining when the queue is empty.
        Updater::setQuestion([this](const QString &text) {
            asked << text;
            return answers.isEmpty() ? false : answers.takeFirst();
        });
    }

    void cleanup()
    {
        // Clears the callback so the lambda, which captures this, does not outlive the test.
        Updater::setQuestion({});
        QFile::remove(updaterScript());
        // Leaves the temporary working folder before the next lines delete it.
        QDir::setCurrent(originalDir);
        workDir.reset();
        currentDir.reset();
        vxlog::LogCore::instance().removeAllSinks();
        settings.reset();
    }

    // Each dotted part weighs 1000 times the one after it: 1.0.23 is 1*1000000 + 0*1000 + 23 =
    // 1000023.
    void versionNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        QTest::newRow("current") << "1.0.23" << qint64(1000023);
        // 1.1 is 1*1000 + 1 = 1001, far below 1000023, because fewer parts mean a smaller scale;
        // checkForUpdate treats it as older.
        QTest::newRow("two parts") << "1.1" << qint64(1001);
        QTest::newRow("one part") << "7" << qint64(7);
        QTest::newRow("nine") << "1.0.9" << qint64(1000009);
        QTest::newRow("thirty") << "1.0.30" << qint64(1000030);
        // A part that is not a number counts as 0: 1.x.3 gives 1000000 + 0 + 3 = 1000003.
        QTest::newRow("part not a number") << "1.x.3" << qint64(1000003);
        QTest::newRow("empty") << "" << qint64(0);
        // No cap per part: 1.0.1000 gives 1000000 + 0 + 1000 = 1001000, the same number as 1.1.0.
        QTest::newRow("part above 999 carries over") << "1.0.1000" << qint64(1001000);
        // Eight parts would need 1000 to the seventh power, 10^21, beyond qint64, so the result is
        // expected to clamp at the maximum instead of wrapping.
        QTest::newRow("too many parts saturate") << "1.0.0.0.0.0.0.0" << std::numeric_limits<qint64>::max();
    }
    void versionNumber()
    {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        QCOMPARE(Updater::versionNumber(text), number);
    }

    // Only ASCII digits separated by single dots pass; slashes, backslashes, blanks, letters and
    // empty parts are all refused, since the name becomes part of the package file name.
    void versionName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("dotted") << "1.0.24" << true;
        QTest::newRow("single number") << "2" << true;
        QTest::newRow("slash") << "1.0.24/x" << false;
        QTest::newRow("parent folder") << "../1.0.24" << false;
        QTest::newRow("double dot") << "1..0" << false;
        QTest::newRow("trailing dot") << "1.0." << false;
        QTest::newRow("blank") << "1.0.24 " << false;
        QTest::newRow("letter") << "v1.0.24" << false;
        QTest::newRow("backslash") << "1.0\\24" << false;
        QTest::newRow("empty") << "" << false;
        // A non-ASCII digit is refused even though Unicode classes it as a digit.
        QTest::newRow("other digits") << QStringLiteral("1.0.٢") << false;
    }
    void versionName()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(Updater::isVersionName(name), valid);
    }

    // version is the newest offered entry and critical the newest critical one, each empty when
    // there is none.
    void checkForUpdate_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("scopes");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("critical");
        QTest::addColumn<bool>("readable"); // update.json holds a non-empty object

        // The running version is 1.0.23, so only strictly newer entries count; equal and older
        // give an empty offer.
        QTest::newRow("only older") << js("{'1.0.22': {'link': 'a'}}") << "" << "" << "" << true;
        QTest::newRow("same version") << js("{'1.0.23': {'link': 'a'}}") << "" << "" << "" << true;
        // Optional and critical are tracked apart: the newest entry fills version and the newest
        // critical one fills criticalVersion, even when it is older.
        QTest::newRow("critical older, optional newer")
            << js("{'1.0.24': {'link': 'a', 'critical': true}, '1.0.25': {'link': 'b'}}") << ""
            << "1.0.25" << "1.0.24" << true;
        QTest::newRow("newest is critical")
            << js("{'1.0.24': {'link': 'a'}, '1.0.25': {'link': 'b', 'critical': true}}") << ""
            << "1.0.25" << "1.0.25" << true;
        // critical must be the JSON boolean true; the string 'true' leaves the entry optional.
        QTest::newRow("critical as text is not critical")
            << js("{'1.0.24': {'link': 'a', 'critical': 'true'}}") << "" << "1.0.24" << "" << true;
        // Versions compare as numbers: 1.0.30 is 1000030 and 1.0.9 is 1000009, so the text order
        // in the object does not matter.
        QTest::newRow("text order: 1.0.9 after 1.0.30")
            << js("{'1.0.9': {'link': 'a'}, '1.0.30': {'link': 'b'}}") << "" << "1.0.30" << "" << true;
        QTest::newRow("1.1 is older than 1.0.23") << js("{'1.1': {'link': 'a'}}") << "" << "" << "" << true;

        // scope is a comma-separated list of whole, case-sensitive names; an entry is offered when
        // any installation scope equals any entry scope.
        const QByteArray scoped = js("{'1.0.24': {'link': 'a', 'scope': 'beta,shop2'}}");
        QTest::newRow("scope: second name") << scoped << "shop2" << "1.0.24" << "" << true;
        QTest::newRow("scope: first name among others") << scoped << "x,beta" << "1.0.24" << "" << true;
        QTest::newRow("scope: part of a name") << scoped << "shop" << "" << "" << true;
        // The installation's scopes are split on commas only, so a blank does not separate two
        // names.
        QTest::newRow("scope: both names as one item") << scoped << "beta shop2" << "" << "" << true;
        QTest::newRow("scope: case differs") << scoped << "Beta" << "" << "" << true;
        QTest::newRow("scope: installation has none") << scoped << "" << "" << "" << true;
        QTest::newRow("scope: blanks around names")
            << js("{'1.0.24': {'link': 'a', 'scope': ' beta , shop2 '}}") << " shop2 ,x" << "1.0.24" << "" << true;
        // An empty scope text counts as no scope and is open to all, while 'beta,' still limits
        // the entry to beta.
        QTest::newRow("scope: empty text means everyone")
            << js("{'1.0.24': {'link': 'a', 'scope': ''}}") << "" << "1.0.24" << "" << true;
        QTest::newRow("scope: trailing comma is no empty scope")
            << js("{'1.0.24': {'link': 'a', 'scope': 'beta,'}}") << "" << "" << "" << true;
        // A JSON array of names works too; a scope of any other type keeps the entry from
        // everyone, even a matching installation.
        QTest::newRow("scope: list of names")
            << js("{'1.0.24': {'link': 'a', 'scope': ['beta', 'shop2']}}") << "shop2" << "1.0.24" << "" << true;
        QTest::newRow("scope: number is skipped")
            << js("{'1.0.24': {'link': 'a', 'scope': 5}}") << "5" << "" << "" << true;
        // Filtering happens before the newest is picked, so a scoped-out 1.0.25 leaves 1.0.24 on
        // offer.
        QTest::newRow("scoped newer does not hide older for us")
            << js("{'1.0.24': {'link': 'a'}, '1.0.25': {'link': 'b', 'scope': 'beta'}}") << "shop2"
            << "1.0.24" << "" << true;

        // Bad entries are dropped one at a time, never the whole list, so the valid 1.0.24 is
        // still offered.
        QTest::newRow("member not an object")
            << js("{'1.0.24': {'link': 'a'}, '1.0.25': 'b'}") << "" << "1.0.24" << "" << true;
        // An entry needs a link; relative ones like 'a' are resolved against the list address, and
        // only http or https results are kept.
        QTest::newRow("link missing") << js("{'1.0.24': {'notes': 'n'}}") << "" << "" << "" << true;
        QTest::newRow("link not http") << js("{'1.0.24': {'link': 'file:///etc/passwd'}}") << "" << "" << "" << true;
        // A plain-http link must meet the same loopback-only rule as the service, while https to
        // any host passes.
        QTest::newRow("link over plain http to another host")
            << js("{'1.0.24': {'link': 'a'}, '1.0.25': {'link': 'http://updates.example.org/p.zip'}}") << ""
            << "1.0.24" << "" << true;
        QTest::newRow("link over https")
            << js("{'1.0.24': {'link': 'https://updates.example.org/p.zip'}}") << "" << "1.0.24" << "" << true;
        // sha256 must be a string of exactly 64 hex digits, in either case; a wrong length,
        // non-hex text or a non-string drops the entry.
        QTest::newRow("sha256 of 64 hex digits")
            << js("{'1.0.24': {'link': 'a', 'sha256': '" + QByteArray(64, 'A') + "'}}") << "" << "1.0.24" << "" << true;
        QTest::newRow("sha256 too short")
            << js("{'1.0.24': {'link': 'a'}, '1.0.25': {'link': 'b', 'sha256': 'abc'}}") << "" << "1.0.24" << "" << true;
        QTest::newRow("sha256 not hex")
            << js("{'1.0.24': {'link': 'a', 'sha256': '" + QByteArray(64, 'g') + "'}}") << "" << "" << "" << true;
        QTest::newRow("sha256 not text")
            << js("{'1.0.24': {'link': 'a', 'sha256': 5}}") << "" << "" << "" << true;
        // Keys go through isVersionName, so a key with path pieces or made only of dots is
        // dropped.
        QTest::newRow("name with a folder")
            << js("{'1.0.24': {'link': 'a'}, '1.0.99/../../x': {'link': 'b'}}") << "" << "1.0.24" << "" << true;
        QTest::newRow("name with dots only") << js("{'..': {'link': 'b'}}") << "" << "" << "" << true;

        // A body that is not a JSON object with at least one member, including an array or {}, is
        // logged as an invalid or empty list.
        QTest::newRow("not JSON") << QByteArray("<html>Bakımda</html>") << "" << "" << "" << false;
        QTest::newRow("empty body") << QByteArray() << "" << "" << "" << false;
        QTest::newRow("empty object") << QByteArray("{}") << "" << "" << "" << false;
        QTest::newRow("array at the top") << js("[{'1.0.24': {'link': 'a'}}]") << "" << "" << "" << false;
    }
    void checkForUpdate()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, scopes);
        QFETCH(QString, version);
        QFETCH(QString, critical);
        QFETCH(bool, readable);
        QVERIFY(publish(json));
        const UpdateInfo info = Updater::checkForUpdate(scopes);
        QCOMPARE(info.version, version);
        QCOMPARE(info.criticalVersion, critical);
        // Version and link are set together, so an empty version must come with an empty link; the
        // critical pair works the same way.
        QCOMPARE(info.link.isEmpty(), version.isEmpty());
        QCOMPARE(info.criticalLink.isEmpty(), critical.isEmpty());
        // The connecting line is logged for every row, whatever the list holds.
        QVERIFY2(logged(vxlog::DebugLevel, QStringLiteral("Güncelleme Sunucusuna Bağlanılıyor  \"%1windows/x86/\"").arg(base())),
                 qPrintable(logText()));
        // Exactly one of the invalid-list error and the information-received debug line appears,
        // depending on readable.
        QCOMPARE(logged(vxlog::ErrorLevel, QStringLiteral("update.json dosyası geçersiz yada boş")), !readable);
        QCOMPARE(logged(vxlog::DebugLevel, QStringLiteral("Güncelleme Sunucusundan Bilgi Alındı")), readable);
    }

    void offerCarriesLinksAndNotes()
    {
        // The list lives at base/windows/x86/script/update.json, so ../packages/p24.zip resolves
        // to base/windows/x86/packages/p24.zip; the 1.0.25 link is loopback and stays as given.
        const QByteArray json = "{\"1.0.24\": {\"link\": \"../packages/p24.zip\", \"notes\": \"Kritik düzeltme\", \"critical\": true},"
                                "\"1.0.25\": {\"link\": \"http://127.0.0.1:1/p25.zip\", \"notes\": \"Yeni rapor\"}}";
        QVERIFY(publish(json));
        const UpdateInfo info = Updater::checkForUpdate(QString());
        QCOMPARE(info.version, QStringLiteral("1.0.25"));
        QCOMPARE(info.link, QStringLiteral("http://127.0.0.1:1/p25.zip"));
        QCOMPARE(info.notes, QStringLiteral("Yeni rapor"));
        QCOMPARE(info.criticalVersion, QStringLiteral("1.0.24"));
        // A relative link is taken from where update.json came from.
        QCOMPARE(info.criticalLink, base() + QStringLiteral("windows/x86/packages/p24.zip"));
        QCOMPARE(info.criticalNotes, QStringLiteral("Kritik düzeltme"));
    }

    void hugeListIsRead()
    {
        QByteArray json("{");
        const QByteArray notes(200, 'n');
        // 20000 entries with 200-byte notes push the body past 4 MB, showing a large valid list is
        // read in full and its newest entry still found.
        for (int i = 0; i < 20000; ++i)
            json += "\"0." + QByteArray::number(i) + "\": {\"link\": \"a\", \"notes\": \"" + notes + "\"},";
        json += "\"1.0.40\": {\"link\": \"b\"}}";
        QVERIFY(json.size() > 4 * 1000 * 1000);
        QVERIFY(publish(json));
        QCOMPARE(Updater::checkForUpdate(QString()).version, QStringLiteral("1.0.40"));

        // 5 MB of opening braces is not a complete JSON document and must be reported as an
        // unreadable list.
        QVERIFY(publish(QByteArray(5 * 1000 * 1000, '{')));
        QVERIFY(Updater::checkForUpdate(QString()).isEmpty());
        QVERIFY(logged(vxlog::ErrorLevel, QStringLiteral("update.json dosyası geçersiz yada boş")));
    }

    void noServiceConfiguredOffersNothing_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::newRow("absent") << QVariant();
        QTest::newRow("empty") << QVariant(QString());
        QTest::newRow("blank") << QVariant(QStringLiteral("  "));
    }
    void noServiceConfiguredOffersNothing()
    {
        QFETCH(QVariant, setting);
        // An invalid QVariant row means the key is removed altogether rather than set to some
        // value.
        if (setting.isValid())
            settings->set(QStringLiteral("updateBaseUrl"), setting);
        else
            AppSettings::instance()->remove(QStringLiteral("updateBaseUrl"));
        QVERIFY(Updater::checkForUpdate(QString()).isEmpty());
        QVERIFY(logged(vxlog::InfoLevel, QStringLiteral("No update service configured")));
        // Not even a connection attempt is logged, and start-up then continues without any
        // question.
        QVERIFY(!logged(vxlog::DebugLevel, QStringLiteral("Bağlanılıyor")));
        QVERIFY(Updater::runStartupUpdate());
        QVERIFY(asked.isEmpty());
    }

    // https passes for any host, with the scheme compared case-insensitively; plain http passes
    // only for loopback: any 127.x address, localhost or ::1.
    void updateLocationRule_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://updates.example.org/_update/" << true;
        QTest::newRow("https in capitals") << "HTTPS://Updates.Example.org/_update/" << true;
        QTest::newRow("http to another host") << "http://updates.example.org/_update/" << false;
        QTest::newRow("http to a local network") << "http://192.168.1.10/_update/" << false;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8080/_update/" << true;
        QTest::newRow("http to another loopback address") << "http://127.4.5.6/_update/" << true;
        QTest::newRow("http to localhost") << "http://localhost/_update/" << true;
        QTest::newRow("http to ::1") << "http://[::1]:8080/_update/" << true;
        // The host must equal localhost exactly; a name that merely starts with it is refused.
        QTest::newRow("http to a name that starts like localhost") << "http://localhost.example.org/" << false;
        QTest::newRow("ftp") << "ftp://updates.example.org/" << false;
        QTest::newRow("file") << "file:///tmp/update.json" << false;
        // Without a scheme QUrl reads the text as a relative path, which has no http or https
        // scheme.
        QTest::newRow("no scheme") << "updates.example.org/_update/" << false;
    }
    void updateLocationRule()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QCOMPARE(Updater::isAllowedLocation(QUrl(url)), accepted);
    }

    // A plain-http update service elsewhere could hand the till any program: it is not asked at
    // all, and start-up goes on.
    void plainHttpServiceIsRefused()
    {
        settings->set(QStringLiteral("updateBaseUrl"), QStringLiteral("http://updates.example.org/_update/"));
        const UpdateInfo refused = Updater::checkForUpdate(QString());
        QVERIFY(refused.isEmpty());
        // The result is empty apart from problem, whose reason names https.
        QVERIFY(refused.problem.contains(QStringLiteral("https")));
        QVERIFY2(logged(vxlog::ErrorLevel, QStringLiteral("Update service refused")), qPrintable(logText()));
        // The refusal comes before any request, so the connecting line is never logged.
        QVERIFY(!logged(vxlog::DebugLevel, QStringLiteral("Bağlanılıyor")));
        QVERIFY(Updater::runStartupUpdate());
        QVERIFY(asked.isEmpty());
    }

    void baseUrlWithoutSlashIsCompleted()
    {
        // Setting without the trailing slash; the list must still be found, so the slash has to be
        // added before windows/x86/ is appended.
        settings->set(QStringLiteral("updateBaseUrl"), peer.baseUrl() + QStringLiteral("_update"));
        QVERIFY(publish(js("{'1.0.24': {'link': 'a'}}")));
        QCOMPARE(Updater::checkForUpdate(QString()).version, QStringLiteral("1.0.24"));
    }

    void missingListIsAnErrorStatus()
    {
        // Accepts either a successful delete or an already absent file, since the list may not
        // have been written yet.
        QVERIFY(QFile::remove(listPath()) || !QFile::exists(listPath()));
        QVERIFY(Updater::checkForUpdate(QString()).isEmpty());
        // The file server's status text is logged as an error, and start-up still continues.
        QVERIFY2(logged(vxlog::ErrorLevel, QStringLiteral("server replied: File not found")), qPrintable(logText()));
        QVERIFY(Updater::runStartupUpdate());
    }

    void silentServiceTimesOutAndStartUpContinues()
    {
        // Accepts connections (the kernel completes them) and never answers.
        QTcpServer silent;
        // Port 0 lets the system pick a free port, read back with serverPort().
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        settings->set(QStringLiteral("updateBaseUrl"), QStringLiteral("http://127.0.0.1:%1/_update/").arg(silent.serverPort()));
        // Returns only if the request times out; the test then expects the unreachable error and
        // no question.
        QVERIFY(Updater::runStartupUpdate());
        QVERIFY(logged(vxlog::ErrorLevel, QStringLiteral("Güncelleme Sunucusuna Erişilemedi/Cevap Yok")));
        QVERIFY(asked.isEmpty());
    }

    void declinedCriticalEndsStartUp()
    {
        QVERIFY(publish(js("{'1.0.24': {'link': 'a', 'critical': true}, '1.0.25': {'link': 'b'}}")));
        // Two declines: the optional 1.0.25 is asked first, then the critical 1.0.24, and
        // declining the critical makes runStartupUpdate return false.
        answers = {false, false};
        QVERIFY(!Updater::runStartupUpdate());
        QCOMPARE(asked, (QStringList{optionalQuestion("1.0.25"), criticalQuestion("1.0.24")}));
        QVERIFY(logged(vxlog::WarnLevel, QStringLiteral("Güncelleştirme istenmedi  \"1.0.25\"")));
        QVERIFY(logged(vxlog::WarnLevel, QStringLiteral("KRİTİK Güncelleştirme yapılmadı  \"1.0.24\"")));
        QVERIFY(!DeviceRegistry::keyboardObject()); // released before the end
    }

    void declinedOptionalContinues()
    {
        QVERIFY(publish(js("{'1.0.25': {'link': 'b'}}")));
        answers = {false};
        QVERIFY(Updater::runStartupUpdate());
        QCOMPARE(asked, QStringList{optionalQuestion("1.0.25")});
        QVERIFY(!DeviceRegistry::keyboardObject());
        // A declined update downloads nothing, so the data folder holds no files.
        QVERIFY(QDir(workDir->path()).entryList(QDir::Files).isEmpty());
    }

    void newestCriticalIsAskedOnceAsCritical()
    {
        QVERIFY(publish(js("{'1.0.24': {'link': 'a'}, '1.0.25': {'link': 'b', 'critical': true}}")));
        // When the newest entry is critical only one question, the critical one, is asked; the
        // older optional is not offered.
        answers = {false};
        QVERIFY(!Updater::runStartupUpdate());
        QCOMPARE(asked, QStringList{criticalQuestion("1.0.25")});
    }

    // The first row accepts the optional at once; the second declines it, is then asked about the
    // critical 1.0.24 and accepts that.
    void acceptedUpdateHandsOverToTheScript_data()
    {
        QTest::addColumn<QList<bool>>("replies");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("notes");
        QTest::newRow("optional accepted") << QList<bool>{true} << "1.0.25" << QStringLiteral("Yeni rapor, hızlı satış");
        QTest::newRow("critical accepted") << QList<bool>{false, true} << "1.0.24" << QStringLiteral("Kritik düzeltme");
    }
    void acceptedUpdateHandsOverToTheScript()
    {
        QFETCH(QList<bool>, replies);
        QFETCH(QString, version);
        QFETCH(QString, notes);
        installUpdaterScript();
        // The two packages differ in content and size, so comparing the saved file proves which
        // one was downloaded.
        const QByteArray p24("package 1.0.24"), p25(100000, 'z');
        const QString json = QStringLiteral("{\"1.0.24\": {\"link\": \"%1\", \"notes\": \"Kritik düzeltme\", \"critical\": true},"
                                            "\"1.0.25\": {\"link\": \"%2\", \"notes\": \"Yeni rapor, hızlı satış\"}}")
                                 .arg(package(QStringLiteral("p24.zip"), p24), package(QStringLiteral("p25.zip"), p25));
        QVERIFY(publish(json.toUtf8()));
        answers = replies;
        // Creates the keyboard device first so the later check shows runStartupUpdate released it
        // before handing over.
        DeviceRegistry::keyboard();
        QVERIFY(!Updater::runStartupUpdate()); // the script takes over
        QVERIFY(!DeviceRegistry::keyboardObject());

        // The package is saved in the data folder under a fixed prefix plus the version, with
        // native separators, and that exact path is the script's first argument.
        const QString packageName = QDir::toNativeSeparators(workDir->filePath(QStringLiteral("Voxenta-") + version));
        QCOMPARE(readFile(packageName), version == QLatin1String("1.0.24") ? p24 : p25);
        // The script runs on its own after runStartupUpdate returns, so the record is polled for
        // up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(updaterRecord()), 10000);
        const QStringList call = QString::fromLocal8Bit(readFile(updaterRecord())).split(QLatin1Char('\n'));
        // Expected record: the data folder as working folder (canonical, since the temporary path
        // may involve links), two arguments, the package path and the notes.
        QCOMPARE(call.mid(0, 4), (QStringList{QDir(workDir->path()).canonicalPath(), QStringLiteral("2"), packageName, notes}));
        QVERIFY(logged(vxlog::WarnLevel, QStringLiteral("Güncelleştirme tetikleniyor  \"%1, %2\"").arg(packageName, notes)));
        // Nothing lands in the current working directory; the download and the record go only to
        // the data folder.
        QVERIFY(QDir(currentDir->path()).entryList(QDir::Files).isEmpty());
    }

    void packageHashIsChecked_data()
    {
        QTest::addColumn<QByteArray>("hash");
        QTest::addColumn<bool>("handedOver");
        const QByteArray bytes("package 1.0.25");
        const QByteArray right = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        QTest::newRow("matching") << right << true;
        // Hex case is ignored when the hash is compared.
        QTest::newRow("matching in capitals") << right.toUpper() << true;
        QByteArray wrong = right;
        // Flips the first hex digit so exactly one digit differs from the real hash.
        wrong[0] = wrong[0] == '0' ? '1' : '0';
        QTest::newRow("differing") << wrong << false;
    }
    void packageHashIsChecked()
    {
        QFETCH(QByteArray, hash);
        QFETCH(bool, handedOver);
        installUpdaterScript();
        const QString link = package(QStringLiteral("p25.zip"), "package 1.0.25");
        QVERIFY(publish("{\"1.0.25\": {\"link\": \"" + link.toUtf8() + "\", \"sha256\": \"" + hash + "\"}}"));
        answers = {true};
        // false means the script took over; true means start-up goes on after the failed check.
        QCOMPARE(Updater::runStartupUpdate(), !handedOver);
        if (handedOver) {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(updaterRecord()), 10000);
            return;
        }
        // A package that is not the one announced is deleted and never run.
        QVERIFY2(logged(vxlog::ErrorLevel, QStringLiteral("Package checksum differs")), qPrintable(logText()));
        QVERIFY(logged(vxlog::ErrorLevel, QStringLiteral("Dosya alınamadı")));
        QVERIFY(!QFile::exists(workDir->filePath(QStringLiteral("Voxenta-1.0.25"))));
        // Gives a wrongly launched script time to write its record before asserting that none
        // appeared.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(updaterRecord()));
    }

    // A zero-byte download counts as a failed fetch: the empty file is removed, the script is not
    // run and start-up continues.
    void emptyPackageContinuesStartUp()
    {
        installUpdaterScript();
        QVERIFY(publish(QString::fromUtf8(js("{'1.0.25': {'link': '%1'}}")).arg(package(QStringLiteral("empty.zip"), QByteArray())).toUtf8()));
        answers = {true};
        QVERIFY(Updater::runStartupUpdate());
        QVERIFY(logged(vxlog::ErrorLevel, QStringLiteral("Dosya alınamadı")));
        QVERIFY(!QFile::exists(workDir->filePath(QStringLiteral("Voxenta-1.0.25"))));
        QTest::qWait(300);
        QVERIFY(!QFile::exists(updaterRecord()));
    }

    void unstartableScriptContinuesStartUp()
    {
        // The script exists but lacks execute permission, so launching it fails.
        installUpdaterScript(false);
        QVERIFY(publish(QString::fromUtf8(js("{'1.0.25': {'link': '%1'}}")).arg(package(QStringLiteral("p.zip"), "pkg")).toUtf8()));
        answers = {true};
        QVERIFY(Updater::runStartupUpdate());
        QVERIFY(logged(vxlog::ErrorLevel, QStringLiteral("Güncelleştirme tetiklenemedi")));
        // The downloaded package is kept when only the launch failed.
        QCOMPARE(readFile(workDir->filePath(QStringLiteral("Voxenta-1.0.25"))), QByteArray("pkg"));
    }

    void updaterProgramIsBesideTheApplication()
    {
        // Expected to be updater.bat in the application folder, with native separators.
        QCOMPARE(Updater::updaterProgram(),
                 QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/updater.bat")));
    }
};

// Creates the application object the tests need, for example for applicationDirPath, then runs
// every private slot.
QTEST_MAIN(TestUpdater)
#include "tst_updater.moc"

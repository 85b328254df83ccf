/*
 * Checks start-up behaviour both inside the test process and on a real X server. The in-process
 * tests call Startup::scalingFor, logScalingChoice, applyLanguage and applyFonts, and read
 * AppSettings after writing values through TestSettings. The X server tests start Xvfb as a
 * ChildProcess, run the built program in the environment built by onXServer, and then inspect its
 * window with xwininfo or the screenshot it writes. ChildProcess ends its process on destruction.
 * MemorySink gathers log texts in memory for the language test.
 */
#include "logging/log.h"
#include "main/appsettings.h"
#include "main/startup.h"
#include "support/logcapture.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QRawFont>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <limits>

// A child process that is ended when the test leaves, however it leaves.
class ChildProcess : public QProcess
{
public:
    // Asks the process to terminate and waits up to ten seconds, then kills it and waits again, so
    // no Xvfb or program instance outlives the test even when a failed QVERIFY returns early.
    ~ChildProcess() override
    {
        // A process that never started or has already finished needs nothing.
        if (state() == QProcess::NotRunning)
            return;
        terminate();
        if (!waitForFinished(10000)) {
            kill();
            waitForFinished(10000);
        }
    }
};

class MemorySink : public vxlog::Destination
{
public:
    // The text of every written message, in arrival order; the language test searches it.
    QStringList texts;
    void write(const vxlog::LogMessage &m) override { texts.append(m.text); }
    // Reports itself valid unconditionally.
    bool isValid() override { return true; }
    QString typeName() const override { return QStringLiteral("memory"); }
};

class TestStartup : public QObject
{
    Q_OBJECT

    static QString program() { return qEnvironmentVariable("VX_BINARY_DIR") + QStringLiteral("/voxenta"); }

    // A bare X server (no window manager) of 1024 x 768 on a free display; skips the test when
    // Xvfb, xwininfo or the program is missing.
    static void startXServer(ChildProcess &server, QString *display)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        // QSKIP or a failed QVERIFY returns from this helper only, leaving the display empty, so
        // each caller checks for that and returns too.
        if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
            QSKIP("Xvfb or xwininfo (x11-utils) is not installed");
        QVERIFY2(QFileInfo::exists(program()), qPrintable(program()));
        // The server picks a free display and writes its number to standard output.
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-ac"});
        QVERIFY2(server.waitForStarted(), qPrintable(server.errorString()));
        QByteArray number;
        QDeadlineTimer deadline(60000);
        // Reads until a newline arrives, the minute runs out, or the server exits; the number can
        // arrive in pieces, so output is appended. For example, output "5\n" gives the display
        // ":5" after trimming.
        while (!number.contains('\n') && !deadline.hasExpired() && server.state() == QProcess::Running) {
            server.waitForReadyRead(1000);
            number += server.readAllStandardOutput();
        }
        QVERIFY2(number.contains('\n'), "Xvfb did not report its display");
        *display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

    static QProcessEnvironment onXServer(const QString &display)
    {
        // Starts from the test's own environment, removes WAYLAND_DISPLAY and forces the xcb
        // platform, so the program can only use the given X display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // These runs are about the window; the program's leaks are checked where it runs
        // offscreen. (LeakSanitizer's own tracer now and then crashes at the exit of a full run.)
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:abort_on_error=0"));
        return environment;
    }

private slots:
    void scaling_data()
    {
        // The value is the stored highDpiAndScale setting; the factor is the expected scale text
        // with two decimals, empty when no factor is set.
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("autoScale");
        QTest::addColumn<bool>("attributes");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<bool>("replaced");
        // -1 means absent: automatic scaling, no attributes, and nothing logged because the value
        // is not replaced.
        QTest::newRow("absent (-1)") << -1.0 << true << false << "" << false;
        QTest::newRow("one") << 1.0 << false << true << "" << false;
        QTest::newRow("one and a half") << 1.5 << false << true << "1.50" << false;
        QTest::newRow("two") << 2.0 << false << true << "2.00" << false;
        // Zero and negative values turn off both automatic scaling and the attributes, yet do not
        // count as replaced.
        QTest::newRow("zero") << 0.0 << false << false << "" << false;
        QTest::newRow("minus two") << -2.0 << false << false << "" << false;
        // Factors outside 0.5 to 4 fall back to automatic scaling.
        QTest::newRow("half, the smallest") << 0.5 << false << true << "0.50" << false;
        QTest::newRow("four, the largest") << 4.0 << false << true << "4.00" << false;
        // Values just outside the range get automatic scaling and are marked as replaced.
        QTest::newRow("just below half") << 0.49 << true << false << "" << true;
        QTest::newRow("just above four") << 4.01 << true << false << "" << true;
        QTest::newRow("ninety-nine") << 99.0 << true << false << "" << true;
        // NaN also falls back to automatic scaling and is marked as replaced.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << true << false << "" << true;
    }
    void scaling()
    {
        QFETCH(double, value);
        QFETCH(bool, autoScale);
        QFETCH(bool, attributes);
        QFETCH(QString, factor);
        QFETCH(bool, replaced);
        const Startup::ScalingChoice choice = Startup::scalingFor(value);
        QCOMPARE(choice.autoScreenScaleFactor, autoScale);
        QCOMPARE(choice.highDpiAttributes, attributes);
        QCOMPARE(choice.scaleFactor, factor);
        QCOMPARE(choice.replaced, replaced);
        // A replaced value is logged (once logging is set up).
        LogCapture log;
        Startup::logScalingChoice(choice);
        // A replaced value gives exactly one message naming the setting; any other value gives
        // none.
        QCOMPARE(log.texts().filter(QStringLiteral("highDpiAndScale")).size(), replaced ? 1 : 0);
    }

    void settingsOfTheWrongTypeReadAsTheDefault()
    {
        TestSettings settings;
        settings.set(QStringLiteral("highDpiAndScale"), QStringLiteral("x"));
        settings.set(QStringLiteral("fontBase"), QStringLiteral("abc"));
        settings.set(QStringLiteral("osdKeyboardEnabled"), QStringLiteral("maybe"));
        settings.set(QStringLiteral("logLevel"), QStringLiteral("2"));
        AppSettings *store = AppSettings::instance();
        // Non-numeric and non-boolean texts read as the given default, while the text "2" for an
        // integer reads as 2.
        QCOMPARE(store->realValue(QStringLiteral("highDpiAndScale"), -1), -1.0);
        QCOMPARE(store->realValue(QStringLiteral("fontBase"), 10), 10.0);
        QCOMPARE(store->boolValue(QStringLiteral("osdKeyboardEnabled"), true), true);
        QCOMPARE(store->intValue(QStringLiteral("logLevel"), 1), 2);
        // A key that was never set reads as its default.
        QCOMPARE(store->intValue(QStringLiteral("absent"), 7), 7);
    }

    void settingsStoreIsNativeUserScope()
    {
        AppSettings *store = AppSettings::instance();
        QCOMPARE(store->organizationName(), QStringLiteral("voxenta"));
        QCOMPARE(store->applicationName(), QStringLiteral("morvane"));
        QCOMPARE(store->format(), QSettings::NativeFormat);
        QCOMPARE(store->scope(), QSettings::UserScope);
        // Tests run with their own HOME, so this is never the developer's own file.
        QVERIFY(store->fileName().startsWith(qEnvironmentVariable("VX_TEST_HOME")));
    }

    void storeComboText()
    {
        TestSettings settings;
        QComboBox combo;
        // With no current item and the last argument false, nothing is stored and false comes
        // back; with true, an empty text is stored and true comes back.
        QVERIFY(!AppSettings::instance()->storeComboText(QStringLiteral("k"), &combo, false));
        QVERIFY(!AppSettings::instance()->contains(QStringLiteral("k")));
        QVERIFY(AppSettings::instance()->storeComboText(QStringLiteral("k"), &combo, true));
        QCOMPARE(AppSettings::instance()->value(QStringLiteral("k")).toString(), QString());
        combo.addItems({QStringLiteral("COM1"), QStringLiteral("COM2")});
        combo.setCurrentIndex(1);
        // Once an item is current, its text is stored.
        QVERIFY(AppSettings::instance()->storeComboText(QStringLiteral("k"), &combo, false));
        QCOMPARE(AppSettings::instance()->value(QStringLiteral("k")).toString(), QStringLiteral("COM2"));
    }

    void language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale::Language>("locale");
        QTest::addColumn<bool>("translated");
        QTest::newRow("turkish") << "tr" << QLocale::Turkish << true;
        // A language code that is not known falls back to Turkish and still counts as translated.
        QTest::newRow("unknown is turkish") << "de" << QLocale::Turkish << true;
        QTest::newRow("azerbaijani") << "az" << QLocale::Azerbaijani << true;
        QTest::newRow("russian") << "ru" << QLocale::Russian << true;
        // English gives false from applyLanguage and a logged complaint, but the locale still
        // becomes English.
        QTest::newRow("english has no translation") << "en" << QLocale::English << false;
    }
    void language()
    {
        QFETCH(QString, language);
        QFETCH(QLocale::Language, locale);
        QFETCH(bool, translated);
        TestSettings settings;
        settings.set(QStringLiteral("language"), language);
        auto sink = QSharedPointer<MemorySink>::create();
        // The sink is added only around the applyLanguage call, so it gathers only what that call
        // logs.
        vxlog::LogCore::instance().addSink(sink);
        QCOMPARE(Startup::applyLanguage(*qApp), translated);
        vxlog::LogCore::instance().removeAllSinks();
        QCOMPARE(QLocale().language(), locale);
        const bool complained = !sink->texts.filter(QStringLiteral("Couldnt load translations")).isEmpty();
        // A complaint is logged exactly when no translation was loaded.
        QCOMPARE(complained, !translated);
    }

    void emptyLanguageChangesNothing()
    {
        TestSettings settings;
        settings.set(QStringLiteral("language"), QString());
        // A German default set beforehand survives an empty language setting, and applyLanguage
        // returns false.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(!Startup::applyLanguage(*qApp));
        QCOMPARE(QLocale().language(), QLocale::German);
    }

    // A kiosk till often starts the program on a bare X server, with no window manager to honour
    // a full-screen request: the window must still cover the whole screen.
    void wholeScreenOnABareXServer()
    {
        ChildProcess server;
        QString display;
        startXServer(server, &display);
        // startXServer skipped or failed; this test ends with that outcome.
        if (display.isEmpty())
            return;
        TestSettings settings; // the program reads the defaults
        // sync writes the defaults to disk so the separate program process reads them.
        AppSettings::instance()->sync();
        ChildProcess voxenta;
        voxenta.setProcessEnvironment(onXServer(display));
        voxenta.start(program(), QStringList());
        QVERIFY2(voxenta.waitForStarted(), qPrintable(voxenta.errorString()));

        // The main window, as the X server sees it: "WxH+X+Y" relative to the root window.
        static const QRegularExpression geometry(QStringLiteral("\"Voxenta\":.*\\s(\\d+x\\d+[+-]\\d+[+-]\\d+)\\s"));
        const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
        QString seen;
        QDeadlineTimer deadline(120000);
        // Polls every 200 ms for up to two minutes until the window reports the full screen or the
        // program exits; an earlier match can show a smaller size, so the loop keeps going until
        // 1024x768+0+0 is seen.
        while (seen != QLatin1String("1024x768+0+0") && !deadline.hasExpired()
               && voxenta.state() == QProcess::Running) {
            QProcess tree;
            tree.start(xwininfo, {"-display", display, "-root", "-tree"});
            tree.waitForFinished(10000);
            // The expression takes the geometry field on the line of the window titled "Voxenta"
            // in xwininfo's tree output.
            const QRegularExpressionMatch match = geometry.match(QString::fromLocal8Bit(tree.readAllStandardOutput()));
            if (match.hasMatch())
                seen = match.captured(1);
            QThread::msleep(200);
        }
        QCOMPARE(seen, QStringLiteral("1024x768+0+0"));
    }

    // A scale factor of 99 made the toolkit crash on an X server; it is replaced by automatic
    // scaling, and the window still covers the screen.
    void absurdScaleFactorOnAnXServer()
    {
        ChildProcess server;
        QString display;
        startXServer(server, &display);
        if (display.isEmpty())
            return;
        TestSettings settings;
        // 99 lies outside 0.5 to 4, so scalingFor replaces it with automatic scaling.
        settings.set(QStringLiteral("highDpiAndScale"), 99);
        AppSettings::instance()->sync();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("shot.png"));
        ChildProcess voxenta;
        voxenta.setProcessEnvironment(onXServer(display));
        voxenta.start(program(), {"--screenshot", file});
        QVERIFY(voxenta.waitForFinished(120000));
        QCOMPARE(voxenta.exitStatus(), QProcess::NormalExit);
        // On failure, only the last 2000 bytes of standard error are shown.
        QVERIFY2(voxenta.exitCode() == 0, voxenta.readAllStandardError().right(2000).constData());
        // A screenshot of the same size as the 1024x768 Xvfb screen shows the window covered it.
        QCOMPARE(QImage(file).size(), QSize(1024, 768));
    }

    void applicationFontIsBrandonText()
    {
        TestSettings settings;
        settings.set(QStringLiteral("fontBase"), 12.5);
        Startup::applyFonts(*qApp);
        QCOMPARE(QApplication::font().family(), QStringLiteral("Brandon Text"));
        // applyFonts takes the point size from the fontBase setting, 12.5 here.
        QCOMPARE(QApplication::font().pointSizeF(), 12.5);

        // Every letter and currency sign of the three languages is in the font itself, not left
        // to whatever fallback font a terminal happens to have.
        QFile file(QStringLiteral(":/fonts/BrandonText"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bundled font file is loaded directly at pixel size 12; it is used only for its
        // family name and its character coverage.
        const QRawFont raw(file.readAll(), 12);
        QCOMPARE(raw.familyName(), QStringLiteral("Brandon Text"));
        // Each character is checked separately, and a failure names it.
        for (const QChar c : QStringLiteral("ğüşıöçĞÜŞİÖÇ₺ əƏ₼ ЁёЖжЩщ₽"))
            QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

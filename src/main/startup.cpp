/*
 * Runs the terminal's start-up in a fixed order. Display scaling and the offscreen choice come
 * first because they set environment variables and attributes that QApplication reads when it is
 * built. Logging follows, then the application object. The print-test-page, sample-catalogue and
 * test-device commands branch off before the update check and return their own exit codes.
 * Otherwise the theme, language, fonts, screenshot option and repository are set up and the main
 * window runs the event loop. ShellDialogs answers modal question boxes during the shell commands,
 * and databaseProblem serves both installRepository and the catalogue command.
 */
#include "main/startup.h"

#include "component/dlgquestion.h"
#include "component/vxtouchkeyboard.h"
#include "core/connection.h"
#include "core/datafolder.h"
#include "core/updater.h"
#include "data/schema.h"
#include "device/deviceregistry.h"
#include "device/iprinterdevice.h"
#include "icons/iconfont.h"
#include "logging/filedestination.h"
#include "logging/log.h"
#include "main/appsettings.h"
#include "main/screenshotoption.h"
#include "main/shellmode.h"
#include "main/testdeviceoption.h"
#include "main/theme.h"
#include "main/vxmainwindow.h"
#include "repository/rdtoresult.h"
#include "repository/repositoryfactory.h"
#include "repository/rpmainpgsql.h"
#include "repository/rpsinglesqlite.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <memory>

namespace Startup {

ScalingChoice scalingFor(double value)
{
    ScalingChoice choice;
    choice.setting = value;
    // NaN and positive values outside 0.5 to 4 fall back to automatic scaling, while setting keeps
    // the value read. For example, 6 is replaced and logged later.
    if (std::isnan(value) || (value > 0 && (value < MinScaleFactor || value > MaxScaleFactor))) {
        choice.replaced = true;
        value = AutomaticScaling;
    }
    // With -1 only the automatic flag is set. A value of 1.5 sets the attributes and
    // QT_SCALE_FACTOR "1.50", while exactly 1 sets the attributes with no factor. Zero or any
    // negative other than -1 leaves every field at its default, so nothing is applied.
    if (value == AutomaticScaling) {
        choice.autoScreenScaleFactor = true;
    } else if (value > 0) {
        choice.highDpiAttributes = true;
        if (value != 1)
            choice.scaleFactor = QString::number(value, 'f', 2);
    }
    return choice;
}

ScalingChoice applyDisplayScaling()
{
    const ScalingChoice choice =
        scalingFor(AppSettings::instance()->realValue(QStringLiteral("highDpiAndScale"), AutomaticScaling));
    // These variables and attributes only take effect before the QApplication is constructed,
    // which is why run() calls this first.
    if (choice.autoScreenScaleFactor)
        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
    if (choice.highDpiAttributes) {
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    }
    if (!choice.scaleFactor.isEmpty())
        qputenv("QT_SCALE_FACTOR", choice.scaleFactor.toLatin1());
    return choice;
}

void logScalingChoice(const ScalingChoice &choice)
{
    // Nothing is logged for values that were kept. run() calls this after configureLogging, so the
    // warning reaches the log file.
    if (choice.replaced)
        VX_WARN << "highDpiAndScale" << choice.setting << "is outside" << MinScaleFactor << "to" << MaxScaleFactor
                << "- automatic scaling instead";
}

QString logFilePath()
{
    return DataFolder::filePath(QStringLiteral("voxenta.log"));
}

void configureLogging()
{
    vxlog::LogCore &core = vxlog::LogCore::instance();
    core.setLevel(AppSettings::instance()->intValue(QStringLiteral("logLevel"), 1));
    const QString folder = DataFolder::path();
    // A new till has no data folder yet. When it cannot be made or written, opening the log file
    // says so on standard error, with the reason.
    DataFolder::writeProblem(folder);
    core.addSink(vxlog::makeFileSink(logFilePath(), true, 20242880, 20));
    vxlog::installQtMessageHandler();
    VX_INFO << "Data folder" << QDir::toNativeSeparators(folder)
            << (DataFolder::isConfigured() ? "(setting dataFolder)" : "(default)");
}

bool runUpdateCheck()
{
    // Reached only on the GUI path, after every shell command has already returned. A false result
    // makes run() exit with 999.
    return Updater::runStartupUpdate();
}

void logDisplayInfo()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen nothing is logged.
    if (!screen)
        return;
    const double logical = screen->logicalDotsPerInch();
    const double physical = screen->physicalDotsPerInch();
    VX_DEBUG << "lgDPI:" << logical << " ,phDPI:" << physical;
    VX_DEBUG << "lgScale:" << logical / 96 << " ,phDPI:" << physical / 96;
    VX_DEBUG << "lgScale:" << 96 / logical << " ,phDPI:" << 96 / physical;
}

QLocale localeForLanguage(const QString &language)
{
    if (language == QLatin1String("az"))
        return QLocale(QLocale::Azerbaijani, QLocale::Azerbaijan);
    if (language == QLatin1String("ru"))
        return QLocale(QLocale::Russian, QLocale::RussianFederation);
    if (language == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    // Any other code, including the default "tr", maps to Turkish in Turkey.
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

bool applyLanguage(QApplication &app)
{
    const QString language = AppSettings::instance()->textValue(QStringLiteral("language"), QStringLiteral("tr"));
    // An empty setting skips both the locale and the translator.
    if (language.isEmpty())
        return false;
    const QLocale locale = localeForLanguage(language);
    QLocale::setDefault(locale);
    auto *translator = new QTranslator(&app);
    // Loading by locale tries names built from the locale's UI languages, such as voxenta_ru_RU.qm
    // and then voxenta_ru.qm, in the resource folder.
    if (translator->load(locale, QStringLiteral("voxenta"), QStringLiteral("_"),
                         QStringLiteral(":/translations/translations/"))) {
        app.installTranslator(translator);
        return true;
    }
    // The translator has app as its parent, so it would otherwise stay alive unused until the
    // application ends. The default locale set above stays in force.
    delete translator;
    VX_ERROR << "Couldnt load translations";
    return false;
}

void applyFonts(QApplication &app)
{
    IconFont::instance()->setOption(QStringLiteral("color"), QColor(190, 192, 193, 255));
    IconFont::instance()->loadFont();

    QFile fontFile(QStringLiteral(":/fonts/BrandonText"));
    // If the resource cannot be read, font matching still picks a fallback family for the name
    // below.
    if (fontFile.open(QIODevice::ReadOnly))
        QFontDatabase::addApplicationFontFromData(fontFile.readAll());
    QFont font(QStringLiteral("Brandon Text"));
    // fontBase() has already replaced an out-of-range setting with the default.
    font.setPointSizeF(fontBase());
    app.setFont(font);
}

// The problem that keeps the database of a till of that type from being used, or empty.
static QString databaseProblem(int type)
{
    // Only the PostgreSQL type wants QPSQL; every other type passed in is checked against QSQLITE.
    const QString wanted = type == RepositoryMainPGSql ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    const QString configured = AppSettings::instance()->textValue(QStringLiteral("databaseType"), QStringLiteral("QSQLITE"));
    // The checks run in order: driver type, open connection, schema upgrade. The text of the first
    // failure is returned, and later checks are not run.
    if (configured != wanted)
        return QCoreApplication::translate("Startup", "Veritabanı türü (%1) bu kasa türüne uymuyor (%2 gerekli).")
            .arg(configured, wanted);
    const QSqlDatabase db = Connection::database();
    if (!db.isOpen())
        return QCoreApplication::translate("Startup", "Veritabanı açılamadı (%1, \"%2\").")
            .arg(wanted, AppSettings::instance()->textValue(QStringLiteral("databaseName"), QStringLiteral("voxentadb")));
    QString error;
    if (!Schema::upgrade(&error))
        return error;
    return QString();
}

void installRepository()
{
    AppSettings *settings = AppSettings::instance();
    // A till with no stored type gets the demonstration repository and no database checks.
    if (!settings->contains(QStringLiteral("repositoryType"))) {
        createRepository(RepositoryDemo);
        return;
    }
    const int type = settings->intValue(QStringLiteral("repositoryType"), RepositorySingleSQLite);
    QString problem;
    // Stored types other than these two skip the database checks and go straight to
    // createRepository.
    if (type == RepositorySingleSQLite || type == RepositoryMainPGSql)
        problem = databaseProblem(type);
    if (problem.isEmpty() && !createRepository(type))
        problem = QCoreApplication::translate("Startup", "Kayıtlı depo türü (%1) kurulamadı.").arg(type);
    if (!problem.isEmpty()) {
        // Any failure clears the repository and stores the reason for later display.
        clearRepository();
        VX_ERROR << "Repository not installed:" << problem;
        setRepositoryProblem(problem);
    }
}

namespace {

// At a shell nobody may be there to close a message box (a slip printer without paper, a
// database that cannot be opened): while this lives, every one is answered "no" and its text
// kept for the console.
class ShellDialogs
{
public:
    ShellDialogs()
    {
        // A QTimer also fires inside a modal dialog's own event loop, so polling every 100 ms can
        // close a dialog that is blocking the code that opened it.
        m_dismisser.setInterval(100);
        QObject::connect(&m_dismisser, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<DlgQuestion *>(QApplication::activeModalWidget());
            // Only DlgQuestion boxes are handled; other modal widgets stay open.
            if (!dialog || !dialog->isVisible())
                return;
            m_shown << dialog->windowTitle() + QStringLiteral(": ") + dialog->message();
            dialog->reject();
        });
        m_dismisser.start();
    }
    ~ShellDialogs()
    {
        // Printed on destruction, so the collected texts come after the command's own output.
        for (const QString &shown : qAsConst(m_shown))
            std::fprintf(stderr, "%s\n", qPrintable(shown));
    }

private:
    QStringList m_shown;
    QTimer m_dismisser;
};

} // namespace

// "voxenta --print-test-page": the configured printer's test page, for installers at a shell.
// 0 when it printed; otherwise the reason on standard error and 1 (printing failed),
// 2 (no printer model configured) or 3 (no usable printer port).
static int printTestPageCommand()
{
    // Lives for the whole command, so any question raised during the printer test is answered
    // "no".
    ShellDialogs dialogs;
    // The same test as "--test-device printer"; only the exit codes tell the cases apart.
    const bool configured = DeviceRegistry::printer() != nullptr;
    const std::unique_ptr<RDtoResult> result(TestDeviceOption::runTest(QStringLiteral("printer")));
    // The cases are ranked: no configured printer gives 2 whatever the result, then code -9902
    // gives 3, and any other failure gives 1.
    int code = 0;
    if (!configured)
        code = 2;
    else if (result->code == -9902)
        code = 3;
    else if (!result->isSuccess())
        code = 1;
    if (code == 0) {
        VX_INFO << result->info;
        // On success the info text goes to standard output as well as to the log.
        std::printf("%s\n", result->info.toUtf8().constData());
    } else {
        // The port's reason, when there is one, follows the message.
        const QString message = result->info.isEmpty() ? result->message : result->message + QStringLiteral(": ") + result->info;
        VX_ERROR << message;
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    }
    // Every device the test opened is released before the exit code is returned.
    DeviceRegistry::releaseAll();
    return code;
}

void showOnWholeScreen(QWidget *window)
{
    // Without a primary screen only showFullScreen is used.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->geometry());
    window->showFullScreen();
}

int loadSampleCatalogueCommand()
{
    ShellDialogs dialogs;
    AppSettings *settings = AppSettings::instance();
    // Without a stored repository type, the database the connection settings name.
    const int type = settings->contains(QStringLiteral("repositoryType"))
                         ? settings->intValue(QStringLiteral("repositoryType"), RepositorySingleSQLite)
                         : (settings->textValue(QStringLiteral("databaseType")) == QLatin1String("QPSQL")
                                ? RepositoryMainPGSql
                                : RepositorySingleSQLite);
    QString problem;
    // Stored types other than the two database ones are refused before any connection is checked.
    if (type != RepositorySingleSQLite && type != RepositoryMainPGSql)
        problem = QCoreApplication::translate("Startup", "Bu kasanın kendi veritabanı yok (repositoryType %1).").arg(type);
    else
        problem = databaseProblem(type);
    if (problem.isEmpty()) {
        // The back end alone: a shell command starts no REST server.
        std::unique_ptr<IRepository> repository(type == RepositoryMainPGSql ? static_cast<IRepository *>(new RPMainPGSql)
                                                                           : new RPSingleSQLite);
        const RDtoResult result = repository->loadSampleCatalogue();
        if (result.isSuccess()) {
            const QString done = QCoreApplication::translate("Startup", "Örnek katalog yüklendi: %1 ürün.")
                                     .arg(repository->productCount());
            VX_INFO << done;
            std::printf("%s\n", qPrintable(done));
            Connection::closeDefault();
            return 0;
        }
        // A failed load reports the repository's own message as the problem.
        problem = result.message;
    }
    VX_ERROR << "Sample catalogue not loaded:" << problem;
    std::fprintf(stderr, "%s\n", qPrintable(problem));
    // The default connection is closed on both the success path and the failure path.
    Connection::closeDefault();
    return 1;
}

int run(int argc, char **argv)
{
    AppSettings *settings = AppSettings::instance();
    // Scaling and the platform choice run before QApplication because it reads their environment
    // variables and attributes in its constructor.
    const ScalingChoice scaling = applyDisplayScaling();
    const bool offscreen = ShellMode::chooseOffscreenPlatform(ShellMode::arguments(argc, argv));
    // The scaling warning was held back until now, so it goes to the configured log.
    configureLogging();
    logScalingChoice(scaling);
    VX_DEBUG << "Using Settings file from " << settings->fileName();
    if (offscreen)
        VX_INFO << "No display: running on the offscreen platform";

    QApplication app(argc, argv);
    // The shell commands return before the update check, theme, fonts and window. Each loads only
    // the language, so its messages are translated.
    if (app.arguments().contains(QLatin1String(ShellMode::PrintTestPageOption))) {
        applyLanguage(app);
        return printTestPageCommand();
    }
    if (app.arguments().contains(QLatin1String(ShellMode::LoadSampleCatalogueOption))) {
        applyLanguage(app);
        return loadSampleCatalogueCommand();
    }
    const TestDeviceOption testDevice = TestDeviceOption::fromArguments(app.arguments());
    if (testDevice.enabled()) {
        applyLanguage(app);
        return testDevice.run();
    }
    if (!runUpdateCheck()) {
        VX_FATAL << "Update error";
        return 999;
    }
    logDisplayInfo();
    applyTheme(app);
    applyLanguage(app);
    applyFonts(app);

    // Parsed only on the GUI path. A malformed option exits with 2 before any repository or window
    // exists.
    const ScreenshotOption screenshot = ScreenshotOption::fromArguments(app.arguments());
    if (!screenshot.problem.isEmpty()) {
        VX_ERROR << screenshot.problem;
        std::fprintf(stderr, "%s\n", qPrintable(screenshot.problem));
        return 2;
    }

    installRepository();
    auto *window = new VxMainWindow;
    VxTouchKeyboard::install(window);
    // Armed before the window is shown, so the shot follows the window's deferred initialisation.
    if (screenshot.enabled())
        screenshot.arm(window);
    showOnWholeScreen(window);
    const int code = app.exec();
    // The window has no parent, so it is deleted explicitly after the event loop returns, while
    // app still exists.
    delete window;
    return code;
}

} // namespace Startup

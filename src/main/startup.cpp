#include "main/startup.h"

#include "component/dlgquestion.h"
#include "component/vxtouchkeyboard.h"
#include "core/datafolder.h"
#include "core/updater.h"
#include "device/deviceregistry.h"
#include "device/iprinterdevice.h"
#include "icons/iconfont.h"
#include "logging/filedestination.h"
#include "logging/log.h"
#include "main/appsettings.h"
#include "main/screenshotoption.h"
#include "main/testdeviceoption.h"
#include "main/theme.h"
#include "main/vxmainwindow.h"
#include "core/connection.h"
#include "data/schema.h"
#include "repository/repositoryfactory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace Startup {

ScalingChoice scalingFor(double value)
{
    ScalingChoice choice;
    if (value == -1) {
        choice.autoScreenScaleFactor = true;
    } else if (value > 0) {
        choice.highDpiAttributes = true;
        if (value != 1)
            choice.scaleFactor = QString::number(value, 'f', 2);
    }
    return choice;
}

void applyDisplayScaling()
{
    const ScalingChoice choice = scalingFor(AppSettings::instance()->realValue(QStringLiteral("highDpiAndScale"), -1));
    if (choice.autoScreenScaleFactor)
        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
    if (choice.highDpiAttributes) {
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    }
    if (!choice.scaleFactor.isEmpty())
        qputenv("QT_SCALE_FACTOR", choice.scaleFactor.toLatin1());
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
    return Updater::runStartupUpdate();
}

void logDisplayInfo()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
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
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

bool applyLanguage(QApplication &app)
{
    const QString language = AppSettings::instance()->textValue(QStringLiteral("language"), QStringLiteral("tr"));
    if (language.isEmpty())
        return false;
    const QLocale locale = localeForLanguage(language);
    QLocale::setDefault(locale);
    auto *translator = new QTranslator(&app);
    if (translator->load(locale, QStringLiteral("voxenta"), QStringLiteral("_"),
                         QStringLiteral(":/translations/translations/"))) {
        app.installTranslator(translator);
        return true;
    }
    delete translator;
    VX_ERROR << "Couldnt load translations";
    return false;
}

void applyFonts(QApplication &app)
{
    IconFont::instance()->setOption(QStringLiteral("color"), QColor(190, 192, 193, 255));
    IconFont::instance()->loadFont();

    QFile fontFile(QStringLiteral(":/fonts/BrandonText"));
    if (fontFile.open(QIODevice::ReadOnly))
        QFontDatabase::addApplicationFontFromData(fontFile.readAll());
    QFont font(QStringLiteral("Brandon Text"));
    font.setPointSizeF(fontBase());
    app.setFont(font);
}

// The problem that keeps the database of a till of that type from being used, or empty.
static QString databaseProblem(int type)
{
    const QString wanted = type == RepositoryMainPGSql ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    const QString configured = AppSettings::instance()->textValue(QStringLiteral("databaseType"), QStringLiteral("QSQLITE"));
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
    if (!settings->contains(QStringLiteral("repositoryType"))) {
        createRepository(RepositoryDemo);
        return;
    }
    const int type = settings->intValue(QStringLiteral("repositoryType"), RepositorySingleSQLite);
    QString problem;
    if (type == RepositorySingleSQLite || type == RepositoryMainPGSql)
        problem = databaseProblem(type);
    if (problem.isEmpty() && !createRepository(type))
        problem = QCoreApplication::translate("Startup", "Kayıtlı depo türü (%1) kurulamadı.").arg(type);
    if (!problem.isEmpty()) {
        clearRepository();
        VX_ERROR << "Repository not installed:" << problem;
        setRepositoryProblem(problem);
    }
}

// "voxenta --print-test-page": the configured printer's test page, for installers at a shell.
// 0 when it printed; otherwise the reason on standard error and 1 (printing failed),
// 2 (no printer model configured) or 3 (no usable printer port).
static int printTestPageCommand()
{
    // A driver may ask the person at the till (a slip printer without paper says so in a message
    // box). At a shell nobody may be there to close it: its text goes to the console instead.
    QStringList shownMessages;
    QTimer dismisser;
    dismisser.setInterval(100);
    QObject::connect(&dismisser, &QTimer::timeout, [&shownMessages] {
        auto *dialog = qobject_cast<DlgQuestion *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        shownMessages << dialog->windowTitle() + QStringLiteral(": ") + dialog->message();
        dialog->reject();
    });
    dismisser.start();

    IPrinterDevice *printer = DeviceRegistry::printer();
    int code = 0;
    QString message;
    if (!printer) {
        code = 2;
        message = QCoreApplication::translate("Startup", "No printer configured: \"printerModel\" is \"%1\"")
                      .arg(AppSettings::instance()->textValue(QStringLiteral("printerModel")));
    } else if (!printer->isDefined()) {
        code = 3;
        message = QCoreApplication::translate("Startup", "The printer port \"%1\" cannot be used")
                      .arg(AppSettings::instance()->textValue(QStringLiteral("printerPort")));
    } else if (!printer->printTestPage(printer->hasThermalStation())) {
        code = 1;
        message = QCoreApplication::translate("Startup", "The test page could not be printed on \"%1\"")
                      .arg(printer->portSpec());
    }
    if (code == 0) {
        VX_INFO << "Test page printed on" << printer->portSpec();
        std::printf("%s\n", qPrintable(QCoreApplication::translate("Startup", "Test page printed on \"%1\"")
                                           .arg(printer->portSpec())));
    } else {
        VX_ERROR << message;
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    for (const QString &shown : qAsConst(shownMessages))
        std::fprintf(stderr, "%s\n", qPrintable(shown));
    DeviceRegistry::releaseAll();
    return code;
}

int run(int argc, char **argv)
{
    AppSettings *settings = AppSettings::instance();
    applyDisplayScaling();
    configureLogging();
    VX_DEBUG << "Using Settings file from " << settings->fileName();

    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--print-test-page"))) {
        applyLanguage(app);
        return printTestPageCommand();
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

    const ScreenshotOption screenshot = ScreenshotOption::fromArguments(app.arguments());
    if (!screenshot.problem.isEmpty()) {
        VX_ERROR << screenshot.problem;
        std::fprintf(stderr, "%s\n", qPrintable(screenshot.problem));
        return 2;
    }

    installRepository();
    auto *window = new VxMainWindow;
    VxTouchKeyboard::install(window);
    if (screenshot.enabled())
        screenshot.arm(window);
    window->showFullScreen();
    const int code = app.exec();
    delete window;
    return code;
}

} // namespace Startup

// voxenta-restd: the main terminal's REST server without the sale screen, for running it as a
// service and for trying it from the command line.
#include "httpserver/httplistener.h"
#include "logging/filedestination.h"
#include "logging/log.h"
#include "main/appsettings.h"
#include "main/startup.h"
#include "restserver/rprestserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

static int g_signalPipe[2] = {-1, -1};

static void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT end the event loop, so the server shuts down in order.
static void quitOnTerminationSignals(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
#endif

int main(int argc, char **argv)
{
    // Qt's own event dispatcher costs less per socket event than GLib's, and a headless server
    // has no use for GLib's; every handler thread runs one.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("voxenta-restd"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VX_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Voxenta REST server of the main terminal"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settingsOption(QStringLiteral("settings"),
        QStringLiteral("REST settings file (INI) instead of the user's Morvane/Voxenta.ini."),
        QStringLiteral("file"));
    const QCommandLineOption logOption(QStringLiteral("log"),
        QStringLiteral("Log file instead of %1.").arg(Startup::logFilePath()), QStringLiteral("file"));
    parser.addOption(settingsOption);
    parser.addOption(logOption);
    parser.process(app);

    // Level from "logLevel" as in the terminal; the log file is the only output of the logger.
    vxlog::LogCore &log = vxlog::LogCore::instance();
    log.setLevel(AppSettings::instance()->intValue(QStringLiteral("logLevel"), 1));
    const QString logPath = parser.isSet(logOption) ? parser.value(logOption) : Startup::logFilePath();
    QDir().mkpath(QFileInfo(logPath).absolutePath());
    log.addSink(vxlog::makeFileSink(logPath, true, 20242880, 20));
    vxlog::installQtMessageHandler();

    // No repository yet: no route reads one.
    RPRestServer server(nullptr, parser.value(settingsOption));
    if (!server.listener()->isListening()) {
        std::fprintf(stderr, "voxenta-restd: cannot listen: %s\n",
                     qPrintable(server.listener()->errorString()));
        return 1;
    }
    std::printf("voxenta-restd: listening on port %u (settings %s)\n", unsigned(server.listener()->serverPort()),
                qPrintable(server.settingsFileName()));
    std::fflush(stdout);
#ifdef Q_OS_UNIX
    quitOnTerminationSignals(app);
#endif
    const int code = app.exec();
    VX_INFO << "voxenta-restd: stopped";
    return code;
}

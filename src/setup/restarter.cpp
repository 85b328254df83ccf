/*
 * Restarts or ends the program, with both the process launch and the ending replaceable through
 * function-local statics. restart frees the device ports and the REST listener, then starts a
 * detached copy with the same arguments and working directory. If the launch succeeds, this
 * instance ends; if it fails, the listener is started again and this instance goes on.
 */
#include "setup/restarter.h"

#include "device/deviceregistry.h"
#include "httpserver/httplistener.h"
#include "logging/log.h"
#include "repository/repositoryfactory.h"
#include "restserver/rprestserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTimer>

namespace {

// Created on first use; while it holds no function, restart uses QProcess::startDetached.
Restarter::Launcher &launcher()
{
    static Restarter::Launcher current;
    return current;
}

Restarter::Ender &ender()
{
    static Restarter::Ender current;
    return current;
}

} // namespace

void Restarter::releasePorts()
{
    DeviceRegistry::releaseAll();
    if (RPRestServer *server = restServer())
        server->listener()->stopListening();
}

bool Restarter::restart()
{
    const QString program = QCoreApplication::applicationFilePath();
    // mid(1) drops the program path, which arguments() lists first.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    releasePorts();
    const bool started = launcher() ? launcher()(program, arguments, QDir::currentPath())
                                    : QProcess::startDetached(program, arguments, QDir::currentPath());
    if (!started) {
        VX_ERROR << "The program could not be started again:" << program << arguments;
        // This instance goes on: its listener listens again, devices are built when next used.
        if (RPRestServer *server = restServer())
            server->restartListener();
        return false;
    }
    VX_WARN << "Restarting:" << program << arguments;
    endInstance();
    return true;
}

void Restarter::endInstance()
{
    // An installed ender replaces the quit entirely.
    if (ender()) {
        ender()();
        return;
    }
    // After the current event: the caller finishes what it was doing first.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

void Restarter::setLauncher(const Launcher &value)
{
    launcher() = value;
}

void Restarter::setEnder(const Ender &value)
{
    ender() = value;
}

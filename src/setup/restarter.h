#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Ends this instance of the program, optionally starting it again first with the same
// arguments (settings that are read only at start-up take effect that way). Before the new
// instance starts, the devices and the REST listener let go of their ports so that it can open
// them. GUI thread.
class Restarter
{
public:
    using Launcher =
        std::function<bool(const QString &program, const QStringList &arguments, const QString &workingDirectory)>;
    using Ender = std::function<void()>;

    // Starts the program again and ends this instance. False when the new instance could not be
    // started; this one then goes on.
    static bool restart();
    // Ends this instance: the event loop stops and start-up closes the main window.
    static void endInstance();
    // Closes every device port and the REST listener (before another instance takes over).
    static void releasePorts();

    // Tests watch instead of starting and ending processes; an empty function restores the default.
    static void setLauncher(const Launcher &launcher);
    static void setEnder(const Ender &ender);

    Restarter() = delete;
};

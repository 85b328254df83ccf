/*
 * Decides from the raw command line and the environment whether the process runs a shell-only
 * mode. If it does, Qt is switched to the offscreen platform before the application object is
 * built. isShellOnly recognises the two fixed options itself and relies on the TestDeviceOption
 * and ScreenshotOption parsers for theirs.
 */
#include "main/shellmode.h"

#include "main/screenshotoption.h"
#include "main/testdeviceoption.h"

namespace ShellMode {

const char *const PrintTestPageOption = "--print-test-page";
const char *const LoadSampleCatalogueOption = "--load-sample-catalogue";

QStringList arguments(int argc, char **argv)
{
    QStringList list;
    // Converted with the local 8-bit codec because QCoreApplication::arguments() does not exist
    // yet; argv[0] is kept, which the option parsers skip.
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

bool isShellOnly(const QStringList &arguments)
{
    if (arguments.contains(QLatin1String(PrintTestPageOption))
        || arguments.contains(QLatin1String(LoadSampleCatalogueOption)))
        return true;
    if (TestDeviceOption::fromArguments(arguments).enabled())
        return true;
    // A malformed screenshot option is only reported, so it needs no display either.
    const ScreenshotOption screenshot = ScreenshotOption::fromArguments(arguments);
    return screenshot.enabled() || !screenshot.problem.isEmpty();
}

bool chooseOffscreenPlatform(const QStringList &arguments)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || arguments.contains(QLatin1String("-platform"))
        || arguments.contains(QLatin1String("--platform")) || !isShellOnly(arguments))
        return false;
    // Qt reads QT_QPA_PLATFORM when the QApplication is constructed, so this must run before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

} // namespace ShellMode

/*
 * Parses the --test-device option and runs one device test from the shell, printing its
 * description and turning the outcome into an exit code. fromArguments stops at the first
 * occurrence of the option. run() reports a parse problem with exit code 2; otherwise it runs
 * runTest, prints describe's text and releases all devices.
 */
#include "main/testdeviceoption.h"

#include "device/deviceregistry.h"
#include "device/devicetest.h"
#include "logging/log.h"
#include "repository/rdtoresult.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

const char *const OptionName = "--test-device";

QString usage()
{
    return QCoreApplication::translate("TestDeviceOption", "--test-device şunlardan birini bekler: %1")
        .arg(TestDeviceOption::kinds().join(QStringLiteral(", ")));
}

} // namespace

QStringList TestDeviceOption::kinds()
{
    return DeviceTest::kindNames();
}

TestDeviceOption TestDeviceOption::fromArguments(const QStringList &arguments)
{
    TestDeviceOption option;
    // Starts at 1 to skip the program name. Both "--test-device KIND" and "--test-device=KIND" are
    // accepted.
    for (int i = 1; i < arguments.size(); ++i) {
        QString value;
        if (arguments.at(i) == QLatin1String(OptionName)) {
            option.present = true;
            // A trailing option with no value leaves kind empty, which fails the kinds() check and
            // sets the usage problem.
            if (i + 1 < arguments.size())
                value = arguments.at(i + 1);
        } else if (arguments.at(i).startsWith(QLatin1String(OptionName) + QLatin1Char('='))) {
            option.present = true;
            value = arguments.at(i).mid(int(qstrlen(OptionName)) + 1);
        } else {
            continue;
        }
        // For example, "--test-device=Printer" gives the kind "printer".
        option.kind = value.trimmed().toLower();
        if (!kinds().contains(option.kind))
            option.problem = usage();
        break;
    }
    return option;
}

RDtoResult *TestDeviceOption::runTest(const QString &kind)
{
    DeviceRegistry::Kind deviceKind;
    // A name kindForName does not know yields a -9799 result carrying the usage text, which the
    // caller still owns.
    if (!DeviceTest::kindForName(kind, &deviceKind))
        return new RDtoResult(-9799, usage());
    return DeviceTest::run(deviceKind);
}

QString TestDeviceOption::describe(const RDtoResult &result)
{
    return DeviceTest::describe(result);
}

int TestDeviceOption::run() const
{
    if (!problem.isEmpty()) {
        VX_ERROR << problem;
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 2;
    }
    std::unique_ptr<RDtoResult> result(runTest(kind));
    // A null result counts as a failure and prints an empty line.
    const bool ok = result && DeviceTest::succeeded(*result);
    const QString text = result ? describe(*result) : QString();
    if (ok)
        VX_INFO << "Device test" << kind << "passed" << result->info;
    else
        VX_ERROR << "Device test" << kind << "failed" << text;
    std::printf("%s\n", text.toUtf8().constData());
    // Flushed so the text is written before the devices are released, even when standard output is
    // buffered.
    std::fflush(stdout);
    DeviceRegistry::releaseAll();
    return ok ? 0 : 1;
}

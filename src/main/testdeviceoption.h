#pragma once

#include <QString>
#include <QStringList>

class RDtoResult;

// "voxenta --test-device KIND": an installer's check from a shell. Runs the DeviceTest of that
// kind before any window exists, prints the result (code, info, message) and ends with exit
// code 0 when the test succeeded, 1 when it failed and 2 when the option itself is wrong.
class TestDeviceOption
{
public:
    static TestDeviceOption fromArguments(const QStringList &arguments);
    // drawer, display, scale, barcode, callerid, printer, billprinter, keyboard
    static QStringList kinds();

    bool enabled() const { return present; }

    // The test of the kind's configured device; the caller owns the result. A kind with no
    // device configured fails with -9799.
    static RDtoResult *runTest(const QString &kind);
    // "code: -1", "info: ..." and "message: ..." on three lines.
    static QString describe(const RDtoResult &result);
    // Runs the test, prints it, releases every device; the process's exit code.
    int run() const;

    bool present = false;
    QString kind;
    QString problem; // a malformed option, reported instead of a test
};

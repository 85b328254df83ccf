#pragma once

#include "device/deviceregistry.h"

#include <QString>
#include <QStringList>

#include <functional>

class IPrinterDevice;
class RDtoResult;

// The check an installer runs on one configured device, from a shell ("voxenta --test-device")
// or from the devices page: the registry builds the device of that kind from the settings and
// its own test runs (the drawer opens, the display shows its test lines, the printer prints its
// test page, ...). GUI thread; each test waits at most its device's time-outs.
class DeviceTest
{
public:
    // How a printer's test page is printed; by default directly (printTestPage). True when printed.
    using PagePrinter = std::function<bool(IPrinterDevice *printer)>;

    // "drawer", "display", "scale", "barcode", "callerid", "printer", "billprinter", "keyboard"
    static QStringList kindNames();
    static QString kindName(DeviceRegistry::Kind kind);
    // False for a name that is none of kindNames().
    static bool kindForName(const QString &name, DeviceRegistry::Kind *kind);

    // The test of the kind's configured device; the caller owns the result. A kind with no
    // device configured fails with -9799, a port that cannot be used with -9902.
    static RDtoResult *run(DeviceRegistry::Kind kind, const PagePrinter &printPage = PagePrinter());
    // A driver that failed without a code still failed: its message says so.
    static bool succeeded(const RDtoResult &result);
    // "code: -1", "info: ..." and "message: ..." on three lines.
    static QString describe(const RDtoResult &result);

    DeviceTest() = delete;
};

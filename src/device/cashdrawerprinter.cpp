/*
 * Forwards drawer requests to a printer that already exists, preferring the receipt printer over
 * the bill printer.
 */
#include "device/cashdrawerprinter.h"

#include "device/deviceregistry.h"
#include "device/iprinterdevice.h"
#include "logging/log.h"
#include "repository/rdtoresult.h"

CashDrawerPrinter::CashDrawerPrinter(QObject *parent) : ICashDrawerDevice(parent) {}

RDtoResult *CashDrawerPrinter::openDrawer(int /*drawer*/)
{
    VX_DEBUG << "Çekmece açma isteği Drivera geldi";
    auto *result = new RDtoResult;
    bool opened = false;
    // The has-checks only look at built slots. Calling printer() instead would build a printer
    // from its setting.
    if (DeviceRegistry::hasPrinter()) {
        VX_DEBUG << "Çekmece açma isteği Driver / Printer geldi";
        opened = DeviceRegistry::printer()->openDrawer();
    } else if (DeviceRegistry::hasBillPrinter()) {
        VX_DEBUG << "Çekmece açma isteği Driver / BillPrinter geldi";
        opened = DeviceRegistry::billPrinter()->openDrawer();
    } else {
        // With no printer built, a default result is returned, so the request reads as successful.
        return result;
    }
    if (!opened) {
        // -9799 marks a printer that refused to open the drawer.
        result->code = -9799;
        result->message = tr("Cant open cash drawer");
    }
    return result;
}

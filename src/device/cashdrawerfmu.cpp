/*
 * Handles drawer requests for the fiscal memory unit, which opens the drawer by itself; only a log
 * line is written.
 */
#include "device/cashdrawerfmu.h"

#include "logging/log.h"
#include "repository/rdtoresult.h"

CashDrawerFMU::CashDrawerFMU(QObject *parent) : ICashDrawerDevice(parent) {}

RDtoResult *CashDrawerFMU::openDrawer(int /*drawer*/)
{
    VX_DEBUG << "Çekmece açma isteği FMU Driver geldi";
    // A default result signals success to the caller.
    return new RDtoResult;
}

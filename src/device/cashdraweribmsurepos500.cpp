/*
 * Opens the IBM SurePOS 500 drawer by sending one byte on the display's port. The port is opened
 * per request and closed again.
 */
#include "device/cashdraweribmsurepos500.h"

#include "logging/log.h"
#include "main/appsettings.h"
#include "repository/rdtoresult.h"

CashDrawerIbmSurePos500::CashDrawerIbmSurePos500(const QString &portSpec, QObject *parent) : ICashDrawerDevice(parent)
{
    const QString spec = portSpec.isEmpty()
                             ? AppSettings::instance()->textValue(QStringLiteral("vfdPort"))
                             : portSpec;
    // A port that can't be attached is only logged; the object is still built, and the failure
    // shows up on openDrawer.
    if (!attachPort(spec, 3000, false))
        VX_DEBUG << "Couldnt configure port " << spec;
}

RDtoResult *CashDrawerIbmSurePos500::openDrawer(int /*drawer*/)
{
    auto *result = new RDtoResult;
    // The same code, -9902, is used for both failures. Only the open failure carries the port's
    // error text in info.
    if (!openPort()) {
        result->code = -9902;
        result->message = tr("Cant open port");
        result->info = portError();
        return result;
    }
    if (!writeBytes(QByteArray(1, '\x07'), QStringLiteral("DKA"))) {
        result->code = -9902;
        result->message = tr("Port write error");
    }
    // The port is closed even after a failed write.
    closePort();
    return result;
}

/*
 * Shared part of the caller-ID drivers. It attaches the port named in callerIDPort unless a spec
 * is given, splits incoming bytes into records ended by CR or LF and at most MaxRecord long, and
 * passes each complete record to the model's handleRecord.
 */
#include "device/basecallerid.h"

#include "logging/log.h"
#include "main/appsettings.h"
#include "repository/rdtoresult.h"

namespace {
constexpr int PortTimeoutMs = 3000;
// A caller-ID report line is short; a longer run without a line end is noise.
constexpr int MaxRecord = 256;
} // namespace

BaseCallerID::BaseCallerID(const QString &portSpec, QObject *parent)
    : ICallerIDDevice(parent), m_lines(QByteArray("\r\n"), MaxRecord)
{
    const QString spec = portSpec.isEmpty()
                             ? AppSettings::instance()->textValue(QStringLiteral("callerIDPort"))
                             : portSpec;
    if (!attachPort(spec, PortTimeoutMs, false))
        VX_DEBUG << "Couldnt configure port " << spec;
}

RDtoResult *BaseCallerID::testDevice()
{
    auto *result = new RDtoResult;
    // The port must be open before prepareOpenPort runs; when it does not open, the result gets
    // the same -9902 answer as other device tests.
    if (!openPort()) {
        noteOpenFailure(portSpec(), result);
        return result;
    }
    // The port is left open after the test, whether preparation succeeds or not.
    if (!prepareOpenPort()) {
        result->code = -9799;
        result->message = tr("Unknown Error");
    }
    return result;
}

void BaseCallerID::close()
{
    closePort();
    m_lines.clear();
}

void BaseCallerID::readData(QByteArray &data)
{
    VX_DEBUG << "Caller ID : " << data;
    const QList<QByteArray> records = m_lines.append(data);
    // Several records in one chunk are handled in arrival order, and a partial record waits in the
    // buffer for the next chunk.
    for (const QByteArray &record : records)
        handleRecord(record);
}

/*
 * Reads weights from a serial scale: requestWeight opens the port, writes the model's
 * weightRequest and pumps events until decode, fed by readData, reports a frame through
 * takeReading, storeReading or takeUnreadable. m_net and m_tare hold the last reading, -1 meaning
 * none, and every open and close resets them. Frames decoded while m_requesting is false are
 * announced with scale_read.
 */
#include "device/basescale.h"

#include "logging/log.h"
#include "main/appsettings.h"
#include "repository/rdtoresult.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {
// Bounds one request to about Attempts × AttemptMs = 2.5 s of waiting.
constexpr int PortTimeoutMs = 3000;
constexpr int Attempts = 10;
constexpr int AttemptMs = 250;
} // namespace

BaseScale::BaseScale(const QString &portSpec, QObject *parent) : IScaleDevice(parent)
{
    const QString spec = portSpec.isEmpty()
                             ? AppSettings::instance()->textValue(QStringLiteral("scalePort"))
                             : portSpec;
    if (!attachPort(spec, PortTimeoutMs, false))
        VX_DEBUG << "Couldnt configure port " << spec;
}

bool BaseScale::openScale()
{
    // A disabled scale refuses to open, so requestWeight fails too.
    if (!m_enabled)
        return false;
    if (!openPort())
        return false;
    clearBuffer();
    m_requesting = false;
    m_unreadable = false;
    m_net = -1;
    m_tare = -1;
    return true;
}

void BaseScale::closeScale()
{
    m_net = -1;
    m_tare = -1;
    closePort();
    clearBuffer();
}

bool BaseScale::requestWeight(int &net, int &tare)
{
    // Cleared first so testDevice can tell a failed write from a time-out.
    m_writeFailed = false;
    if (!openScale())
        return false;
    m_requesting = true;
    m_unreadable = false;
    clearBuffer();
    const QByteArray ask = weightRequest();
    // An empty request is not written; the loop just waits for the scale's own frames.
    if (!ask.isEmpty() && !writeBytes(ask, QStringLiteral("ASK"))) {
        // No request went out, so no reading can come back.
        m_writeFailed = true;
        closeScale();
        return false;
    }
    // The flags are checked before each wait and once after the tenth; a stored weight is checked
    // before the unreadable flag.
    for (int attempt = 0;; ++attempt) {
        if (m_net != -1) {
            net = m_net;
            tare = m_tare;
            closeScale();
            return true;
        }
        if (m_unreadable) {
            net = -1;
            tare = -1;
            closeScale();
            return true;
        }
        if (attempt == Attempts)
            break;
        // Let the port deliver its bytes; stop waiting as soon as a frame is decoded.
        QElapsedTimer waited;
        waited.start();
        while (m_net == -1 && !m_unreadable && waited.elapsed() < AttemptMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (m_net == -1 && !m_unreadable)
                QThread::msleep(10);
        }
    }
    closeScale();
    return false;
}

// A new result comes back in every case; openTestPort fills it when the port fails. -9799 covers
// both no answer and a frame without a weight.
RDtoResult *BaseScale::testDevice(const QString &portSpec, bool hwFlow)
{
    auto *result = new RDtoResult;
    if (!openTestPort(portSpec, PortTimeoutMs, hwFlow, result))
        return result;
    int net = -1;
    int tare = -1;
    if (!requestWeight(net, tare)) {
        if (m_writeFailed) {
            result->code = -9902;
            result->message = tr("Port write error");
        } else {
            result->code = -9799;
            result->message = tr("Zaman Aşımı");
        }
    } else if (net == -1) {
        result->code = -9799;
        result->message = tr("Değer Okunamadı");
    } else {
        result->info = tr("Ölçülen değerler: Net=%1 , Dara=%2").arg(net).arg(tare);
    }
    return result;
}

void BaseScale::readData(QByteArray &data)
{
    // The last reading stays until a newer frame or the next open/close replaces it: clearing
    // it for every chunk would let the start of the scale's next frame, arriving in the same
    // event pass, wipe a reading that requestWeight has not yet picked up.
    decode(data);
}

void BaseScale::takeReading(int net, int tare)
{
    // Stored first, so net() and tare() already hold the values when scale_read is handled.
    storeReading(net, tare);
    if (!m_requesting)
        emit scale_read(net, tare);
}

void BaseScale::takeUnreadable()
{
    VX_DEBUG << "Scale sent a frame without a weight";
    m_unreadable = true;
}

void BaseScale::storeReading(int net, int tare)
{
    m_unreadable = false;
    m_net = net;
    m_tare = tare;
}

// " 1.250 " loses its point and blanks and gives 1250; "-0.5" gives -5; "+" alone, "1 250" or a
// value beyond int give false. A sign counts only as the first character after trimming.
bool BaseScale::parseWeight(const QString &text, int *weight)
{
    QString digits = text;
    digits.remove(QLatin1Char('.'));
    digits = digits.trimmed();
    if (digits.isEmpty())
        return false;
    for (int i = 0; i < digits.size(); ++i) {
        const QChar c = digits.at(i);
        const bool sign = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        if (!sign && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    }
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    if (!ok)
        return false;
    *weight = value;
    return true;
}

// Only one output is set: "T-0.100" gives tare 100 and net -1, "0.250" gives net 250, and "T0.100"
// fails on the 'T'.
bool BaseScale::parseSignedValue(const QString &value, int *net, int *tare)
{
    *net = -1;
    *tare = -1;
    if (value.size() > 1 && value.at(1) == QLatin1Char('-'))
        return parseWeight(value.mid(2), tare);
    return parseWeight(value, net);
}

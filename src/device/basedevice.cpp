/*
 * Holds and drives the one port object a device uses. attachPort builds the port from the spec's
 * first letter, sets it up with the rest of the spec, and routes its port_read to the subclass's
 * readData. detachPort disconnects, closes and deletes it. The other port calls forward to the
 * port and give false, an empty value or '\0' when none is attached, so drivers may call them
 * before a successful attach.
 */
#include "device/basedevice.h"

#include "device/bluetoothport.h"
#include "device/ipport.h"
#include "device/parallelport.h"
#include "device/serialport.h"
#include "repository/rdtoresult.h"
#include "util/format.h"

BaseDevice::BaseDevice(QObject *parent) : QObject(parent) {}

// Closes and deletes the port, so no read is delivered to this object after it is gone.
BaseDevice::~BaseDevice() { detachPort(); }

// Example: 0x100401 becomes the text "100401", giving 10 04 01. Command 0 gives one 00 byte.
QByteArray BaseDevice::packedCommandBytes(quint32 command)
{
    // fromHex reads from the right, so an odd leading digit becomes a byte of its own.
    return QByteArray::fromHex(QByteArray::number(command, 16).toUpper());
}

bool BaseDevice::openTestPort(const QString &spec, int timeoutMs, bool hwFlow, RDtoResult *result)
{
    if (!attachPort(spec, timeoutMs, hwFlow)) {
        noteAttachFailure(spec, result);
        return false;
    }
    if (!openPort()) {
        noteOpenFailure(spec, result);
        return false;
    }
    return true;
}

void BaseDevice::noteAttachFailure(const QString &spec, RDtoResult *result)
{
    result->code = -9902;
    result->message = tr("Port geçişi yapılamadı ") + spec;
}

void BaseDevice::noteOpenFailure(const QString &spec, RDtoResult *result) const
{
    result->code = -9902;
    result->message = tr("Can't open %1").arg(spec);
    result->info = portError();
}

QString BaseDevice::portError() const { return m_port ? m_port->errorString() : QString(); }

bool BaseDevice::attachPort(const QString &spec, int timeoutMs, bool hwFlow)
{
    // Any earlier port is removed first, even when the new spec turns out empty or unknown, so a
    // failed attach of that kind leaves no port.
    detachPort();
    if (spec.isEmpty())
        return false;
    // The first letter picks the kind of port and is then dropped: "S" plus the rest becomes the
    // serial port's own spec.
    switch (spec.at(0).unicode()) {
    case 'S':
        m_port = new SerialPort(this);
        break;
    case 'P':
        m_port = new ParallelPort(this);
        break;
    case 'T':
        m_port = new IpPort(this);
        break;
    case 'B':
        m_port = new BluetoothPort(this);
        break;
    default:
        return false;
    }
    // The port is kept and connected even when setup fails, so it can still report its reason
    // through portError.
    const bool ok = m_port->setup(spec.mid(1), timeoutMs, hwFlow);
    connect(m_port, &IPort::port_read, this, &BaseDevice::readData);
    return ok;
}

void BaseDevice::detachPort()
{
    if (!m_port)
        return;
    // m_port is cleared before closing, so the device no longer reaches this port while it closes
    // and is deleted.
    IPort *port = m_port;
    m_port = nullptr;
    disconnect(port, &IPort::port_read, this, &BaseDevice::readData);
    port->close();
    delete port;
}

bool BaseDevice::isDefined() const { return m_port && m_port->isDefined(); }

char BaseDevice::portType() const { return m_port ? m_port->portType() : '\0'; }

bool BaseDevice::openPort() { return m_port && m_port->open(); }

bool BaseDevice::isPortOpen() const { return m_port && m_port->isOpen(); }

// Having no port counts as already closed.
bool BaseDevice::closePort() { return m_port ? m_port->close() : true; }

void BaseDevice::setPortTimeout(int ms)
{
    if (m_port)
        m_port->setTimeout(ms);
}

bool BaseDevice::writeBytes(const QByteArray &bytes, const QString &label)
{
    return m_port && m_port->writeWait(bytes, label);
}

bool BaseDevice::writeCommand(quint32 command, const QString &label)
{
    return writeBytes(packedCommandBytes(command), label);
}

bool BaseDevice::writeText(const QByteArray &utf8, const QString &label)
{
    return writeBytes(Format::toLocal8Bit(utf8), label);
}

// Uses the port's write without waiting and with an empty label.
bool BaseDevice::writeNoWait(const QByteArray &bytes) { return m_port && m_port->write(bytes, QString()); }

QByteArray BaseDevice::read() { return m_port ? m_port->read() : QByteArray(); }

QString BaseDevice::portSpec() const { return m_port ? m_port->portSpec() : QString(); }

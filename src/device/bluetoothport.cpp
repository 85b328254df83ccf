/*
 * Carries bytes over one RFCOMM Bluetooth socket and presents it as a port. setup connects to the
 * address in the spec and, with a non-negative timeout, keeps pumping events until the socket
 * connects, fails or runs out of time. open rebuilds a dropped link from the saved spec and
 * timeout. write hands bytes to the socket, and writeWait then blocks until the socket's buffer is
 * empty. read blocks only when nothing is buffered. Bytes that arrive outside a blocking read go
 * out through port_read.
 */
#include "device/bluetoothport.h"

#include "logging/log.h"

#include <QBluetoothAddress>
#include <QBluetoothServiceInfo>
#include <QBluetoothSocket>
#include <QCoreApplication>
#include <QThread>

// The socket is created with this port as its parent, so Qt deletes it together with the port.
BluetoothPort::BluetoothPort(QObject *parent)
    : IPort(parent), m_socket(new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this))
{
    connect(m_socket, &QBluetoothSocket::readyRead, this, &BluetoothPort::onRead);
    connect(m_socket, &QBluetoothSocket::connected, this, &BluetoothPort::onConnected);
    connect(m_socket, &QBluetoothSocket::disconnected, this, &BluetoothPort::onDisconnected);
}

BluetoothPort::~BluetoothPort()
{
    // The signals are cut first, so aborting the socket during destruction calls none of this
    // half-destroyed port's slots.
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
}

bool BluetoothPort::isConnected() const { return m_socket->state() == QBluetoothSocket::ConnectedState; }

bool BluetoothPort::setup(const QString &spec, int timeoutMs, bool /*hwFlow*/)
{
    // Any earlier link is dropped before the new spec is tried.
    close();
    m_spec = spec;
    const QStringList parts = spec.split(QLatin1Char(';'));
    if (parts.isEmpty() || parts.first().isEmpty())
        return false;
    m_timeout = timeoutMs;
    const QBluetoothAddress address(spec);
    if (address.isNull()) {
        VX_TRACE << "Bluetooth address not valid" << spec;
        return false;
    }
    // Channel 3 comes from RfcommChannel; the connect only starts here and finishes while events
    // are processed below.
    m_socket->connectToService(address, RfcommChannel, QIODevice::ReadWrite);
    // Waits in 125 ms steps while processing events so the connect can progress. With 3000 ms it
    // stops after at most 25 steps (3125 ms), because remaining reaches -125. It ends early when
    // the socket falls back to unconnected. A negative timeout skips the wait, so the result
    // depends on the connect having already finished.
    if (m_timeout >= 0) {
        int remaining = m_timeout;
        while (!isConnected() && m_socket->state() != QBluetoothSocket::UnconnectedState) {
            QThread::msleep(125);
            QCoreApplication::processEvents();
            remaining -= 125;
            if (remaining < 0)
                break;
        }
    }
    VX_TRACE << "Bluetooth socket state" << m_socket->state();
    return isConnected();
}

QString BluetoothPort::errorString() const { return m_socket->errorString(); }

bool BluetoothPort::open()
{
    // A dropped link is rebuilt from the spec and timeout of the last setup.
    if (!isConnected()) {
        if (!setup(m_spec, m_timeout, false))
            return false;
    }
    if (m_socket->peerName().isEmpty() && m_socket->peerAddress().isNull()) {
        emit port_error(QCoreApplication::translate("BluetoothPort", "Can't open %1, error code %2")
                            .arg(m_socket->peerName(), m_socket->errorString()));
        return false;
    }
    if (!m_socket->isOpen()) {
        emit port_error(QCoreApplication::translate("BluetoothPort", "Can't open %1, error code %2")
                            .arg(m_socket->peerName(), m_socket->errorString()));
        return false;
    }
    return true;
}

bool BluetoothPort::close()
{
    if (m_socket->state() != QBluetoothSocket::UnconnectedState)
        m_socket->disconnectFromService();
    if (m_socket->state() != QBluetoothSocket::UnconnectedState)
        m_socket->abort();
    return true;
}

bool BluetoothPort::write(const QByteArray &bytes, const QString & /*label*/)
{
    // Empty input counts as written without touching the socket, even when no link exists.
    if (bytes.isEmpty())
        return true;
    if (isConnected() && m_socket->write(bytes) >= bytes.size())
        return true;
    // Falls back to a fixed text when the socket reports no error of its own.
    const QString text = m_socket->errorString().isEmpty()
                             ? QCoreApplication::translate("BluetoothPort", "Not connected")
                             : m_socket->errorString();
    VX_ERROR << text;
    emit port_error(text);
    return false;
}

bool BluetoothPort::writeWait(const QByteArray &bytes, const QString &label)
{
    if (!write(bytes, label))
        return false;
    // Each wait may take up to the timeout. A dropped link or a wait that runs out ends the loop
    // as a failure, even though the bytes were already accepted by write.
    while (m_socket->bytesToWrite() > 0) {
        if (!isConnected() || !m_socket->waitForBytesWritten(m_timeout)) {
            const QString text = m_socket->errorString();
            VX_ERROR << text;
            emit port_error(text);
            return false;
        }
    }
    return true;
}

QByteArray BluetoothPort::read()
{
    if (!isConnected())
        return QByteArray();
    // The flag keeps onRead from draining bytes that arrive during the wait, so readAll below
    // still finds them. After a timeout readAll returns an empty array.
    if (m_socket->bytesAvailable() == 0) {
        m_readingSync = true;
        m_socket->waitForReadyRead(m_timeout);
        m_readingSync = false;
    }
    return m_socket->readAll();
}

void BluetoothPort::onRead()
{
    // A blocking read is under way and collects these bytes itself.
    if (m_readingSync)
        return;
    QByteArray bytes = m_socket->readAll();
    if (!bytes.isEmpty())
        emit port_read(bytes);
}

void BluetoothPort::onConnected() { VX_DEBUG << "Bluetooth connected"; }

void BluetoothPort::onDisconnected() { VX_DEBUG << "Bluetooth disconnected"; }

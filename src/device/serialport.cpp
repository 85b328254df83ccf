/*
 * Wraps a QSerialPort behind the IPort interface. setup parses a "name" or "name|baud" spec and a
 * flow-control choice without opening anything. open, write, writeWait and read then work on that
 * configured line, and they report failures both by return value and through the port_error
 * signal. Bytes that arrive outside a read call are forwarded through port_read; read collects its
 * bytes itself and holds that forwarding back meanwhile.
 */
#include "device/serialport.h"

#include "logging/log.h"

#include <QCoreApplication>
#include <QSerialPort>

SerialPort::SerialPort(QObject *parent) : IPort(parent), m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &SerialPort::onRead);
}

SerialPort::~SerialPort()
{
    // Disconnected first, so no readyRead reaches onRead while the port is being closed here.
    disconnect(m_port, &QSerialPort::readyRead, this, &SerialPort::onRead);
    if (m_port->isOpen())
        m_port->close();
}

bool SerialPort::setup(const QString &spec, int timeoutMs, bool hwFlow)
{
    // Any open line is closed before the new settings apply; on a false return the port name and
    // speed are left as they were.
    close();
    const QStringList parts = spec.split(QLatin1Char('|'));
    if (parts.isEmpty() || parts.first().isEmpty())
        return false;
    // Zero means no speed was given: "ttyS3" keeps the port's current baud rate, "ttyS3|9600" sets
    // 9600, and "ttyS3|fast" or "ttyS3|0" makes setup fail.
    qint32 baud = 0;
    if (parts.size() > 1) {
        // A baud rate that is not a number would leave the line at a meaningless speed.
        bool ok = false;
        baud = parts.at(1).trimmed().toInt(&ok, 10);
        if (!ok || baud <= 0)
            return false;
    }
    m_port->setPortName(parts.first());
    if (baud > 0)
        m_port->setBaudRate(baud, QSerialPort::AllDirections);
    // Set either way: the port may be set up again with another choice.
    m_port->setFlowControl(hwFlow ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl);
    m_timeout = timeoutMs;
    m_spec = spec;
    return true;
}

bool SerialPort::isDefined() const { return !m_port->portName().isEmpty(); }

QString SerialPort::portName() const { return m_port->portName(); }

qint32 SerialPort::baudRate() const { return m_port->baudRate(); }

bool SerialPort::isOpen() const { return m_port->isOpen(); }

QString SerialPort::errorString() const { return m_port->errorString(); }

bool SerialPort::open()
{
    const QString name = m_port->portName();
    if (!name.isEmpty() && m_port->isOpen()) {
        // A line whose other end went away stays "open" with a dead handle; start afresh.
        if (m_port->error() != QSerialPort::ResourceError)
            return true;
        m_port->close();
    }
    m_port->clearError();
    if (!name.isEmpty() && m_port->open(QIODevice::ReadWrite))
        return true;
    // An empty name also ends here, so a port that was never set up reports an error instead of
    // succeeding.
    const QString text = QCoreApplication::translate("SerialPort", "Can't open %1, error code %2")
                             .arg(name, m_port->errorString());
    VX_ERROR << text;
    emit port_error(text);
    return false;
}

bool SerialPort::close()
{
    if (m_port->isOpen())
        m_port->close();
    return true;
}

bool SerialPort::write(const QByteArray &bytes, const QString &label)
{
    if (bytes.isEmpty())
        return true;
    if (m_port->isOpen() && m_port->write(bytes) >= bytes.size())
        return true;
    emit port_error(label);
    return false;
}

bool SerialPort::writeWait(const QByteArray &bytes, const QString &label)
{
    if (!write(bytes, label))
        return false;
    if (bytes.isEmpty())
        return true;
    // Each round waits up to m_timeout, so a line that drains slowly but steadily may take several
    // timeouts in total.
    while (m_port->bytesToWrite() > 0) {
        if (!m_port->waitForBytesWritten(m_timeout)) {
            // Drop what is still queued so it does not reach the next job's device.
            m_port->clear(QSerialPort::Output);
            if (m_port->error() == QSerialPort::ResourceError)
                m_port->close();
            emit port_error(label);
            return false;
        }
    }
    return true;
}

QByteArray SerialPort::read()
{
    if (!m_port->isOpen())
        return QByteArray();
    if (m_port->bytesAvailable() == 0) {
        // Set around the wait because readyRead is raised inside waitForReadyRead; without it
        // onRead would take the bytes and emit them, and this call would return nothing.
        m_readingSync = true;
        m_port->waitForReadyRead(m_timeout);
        m_readingSync = false;
    }
    // Empty when nothing arrived within the timeout.
    return m_port->readAll();
}

void SerialPort::onRead()
{
    if (m_readingSync)
        return;
    QByteArray bytes = m_port->readAll();
    if (!bytes.isEmpty())
        emit port_read(bytes);
}

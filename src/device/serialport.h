/*
 * Serial-line port: the spec and timeout are kept here as setup stored them, while name, speed and
 * open state are read straight from the underlying QSerialPort.
 */
#pragma once

#include "device/iport.h"

class QSerialPort;

// Serial line; spec "name" or "name|baud", e.g. "ttyS3|9600" or a device path.
class SerialPort : public IPort
{
    Q_OBJECT
public:
    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    char portType() const override { return 'S'; }
    bool setup(const QString &spec, int timeoutMs, bool hwFlow) override;
    QString portSpec() const override { return m_spec; }
    bool isDefined() const override;
    bool open() override;
    bool close() override;
    bool write(const QByteArray &bytes, const QString &label) override;
    bool writeWait(const QByteArray &bytes, const QString &label) override;
    QByteArray read() override;
    QString errorString() const override;
    void setTimeout(int ms) override { m_timeout = ms; }

    int timeout() const { return m_timeout; }
    QString portName() const;
    qint32 baudRate() const;
    bool isOpen() const override;

private slots:
    void onRead();

private:
    QString m_spec;
    // Milliseconds for each blocking wait in writeWait and read; setup and setTimeout replace it.
    int m_timeout = 3000;
    bool m_readingSync = false; // read() collects the bytes itself
    // Created in the constructor as a child of this object and never replaced.
    QSerialPort *m_port;
};

#pragma once

#include <QByteArray>
#include <QString>

// A byte channel to a peripheral: serial line, TCP connection, Bluetooth RFCOMM link or raw
// device. Implementations are QObjects (first base) that also declare the signals
//     void port_error(const QString &text);
//     void port_read(QByteArray &bytes);
// and forward their transport's readyRead to a slot onRead().
class IPort
{
public:
    virtual ~IPort() = default;

    virtual char portType() const = 0;
    // Takes the spec without its type letter; TCP and Bluetooth connect here.
    virtual bool setup(const QString &spec, int timeoutMs, bool hwFlow) = 0;
    virtual QString portSpec() const = 0;
    virtual bool isDefined() const = 0;
    virtual bool open() = 0;
    virtual bool close() = 0;
    virtual bool write(const QByteArray &bytes, const QString &label) = 0;
    virtual bool writeWait(const QByteArray &bytes, const QString &label) = 0;
    virtual QByteArray read() = 0;
    virtual void setTimeout(int ms) = 0;
    // Open (serial) or connected (TCP, Bluetooth) right now.
    virtual bool isOpen() const = 0;
};

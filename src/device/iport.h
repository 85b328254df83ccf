#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// A byte channel to a peripheral: serial line, TCP connection, Bluetooth RFCOMM link or raw
// device. Each transport forwards its readyRead to a slot onRead() that emits port_read.
class IPort : public QObject
{
    Q_OBJECT
public:
    explicit IPort(QObject *parent = nullptr) : QObject(parent) {}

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

    // Why the last open, read or write failed, in the system's words ("No such file or
    // directory", "Connection refused").
    virtual QString errorString() const = 0;

signals:
    // A write failed; the text names the command (its label).
    void port_error(const QString &text);
    // Bytes arrived without anybody reading synchronously.
    void port_read(QByteArray &bytes);
};

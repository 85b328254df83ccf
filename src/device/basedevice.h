#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class IPort;
class RDtoResult;

// Base of the peripheral drivers: owns the byte port built from a port spec ("S", "T", "B" or
// "P" followed by the port's own spec) and offers the writes every driver uses. The device
// interfaces with signals (printer, display, scale, drawer, scanner, caller ID) derive from it,
// so their signals connect by pointer to member; the keyboard is a Qt interface
// (Q_DECLARE_INTERFACE) because a keyboard with a display is one object with two faces.
class BaseDevice : public QObject
{
    Q_OBJECT
public:
    explicit BaseDevice(QObject *parent = nullptr);
    ~BaseDevice() override;

    // Bytes of a packed command: 0x1B40 is 1B 40, 0x100401 is 10 04 01, 0x0A is 0A.
    static QByteArray packedCommandBytes(quint32 command);

    bool attachPort(const QString &spec, int timeoutMs, bool hwFlow);
    // For a device test: attaches and opens the port the installer named. On failure the result
    // gets -9902 and the reason, and the test stops there.
    bool openTestPort(const QString &spec, int timeoutMs, bool hwFlow, RDtoResult *result);
    // The answers of a device test whose port is unusable, the same for every device: -9902
    // with "Port geçişi yapılamadı <spec>" when no port could be made of the spec, or with
    // "Can't open <spec>" and, in the result's info, the system's reason when it does not open.
    static void noteAttachFailure(const QString &spec, RDtoResult *result);
    void noteOpenFailure(const QString &spec, RDtoResult *result) const;
    // The port's reason for its last failure; empty without a port.
    QString portError() const;
    void detachPort();
    bool isDefined() const;
    char portType() const;
    bool openPort();
    // The port is open (connected) now; false without a port.
    bool isPortOpen() const;
    bool closePort();
    void setPortTimeout(int ms);
    bool writeBytes(const QByteArray &bytes, const QString &label);
    bool writeCommand(quint32 command, const QString &label);
    bool writeText(const QByteArray &utf8, const QString &label);
    bool writeNoWait(const QByteArray &bytes);
    QByteArray read();
    QString portSpec() const;

    IPort *port() const { return m_port; }

signals:
    void serial_status(int status);
    void serial_error(const QString &s);
    void serial_message(const QString &s);
    void serial_timeout();
    void serial_read(QByteArray &read);

public slots:
    virtual void readData(QByteArray &data) = 0;

private:
    IPort *m_port = nullptr;
};

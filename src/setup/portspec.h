#pragma once

#include <QCoreApplication>
#include <QString>

// A device's port spec as the devices page edits it: the transport and its fields, kept as the
// installer typed them so that a wrong entry can be named. text() is the spec the drivers read
// ("SttyS3|9600", "T192.168.1.50;9100", "B00:11:22:33:44:55"); a spec of another kind
// (a raw device, a hand-edited text) is kept as it was.
struct PortSpec
{
    enum class Transport { None, Serial, Tcp, Bluetooth, Other };

    static constexpr int MaxBaudRate = 4000000;

    Transport transport = Transport::None;
    QString serialName;
    QString baudRate; // empty: the port's default
    QString host;
    QString tcpPort; // empty: 80
    QString address;
    QString otherText;

    static PortSpec parse(const QString &spec);
    static PortSpec serial(const QString &name, const QString &baudRate = QString());
    static PortSpec tcp(const QString &host, const QString &port);
    static PortSpec bluetooth(const QString &address);

    QString text() const;
    // Why the drivers could not use this spec, in Turkish; empty when it is usable (or empty).
    QString problem() const;

    bool operator==(const PortSpec &other) const { return text() == other.text(); }
    bool operator!=(const PortSpec &other) const { return !(*this == other); }

    Q_DECLARE_TR_FUNCTIONS(PortSpec)
};

/*
 * Converts port specs between the letter-prefixed text the drivers read and the fields of
 * PortSpec, and explains in Turkish why a spec cannot be used. parse chooses the transport by the
 * first character (S, T or B); any other spec is kept whole as Other. text() writes the spec back
 * with its fields trimmed, and problem() checks each transport's fields. Because equality compares
 * text(), specs that differ only in surrounding spaces or in Bluetooth letter case are equal.
 */
#include "setup/portspec.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Digits only, within [low, high].
bool isNumberIn(const QString &text, qint64 low, qint64 high)
{
    // Allowing at most ten digits keeps toLongLong within qint64 before the range check; "", "+5",
    // "-1" and " 9600" all fail.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    if (!digits.match(text).hasMatch())
        return false;
    const qint64 value = text.toLongLong();
    return value >= low && value <= high;
}

} // namespace

PortSpec PortSpec::serial(const QString &name, const QString &baudRate)
{
    PortSpec spec;
    spec.transport = Transport::Serial;
    spec.serialName = name;
    spec.baudRate = baudRate;
    return spec;
}

PortSpec PortSpec::tcp(const QString &host, const QString &port)
{
    PortSpec spec;
    spec.transport = Transport::Tcp;
    spec.host = host;
    spec.tcpPort = port;
    return spec;
}

PortSpec PortSpec::bluetooth(const QString &address)
{
    PortSpec spec;
    spec.transport = Transport::Bluetooth;
    spec.address = address;
    return spec;
}

PortSpec PortSpec::parse(const QString &spec)
{
    if (spec.isEmpty())
        return PortSpec();
    // rest is everything after the transport letter.
    const QString rest = spec.mid(1);
    switch (spec.at(0).unicode()) {
    case 'S': {
        const int bar = rest.indexOf(QLatin1Char('|'));
        // Only the first bar splits: "SttyS3|9600" gives name "ttyS3" and baud "9600", while
        // "SCOM1" leaves the baud empty.
        return bar < 0 ? serial(rest) : serial(rest.left(bar), rest.mid(bar + 1));
    }
    case 'T': {
        // "host;port", or "host:port" as some installers write it.
        int separator = rest.indexOf(QLatin1Char(';'));
        if (separator < 0 && rest.count(QLatin1Char(':')) == 1)
            separator = rest.indexOf(QLatin1Char(':'));
        // With no separator the port is empty.
        return separator < 0 ? tcp(rest, QString()) : tcp(rest.left(separator), rest.mid(separator + 1));
    }
    case 'B':
        return bluetooth(rest);
    // The whole spec, first character included, is kept, so text() gives it back unchanged; an
    // empty spec gives None and an empty text instead.
    default: {
        PortSpec other;
        other.transport = Transport::Other;
        other.otherText = spec;
        return other;
    }
    }
}

QString PortSpec::text() const
{
    switch (transport) {
    case Transport::None:
        return QString();
    case Transport::Serial:
        // The bar is written only with a non-empty baud, so name "COM1" without a rate becomes
        // "SCOM1".
        return QLatin1Char('S') + serialName.trimmed()
               + (baudRate.trimmed().isEmpty() ? QString() : QLatin1Char('|') + baudRate.trimmed());
    case Transport::Tcp:
        return QLatin1Char('T') + host.trimmed()
               + (tcpPort.trimmed().isEmpty() ? QString() : QLatin1Char(';') + tcpPort.trimmed());
    case Transport::Bluetooth:
        // Upper-casing makes "aa:bb:…" and "AA:BB:…" the same spec.
        return QLatin1Char('B') + address.trimmed().toUpper();
    case Transport::Other:
        return otherText;
    }
    return QString();
}

QString PortSpec::problem() const
{
    switch (transport) {
    case Transport::None:
    // None and Other are never refused.
    case Transport::Other:
        return QString();
    case Transport::Serial: {
        const QString name = serialName.trimmed();
        if (name.isEmpty())
            return tr("seri port seçilmedi.");
        // A bar in the name would be read back by parse as the baud separator.
        if (name.contains(QLatin1Char('|')))
            return tr("seri port adında \"|\" olamaz: \"%1\".").arg(name);
        const QString baud = baudRate.trimmed();
        // Baud and port (below) are checked only when given; empty means the default.
        if (!baud.isEmpty() && !isNumberIn(baud, 1, MaxBaudRate))
            return tr("baud hızı 1 ile %1 arasında bir sayı olmalı (örneğin 9600), \"%2\" değil.")
                .arg(MaxBaudRate)
                .arg(baud);
        return QString();
    }
    case Transport::Tcp: {
        // Letters, digits, dots, underscores and hyphens only, so a host containing a colon is
        // refused.
        static const QRegularExpression hostName(QStringLiteral("^[A-Za-z0-9._-]+$"));
        const QString name = host.trimmed();
        if (name.isEmpty())
            return tr("TCP için sunucu adı ya da IP adresi girilmedi.");
        if (!hostName.match(name).hasMatch())
            return tr("TCP sunucu adı geçersiz: \"%1\".").arg(name);
        const QString port = tcpPort.trimmed();
        if (!port.isEmpty() && !isNumberIn(port, 1, 65535))
            return tr("TCP portu 1 ile 65535 arasında bir sayı olmalı, \"%1\" değil.").arg(port);
        return QString();
    }
    case Transport::Bluetooth: {
        // Six hex pairs joined by colons; hyphens, a missing pair and an empty address are all
        // refused.
        static const QRegularExpression mac(QStringLiteral("^([0-9A-Fa-f]{2}:){5}[0-9A-Fa-f]{2}$"));
        if (!mac.match(address.trimmed()).hasMatch())
            return tr("Bluetooth adresi 00:11:22:33:44:55 biçiminde olmalı, \"%1\" değil.").arg(address.trimmed());
        return QString();
    }
    }
    return QString();
}

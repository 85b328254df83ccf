#include "device/calleridmodemgeneric.h"

#include <QRegularExpression>

CallerIDModemGeneric::CallerIDModemGeneric(const QString &portSpec, QObject *parent)
    : BaseCallerID(portSpec, parent)
{
}

bool CallerIDModemGeneric::startMonitoring()
{
    if (!isEnabled() || !openPort())
        return false;
    clearBuffer();
    // The chain stops at the first failed write, so a failed "AT" sends neither the reset nor the
    // caller-ID enable.
    return writeBytes(QByteArrayLiteral("AT\r"), QStringLiteral("INIT"))
           && writeBytes(QByteArrayLiteral("ATZ\r"), QStringLiteral("RESET"))
           && writeBytes(QByteArrayLiteral("AT+VCID=1\r"), QStringLiteral("CIDINIT"));
}

void CallerIDModemGeneric::handleRecord(const QByteArray &record)
{
    static const QRegularExpression number(QStringLiteral("^NMBR\\s*=\\s*(.*)$"));
    const QString line = QString::fromLatin1(record).trimmed();
    // The modem echoes our commands; OK, RING, DATE, TIME and NAME lines carry no number.
    if (line.startsWith(QLatin1String("AT")))
        return;
    // The pattern is anchored, so "NMBR = 5321234567" yields "5321234567" but a line that merely
    // contains NMBR does not match.
    const QRegularExpressionMatch match = number.match(line);
    if (!match.hasMatch())
        return;
    const QString phone = match.captured(1).trimmed();
    // An "NMBR =" line with nothing after it reports no call.
    if (!phone.isEmpty())
        emit incoming_call(QDateTime::currentDateTime(), 1, phone);
}

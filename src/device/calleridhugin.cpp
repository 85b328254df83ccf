/*
 * Reads caller-ID records from a Hugin box. Each record is cleaned of trailing and leading noise
 * and split on blanks, and a call is reported with the line digit and the number.
 */
#include "device/calleridhugin.h"

#include <QStringList>

CallerIDHugin::CallerIDHugin(const QString &portSpec, QObject *parent) : BaseCallerID(portSpec, parent) {}

bool CallerIDHugin::startMonitoring()
{
    // Fails when the device is disabled or its port won't open. The buffer is cleared so bytes
    // from before monitoring aren't parsed as a call.
    if (!isEnabled() || !openPort())
        return false;
    clearBuffer();
    return true;
}

void CallerIDHugin::handleRecord(const QByteArray &record)
{
    QByteArray bytes = record;
    // Everything from the first zero byte on is dropped.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    // Line noise before the record: anything up to the first printable character.
    int start = 0;
    while (start < bytes.size() && (uchar(bytes.at(start)) <= 0x20 || uchar(bytes.at(start)) > 0x7e))
        ++start;
    const QStringList fields = QString::fromLatin1(bytes.mid(start)).trimmed().split(QLatin1Char(' '));
    if (fields.size() <= 2 || fields.first().size() < 2)
        return;
    const QChar digit = fields.first().at(1);
    const QString phone = fields.last().trimmed();
    if (!digit.isDigit() || phone.isEmpty())
        return;
    emit incoming_call(QDateTime::currentDateTime(), digit.digitValue(), phone);
}

#pragma once

#include "device/basecallerid.h"

// A voice modem with caller ID: started with "AT", "ATZ" and "AT+VCID=1"; it reports a call as
// a few lines ("DATE = ...", "TIME = ...", "NMBR = 5321234567"). Line number is always 1.
class CallerIDModemGeneric : public BaseCallerID
{
    Q_OBJECT
public:
    explicit CallerIDModemGeneric(const QString &portSpec = QString(), QObject *parent = nullptr);

    bool startMonitoring() override;

protected:
    void handleRecord(const QByteArray &record) override;
    bool prepareOpenPort() override { return startMonitoring(); }
};

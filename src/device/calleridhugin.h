#pragma once

#include "device/basecallerid.h"

// Hugin caller-ID box: needs no start-up commands and reports each call as one CR-ended record
// of blank-separated fields: the line ("01", the digit second), further fields, the number last.
class CallerIDHugin : public BaseCallerID
{
    Q_OBJECT
public:
    explicit CallerIDHugin(const QString &portSpec = QString(), QObject *parent = nullptr);

    bool startMonitoring() override;

protected:
    void handleRecord(const QByteArray &record) override;
    bool prepareOpenPort() override { return true; }
};

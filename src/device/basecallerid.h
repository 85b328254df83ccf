#pragma once

#include "device/icalleriddevice.h"
#include "device/linebuffer.h"

#include <QDateTime>
#include <QString>

// What the caller-ID units share: the port from "callerIDPort", the enabled switch, the line
// buffer and the incoming_call signal. A model adds its start-up and its record decoding.
class BaseCallerID : public ICallerIDDevice
{
    Q_OBJECT
public:
    explicit BaseCallerID(const QString &portSpec = QString(), QObject *parent = nullptr);

    RDtoResult *testDevice() override;
    void setEnabled(bool on) override { m_enabled = on; }
    void close() override;

    bool isEnabled() const { return m_enabled; }
    const QByteArray &pending() const { return m_lines.pending(); }

public slots:
    void readData(QByteArray &data) override;

protected:
    // A complete record (without its line end) from the unit.
    virtual void handleRecord(const QByteArray &record) = 0;
    // Prepares a unit whose port is open; testDevice's answer when it fails.
    virtual bool prepareOpenPort() = 0;
    void clearBuffer() { m_lines.clear(); }

private:
    bool m_enabled = true;
    LineBuffer m_lines;
};

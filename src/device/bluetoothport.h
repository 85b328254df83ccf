/*
 * Declares the Bluetooth port: the spec is the peer address, port type 'B', and the hwFlow
 * argument is ignored.
 */
#pragma once

#include "device/iport.h"

class QBluetoothSocket;

// Bluetooth RFCOMM link on channel 3; the spec is the remote device address.
class BluetoothPort : public IPort
{
    Q_OBJECT
public:
    static constexpr quint16 RfcommChannel = 3;

    explicit BluetoothPort(QObject *parent = nullptr);
    ~BluetoothPort() override;

    char portType() const override { return 'B'; }
    bool setup(const QString &spec, int timeoutMs, bool hwFlow) override;
    QString portSpec() const override { return m_spec; }
    // A port counts as defined as soon as a spec has been set, whether or not it ever connected.
    bool isDefined() const override { return !m_spec.isEmpty(); }
    bool open() override;
    bool close() override;
    bool write(const QByteArray &bytes, const QString &label) override;
    bool writeWait(const QByteArray &bytes, const QString &label) override;
    QByteArray read() override;
    QString errorString() const override;
    void setTimeout(int ms) override { m_timeout = ms; }

    int timeout() const { return m_timeout; }
    bool isConnected() const;
    // Open here means connected, unlike the socket's own open state.
    bool isOpen() const override { return isConnected(); }

private slots:
    void onRead();
    void onConnected();
    void onDisconnected();

private:
    QString m_spec;
    // Used by open when it reconnects, as the wait bound in setup, and for each blocking read or
    // write.
    int m_timeout = 3000;
    // Set only around the blocking wait in read.
    bool m_readingSync = false;
    QBluetoothSocket *m_socket;
};

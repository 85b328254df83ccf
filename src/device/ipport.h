#pragma once

#include "device/iport.h"

class QTcpSocket;

// TCP connection; spec "host" (port 80), "host;port" or "host:port" ("[address]:port" for IPv6).
// Connected from setup on.
class IpPort : public IPort
{
    Q_OBJECT
public:
    explicit IpPort(QObject *parent = nullptr);
    ~IpPort() override;

    char portType() const override { return 'T'; }
    bool setup(const QString &spec, int timeoutMs, bool hwFlow) override;
    QString portSpec() const override { return m_spec; }
    bool isDefined() const override { return !m_spec.isEmpty(); }
    bool open() override;
    bool close() override;
    bool write(const QByteArray &bytes, const QString &label) override;
    bool writeWait(const QByteArray &bytes, const QString &label) override;
    QByteArray read() override;
    void setTimeout(int ms) override { m_timeout = ms; }
    QString errorString() const override;

    // Host and port of a spec; false when it names no host or an invalid port.
    static bool parseSpec(const QString &spec, QString *host, quint16 *port);

    int timeout() const { return m_timeout; }
    QString host() const { return m_host; }
    quint16 tcpPort() const { return m_tcpPort; }
    bool isConnected() const;
    bool isOpen() const override { return isConnected(); }

private slots:
    void onRead();

private:
    bool peerHasClosed() const;
    void dropDeadConnection();

    QString m_spec;
    QString m_host;
    quint16 m_tcpPort = 80;
    int m_timeout = 3000;
    bool m_readingSync = false;
    QTcpSocket *m_socket;
};

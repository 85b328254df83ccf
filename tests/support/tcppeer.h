#pragma once

#include "support/byterecorder.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>

class QThread;
class TcpPeerWorker;

// A loopback TCP peer playing the device at the far end of an IpPort. It runs on its own thread,
// so it accepts, records and answers even while the code under test blocks in a wait.
//
//     TcpPeer peer;                                   // listens on 127.0.0.1, any free port
//     device.attachPort(peer.deviceSpec(), 3000, false);
//     peer.addReply("\x10\x04\x01", "\x12");          // answer a status request
//     peer.closeAfter(4);                             // hang up once 4 bytes arrived
//     QCOMPARE(peer.waitForData(expected), expected);
//
// The waits (received, waitForBytes, waitForData, ...) come from ByteRecorder.
class TcpPeer : public ByteRecorder
{
public:
    explicit TcpPeer(bool listenNow = true);
    ~TcpPeer();

    TcpPeer(const TcpPeer &) = delete;
    TcpPeer &operator=(const TcpPeer &) = delete;

    // Listens on 127.0.0.1 (port 0: any free port; give the old port to come back after stop()).
    bool listen(quint16 port = 0);
    // Closes the listener and every connection: the peer vanishes.
    void stop();
    quint16 port() const { return m_port; }
    // "T127.0.0.1;<port>" for BaseDevice::attachPort; spec() is the same without the letter.
    QString deviceSpec() const { return QStringLiteral("T") + spec(); }
    QString spec() const { return QStringLiteral("127.0.0.1;%1").arg(m_port); }

    int connectionCount() const;     // connections accepted so far
    bool waitForConnections(int count, int timeoutMs = DefaultTimeoutMs) const;
    // Until this peer has hung up on count connections (closeAfter, dropConnections, stop).
    bool waitForHangUps(int count, int timeoutMs = DefaultTimeoutMs) const;

    void send(const QByteArray &bytes);              // to every open connection
    void closeAfter(int byteCount);                  // drop connections once this many bytes arrived (0: off)
    void dropConnections();                          // hang up now, keep listening

private:
    friend class TcpPeerWorker;
    void onBytes(const QByteArray &bytes, QByteArray *answer, bool *hangUp);
    void onConnection();
    void onHangUps(int count);

    QThread *m_thread;
    TcpPeerWorker *m_worker;
    quint16 m_port = 0;

    int m_connections = 0;
    int m_hangUps = 0;
    int m_closeAfter = 0;
};

#pragma once

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

namespace httpcore {

// A connection the pool has no handler for. It is answered "503 too many connections" and then
// closed gracefully: the sending side is shut, and whatever the client still sends (its request
// is usually on its way already) is read and dropped for up to 2 s or 64 KB. Closing at once
// with unread bytes would make the system answer with a reset, and the client would never read
// the 503. Lives in the listener's thread and deletes itself when done.
class RefusedConnection : public QObject
{
    Q_OBJECT
public:
    static void refuse(qintptr socketDescriptor, QObject *parent);

private:
    explicit RefusedConnection(QObject *parent);
    bool start(qintptr socketDescriptor);
    void shutDownSending();
    void drain();
    void finish();

    QTcpSocket m_socket;
    QTimer m_deadline;
    qint64 m_dropped = 0;
    bool m_sendingShut = false;
    bool m_finished = false;
};

} // namespace httpcore

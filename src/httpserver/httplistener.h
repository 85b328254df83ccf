#pragma once

#include <QTcpServer>

class QSettings;

namespace httpcore {

class HttpConnectionHandlerPool;
class HttpRequestHandler;

// Accepts connections and passes each to a free connection handler; answers 503 when the pool
// is full.
class HttpListener : public QTcpServer
{
    Q_OBJECT
public:
    // Starts listening at once. The settings (with the listener's group selected) and the
    // request handler are not owned.
    HttpListener(const QSettings *settings, HttpRequestHandler *requestHandler, QObject *parent = nullptr);
    ~HttpListener() override;

    void startListening();
    void stopListening();
    HttpConnectionHandlerPool *pool() const { return m_pool; }

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    const QSettings *m_settings;
    HttpRequestHandler *m_requestHandler;
    HttpConnectionHandlerPool *m_pool = nullptr;
};

} // namespace httpcore

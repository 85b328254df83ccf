#pragma once

#include "httpserver/httprequest.h"
#include "httpserver/responsewriter.h"

#include <QObject>

namespace httpcore {

// Answers requests. service() is called from the connection handlers' threads, several at once,
// so an override must be safe for concurrent calls.
class HttpRequestHandler : public QObject
{
    Q_OBJECT
public:
    explicit HttpRequestHandler(QObject *parent = nullptr);
    ~HttpRequestHandler() override;

    virtual void service(HttpRequest &request, ResponseWriter &response);
};

} // namespace httpcore

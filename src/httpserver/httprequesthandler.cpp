/*
 * Fallback request handler: the base service() logs that it was not overridden, along with the
 * request line, and answers every request with status 501.
 */
#include "httpserver/httprequesthandler.h"

#include "logging/log.h"

namespace httpcore {

HttpRequestHandler::HttpRequestHandler(QObject *parent) : QObject(parent)
{
}

HttpRequestHandler::~HttpRequestHandler() = default;

void HttpRequestHandler::service(HttpRequest &request, ResponseWriter &response)
{
    VX_ERROR << "HttpRequestHandler: you need to override the service() function";
    VX_DEBUG << "HttpRequestHandler: request=" << request.method() << request.path() << request.version();
    response.setStatus(501, "not implemented");
    response.write("501 not implemented", true);
}

} // namespace httpcore

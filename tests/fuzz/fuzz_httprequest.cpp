// Feeds arbitrary bytes, cut into arbitrary chunks, to the HTTP request parser, one request after
// another as on a kept-alive connection.
//
// Input: byte 0 picks the limits, byte 1 the number n of chunk sizes (1..8), the next n bytes the
// chunk sizes (cycled), the rest is what the peer sends.
#include "httpserver/httprequest.h"
#include "logging/logcore.h"

#include <QBuffer>
#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    vxlog::LogCore::instance().setLevel(vxlog::OffLevel);
    return 0;
}

static void inspect(const httpcore::HttpRequest &request)
{
    // Touch everything a request handler could read.
    volatile int sink = request.method().size() + request.path().size() + request.version().size();
    sink = sink + request.header("content-type").size() + request.body().size();
    const auto parameters = request.parameterMap();
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        sink = sink + it.value().size();
        if (QTemporaryFile *file = request.uploadedFile(it.key()))
            sink = sink + file->readAll().size();
    }
    sink = sink + request.cookieMap().size();
    (void)sink;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    httpcore::HttpServerConfig config;
    switch (data[0] % 3) {
    case 0: break; // 16000 / 1000000
    case 1: config.maxRequestSize = 300; config.maxMultiPartSize = 2000; break;
    case 2: config.maxRequestSize = 64; config.maxMultiPartSize = 100; break;
    }
    const size_t sizeCount = 1 + data[1] % 8;
    if (size < 2 + sizeCount)
        return 0;
    const uint8_t *sizes = data + 2;
    const QByteArray payload(reinterpret_cast<const char *>(data + 2 + sizeCount), int(size - 2 - sizeCount));

    auto request = std::make_unique<httpcore::HttpRequest>(config);
    int requests = 0;
    size_t chunkIndex = 0;
    for (int at = 0; at < payload.size() && requests < 64;) {
        const int chunk = 1 + sizes[chunkIndex++ % sizeCount];
        QBuffer buffer;
        buffer.setData(payload.mid(at, chunk));
        at += chunk;
        buffer.open(QIODevice::ReadOnly);
        while (buffer.bytesAvailable() > 0) {
            const qint64 before = buffer.bytesAvailable();
            const auto stateBefore = request->state();
            request->consumeFrom(&buffer);
            const auto state = request->state();
            if (state == httpcore::HttpRequest::Abort)
                return 0; // the connection would be closed here
            if (state == httpcore::HttpRequest::Complete) {
                inspect(*request);
                request = std::make_unique<httpcore::HttpRequest>(config);
                ++requests;
            } else if (buffer.bytesAvailable() == before && state == stateBefore) {
                __builtin_trap(); // no progress with bytes at hand: the server would spin
            }
        }
    }
    return 0;
}

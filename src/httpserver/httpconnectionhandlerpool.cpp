/*
 * Keeps the connection handlers the listener asks for, one per connection being served, behind one
 * mutex shared by acquisition, cleanup, size and destruction. acquireHandler prefers a handler
 * that is not busy, then grows the list up to maxThreads, and only then takes over the handler
 * whose kept-alive connection has waited longest. A timer started at construction calls cleanup
 * every cleanupInterval, which deletes at most one idle handler per tick once more than minThreads
 * are idle. The SSL configuration is built once in the constructor and the same pointer is given
 * to every handler created; the pool deletes it and all handlers when destroyed.
 */
#include "httpserver/httpconnectionhandlerpool.h"

#include "httpserver/httpconnectionhandler.h"
#include "logging/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#ifndef QT_NO_SSL
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#endif

namespace httpcore {

HttpConnectionHandlerPool::HttpConnectionHandlerPool(const QSettings *settings,
                                                     HttpRequestHandler *requestHandler, QObject *parent)
    : QObject(parent), m_requestHandler(requestHandler), m_cleanupTimer(this)
{
    if (settings)
        m_config = HttpServerConfig::fromSettings(*settings);
    // Must follow the settings step, since the file names come from m_config; handlers created
    // later get the resulting pointer, null when SSL is not set up.
    loadSslConfig(settings);
    connect(&m_cleanupTimer, &QTimer::timeout, this, &HttpConnectionHandlerPool::cleanup);
    // The interval is the one just loaded, so this has to come after the settings are read.
    m_cleanupTimer.start(m_config.cleanupInterval);
}

HttpConnectionHandlerPool::~HttpConnectionHandlerPool()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Deletes every handler, busy or not, while the lock keeps acquireHandler and cleanup off the
    // list.
    qDeleteAll(m_pool);
    m_pool.clear();
#ifndef QT_NO_SSL
    delete m_sslConfiguration;
#endif
}

HttpConnectionHandler *HttpConnectionHandlerPool::acquireHandler()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (HttpConnectionHandler *handler : qAsConst(m_pool)) {
        // The isBusy test and setBusy run under the same lock, so two callers cannot both take one
        // free handler.
        if (!handler->isBusy()) {
            handler->setBusy();
            return handler;
        }
    }
    if (m_pool.size() < m_config.maxThreads) {
        // A new handler is created busy and counts against maxThreads at once.
        auto *handler = new HttpConnectionHandler(m_config, m_requestHandler, m_sslConfiguration);
        handler->setBusy();
        m_pool.append(handler);
        return handler;
    }
    // Reached with the mutex still held; the result is null when no handler has an idle
    // connection.
    return reclaimIdleHandler();
}

// All handlers taken: the one whose kept-alive connection has waited longest for its next
// request makes room, so clients that merely keep connections open cannot lock others out.
// Under the mutex.
HttpConnectionHandler *HttpConnectionHandlerPool::reclaimIdleHandler()
{
    // A handler whose request arrives just now refuses; the next longest idle one is asked.
    for (int attempt = 0; attempt < m_pool.size(); ++attempt) {
        // idleSince is steady-clock milliseconds with 0 meaning not idle, so the smallest positive
        // value is the oldest: with handlers at 5000, 8000 and 0, the one at 5000 is chosen.
        HttpConnectionHandler *longestIdle = nullptr;
        qint64 since = 0;
        for (HttpConnectionHandler *handler : qAsConst(m_pool)) {
            const qint64 idleSince = handler->idleSince();
            if (idleSince > 0 && (since == 0 || idleSince < since)) {
                longestIdle = handler;
                since = idleSince;
            }
        }
        if (!longestIdle)
            return nullptr;
        // reclaim compares against the value just read; if a request arrived in between it refuses
        // and the scan repeats, at most once per handler in the pool.
        if (longestIdle->reclaim(since)) {
            VX_DEBUG << "HttpConnectionHandlerPool: reclaiming the longest idle connection";
            return longestIdle;
        }
    }
    return nullptr;
}

int HttpConnectionHandlerPool::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pool.size();
}

void HttpConnectionHandlerPool::cleanup()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Idle handlers are kept until minThreads have been counted; the next one is deleted and the
    // loop stops. With minThreads 1 and three idle handlers, the second goes now and the third on
    // a later tick.
    int idleCounter = 0;
    for (int i = 0; i < m_pool.size(); ++i) {
        HttpConnectionHandler *handler = m_pool.at(i);
        if (handler->isBusy())
            continue;
        if (++idleCounter > m_config.minThreads) {
            delete handler;
            // The break right after means the shifted indices are never read.
            m_pool.removeAt(i);
            VX_DEBUG << QString::asprintf("HttpConnectionHandlerPool: Removed connection handler (%p), pool size is now %d",
                                          static_cast<void *>(handler), m_pool.size()).toUtf8().constData();
            break;
        }
    }
}

void HttpConnectionHandlerPool::loadSslConfig(const QSettings *settings)
{
    // Both files must be named; otherwise m_sslConfiguration stays null and sslEnabled reports
    // false.
    if (m_config.sslKeyFile.isEmpty() || m_config.sslCertFile.isEmpty())
        return;
#ifdef QT_NO_SSL
    VX_WARN << "HttpConnectionHandlerPool: SSL is not supported";
#else
    if (!QSslSocket::supportsSsl()) {
        VX_WARN << "HttpConnectionHandlerPool: SSL is not supported";
        return;
    }
    QString certFileName = m_config.sslCertFile;
    QString keyFileName = m_config.sslKeyFile;
    // Relative paths are taken from the directory of the settings file.
    if (settings && settings->format() != QSettings::NativeFormat) {
        // Only non-native formats such as an INI file give a file path here; QFileInfo leaves an
        // already absolute cert or key path unchanged.
        const QDir dir = QFileInfo(settings->fileName()).absoluteDir();
        certFileName = QFileInfo(dir, certFileName).absoluteFilePath();
        keyFileName = QFileInfo(dir, keyFileName).absoluteFilePath();
    } else if (settings) {
        // With the native format the name serves as a base only when it is an absolute path;
        // otherwise the names stay relative to the working directory.
        const QFileInfo info(settings->fileName());
        if (info.isAbsolute()) {
            certFileName = QFileInfo(info.absoluteDir(), certFileName).absoluteFilePath();
            keyFileName = QFileInfo(info.absoluteDir(), keyFileName).absoluteFilePath();
        }
    }
    QFile certFile(certFileName);
    if (!certFile.open(QIODevice::ReadOnly)) {
        VX_ERROR << "HttpConnectionHandlerPool: cannot open sslCertFile" << certFileName;
        return;
    }
    const QSslCertificate certificate(&certFile, QSsl::Pem);
    QFile keyFile(keyFileName);
    if (!keyFile.open(QIODevice::ReadOnly)) {
        VX_ERROR << "HttpConnectionHandlerPool: cannot open sslKeyFile" << keyFileName;
        return;
    }
    // The key is read as RSA in PEM form, with no passphrase.
    const QSslKey sslKey(&keyFile, QSsl::Rsa, QSsl::Pem);
    // Created only after both files opened, so a file that cannot be read leaves SSL off rather
    // than half set up; VerifyNone means clients are not asked for certificates.
    m_sslConfiguration = new QSslConfiguration;
    m_sslConfiguration->setLocalCertificate(certificate);
    m_sslConfiguration->setPrivateKey(sslKey);
    m_sslConfiguration->setPeerVerifyMode(QSslSocket::VerifyNone);
    m_sslConfiguration->setProtocol(QSsl::SecureProtocols);
    VX_DEBUG << "HttpConnectionHandlerPool: SSL settings loaded";
#endif
}

} // namespace httpcore

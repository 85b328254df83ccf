/*
 * Reference-counted session handles. Each copy shares one heap Data block, whose atomic count
 * starts at 1 on creation. The count rises on copy and assignment and falls in release(), which
 * deletes the block when the count drops from 1. Reads take the shared lock and writes take the
 * exclusive one. On a null handle every call does nothing or returns an empty value.
 */
#include "httpserver/httpsession.h"

#include "logging/log.h"

#include <QDateTime>
#include <QUuid>

namespace httpcore {

HttpSession::HttpSession(bool canStore)
{
    if (!canStore)
        return;
    m_data = new Data;
    m_data->id = QUuid::createUuid().toString().toLatin1();
    m_data->lastAccess = QDateTime::currentMSecsSinceEpoch();
}

HttpSession::HttpSession(const HttpSession &other) : m_data(other.m_data)
{
    if (m_data)
        m_data->refCount.fetch_add(1);
}

// Drops this handle's share; true when it was the last one and the data is gone.
bool HttpSession::release()
{
    // fetch_sub returns the count before the decrement, so 1 means this handle was the last one.
    if (m_data && m_data->refCount.fetch_sub(1) == 1) {
        delete m_data;
        m_data = nullptr;
        return true;
    }
    m_data = nullptr;
    return false;
}

HttpSession &HttpSession::operator=(const HttpSession &other)
{
    // Same data, including both null. Without this check, release() could delete the very data
    // that is then assigned back.
    if (other.m_data == m_data)
        return *this;
    if (other.m_data)
        other.m_data->refCount.fetch_add(1);
    if (release())
        VX_DEBUG << "HttpSession: deleting old data";
    m_data = other.m_data;
    return *this;
}

HttpSession::~HttpSession()
{
    if (release())
        VX_DEBUG << "HttpSession: deleting data";
}

QByteArray HttpSession::id() const
{
    return m_data ? m_data->id : QByteArray();
}

void HttpSession::set(const QByteArray &key, const QVariant &value)
{
    if (!m_data)
        return;
    std::unique_lock<std::shared_mutex> lock(m_data->lock);
    m_data->values.insert(key, value);
}

void HttpSession::remove(const QByteArray &key)
{
    if (!m_data)
        return;
    std::unique_lock<std::shared_mutex> lock(m_data->lock);
    m_data->values.remove(key);
}

QVariant HttpSession::get(const QByteArray &key) const
{
    if (!m_data)
        return QVariant();
    std::shared_lock<std::shared_mutex> lock(m_data->lock);
    return m_data->values.value(key);
}

bool HttpSession::contains(const QByteArray &key) const
{
    if (!m_data)
        return false;
    std::shared_lock<std::shared_mutex> lock(m_data->lock);
    return m_data->values.contains(key);
}

QMap<QByteArray, QVariant> HttpSession::getAll() const
{
    if (!m_data)
        return {};
    std::shared_lock<std::shared_mutex> lock(m_data->lock);
    return m_data->values;
}

qint64 HttpSession::lastAccess() const
{
    if (!m_data)
        return 0;
    std::shared_lock<std::shared_mutex> lock(m_data->lock);
    return m_data->lastAccess;
}

void HttpSession::touch()
{
    if (!m_data)
        return;
    std::unique_lock<std::shared_mutex> lock(m_data->lock);
    // Written under the exclusive lock, since other handles to the same session may read
    // lastAccess at the same time.
    m_data->lastAccess = QDateTime::currentMSecsSinceEpoch();
}

} // namespace httpcore

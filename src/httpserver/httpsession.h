#pragma once

#include <QByteArray>
#include <QMap>
#include <QVariant>
#include <atomic>
#include <shared_mutex>

namespace httpcore {

// A handle to one session's data. Copies share the data, which goes with the last handle; the
// values are guarded by a read-write lock, so handler threads may share a session.
class HttpSession
{
public:
    // With storage: a new session with a fresh id. Without: a null handle.
    explicit HttpSession(bool canStore = false);
    HttpSession(const HttpSession &other);
    HttpSession &operator=(const HttpSession &other);
    ~HttpSession();

    bool isNull() const { return m_data == nullptr; }
    QByteArray id() const;
    void set(const QByteArray &key, const QVariant &value);
    void remove(const QByteArray &key);
    QVariant get(const QByteArray &key) const;
    bool contains(const QByteArray &key) const;
    QMap<QByteArray, QVariant> getAll() const;
    qint64 lastAccess() const;
    void touch();

private:
    struct Data {
        std::atomic<int> refCount{1};
        QByteArray id;
        qint64 lastAccess = 0;
        QMap<QByteArray, QVariant> values;
        mutable std::shared_mutex lock; // a standard lock, so ThreadSanitizer sees it
    };
    bool release();

    Data *m_data = nullptr;
};

} // namespace httpcore

#include "data/autodisposerlist.h"

AutoDisposerList::AutoDisposerList(QObject *parent)
    : QObject(parent)
{
}

AutoDisposerList::~AutoDisposerList()
{
    const QList<BaseEntity *> items = m_items;
    m_items.clear();
    for (BaseEntity *entity : items) {
        disconnect(entity, nullptr, this, nullptr);
        delete entity;
    }
}

void AutoDisposerList::append(BaseEntity *entity)
{
    if (!entity || m_items.contains(entity))
        return;
    if (!entity->parent())
        entity->setParent(this);
    connect(entity, &QObject::destroyed, this, &AutoDisposerList::forget);
    m_items.append(entity);
}

bool AutoDisposerList::remove(BaseEntity *entity)
{
    if (!m_items.removeOne(entity))
        return false;
    disconnect(entity, nullptr, this, nullptr);
    // Without this the list, as parent, would still delete it.
    if (entity->parent() == this)
        entity->setParent(nullptr);
    return true;
}

void AutoDisposerList::forget(QObject *entity)
{
    // Called from QObject's destructor, when the object is no longer a BaseEntity: compare
    // addresses only (QObject is the first and only base).
    for (int i = m_items.count() - 1; i >= 0; --i) {
        if (static_cast<void *>(m_items.at(i)) == static_cast<void *>(entity))
            m_items.removeAt(i);
    }
}

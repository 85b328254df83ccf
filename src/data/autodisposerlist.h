#pragma once

#include "data/baseentity.h"

#include <QList>
#include <QObject>

// An ordered list of entities that deletes whatever is still in it when it goes away.
// An entity deleted elsewhere drops out of the list by itself.
class AutoDisposerList : public QObject
{
    Q_OBJECT
public:
    explicit AutoDisposerList(QObject *parent = nullptr);
    ~AutoDisposerList() override;

    // Takes an entity without a parent into the list's ownership.
    void append(BaseEntity *entity);
    // Takes the entity out without deleting it; the caller owns it afterwards.
    bool remove(BaseEntity *entity);

    int count() const { return m_items.count(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    BaseEntity *at(int index) const { return m_items.at(index); }
    template <class T> T *itemAt(int index) const { return qobject_cast<T *>(m_items.at(index)); }
    const QList<BaseEntity *> &items() const { return m_items; }

private:
    void forget(QObject *entity);

    QList<BaseEntity *> m_items;
};

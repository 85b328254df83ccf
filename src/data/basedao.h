#pragma once

#include <QObject>

// Data access objects keep no state; each operation builds its own query on the shared connection.
class BaseDao : public QObject
{
    Q_OBJECT
public:
    explicit BaseDao(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};

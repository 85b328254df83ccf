#pragma once

#include <QObject>

// A row read from the database, handed to the caller (usually inside an AutoDisposerList).
class BaseEntity : public QObject
{
    Q_OBJECT
public:
    explicit BaseEntity(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};

/*
 * Plain holder for one POS_VERSION row as loadVersion fills it, with zero and empty values as
 * defaults.
 */
#pragma once

#include "data/baseentity.h"

#include <QString>

// The row of POS_VERSION.
class VersionEntity : public BaseEntity
{
    Q_OBJECT
public:
    explicit VersionEntity(QObject *parent = nullptr)
        : BaseEntity(parent)
    {
    }

    qint32 id = 0;
    qint32 major = 0;
    qint32 minor = 0;
    qint32 patch = 0;
    QString upgradedAt;
    qint32 repoLastTenantId = 0;
    QString repoLastSyncAt;
};

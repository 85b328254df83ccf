#pragma once

#include "data/basedao.h"

#include <QString>

class VersionEntity;

// The schema version, one row in POS_VERSION. Writing it is the schema preparation step.
class VersionDao : public BaseDao
{
    Q_OBJECT
public:
    explicit VersionDao(QObject *parent = nullptr);

    // Creates the table when missing and replaces its row; the parts must be decimal numbers.
    bool setVersion(const QString &major, const QString &minor, const QString &patch);
    // The row with that id, owned by the caller; null when absent or on failure.
    VersionEntity *loadVersion(int id);
};

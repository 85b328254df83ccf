#pragma once

#include "repository/irepository.h"

#include <QObject>

// What the SQL back ends share: they keep everything in the database of the shared connection
// and prepare its schema by writing the application version.
class RPBase : public QObject, public IRepository
{
    Q_OBJECT
public:
    explicit RPBase(QObject *parent = nullptr);

    bool isDatabaseBacked() override;
    RDtoRepositoryState *state() override;
    // Writes the version row and commits it; {-1} or {-9799, "Couldnt prepare schema"}.
    RDtoResult *prepareSchema() override;
};

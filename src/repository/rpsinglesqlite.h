#pragma once

#include "repository/rpbase.h"

// The back end of a single terminal with its own SQLite file.
class RPSingleSQLite : public RPBase
{
    Q_OBJECT
public:
    explicit RPSingleSQLite(QObject *parent = nullptr);
};

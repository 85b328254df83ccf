#pragma once

#include "repository/rpbase.h"

// The back end of a main terminal with a PostgreSQL database; client terminals reach it through
// the REST server.
class RPMainPGSql : public RPBase
{
    Q_OBJECT
public:
    explicit RPMainPGSql(QObject *parent = nullptr);
};

/*
 * Only passes the parent on to RPBase; all its behaviour is inherited.
 */
#include "repository/rpmainpgsql.h"

RPMainPGSql::RPMainPGSql(QObject *parent)
    : RPBase(parent)
{
}

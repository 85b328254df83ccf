/*
 * Only passes the parent on to RPBase; all its behaviour is inherited.
 */
#include "repository/rpsinglesqlite.h"

RPSingleSQLite::RPSingleSQLite(QObject *parent)
    : RPBase(parent)
{
}

#pragma once

#include <QString>

// The database schema as an ordered list of upgrade steps; the version reached is recorded in
// POS_VERSION (schema_version). Version 0 is an empty database, 1 one prepared before versions
// were counted (POS_PARAMETER and POS_VERSION only). Adding tables means appending a step: a
// function that creates only its own tables and columns, on top of the steps before it.
// Everything here works on the shared connection.
namespace Schema {

// The version this program reads and writes.
int programVersion();
// The database's version, or -1 when it cannot be read.
int databaseVersion();

// Brings the database to programVersion(), every missing step in one transaction (committed).
// A database newer than the program is refused before anything is written. False with a
// message for the person at the till in *error.
bool upgrade(QString *error);
// The repository settings page's "Create Schema": upgrade() that also records the
// application's version in POS_VERSION.
bool prepare(QString *error);

} // namespace Schema

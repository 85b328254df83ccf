#pragma once

#include <QString>

class IRepository;
class RPRestServer;

// Repository types: -1 demonstration data; 0, 1 and 11 the database and REST client back ends.
enum RepositoryType {
    RepositoryDemo = -1,
    RepositorySingleSQLite = 0, // needs a SQLite database with the version table
    RepositoryMainPGSql = 1,    // needs a PostgreSQL database with the version table; starts the REST server
    RepositoryRestClient = 11,
};

// Deletes the current repository, builds the one of the given type and makes it current.
// Returns it, or null (no current repository) when the type builds nothing.
IRepository *createRepository(int type);
// Deletes the current repository (and its REST server): none is installed afterwards.
void clearRepository();
// Counts every change of the current repository, so that a holder can tell a new one from an
// old one that happened to get the same address.
int repositoryGeneration();
// The process-wide repository, or null.
IRepository *currentRepository();
// The REST server a main terminal's repository (type 1) started, or null.
RPRestServer *restServer();

// Why start-up could not install the configured repository (shown on the repository settings
// page); empty once a repository has been built.
QString repositoryProblem();
void setRepositoryProblem(const QString &problem);

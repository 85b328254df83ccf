#pragma once

class IRepository;

// Repository types: -1 demonstration data; 0, 1 and 11 the database and REST client back ends.
enum RepositoryType {
    RepositoryDemo = -1,
};

// Deletes the current repository, builds the one of the given type and makes it current.
// Returns it, or null (no current repository) when the type builds nothing.
IRepository *createRepository(int type);
// The process-wide repository, or null.
IRepository *currentRepository();

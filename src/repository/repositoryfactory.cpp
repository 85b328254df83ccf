#include "repository/repositoryfactory.h"

#include "repository/irepository.h"
#include "repository/rpdemo.h"

namespace {
IRepository *g_current = nullptr;

// The back end for a type, or null. The database and REST client types join here.
IRepository *buildRepository(int type)
{
    switch (type) {
    case RepositoryDemo:
        return new RPDemo;
    default:
        return nullptr;
    }
}
} // namespace

IRepository *createRepository(int type)
{
    delete g_current;
    g_current = nullptr;
    g_current = buildRepository(type);
    return g_current;
}

IRepository *currentRepository()
{
    return g_current;
}

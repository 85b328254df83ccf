#include "repository/rpbase.h"

#include "core/connection.h"
#include "core/updater.h"
#include "data/versiondao.h"
#include "logging/log.h"

RPBase::RPBase(QObject *parent)
    : QObject(parent)
{
}

bool RPBase::isDatabaseBacked() { return true; }

RDtoRepositoryState *RPBase::state() { return new RDtoRepositoryState(false, false, -1); }

RDtoResult *RPBase::prepareSchema()
{
    const QStringList parts = Updater::currentVersion().split(QLatin1Char('.'));
    VersionDao versions;
    if (parts.size() == 3 && versions.setVersion(parts.at(0), parts.at(1), parts.at(2))) {
        // Nothing else commits the shared connection; without this the version row would be
        // lost when it closes.
        const int code = Connection::commit();
        if (code == Connection::TransactionOk)
            return new RDtoResult;
        VX_ERROR << "Schema commit failed" << code;
    }
    // A failed statement spoils a PostgreSQL transaction; start clean either way.
    Connection::rollback();
    return new RDtoResult(ErrorSchema, QStringLiteral("Couldnt prepare schema"));
}

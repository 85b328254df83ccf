/*
 * Reads and writes the single row of POS_VERSION. setVersion creates the table through
 * TableManipulator when it is missing and adds the synchronisation columns that older tables lack.
 * It then deletes all rows and inserts the new major, minor and patch. loadVersion reads one row
 * by id into a new VersionEntity. The version parts are checked to be digits because they are
 * pasted into the INSERT text instead of being bound.
 */
#include "data/versiondao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/versionentity.h"
#include "logging/log.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// One to nine ASCII digits and nothing else: "012" passes, while "", "1.2" and "-1" fail. Nine
// digits keep any value inside a 32-bit integer.
bool isDecimal(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    return digits.match(text).hasMatch();
}

// Databases prepared before the synchronisation columns existed get them added, so that
// loadVersion can read them.
bool addMissingColumns(QSqlQuery &query, const QSqlDatabase &db)
{
    // SQLite stores the sync time as text of up to 19 characters; other drivers get a timestamp
    // column.
    const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
    // PostgreSQL keeps unquoted names in lower case.
    QSqlRecord columns = db.record(QStringLiteral("POS_VERSION"));
    if (columns.isEmpty())
        columns = db.record(QStringLiteral("pos_version"));
    // Each column is added only when the table's record lacks it, so running this again changes
    // nothing. A failing ALTER makes setVersion fail.
    if (columns.indexOf(QStringLiteral("repo_last_tenant_id")) < 0 &&
        !query.exec(QStringLiteral("ALTER TABLE POS_VERSION ADD COLUMN repo_last_tenant_id integer")))
        return false;
    if (columns.indexOf(QStringLiteral("repo_last_sync_at")) < 0 &&
        !query.exec(QStringLiteral("ALTER TABLE POS_VERSION ADD COLUMN repo_last_sync_at ") +
                    (sqlite ? QStringLiteral("varchar(19)") : QStringLiteral("timestamp"))))
        return false;
    return true;
}

} // namespace

VersionDao::VersionDao(QObject *parent)
    : BaseDao(parent)
{
}

bool VersionDao::setVersion(const QString &major, const QString &minor, const QString &patch)
{
    // The parts go into the statement text; anything but digits would be SQL of the caller's.
    if (!isDecimal(major) || !isDecimal(minor) || !isDecimal(patch)) {
        VX_ERROR << "Version parts must be decimal numbers:" << major << minor << patch;
        return false;
    }
    const QSqlDatabase db = Connection::database();
    TableManipulator table(db);
    // Declared with every current column. An existing older table keeps its own columns, and
    // addMissingColumns then completes them.
    table.createTable(QStringLiteral("POS_VERSION"));
    table.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    table.addColumn(QStringLiteral("major"), TableManipulator::Number, 3, false);
    table.addColumn(QStringLiteral("minor"), TableManipulator::Number, 5, false);
    table.addColumn(QStringLiteral("patch"), TableManipulator::Number, 7, false);
    table.addColumn(QStringLiteral("upgraded_at"), TableManipulator::Timestamp, 0, false, QStringLiteral("now"));
    table.addColumn(QStringLiteral("repo_last_tenant_id"), TableManipulator::Integer);
    table.addColumn(QStringLiteral("repo_last_sync_at"), TableManipulator::Timestamp);

    // The chain stops at the first failing statement. Deleting before inserting keeps exactly one
    // row, and id, upgraded_at and the sync columns come from their defaults.
    const bool ok = table.execute() && addMissingColumns(table, db) &&
                    table.exec(QStringLiteral("DELETE FROM POS_VERSION")) &&
                    table.exec(QStringLiteral("INSERT INTO POS_VERSION (major,minor,patch) values (") + major +
                               QLatin1Char(',') + minor + QLatin1Char(',') + patch + QLatin1Char(')'));
    // Logs the statement that failed along with the driver's error.
    if (!ok)
        VX_ERROR << table.lastError().text() << ",Sql:" << table.lastQuery();
    return ok;
}

VersionEntity *VersionDao::loadVersion(int id)
{
    // Forward-only because the row is read once, front to back.
    QSqlQuery query(Connection::database());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("select t.id,t.major,t.minor,t.patch,t.upgraded_at,t.repo_last_tenant_id,"
                                      "t.repo_last_sync_at from POS_VERSION t where t.id = ?"))) {
        const QString error = query.lastError().text();
        VX_ERROR << "SQL ERROR:" << error;
        Connection::handleSqlError(QStringLiteral("loadVersion prepare"), error, false);
        return nullptr;
    }
    query.bindValue(0, id);
    if (!query.exec()) {
        const QString error = query.lastError().text();
        VX_ERROR << "SQL ERROR:" << error;
        Connection::handleSqlError(QStringLiteral("loadVersion exec"), error, false);
        return nullptr;
    }
    // No row with that id gives null without logging, unlike the two failures above.
    if (!query.next())
        return nullptr;
    // Created without a parent, so the caller must delete it.
    auto *entity = new VersionEntity;
    entity->id = query.value(0).toInt();
    entity->major = query.value(1).toInt();
    entity->minor = query.value(2).toInt();
    entity->patch = query.value(3).toInt();
    entity->upgradedAt = query.value(4).toString();
    entity->repoLastTenantId = query.value(5).toInt();
    entity->repoLastSyncAt = query.value(6).toString();
    return entity;
}

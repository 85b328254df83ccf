/*
 * Brings the database schema up to the program's version by running, in order, every step in Steps
 * whose number is above the version the database reports, then recording the new number in
 * POS_VERSION.schema_version and committing. Both upgrade and prepare go through run. It takes the
 * schema lock when the connection names one, reads databaseVersion, refuses a database newer than
 * the program, and rolls back through fail on any error. prepare also rewrites the application
 * version row of a database that already had one. databaseVersion reads 0 from a missing table and
 * 1 from a table without the schema_version column.
 */
#include "data/schema.h"

#include "core/connection.h"
#include "core/updater.h"
#include "data/businessdaydao.h"
#include "data/cashierdao.h"
#include "data/cashmovementdao.h"
#include "data/categorydao.h"
#include "data/counterdao.h"
#include "data/customerdao.h"
#include "data/daohelpers.h"
#include "data/documentdao.h"
#include "data/documentlinedao.h"
#include "data/parameterdao.h"
#include "data/paymentdao.h"
#include "data/paymenttypedao.h"
#include "data/picturedao.h"
#include "data/productdao.h"
#include "data/productgroupdao.h"
#include "data/reprintdao.h"
#include "data/versiondao.h"
#include "data/zreportdao.h"
#include "logging/log.h"

#include <QCoreApplication>
#include <QSqlRecord>

namespace Schema {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("Schema", text); }

// Needs exactly three dot-separated parts: a version such as "2.1" gives false without touching
// the table, and setVersion refuses any part that is not digits.
bool writeApplicationVersion()
{
    const QStringList parts = Updater::currentVersion().split(QLatin1Char('.'));
    return parts.size() == 3 && VersionDao().setVersion(parts.at(0), parts.at(1), parts.at(2));
}

QSqlRecord versionColumns()
{
    const QSqlDatabase db = Connection::database();
    // PostgreSQL keeps unquoted names in lower case.
    QSqlRecord columns = db.record(QStringLiteral("POS_VERSION"));
    return columns.isEmpty() ? db.record(QStringLiteral("pos_version")) : columns;
}

// ---- the steps ------------------------------------------------------------------------------

// 1: the parameter and version tables.
bool createBaseTables()
{
    return ParameterDao().createTable() && writeApplicationVersion();
}

// 2: catalogue, payment types, business days and sales.
bool createSaleTables()
{
    // A version 1 database has POS_VERSION but no schema_version column, which recordVersion and
    // databaseVersion need, so the column is added before any table is created.
    if (versionColumns().indexOf(QStringLiteral("schema_version")) < 0) {
        QSqlQuery q = Dao::query();
        if (!Dao::run(q, QStringLiteral("ALTER TABLE POS_VERSION ADD COLUMN schema_version integer"), {},
                      "schema version column"))
            return false;
    }
    // The chain stops at the first table that cannot be created, and run then rolls back
    // everything done in the transaction, earlier steps included.
    return CounterDao::createTable({QLatin1String(CounterDao::DocumentReference)}) && PictureDao::createTable() &&
           CategoryDao::createTable() && ProductGroupDao::createTable() && ProductDao::createTable() &&
           PaymentTypeDao::createTable() && BusinessDayDao::createTable() && DocumentDao::createTable() &&
           DocumentLineDao::createTable() && PaymentDao::createTable();
}

// 3: customer cards.
bool createCustomerTables()
{
    return CustomerDao::createTable();
}

// 4: cashiers, cash movements, Z reports and the log of receipt copies.
bool createBackofficeTables()
{
    return CashierDao::createTable() && CashMovementDao::createTable() && ZReportDao::createTable() &&
           ReprintDao::createTable();
}

// One upgrade: apply creates what that version adds and may rely on every earlier step having run.
struct Step {
    int version;
    bool (*apply)();
};

// In order; the last one is the program's version.
const Step Steps[] = {
    {1, createBaseTables},
    {2, createSaleTables},
    {3, createCustomerTables},
    {4, createBackofficeTables},
};

// Sets every row of the table, and setVersion keeps that to a single row, so this writes the one
// value databaseVersion reads back with max().
bool recordVersion(int version)
{
    QSqlQuery q = Dao::query();
    return Dao::run(q, QStringLiteral("UPDATE POS_VERSION SET schema_version=?"), {version}, "schema version");
}

// Logs the message and, when error is given, hands it back through it. rollback is off only where
// no transaction was begun.
bool fail(QString *error, const QString &message, bool rollback = true)
{
    if (rollback)
        Connection::rollback();
    VX_ERROR << "Schema:" << message;
    if (error)
        *error = message;
    return false;
}

bool run(QString *error, bool withApplicationVersion)
{
    const QSqlDatabase db = Connection::database();
    if (!db.isOpen())
        return fail(error, tr("Veritabanı açılamadı."), false); // nothing to roll back
    // An empty statement means this connection takes no lock. Otherwise the lock is taken before
    // the version is read, so two upgrades of the same database cannot interleave.
    const QString lock = Connection::schemaLockStatement();
    if (!lock.isEmpty()) {
        QSqlQuery q = Dao::query();
        if (!Dao::run(q, lock, {}, "schema lock"))
            return fail(error, tr("Veritabanı kilitlenemedi: %1").arg(q.lastError().text()));
    }
    const int current = databaseVersion();
    if (current < 0)
        return fail(error, tr("Veritabanının şema sürümü okunamadı."));
    if (current > programVersion())
        return fail(error, tr("Veritabanı bu programdan yeni (şema sürümü %1, program en çok %2 sürümünü tanıyor). "
                              "Veritabanına dokunulmadı; lütfen programı güncelleyin.")
                               .arg(current)
                               .arg(programVersion()));
    // prepare still goes on with a current database, so that the application version is written
    // again.
    if (current == programVersion() && !withApplicationVersion) {
        Connection::rollback(); // nothing to do: release the lock
        return true;
    }
    // Example: a database at 2 runs steps 3 and 4; an empty one at 0 runs all four.
    for (const Step &step : Steps) {
        if (step.version <= current)
            continue;
        VX_INFO << "Schema: upgrading to version" << step.version;
        if (!step.apply())
            return fail(error, tr("Veritabanı %1 sürümüne yükseltilemedi.").arg(step.version));
    }
    // current >= 1 leaves out an empty database, because step 1 (createBaseTables) has just
    // written the application version there.
    if (withApplicationVersion && current >= 1 && !writeApplicationVersion())
        return fail(error, tr("Program sürümü veritabanına yazılamadı."));
    if (!recordVersion(programVersion()))
        return fail(error, tr("Şema sürümü veritabanına yazılamadı."));
    // Any code other than TransactionOk is shown in the message, and fail then rolls back.
    const int code = Connection::commit();
    if (code != Connection::TransactionOk)
        return fail(error, tr("Veritabanı değişiklikleri kaydedilemedi (%1).").arg(code));
    return true;
}

} // namespace

int programVersion()
{
    // The last entry of Steps, so appending a step raises the program version; with the table as
    // it stands this is 4.
    return std::end(Steps)[-1].version;
}

int databaseVersion()
{
    // No version table at all is an empty database, in which every step is missing.
    if (!Connection::tableExists(QStringLiteral("POS_VERSION")))
        return 0;
    if (versionColumns().indexOf(QStringLiteral("schema_version")) < 0)
        return 1;
    QSqlQuery q = Dao::query();
    // -1 only when the query fails. A null max (no rows, or no number recorded) and any value
    // below 1 are both read as 1.
    if (!Dao::run(q, QStringLiteral("SELECT max(schema_version) FROM POS_VERSION"), {}, "schema version read"))
        return -1;
    // A table without a recorded version was prepared before versions were counted.
    return q.next() && !q.value(0).isNull() ? qMax(1, Dao::toInt(q.value(0))) : 1;
}

bool upgrade(QString *error)
{
    // Leaves the application version row as it is when the schema is already current.
    return run(error, false);
}

bool prepare(QString *error)
{
    // Runs even on a current schema, so the version row always ends up holding
    // Updater::currentVersion().
    return run(error, true);
}

} // namespace Schema

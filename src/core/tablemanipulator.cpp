/*
 * Builds one CREATE TABLE IF NOT EXISTS statement in the dialect of the connection's driver and
 * runs it. createTable must come first: it opens the statement and records the table name. Each
 * addColumn then appends a column; execute closes the statement and runs it. On SQLite, foreign
 * keys are gathered apart and appended after the last column as table constraints; other drivers
 * get an inline REFERENCES clause. createIndex reuses the recorded table name, so the table has to
 * exist (execute has succeeded) before an index on it can be made.
 */
#include "core/tablemanipulator.h"

#include "core/connection.h"
#include "logging/log.h"

namespace {

const QString Sqlite = QStringLiteral("QSQLITE");
const QString Postgres = QStringLiteral("QPSQL");

// Every type fragment ends in a space, so the next keyword can follow directly; numeric(12) gives
// "numeric(12) ".
QString numeric(int size) { return QStringLiteral("numeric(%1) ").arg(size); }

} // namespace

TableManipulator::TableManipulator(const QSqlDatabase &db)
    : QSqlQuery(db)
    , driverName(db.driverName())
{
}

void TableManipulator::createTable(const QString &name)
{
    sql += QStringLiteral("CREATE TABLE IF NOT EXISTS ") + name + QStringLiteral(" (");
    hasColumns = false;
    // The raw name goes into CREATE TABLE, while createIndex uses this whitespace-collapsed copy.
    tableName = name.simplified();
}

void TableManipulator::addColumn(const QString &name, int type, int size, bool nullable, const QString &defaultValue,
                                 bool primaryKey, const QString &referencedTable, const QString &referencedColumn)
{
    // The comma goes only before the second and later columns.
    if (hasColumns)
        sql += QLatin1Char(',');
    sql += name + QLatin1Char(' ');

    const bool sqlite = driverName == Sqlite;
    QString workingDefault = defaultValue;
    switch (type) {
    case Integer:
        // An Integer primary key becomes SERIAL on PostgreSQL, so the database numbers its rows.
        // Elsewhere it stays "integer"; on SQLite an "integer primary key" is the rowid alias.
        sql += (primaryKey && driverName == Postgres) ? QStringLiteral("SERIAL ") : QStringLiteral("integer ");
        break;
    case Number:
    case Decimal:
        // A size of 0 still gives a valid precision: Number or Decimal with size 0 becomes
        // "numeric(1) ".
        sql += numeric(size == 0 ? 1 : size);
        break;
    case Boolean:
        sql += numeric(1);
        break;
    case Long:
        // Long with size 10 gives "numeric(10) "; with size 0 it falls back to "integer ".
        sql += size != 0 ? numeric(size) : QStringLiteral("integer ");
        break;
    case Varchar:
        sql += QStringLiteral("varchar(%1) ").arg(size);
        // Only Varchar defaults are quoted: the default abc becomes 'abc'. Defaults of other types
        // are used exactly as given.
        if (!defaultValue.isEmpty())
            workingDefault = QLatin1Char('\'') + defaultValue + QStringLiteral("' ");
        break;
    case Date:
        // SQLite stores dates as text of 10 characters. The default "now" is replaced by the
        // current-date expression Connection gives for this driver.
        sql += sqlite ? QStringLiteral("varchar(10) ") : QStringLiteral("date ");
        if (defaultValue == QLatin1String("now"))
            workingDefault = Connection::currentDate(driverName) + QLatin1Char(' ');
        break;
    case Timestamp:
        sql += sqlite ? QStringLiteral("varchar(19) ") : QStringLiteral("timestamp ");
        if (defaultValue == QLatin1String("now"))
            workingDefault = Connection::currentTimestamp(driverName) + QLatin1Char(' ');
        break;
    case Clob:
        sql += sqlite ? QStringLiteral("clob ") : QStringLiteral("text ");
        break;
    case Blob:
        sql += sqlite ? QStringLiteral("blob ") : QStringLiteral("bytea ");
        break;
    // An unknown type adds no type name, so only the constraints follow the column name.
    default:
        break;
    }

    // For a key column, nullable and defaultValue are ignored.
    if (primaryKey) {
        sql += QStringLiteral("primary key ");
    } else {
        if (!nullable)
            sql += QStringLiteral("not null ");
        if (!workingDefault.isEmpty())
            sql += QStringLiteral("default ") + workingDefault;
    }

    if (!referencedTable.isEmpty()) {
        if (sqlite) {
            if (!foreignKeys.isEmpty())
                foreignKeys += QLatin1Char(',');
            foreignKeys += QStringLiteral(" FOREIGN KEY (") + name + QStringLiteral(") REFERENCES ") + referencedTable +
                           QLatin1Char('(') + referencedColumn + QLatin1Char(')');
        } else {
            sql += QStringLiteral("REFERENCES ") + referencedTable + QStringLiteral(" (") + referencedColumn +
                   QLatin1Char(')');
        }
    }
    hasColumns = true;
}

bool TableManipulator::execute()
{
    // When nothing was built, nothing is sent and the call counts as a success.
    if (sql.isEmpty())
        return true;
    if (!foreignKeys.isEmpty())
        sql += QLatin1Char(',') + foreignKeys;
    if (hasColumns)
        sql += QLatin1Char(')');
    if (exec(sql))
        return true;
    VX_ERROR << "TableManipulator Error:" << lastError().text() << ", Sql : " << sql;
    return false;
}

bool TableManipulator::createIndex(const QString &indexName, const QString &columns, bool unique)
{
    // createIndex("ix_a", "a,b", true) on table t gives "CREATE UNIQUE INDEX IF NOT EXISTS ix_a ON
    // t(a,b)".
    const QString statement = QStringLiteral("CREATE ") + (unique ? QStringLiteral("UNIQUE ") : QString()) +
                              QStringLiteral("INDEX ") + QStringLiteral("IF NOT EXISTS ") + indexName +
                              QStringLiteral(" ON ") + tableName + QLatin1Char('(') + columns + QLatin1Char(')');
    if (exec(statement))
        return true;
    VX_ERROR << "TableManipulator Error:" << lastError().text() << ", Sql : " << statement;
    return false;
}

bool TableManipulator::isDuplicateColumnError(const QString &statement, const QSqlError &error)
{
    // The statement test is a loose, case-insensitive check that ALTER, TABLE and ADD each appear
    // somewhere in it.
    const QString upper = statement.toUpper();
    if (!upper.contains(QLatin1String("ALTER")) || !upper.contains(QLatin1String("TABLE")) ||
        !upper.contains(QLatin1String("ADD")))
        return false;
    // The driver comes from Connection::database(), not from any builder's connection. PostgreSQL
    // reports a message like 'column "x" of relation "t" already exists', and SQLite one like
    // "duplicate column name: x". Any other driver gives false.
    const QString driver = Connection::database().driverName();
    const QString text = error.databaseText().toUpper();
    if (driver == Postgres)
        return text.contains(QLatin1String("COLUMN")) && text.contains(QLatin1String("ALREADY")) &&
               text.contains(QLatin1String("EXISTS"));
    if (driver == Sqlite)
        return text.contains(QLatin1String("DUPLICATE")) && text.contains(QLatin1String("COLUMN")) &&
               text.contains(QLatin1String("NAME:"));
    return false;
}

#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

// What the data access objects of the sale tables share: forward-only queries on the shared
// connection, one way to run a statement and log its failure, and readers that hide how the
// two drivers hand back numbers, flags and timestamps. A failed statement is only logged here:
// the repository operation that called the DAO rolls its transaction back.
namespace Dao {

// A forward-only query on the shared connection.
QSqlQuery query();

// Prepares sql, binds values in order and executes it (without values it is executed directly,
// as PostgreSQL prepares no DDL); logs "SQL ERROR:" with the context on
// failure.
bool run(QSqlQuery &query, const QString &sql, const QVariantList &values, const char *context);
// Executes an already prepared query with new values.
bool rerun(QSqlQuery &query, const QVariantList &values, const char *context);
// Runs an INSERT ... RETURNING id and gives the new id (0 on failure).
qint32 insertReturningId(const QString &sql, const QVariantList &values, const char *context);
// Inserts many rows, each the values of columns in that order, with multi-row statements of a
// few hundred rows each (one round trip per statement, not per row). False on the first failure.
bool insertRows(const QString &table, const QStringList &columns, const QVector<QVariantList> &rows,
                const char *context);

// Values as written: flags as 0/1 (the columns are numeric(1)), empty texts as NULL.
inline QVariant flag(bool on) { return on ? 1 : 0; }
QVariant textOrNull(const QString &text);
QVariant idOrNull(qint32 id);

// Values as read: PostgreSQL returns numeric(1) columns as text or double, timestamps as dates.
qint32 toInt(const QVariant &value);
qint64 toLong(const QVariant &value);
bool toFlag(const QVariant &value);
// "yyyy-MM-dd hh:mm:ss", whichever driver read it; empty for NULL.
QString toTimestamp(const QVariant &value);

} // namespace Dao

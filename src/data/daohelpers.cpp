/*
 * Holds the statement helpers the DAOs share: query builds a forward-only query on the shared
 * connection; run prepares and binds values or executes plain text; insertReturningId and
 * insertRows cover inserts. The to and OrNull helpers convert values in and out of QVariant. Every
 * failure is logged by fail with its context and SQL, and is reported as false or 0.
 */
#include "data/daohelpers.h"

#include "core/connection.h"
#include "logging/log.h"

#include <QDateTime>
#include <QSqlError>

namespace Dao {

QSqlQuery query()
{
    QSqlQuery q(Connection::database());
    // A forward-only query can only step ahead with next(), which is all the callers do.
    q.setForwardOnly(true);
    return q;
}

namespace {
// item, count times, separated by commas.
QString repeated(const QString &item, int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << item;
    return items.join(QLatin1Char(','));
}

bool fail(const QSqlQuery &q, const char *context)
{
    // The message carries the driver's error text and the last statement. fail returns false so
    // that callers can write exec() || fail(...).
    VX_ERROR << "SQL ERROR:" << context << q.lastError().text() << "; " << q.lastQuery();
    return false;
}
} // namespace

bool rerun(QSqlQuery &q, const QVariantList &values, const char *context)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    // Values are bound by position from 0, so they must follow the order of the ? placeholders.
    return q.exec() || fail(q, context);
}

bool run(QSqlQuery &q, const QString &sql, const QVariantList &values, const char *context)
{
    // PostgreSQL prepares no DDL; a statement without values needs no preparing anyway.
    if (values.isEmpty())
        return q.exec(sql) || fail(q, context);
    // A statement with values is prepared first and then bound and executed by rerun.
    if (!q.prepare(sql))
        return fail(q, context);
    return rerun(q, values, context);
}

qint32 insertReturningId(const QString &sql, const QVariantList &values, const char *context)
{
    QSqlQuery q = query();
    // Returns 0 both on failure and when the statement returns no row.
    if (!run(q, sql + QStringLiteral(" RETURNING id"), values, context))
        return 0;
    return q.next() ? toInt(q.value(0)) : 0;
}

bool insertRows(const QString &table, const QStringList &columns, const QVector<QVariantList> &rows,
                const char *context)
{
    // Stays below the 999 parameters older SQLite libraries allow in one statement.
    const int perStatement = qMax(1, 900 / qMax(1, int(columns.size())));
    // For example, with 4 columns a statement holds 900 / 4 = 225 rows, so 500 rows go out as 225,
    // 225 and 50. Each row must carry exactly one value per column. No rows at all means no
    // statement is run and the result is true.
    const QString row = QLatin1Char('(') + repeated(QStringLiteral("?"), int(columns.size())) + QLatin1Char(')');
    const QString head = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QLatin1Char(',')) +
                         QStringLiteral(") VALUES ");
    QSqlQuery full = query();
    bool fullPrepared = false;
    for (int start = 0; start < rows.size(); start += perStatement) {
        const int count = qMin(perStatement, int(rows.size()) - start);
        QVariantList values;
        values.reserve(count * columns.size());
        for (int i = start; i < start + count; ++i)
            values += rows.at(i);
        const QString sql = head + repeated(row, count);
        // Only full statements reuse the prepared query, since their SQL text is always the same.
        // A shorter final group gets its own query.
        if (count == perStatement) {
            // Full statements share one prepared query.
            if (!fullPrepared) {
                if (!run(full, sql, values, context))
                    return false;
                fullPrepared = true;
            } else if (!rerun(full, values, context)) {
                return false;
            }
        } else {
            QSqlQuery last = query();
            if (!run(last, sql, values, context))
                return false;
        }
    }
    return true;
}

QVariant textOrNull(const QString &text)
{
    // A null QVariant of String type is bound as SQL NULL, not as an empty string.
    return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text);
}

QVariant idOrNull(qint32 id)
{
    // An id of 0 or less is bound as NULL.
    return id > 0 ? QVariant(id) : QVariant(QVariant::Int);
}

qint32 toInt(const QVariant &value)
{
    return qint32(toLong(value));
}

qint64 toLong(const QVariant &value)
{
    if (value.type() == QVariant::Double)
        return qRound64(value.toDouble());
    // For example, 12.5 read as a Double rounds to 13. Text such as "12.0" fails toLongLong and is
    // parsed as a double instead; text that is no number ends as 0.
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (ok)
        return number;
    // numeric columns may come back as "12.0"
    return qRound64(value.toString().toDouble());
}

bool toFlag(const QVariant &value)
{
    return toLong(value) != 0;
}

QString toTimestamp(const QVariant &value)
{
    // NULL, such as the closed_at of an open day, gives an empty string.
    if (value.isNull())
        return QString();
    if (value.type() == QVariant::DateTime)
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Text is cut to its first 19 characters, which drops any fraction or zone, and a T between
    // date and time becomes a space.
    return value.toString().left(19).replace(QLatin1Char('T'), QLatin1Char(' '));
}

} // namespace Dao

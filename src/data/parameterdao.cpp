/*
 * Stores the terminal's named text parameters in POS_PARAMETER and reads them back either as
 * entities or as a code-to-value map. Every statement runs on a forward-only query from
 * Connection::database(). Every prepare or exec failure goes through fail(), after which the
 * method returns its failure value at once. setValue is a delete followed by an optional insert,
 * so rows written here always carry a trimmed code, and an empty value only deletes.
 */
#include "data/parameterdao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/autodisposerlist.h"
#include "data/parameterentity.h"
#include "logging/log.h"

#include <QSqlQuery>

namespace {

// The shared failure pattern: log, let the connection react, hand back the failure.
void fail(const QSqlQuery &query, const char *context, bool rollbackAlways)
{
    // The error text is read before anything else touches the query. The same text goes to the log
    // and to Connection::handleSqlError, along with the context label and the rollbackAlways flag,
    // which every caller in this file passes as true.
    const QString error = query.lastError().text();
    VX_ERROR << "SQL ERROR:" << error;
    Connection::handleSqlError(QString::fromLatin1(context), error, rollbackAlways);
}

QSqlQuery forwardQuery()
{
    // Forward-only is set before any prepare or exec, as Qt requires, so rows can be stepped
    // through only once with next(). Every reader here walks its result once from the start.
    QSqlQuery query(Connection::database());
    query.setForwardOnly(true);
    return query;
}

} // namespace

ParameterDao::ParameterDao(QObject *parent)
    : BaseDao(parent)
{
}

bool ParameterDao::createTable()
{
    TableManipulator table(Connection::database());
    table.createTable(QStringLiteral("POS_PARAMETER"));
    // code carries the same trailing true as the id columns of the other tables, and setValue's
    // own note relies on a second row with the same code being rejected.
    table.addColumn(QStringLiteral("code"), TableManipulator::Varchar, 50, false, QString(), true);
    table.addColumn(QStringLiteral("value"), TableManipulator::Clob, 0, false);
    // setValue's insert names only code and value, so this default is what sets issued_at on every
    // write.
    table.addColumn(QStringLiteral("issued_at"), TableManipulator::Timestamp, 0, false, QStringLiteral("now"));
    if (table.execute())
        return true;
    VX_ERROR << table.lastError().text() << ",Sql:" << table.lastQuery();
    return false;
}

int ParameterDao::list(AutoDisposerList *list, const QString &prefix)
{
    // With prefix "ab" the statement ends in "where code like ? order by code", bound to "ab%". An
    // empty prefix leaves out both the where clause and the binding, so placeholder 0 exists only
    // for a non-empty prefix.
    QString sql = QStringLiteral("select code,value,issued_at from POS_PARAMETER");
    if (!prefix.isEmpty())
        sql += QStringLiteral(" where code like ?");
    sql += QStringLiteral(" order by code");

    QSqlQuery query = forwardQuery();
    if (!query.prepare(sql)) {
        fail(query, "list prepare", true);
        return Connection::SqlErrorHandled;
    }
    if (!prefix.isEmpty())
        query.bindValue(0, prefix + QLatin1Char('%'));
    if (!query.exec()) {
        fail(query, "list exec", true);
        return Connection::SqlErrorHandled;
    }
    // Each row becomes a new ParameterEntity handed to the list. With a null list the rows are
    // still read, but each entity is deleted at once and the result is 0.
    while (query.next()) {
        auto *entity = new ParameterEntity;
        entity->code = query.value(0).toString();
        entity->value = query.value(1).toString();
        entity->issuedAt = query.value(2).toString();
        if (list)
            list->append(entity);
        else
            delete entity;
    }
    return list ? list->count() : 0;
}

bool ParameterDao::clearValues(const QString &prefix)
{
    QSqlQuery query = forwardQuery();
    if (!query.prepare(QStringLiteral("delete from POS_PARAMETER where code like ?"))) {
        fail(query, "clearValues prepare", true);
        return false;
    }
    // A prefix that already holds a % is used as the whole pattern, so "a%b" matches as given.
    // Otherwise % is appended: "pay" deletes every code starting with pay, and an empty prefix
    // becomes "%" and deletes every row.
    query.bindValue(0, prefix.contains(QLatin1Char('%')) ? prefix : prefix + QLatin1Char('%'));
    if (!query.exec()) {
        fail(query, "clearValues exec", true);
        return false;
    }
    return true;
}

bool ParameterDao::setValue(const QString &code, const QString &value)
{
    // The row is stored under the trimmed code; a padded code must replace that row too, or the
    // insert would clash with it and roll the whole transaction back.
    QStringList codes{code};
    // Example: " Rate" gives the codes {" Rate", "Rate"}, both rows are deleted, and the insert
    // stores "Rate". A code without padding gives a single delete.
    if (code.trimmed() != code)
        codes.append(code.trimmed());

    // One query object serves both statements. The delete is prepared once and run per code, then
    // the same object is prepared again for the insert.
    QSqlQuery query = forwardQuery();
    if (!query.prepare(QStringLiteral("delete from POS_PARAMETER where code=?"))) {
        fail(query, "deleteParameter prepare", true);
        return false;
    }
    for (const QString &each : qAsConst(codes)) {
        query.bindValue(0, each);
        if (!query.exec()) {
            fail(query, "deleteParameter exec", true);
            return false;
        }
    }
    // An empty value stops after the delete and nothing is inserted; this is how a parameter is
    // removed.
    if (value.isEmpty())
        return true;

    if (!query.prepare(QStringLiteral("insert into POS_PARAMETER (code,value) values (?,?)"))) {
        fail(query, "insert prepare", true);
        return false;
    }
    query.bindValue(0, code.trimmed());
    query.bindValue(1, value);
    if (!query.exec()) {
        fail(query, "DepartmentInsert exec", true);
        return false;
    }
    return true;
}

bool ParameterDao::setValue(const QString &code, int value) { return setValue(code, QString::number(value)); }

QMap<QString, QVariant> *ParameterDao::toSettings()
{
    // The map is allocated before the statement runs, so a failed prepare or exec still hands the
    // caller an empty map it must delete. Values keep the driver's QVariant type rather than being
    // turned into strings.
    auto *settings = new QMap<QString, QVariant>;
    QSqlQuery query = forwardQuery();
    if (!query.prepare(QStringLiteral("select code,value from POS_PARAMETER"))) {
        fail(query, "toSettings prepare", true);
        return settings;
    }
    if (!query.exec()) {
        fail(query, "toSettings exec", true);
        return settings;
    }
    while (query.next())
        settings->insert(query.value(0).toString(), query.value(1));
    return settings;
}

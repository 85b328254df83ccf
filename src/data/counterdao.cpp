/*
 * Keeps named counters in POS_COUNTER. createTable adds the missing names at 0. next raises a
 * counter by one and reads the new value back in the same transaction.
 */
#include "data/counterdao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/daohelpers.h"

#include <QStringList>

const char *const CounterDao::DocumentReference = "document_reference";

bool CounterDao::createTable(const QStringList &counters)
{
    TableManipulator table(Connection::database());
    table.createTable(QStringLiteral("POS_COUNTER"));
    table.addColumn(QStringLiteral("name"), TableManipulator::Varchar, 40, false, QString(), true);
    table.addColumn(QStringLiteral("value"), TableManipulator::Long, 0, false, QStringLiteral("0"));
    if (!table.execute())
        return false;
    QSqlQuery q = Dao::query();
    for (const QString &name : counters) {
        // A name already present keeps its value, so createTable can run again without resetting
        // any counter.
        if (!Dao::run(q, QStringLiteral("SELECT count(*) FROM POS_COUNTER WHERE name=?"), {name}, "counter find") ||
            !q.next())
            return false;
        if (Dao::toInt(q.value(0)) == 0 &&
            !Dao::run(q, QStringLiteral("INSERT INTO POS_COUNTER (name,value) VALUES (?,0)"), {name}, "counter insert"))
            return false;
    }
    return true;
}

qint32 CounterDao::next(const QString &name)
{
    QSqlQuery q = Dao::query();
    // An unknown name changes no row, so this returns 0 before reading.
    if (!Dao::run(q, QStringLiteral("UPDATE POS_COUNTER SET value=value+1 WHERE name=?"), {name}, "counter next") ||
        q.numRowsAffected() != 1)
        return 0;
    if (!Dao::run(q, QStringLiteral("SELECT value FROM POS_COUNTER WHERE name=?"), {name}, "counter read") ||
        !q.next())
        return 0;
    // value is a Long column, so toInt cuts it down to qint32.
    return Dao::toInt(q.value(0));
}

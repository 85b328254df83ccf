/*
 * Keeps the payment types in POS_PAYMENT_TYPE. createTable builds the table and, when it holds no
 * rows, seeds it through insert; listActive reads the active rows into a caller's list. Flags go
 * in through Dao::flag and come out through Dao::toFlag, and ids come back from
 * Dao::insertReturningId.
 */
#include "data/paymenttypedao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/autodisposerlist.h"
#include "data/daohelpers.h"
#include "data/paymenttypeentity.h"

bool PaymentTypeDao::createTable()
{
    TableManipulator table(Connection::database());
    table.createTable(QStringLiteral("POS_PAYMENT_TYPE"));
    table.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    table.addColumn(QStringLiteral("name"), TableManipulator::Varchar, 50, false);
    table.addColumn(QStringLiteral("kind"), TableManipulator::Integer, 0, false, QStringLiteral("0"));
    table.addColumn(QStringLiteral("opens_drawer"), TableManipulator::Boolean, 0, false, QStringLiteral("0"));
    table.addColumn(QStringLiteral("sort_order"), TableManipulator::Integer, 0, false, QStringLiteral("0"));
    table.addColumn(QStringLiteral("active"), TableManipulator::Boolean, 0, false, QStringLiteral("1"));
    if (!table.execute())
        return false;
    // The defaults go into a new table only.
    QSqlQuery existing = Dao::query();
    // A failed count, or a count with no row, makes createTable fail even though the table
    // statement succeeded. A count above zero means types are already there, and nothing is added.
    if (!Dao::run(existing, QStringLiteral("SELECT count(*) FROM POS_PAYMENT_TYPE"), {}, "payment type count") ||
        !existing.next())
        return false;
    if (Dao::toInt(existing.value(0)) > 0)
        return true;

    const struct {
        const char *name;
        int kind;
        bool drawer;
    } defaults[] = {{"Nakit", 0, true}, {"Kredi Kartı", 1, false}, {"Yemek Kartı", 2, false}};
    // createTable is static, so a local PaymentTypeDao without a parent does the inserts.
    PaymentTypeDao dao;
    int order = 0;
    for (const auto &d : defaults) {
        PaymentTypeEntity type;
        type.name = QString::fromUtf8(d.name);
        type.kind = d.kind;
        type.opensDrawer = d.drawer;
        type.sortOrder = ++order;
        // The first failing insert ends the loop with false, and the types inserted before it stay
        // in the table.
        if (!dao.insert(type))
            return false;
    }
    return true;
}

bool PaymentTypeDao::insert(PaymentTypeEntity &type)
{
    type.id = Dao::insertReturningId(
        QStringLiteral("INSERT INTO POS_PAYMENT_TYPE (name,kind,opens_drawer,sort_order,active) VALUES (?,?,?,?,?)"),
        {type.name, type.kind, Dao::flag(type.opensDrawer), type.sortOrder, Dao::flag(type.active)},
        "payment type insert");
    return type.id > 0;
}

int PaymentTypeDao::listActive(AutoDisposerList *list)
{
    // Only active rows are read and the active column is not selected, so each entity keeps its
    // default active = true. Equal sort orders fall back to id order. list must not be null, and
    // count is the number of rows this call appended.
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT id,name,kind,opens_drawer,sort_order FROM POS_PAYMENT_TYPE "
                                    "WHERE active=1 ORDER BY sort_order,id"),
                  {}, "payment type list"))
        return -1;
    int count = 0;
    while (q.next()) {
        auto *type = new PaymentTypeEntity;
        type->id = Dao::toInt(q.value(0));
        type->name = q.value(1).toString();
        type->kind = Dao::toInt(q.value(2));
        type->opensDrawer = Dao::toFlag(q.value(3));
        type->sortOrder = Dao::toInt(q.value(4));
        list->append(type);
        ++count;
    }
    return count;
}

/*
 * Keeps the till's cashiers in POS_CASHIER. createTable builds the table and then an index on
 * pin_key over active rows only. insert and update write every changeable column, including the
 * PIN key, salt and iteration count. list reads every row into new entities owned by the given
 * list.
 */
#include "data/cashierdao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/autodisposerlist.h"
#include "data/cashierentity.h"
#include "data/daohelpers.h"

bool CashierDao::createTable()
{
    TableManipulator t(Connection::database());
    t.createTable(QStringLiteral("POS_CASHIER"));
    t.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    t.addColumn(QStringLiteral("name"), TableManipulator::Varchar, 100, false);
    t.addColumn(QStringLiteral("role"), TableManipulator::Integer, 0, false, QStringLiteral("0"));
    t.addColumn(QStringLiteral("active"), TableManipulator::Boolean, 0, false, QStringLiteral("1"));
    t.addColumn(QStringLiteral("pin_key"), TableManipulator::Varchar, 64, false);
    t.addColumn(QStringLiteral("pin_salt"), TableManipulator::Varchar, 64, false);
    t.addColumn(QStringLiteral("pin_iterations"), TableManipulator::Integer, 0, false);
    t.addColumn(QStringLiteral("created_at"), TableManipulator::Timestamp, 0, false, QStringLiteral("now"));
    if (!t.execute())
        return false;
    QSqlQuery q = Dao::query();
    // Only rows with active=1 enter the index, so a deactivated cashier keeps its PIN key without
    // blocking it. Activating one whose key another active cashier holds makes update fail.
    return Dao::run(q, QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS POS_CASHIER_PIN ON POS_CASHIER(pin_key) "
                                      "WHERE active=1"),
                    {}, "cashier pin index");
}

bool CashierDao::insert(CashierEntity &c)
{
    // insertReturningId gives 0 on any failure, including a clash on the PIN index, so an id of 0
    // means nothing was stored.
    c.id = Dao::insertReturningId(
        QStringLiteral("INSERT INTO POS_CASHIER (name,role,active,pin_key,pin_salt,pin_iterations) VALUES (?,?,?,?,?,?)"),
        {c.name, c.role, Dao::flag(c.active), c.pinKey, c.pinSalt, c.pinIterations}, "cashier insert");
    return c.id > 0;
}

bool CashierDao::update(const CashierEntity &c)
{
    QSqlQuery q = Dao::query();
    // An unknown id runs without error but changes no row; the numRowsAffected check turns that
    // into false.
    return Dao::run(q,
                    QStringLiteral("UPDATE POS_CASHIER SET name=?,role=?,active=?,pin_key=?,pin_salt=?,pin_iterations=? "
                                   "WHERE id=?"),
                    {c.name, c.role, Dao::flag(c.active), c.pinKey, c.pinSalt, c.pinIterations, c.id},
                    "cashier update") &&
           q.numRowsAffected() == 1;
}

int CashierDao::list(AutoDisposerList *list)
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT id,name,role,active,pin_key,pin_salt,pin_iterations FROM POS_CASHIER "
                                    "ORDER BY id"),
                  {}, "cashier list"))
        return -1;
    int count = 0;
    while (q.next()) {
        auto *c = new CashierEntity;
        c->id = Dao::toInt(q.value(0));
        c->name = q.value(1).toString();
        c->role = Dao::toInt(q.value(2));
        c->active = Dao::toFlag(q.value(3));
        c->pinKey = q.value(4).toString();
        c->pinSalt = q.value(5).toString();
        c->pinIterations = Dao::toInt(q.value(6));
        // The entity is created without a parent, so append makes the list its parent and owner.
        list->append(c);
        ++count;
    }
    return count;
}

/*
 * Keeps product categories in POS_CATEGORY. insert stores a row and sets its id. listActive and
 * listAll share readList and differ only in the WHERE text they pass. update and setSortOrder
 * change existing rows.
 */
#include "data/categorydao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/autodisposerlist.h"
#include "data/categoryentity.h"
#include "data/daohelpers.h"

bool CategoryDao::createTable()
{
    TableManipulator table(Connection::database());
    table.createTable(QStringLiteral("POS_CATEGORY"));
    table.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    table.addColumn(QStringLiteral("code"), TableManipulator::Varchar, 20);
    table.addColumn(QStringLiteral("name"), TableManipulator::Varchar, 100, false);
    table.addColumn(QStringLiteral("sort_order"), TableManipulator::Integer, 0, false, QStringLiteral("0"));
    table.addColumn(QStringLiteral("active"), TableManipulator::Boolean, 0, false, QStringLiteral("1"));
    return table.execute();
}

bool CategoryDao::insert(CategoryEntity &category)
{
    // An empty code is stored as NULL; the code column is the only text column here that allows
    // it.
    category.id = Dao::insertReturningId(
        QStringLiteral("INSERT INTO POS_CATEGORY (code,name,sort_order,active) VALUES (?,?,?,?)"),
        {Dao::textOrNull(category.code), category.name, category.sortOrder, Dao::flag(category.active)},
        "category insert");
    return category.id > 0;
}

namespace {

int readList(const QString &where, AutoDisposerList *list)
{
    QSqlQuery q = Dao::query();
    // where is pasted into the SQL, and its only sources are the two fixed strings below. With no
    // values, run executes the text without preparing it. Ties in sort_order fall back to id.
    if (!Dao::run(q, QStringLiteral("SELECT id,code,name,sort_order,active FROM POS_CATEGORY ") + where +
                         QStringLiteral(" ORDER BY sort_order,id"),
                  {}, "category list"))
        return -1;
    int count = 0;
    while (q.next()) {
        auto *category = new CategoryEntity;
        category->id = Dao::toInt(q.value(0));
        category->code = q.value(1).toString();
        category->name = q.value(2).toString();
        category->sortOrder = Dao::toInt(q.value(3));
        category->active = Dao::toFlag(q.value(4));
        list->append(category);
        ++count;
    }
    return count;
}

} // namespace

int CategoryDao::listActive(AutoDisposerList *list)
{
    return readList(QStringLiteral("WHERE active=1"), list);
}

int CategoryDao::listAll(AutoDisposerList *list)
{
    // An empty where reads every row, active or not.
    return readList(QString(), list);
}

bool CategoryDao::update(const CategoryEntity &c)
{
    QSqlQuery q = Dao::query();
    // The code is not among the changed columns, so it keeps its inserted value.
    return Dao::run(q, QStringLiteral("UPDATE POS_CATEGORY SET name=?,sort_order=?,active=? WHERE id=?"),
                    {c.name, c.sortOrder, Dao::flag(c.active), c.id}, "category update") &&
           q.numRowsAffected() == 1;
}

bool CategoryDao::setSortOrder(qint32 id, qint32 sortOrder)
{
    QSqlQuery q = Dao::query();
    // Unlike update, this does not check numRowsAffected, so an unknown id still returns true.
    return Dao::run(q, QStringLiteral("UPDATE POS_CATEGORY SET sort_order=? WHERE id=?"), {sortOrder, id},
                    "category order");
}

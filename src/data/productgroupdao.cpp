/*
 * Stores and reads product groups in POS_PRODUCT_GROUP through the shared Dao helpers. createTable
 * builds the table with a reference to POS_CATEGORY and an index on category_id. Both list methods
 * share one reader that fills an AutoDisposerList with heap-allocated entities in category,
 * sort-order and id order. The update methods write single rows by id, and the counter groups
 * active rows per category.
 */
#include "data/productgroupdao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/autodisposerlist.h"
#include "data/daohelpers.h"
#include "data/productgroupentity.h"

bool ProductGroupDao::createTable()
{
    TableManipulator table(Connection::database());
    table.createTable(QStringLiteral("POS_PRODUCT_GROUP"));
    table.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    table.addColumn(QStringLiteral("category_id"), TableManipulator::Integer, 0, false, QString(), false,
                    QStringLiteral("POS_CATEGORY"), QStringLiteral("id"));
    table.addColumn(QStringLiteral("code"), TableManipulator::Varchar, 20);
    table.addColumn(QStringLiteral("name"), TableManipulator::Varchar, 100, false);
    table.addColumn(QStringLiteral("sort_order"), TableManipulator::Integer, 0, false, QStringLiteral("0"));
    table.addColumn(QStringLiteral("active"), TableManipulator::Boolean, 0, false, QStringLiteral("1"));
    // The index is only attempted after the table statement succeeds, and either failure makes the
    // result false.
    return table.execute() && table.createIndex(QStringLiteral("POS_PRODUCT_GROUP_CATEGORY"),
                                                QStringLiteral("category_id"), false);
}

bool ProductGroupDao::insert(ProductGroupEntity &group)
{
    // The returned id is written back into the entity, and SampleCatalogue::load relies on it to
    // set each product's groupId; zero or below reports failure.
    group.id = Dao::insertReturningId(
        QStringLiteral("INSERT INTO POS_PRODUCT_GROUP (category_id,code,name,sort_order,active) VALUES (?,?,?,?,?)"),
        {group.categoryId, Dao::textOrNull(group.code), group.name, group.sortOrder, Dao::flag(group.active)},
        "product group insert");
    return group.id > 0;
}

namespace {

// Appends one new entity per row and returns how many were appended; when the query fails it
// returns -1 before touching the list. The where text is spliced straight into the SQL, so it must
// be a complete clause or empty.
int readList(const QString &where, AutoDisposerList *list)
{
    QSqlQuery q = Dao::query();
    // id breaks ties between equal sort orders inside a category, so repeated calls list the
    // groups in the same order.
    if (!Dao::run(q, QStringLiteral("SELECT id,category_id,code,name,sort_order,active FROM POS_PRODUCT_GROUP ") +
                         where + QStringLiteral(" ORDER BY category_id,sort_order,id"),
                  {}, "product group list"))
        return -1;
    int count = 0;
    while (q.next()) {
        auto *group = new ProductGroupEntity;
        group->id = Dao::toInt(q.value(0));
        group->categoryId = Dao::toInt(q.value(1));
        group->code = q.value(2).toString();
        group->name = q.value(3).toString();
        group->sortOrder = Dao::toInt(q.value(4));
        group->active = Dao::toFlag(q.value(5));
        list->append(group);
        ++count;
    }
    return count;
}

} // namespace

int ProductGroupDao::listActive(AutoDisposerList *list)
{
    return readList(QStringLiteral("WHERE active=1"), list);
}

int ProductGroupDao::listAll(AutoDisposerList *list)
{
    return readList(QString(), list);
}

// The code column is not part of the SET, so a group's code stays as inserted. Requiring exactly
// one affected row turns an unknown id into false even when the statement runs.
bool ProductGroupDao::update(const ProductGroupEntity &g)
{
    QSqlQuery q = Dao::query();
    return Dao::run(q,
                    QStringLiteral("UPDATE POS_PRODUCT_GROUP SET category_id=?,name=?,sort_order=?,active=? WHERE id=?"),
                    {g.categoryId, g.name, g.sortOrder, Dao::flag(g.active), g.id},
                    "product group update") &&
           q.numRowsAffected() == 1;
}

// Unlike update, the affected row count is not checked, so an unknown id still returns true when
// the statement runs.
bool ProductGroupDao::setSortOrder(qint32 id, qint32 sortOrder)
{
    QSqlQuery q = Dao::query();
    return Dao::run(q, QStringLiteral("UPDATE POS_PRODUCT_GROUP SET sort_order=? WHERE id=?"), {sortOrder, id},
                    "product group order");
}

// Entries are inserted into the caller's hash without clearing it. Existing keys are overwritten,
// and categories without active groups get no entry.
bool ProductGroupDao::countActiveByCategory(QHash<qint32, int> *counts)
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT category_id,count(*) FROM POS_PRODUCT_GROUP WHERE active=1 "
                                    "GROUP BY category_id"),
                  {}, "groups per category"))
        return false;
    while (q.next())
        counts->insert(Dao::toInt(q.value(0)), Dao::toInt(q.value(1)));
    return true;
}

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
    return table.execute() && table.createIndex(QStringLiteral("POS_PRODUCT_GROUP_CATEGORY"),
                                                QStringLiteral("category_id"), false);
}

bool ProductGroupDao::insert(ProductGroupEntity &group)
{
    group.id = Dao::insertReturningId(
        QStringLiteral("INSERT INTO POS_PRODUCT_GROUP (category_id,code,name,sort_order,active) VALUES (?,?,?,?,?)"),
        {group.categoryId, Dao::textOrNull(group.code), group.name, group.sortOrder, Dao::flag(group.active)},
        "product group insert");
    return group.id > 0;
}

int ProductGroupDao::listActive(AutoDisposerList *list)
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT id,category_id,code,name,sort_order FROM POS_PRODUCT_GROUP "
                                    "WHERE active=1 ORDER BY category_id,sort_order,id"),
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
        list->append(group);
        ++count;
    }
    return count;
}

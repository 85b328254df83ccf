/*
 * Stores product pictures as blobs in POS_PICTURE and serves them by id or through the products
 * that show them. insert returns the new id, which products keep in picture_id. removeUnused
 * deletes a picture only when no POS_PRODUCT row points at it.
 */
#include "data/picturedao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/daohelpers.h"

bool PictureDao::createTable()
{
    TableManipulator table(Connection::database());
    table.createTable(QStringLiteral("POS_PICTURE"));
    table.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    table.addColumn(QStringLiteral("data"), TableManipulator::Blob, 0, false);
    return table.execute();
}

qint32 PictureDao::insert(const QByteArray &bytes)
{
    return Dao::insertReturningId(QStringLiteral("INSERT INTO POS_PICTURE (data) VALUES (?)"), {bytes},
                                  "picture insert");
}

bool PictureDao::forEachUsed(const std::function<void(qint32, const QByteArray &)> &visit, qint32 groupId)
{
    QSqlQuery q = Dao::query();
    // The closing parenthesis of the subquery comes with the optional group filter. groupId 7
    // gives "...IS NOT NULL AND group_id=?)" with 7 bound, while 0 or a negative id gives "...IS
    // NOT NULL)" with nothing bound. IN yields each picture once, however many products share it.
    const QString sql = QStringLiteral("SELECT id,data FROM POS_PICTURE WHERE id IN (SELECT picture_id FROM POS_PRODUCT "
                                       "WHERE active=1 AND picture_id IS NOT NULL") +
                        (groupId > 0 ? QStringLiteral(" AND group_id=?)") : QStringLiteral(")"));
    if (!Dao::run(q, sql, groupId > 0 ? QVariantList{groupId} : QVariantList(), "picture list"))
        return false;
    // visit runs while the statement is still being stepped, once per picture, in no set order.
    while (q.next())
        visit(Dao::toInt(q.value(0)), q.value(1).toByteArray());
    return true;
}

QByteArray PictureDao::find(qint32 id)
{
    QSqlQuery q = Dao::query();
    // No row and a failed statement both give an empty array, so the caller cannot tell them
    // apart.
    if (!Dao::run(q, QStringLiteral("SELECT data FROM POS_PICTURE WHERE id=?"), {id}, "picture read") || !q.next())
        return QByteArray();
    return q.value(0).toByteArray();
}

bool PictureDao::removeUnused(qint32 id)
{
    QSqlQuery q = Dao::query();
    // The id is bound twice, once for the row and once for the NOT EXISTS check, which looks at
    // every product, active or not. The result is true also when nothing was deleted.
    return Dao::run(q,
                    QStringLiteral("DELETE FROM POS_PICTURE WHERE id=? AND NOT EXISTS "
                                   "(SELECT 1 FROM POS_PRODUCT WHERE picture_id=?)"),
                    {id, id}, "picture delete");
}

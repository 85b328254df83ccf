/*
 * Builds a database of the given driver through SharedDatabase, applies the program's schema, and
 * adds catalogue rows through the program's own DAOs on the shared connection. addDriverRows and
 * repositoryFor let one data-driven test run the same case on SQLite and on PostgreSQL.
 */
#include "support/saledatabase.h"

#include "core/connection.h"
#include "data/categorydao.h"
#include "data/categoryentity.h"
#include "data/productdao.h"
#include "data/productentity.h"
#include "data/productgroupdao.h"
#include "data/productgroupentity.h"
#include "data/schema.h"
#include "repository/rpmainpgsql.h"
#include "repository/rpsinglesqlite.h"

#include <QSqlQuery>
#include <QTest>
#include <QVariant>

SaleDatabase::SaleDatabase(const QString &driver)
    : m_database(driver)
{
    QString error;
    // Ready only when the connection opened and the schema upgrade succeeded; the warning comes
    // only when the database opened, so an absent PostgreSQL server stays silent.
    m_ready = m_database.ready() && Schema::upgrade(&error);
    if (m_database.ready() && !m_ready)
        qWarning("schema: %s", qPrintable(error));
}

qint32 SaleDatabase::addProduct(const QString &name, qint32 price, qint32 vatRate, const QStringList &barcodes,
                                bool weighed, const QString &code)
{
    // The first product creates the category and group; later products reuse m_groupId. The group
    // takes the id the category holds after its insert.
    if (m_groupId == 0) {
        CategoryEntity category;
        category.name = QStringLiteral("Test");
        CategoryDao().insert(category);
        ProductGroupEntity group;
        group.categoryId = category.id;
        group.name = QStringLiteral("Test");
        ProductGroupDao().insert(group);
        m_groupId = group.id;
    }
    ProductEntity product;
    product.groupId = m_groupId;
    // Generated codes run T1, T2, ...; the counter advances only when no code is given.
    product.code = code.isEmpty() ? QStringLiteral("T%1").arg(++m_products) : code;
    product.name = name;
    product.price = price;
    product.vatRate = vatRate;
    product.weighed = weighed;
    product.unit = weighed ? QStringLiteral("Kg") : QStringLiteral("Adet");
    product.barcodes = barcodes;
    ProductDao().insert(product);
    // Each product is committed as soon as it is inserted.
    Connection::commit();
    return product.id;
}

QString SaleDatabase::scalar(const QString &sql)
{
    QSqlQuery query(Connection::database());
    // "<failed>" covers both a failing query and one that returns no row.
    return query.exec(sql) && query.next() ? query.value(0).toString() : QStringLiteral("<failed>");
}

void SaleDatabase::addDriverRows()
{
    QTest::addColumn<QString>("driver");
    QTest::newRow("sqlite") << "QSQLITE";
    QTest::newRow("postgresql") << "QPSQL";
}

std::unique_ptr<IRepository> SaleDatabase::repositoryFor(const QString &driver)
{
    if (driver == QLatin1String("QPSQL"))
        return std::unique_ptr<IRepository>(new RPMainPGSql);
    // Every driver other than QPSQL gets the SQLite repository.
    return std::unique_ptr<IRepository>(new RPSingleSQLite);
}

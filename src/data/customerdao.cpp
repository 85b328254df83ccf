/*
 * Keeps customer cards in POS_CUSTOMER. read and values map between an entity and the columns:
 * read follows the order of Columns, and values follows the insert and update placeholders. Single
 * lookups go through findOne and hand a new entity to the caller. forEach streams every row into
 * one reused entity. idOfCode and isOnDocuments report failure as -1, apart from their normal
 * results.
 */
#include "data/customerdao.h"

#include "core/connection.h"
#include "core/tablemanipulator.h"
#include "data/customerentity.h"
#include "data/daohelpers.h"

namespace {

// read takes values by position, so this order must match its indexes 0 to 9.
const QString Columns = QStringLiteral("id,code,name,phone,email,tax_office,tax_number,address,notes,active");

void read(const QSqlQuery &q, CustomerEntity &c)
{
    c.id = Dao::toInt(q.value(0));
    c.code = q.value(1).toString();
    c.name = q.value(2).toString();
    c.phone = q.value(3).toString();
    c.email = q.value(4).toString();
    c.taxOffice = q.value(5).toString();
    c.taxNumber = q.value(6).toString();
    c.address = q.value(7).toString();
    c.notes = q.value(8).toString();
    c.active = Dao::toFlag(q.value(9));
}

// The changeable columns' values, in the order code, name, phone, email, tax_office,
// tax_number, address, notes, active.
QVariantList values(const CustomerEntity &c)
{
    // code and name are bound as they are, so an empty one stays an empty string; the other texts
    // become NULL when empty.
    return {c.code,
            c.name,
            Dao::textOrNull(c.phone),
            Dao::textOrNull(c.email),
            Dao::textOrNull(c.taxOffice),
            Dao::textOrNull(c.taxNumber),
            Dao::textOrNull(c.address),
            Dao::textOrNull(c.notes),
            Dao::flag(c.active)};
}

} // namespace

bool CustomerDao::createTable()
{
    TableManipulator t(Connection::database());
    t.createTable(QStringLiteral("POS_CUSTOMER"));
    t.addColumn(QStringLiteral("id"), TableManipulator::Integer, 0, false, QString(), true);
    t.addColumn(QStringLiteral("code"), TableManipulator::Varchar, 30, false);
    t.addColumn(QStringLiteral("name"), TableManipulator::Varchar, 150, false);
    t.addColumn(QStringLiteral("phone"), TableManipulator::Varchar, 20);
    t.addColumn(QStringLiteral("email"), TableManipulator::Varchar, 100);
    t.addColumn(QStringLiteral("tax_office"), TableManipulator::Varchar, 100);
    t.addColumn(QStringLiteral("tax_number"), TableManipulator::Varchar, 11);
    t.addColumn(QStringLiteral("address"), TableManipulator::Varchar, 500);
    t.addColumn(QStringLiteral("notes"), TableManipulator::Clob);
    t.addColumn(QStringLiteral("active"), TableManipulator::Boolean, 0, false, QStringLiteral("1"));
    // Each index is created only when the step before it succeeded. The code index is created with
    // true and the phone index with false.
    return t.execute() && t.createIndex(QStringLiteral("POS_CUSTOMER_CODE"), QStringLiteral("code"), true) &&
           t.createIndex(QStringLiteral("POS_CUSTOMER_PHONE"), QStringLiteral("phone"), false);
}

bool CustomerDao::insert(CustomerEntity &c)
{
    c.id = Dao::insertReturningId(QStringLiteral("INSERT INTO POS_CUSTOMER (code,name,phone,email,tax_office,tax_number,"
                                                 "address,notes,active) VALUES (?,?,?,?,?,?,?,?,?)"),
                                  values(c), "customer insert");
    return c.id > 0;
}

bool CustomerDao::update(const CustomerEntity &c)
{
    QSqlQuery q = Dao::query();
    return Dao::run(q,
                    QStringLiteral("UPDATE POS_CUSTOMER SET code=?,name=?,phone=?,email=?,tax_office=?,tax_number=?,"
                                   "address=?,notes=?,active=? WHERE id=?"),
                    values(c) << c.id, "customer update") &&
           q.numRowsAffected() == 1;
}

bool CustomerDao::remove(qint32 id)
{
    QSqlQuery q = Dao::query();
    // Nothing checks the row count, so deleting an unknown id returns true.
    return Dao::run(q, QStringLiteral("DELETE FROM POS_CUSTOMER WHERE id=?"), {id}, "customer delete");
}

bool CustomerDao::setActive(qint32 id, bool active)
{
    QSqlQuery q = Dao::query();
    // As with remove, an unknown id still returns true.
    return Dao::run(q, QStringLiteral("UPDATE POS_CUSTOMER SET active=? WHERE id=?"), {Dao::flag(active), id},
                    "customer activity");
}

bool CustomerDao::forEach(const std::function<void(const CustomerEntity &)> &visit)
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM POS_CUSTOMER ORDER BY name,id"), {},
                  "customer list"))
        return false;
    // The entity is overwritten by each row, so visit must copy anything it keeps after returning.
    CustomerEntity customer;
    while (q.next()) {
        read(q, customer);
        visit(customer);
    }
    return true;
}

namespace {

CustomerEntity *findOne(const QString &where, const QVariant &value, const char *context)
{
    QSqlQuery q = Dao::query();
    // where may carry an ORDER BY; only the first row is read, and any further ones are ignored.
    if (!Dao::run(q, QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM POS_CUSTOMER ") + where, {value},
                  context) ||
        !q.next())
        return nullptr;
    auto *customer = new CustomerEntity;
    read(q, *customer);
    return customer;
}

} // namespace

CustomerEntity *CustomerDao::find(qint32 id)
{
    return findOne(QStringLiteral("WHERE id=?"), id, "customer find");
}

CustomerEntity *CustomerDao::findByPhone(const QString &phone)
{
    // When several active customers share a phone, ORDER BY id picks the one with the lowest id.
    return findOne(QStringLiteral("WHERE phone=? AND active=1 ORDER BY id"), phone, "customer by phone");
}

qint32 CustomerDao::idOfCode(const QString &code)
{
    QSqlQuery q = Dao::query();
    // -1 marks a failed query, while 0 means the query ran but found no such code.
    if (!Dao::run(q, QStringLiteral("SELECT id FROM POS_CUSTOMER WHERE code=?"), {code}, "customer code"))
        return -1;
    return q.next() ? Dao::toInt(q.value(0)) : 0;
}

int CustomerDao::isOnDocuments(qint32 id)
{
    QSqlQuery q = Dao::query();
    if (!Dao::run(q, QStringLiteral("SELECT count(*) FROM POS_DOCUMENT WHERE customer_id=?"), {id},
                  "customer on documents") ||
        !q.next())
        return -1;
    // The count is reduced to 1 for any document and 0 for none.
    return Dao::toInt(q.value(0)) > 0 ? 1 : 0;
}

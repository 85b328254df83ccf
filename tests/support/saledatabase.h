#pragma once

#include "repository/irepository.h"
#include "support/shareddatabase.h"

#include <QString>
#include <QStringList>

#include <memory>

// A fresh database of the given driver on the shared connection, with the program's schema and
// whatever catalogue the test adds:
//     SaleDatabase db(driver);
//     if (!db.ready()) QSKIP("no PostgreSQL test server");
//     const qint32 tea = db.addProduct("Çay", 1500, 10, {"8690000000011"});
class SaleDatabase
{
public:
    explicit SaleDatabase(const QString &driver);

    bool ready() const { return m_ready; }
    const SharedDatabase &shared() const { return m_database; }

    // A product in the group "Test" of the category "Test" (made on first use); its id.
    // Committed.
    qint32 addProduct(const QString &name, qint32 price, qint32 vatRate, const QStringList &barcodes = {},
                      bool weighed = false, const QString &code = QString());

    // The first value of a query on the shared connection, as text ("<failed>" when it fails).
    static QString scalar(const QString &sql);
    // For a _data() function: the column "driver" with a row for SQLite and one for PostgreSQL.
    static void addDriverRows();
    // The back end of a till on that driver's database: single terminal or main terminal.
    static std::unique_ptr<IRepository> repositoryFor(const QString &driver);

private:
    SharedDatabase m_database;
    bool m_ready = false;
    qint32 m_groupId = 0;
    int m_products = 0;
};

#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// Builds one CREATE TABLE IF NOT EXISTS statement column by column in the dialect of its
// connection, and creates indexes on that table. Creating an existing table changes nothing.
class TableManipulator : public QSqlQuery
{
public:
    enum ColumnType {
        Integer = 0,
        Number = 1,
        Boolean = 2,
        Long = 3,
        Decimal = 4,
        Varchar = 5,
        Date = 6,
        Timestamp = 7,
        Clob = 8,
        Blob = 9,
    };

    explicit TableManipulator(const QSqlDatabase &db);

    void createTable(const QString &name);
    void addColumn(const QString &name, int type, int size = 0, bool nullable = true,
                   const QString &defaultValue = QString(), bool primaryKey = false,
                   const QString &referencedTable = QString(), const QString &referencedColumn = QString());
    bool execute();
    bool createIndex(const QString &indexName, const QString &columns, bool unique);

    // Whether an ALTER TABLE ... ADD failed only because the column is there already.
    static bool isDuplicateColumnError(const QString &statement, const QSqlError &error);

    // The statement as built so far (execute() adds the closing parts).
    QString statement() const { return sql; }
    QString table() const { return tableName; }

private:
    QString sql;
    QString foreignKeys;
    QString driverName;
    QString tableName;
    bool hasColumns = false;
};

#pragma once

#include <QScopedPointer>
#include <QString>

class QTemporaryDir;

// Points the shared connection ("sale") at a fresh, empty database of the given driver:
// a SQLite file in a temporary folder, or a throwaway database on the PostgreSQL test server.
// The settings are cleared first; on destruction the connection is reset and the database goes.
//     SharedDatabase db(driver);
//     if (!db.ready()) QSKIP("no PostgreSQL test server");
class SharedDatabase
{
public:
    explicit SharedDatabase(const QString &driver);
    ~SharedDatabase();

    bool ready() const { return m_ready; }
    QString driver() const { return m_driver; }
    // The database name in the settings (SQLite: the file name inside the folder).
    QString name() const { return m_name; }

private:
    QString m_driver;
    QString m_name;
    bool m_ready = false;
    QScopedPointer<QTemporaryDir> m_dir;
};

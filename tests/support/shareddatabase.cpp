/*
 * Resets the program's shared connection and clears the settings, then points them at a new
 * PostgreSQL database or at a SQLite file in a temporary folder, and is ready when the connection
 * for those settings is open. The destructor resets again, closes the "test" connection, clears
 * the settings and drops the PostgreSQL database.
 */
#include "support/shareddatabase.h"

#include "core/connection.h"
#include "main/appsettings.h"
#include "support/pgserver.h"

#include <QTemporaryDir>

SharedDatabase::SharedDatabase(const QString &driver)
    : m_driver(driver)
{
    Connection::reset();
    AppSettings::instance()->clear();
    if (driver == QLatin1String("QPSQL")) {
        // Without a server, or when creation fails, m_ready stays false so the test can skip.
        if (!PgServer::available())
            return;
        m_name = PgServer::createDatabase();
        if (m_name.isEmpty())
            return;
        PgServer::useInSettings(m_name);
    } else {
        m_dir.reset(new QTemporaryDir);
        // The folder lives as long as this object, through m_dir.
        Connection::setSqliteFolder(m_dir->path());
        m_name = QStringLiteral("voxentadb");
        AppSettings::instance()->setValue(QStringLiteral("databaseType"), driver);
    }
    m_ready = Connection::database().isOpen();
}

SharedDatabase::~SharedDatabase()
{
    Connection::reset();
    Connection::close(QStringLiteral("test"));
    AppSettings::instance()->clear();
    if (m_driver == QLatin1String("QPSQL") && !m_name.isEmpty())
        PgServer::dropDatabase(m_name);
}

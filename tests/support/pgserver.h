#pragma once

#include <QString>

// The private PostgreSQL server that scripts/test starts (VX_TEST_PG_HOST, _PORT, _USER,
// _PASSWORD). Tests that need it skip when the variables are absent:
//     if (!PgServer::available()) QSKIP("no PostgreSQL test server");
namespace PgServer {

bool available();
QString host();
int port();
QString user();
QString password();

// A new empty database with a unique name (empty text on failure), and its removal.
QString createDatabase(const QString &prefix = QStringLiteral("vxtest"));
bool dropDatabase(const QString &name);
// A database of exactly that name (dropped first when it exists).
bool createDatabaseNamed(const QString &name);

// Whether the server has a database of exactly that name.
bool databaseExists(const QString &name);
// Runs one statement as the test server's superuser (roles and rights for a test).
bool runAsAdmin(const QString &statement);
// A login role of that name (made afresh) with the given password and attributes, such as
// "NOCREATEDB"; and its removal.
bool createRole(const QString &name, const QString &password, const QString &attributes);
bool dropRole(const QString &name);

// Ends every session on that database, as a server restart does to its clients.
int terminateSessions(const QString &databaseName);

// Points the settings of the shared connection at that database on the test server.
void useInSettings(const QString &databaseName);

// A loopback TCP port where nothing listens.
int unusedPort();

} // namespace PgServer

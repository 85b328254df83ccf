#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// The application's database connections and the few places where SQLite and PostgreSQL
// speak different SQL. Every connection opened here runs inside a transaction: commit and
// rollback always start the next one.
namespace Connection {

// Shared connection used by all persistence code, and the throw-away one of the settings page.
extern const char *const SaleConnection; // "sale"
extern const char *const TestConnection; // "test"
// PostgreSQL only: a second connection to the shared database, in autocommit, for lookups.
extern const char *const LookupConnection; // "lookup"

// Result codes of the transaction helpers.
enum : int {
    TransactionOk = -1,      // commit or rollback done, a new transaction is open
    CommitNotDone = 1,       // commit failed, nothing rolled back
    SqlErrorHandled = -9999, // a failed statement went through handleSqlError
};

QSqlDatabase database();
QSqlDatabase openFromSettings(const QString &connectionName);
// Opens (or returns the open) connection of that name. Every problem met is shown; the first
// one's text also goes to problem when given, so a caller can tell a connection that opened with
// a failure (write-ahead logging refused, no transaction) from a sound one.
QSqlDatabase open(const QString &connectionName, const QString &driver, const QString &databaseName,
                  const QString &host, int port, const QString &user, const QString &password,
                  bool walMode, QString *problem = nullptr);
QSqlError addConnection(const QString &connectionName, const QString &driver, const QString &databaseName,
                        const QString &host, const QString &user, const QString &password, int port);

// PostgreSQL: makes sure the database exists, creating it (from the maintenance database
// "postgres", with UTF8 encoding) when the server does not have it. True when it can be opened
// or was created; otherwise error receives the reason, in the server's words. No question is
// asked and no shared connection is touched.
bool createDatabaseIfMissing(const QString &databaseName, const QString &host, int port, const QString &user,
                             const QString &password, QString *error = nullptr);

// The connection for reads of one statement that a tap or a scan waits for. On PostgreSQL it is
// a second connection to the shared database without a transaction, so such a read is one round
// trip to the server instead of three (statement, COMMIT, BEGIN). Invalid when the shared
// connection is not PostgreSQL or the lookup connection cannot be opened: read on the shared
// connection then.
QSqlDatabase lookupDatabase();
// A query on the lookup connection prepared with sql, kept while the connection lives so that
// the server plans it once; bind its values and exec it. Null when there is no lookup connection.
QSqlQuery *preparedLookup(const QString &sql);
// Closes the lookup connection and its queries (after a failure: the next lookup opens it again).
void closeLookup();

bool isValid();
void close(const QString &connectionName);
// Closes the shared connection and the lookup connection.
void closeDefault();
void reset();
bool retryDeclined();

int commit();
int rollback();
int handleSqlError(const QString &context, const QString &errorText, bool rollbackAlways);

// Where the SQLite file of a database name lives: "<data folder>/<name>" in native separators.
QString sqliteFilePath(const QString &databaseName);
// The folder behind sqliteFilePath(): the data folder (core/datafolder.h) unless moved (tests keep
// their files apart); an empty folder returns to the data folder.
QString sqliteFolder();
void setSqliteFolder(const QString &folder);

// Dialect fragments for the shared connection's driver.
QString currentTimestamp();
QString currentDate();
QString asDateTime(const QString &expr);
QString minutesSince(const QString &expr);
QString greatestFunction();
QString firstValue(const QString &expr);
QString datePart(const QString &expr);
// The hour of a timestamp as two digits ("09").
QString hourPart(const QString &expr);
// A statement that holds a lock for the rest of the transaction, so that two tills starting
// at once upgrade the schema one after the other; empty where writers serialise anyway (SQLite).
QString schemaLockStatement();

// The same fragments for a given driver name, for code that works on another connection.
QString currentTimestamp(const QString &driverName);
QString currentDate(const QString &driverName);
QString asDateTime(const QString &driverName, const QString &expr);
QString minutesSince(const QString &driverName, const QString &expr);
QString greatestFunction(const QString &driverName);
QString firstValue(const QString &driverName, const QString &expr);
QString datePart(const QString &driverName, const QString &expr);
QString hourPart(const QString &driverName, const QString &expr);

bool createFirstAggregate();
bool tableExists(const QString &name);
QDateTime serverTime();
bool isUniqueViolation(const QSqlError &error);

} // namespace Connection

#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// The application's database connections and the few places where SQLite and PostgreSQL
// speak different SQL. Every connection opened here runs inside a transaction: commit and
// rollback always start the next one.
namespace Connection {

// Shared connection used by all persistence code, and the throw-away one of the settings page.
extern const char *const SaleConnection; // "sale"
extern const char *const TestConnection; // "test"

// Result codes of the transaction helpers.
enum : int {
    TransactionOk = -1,      // commit or rollback done, a new transaction is open
    CommitNotDone = 1,       // commit failed, nothing rolled back
    SqlErrorHandled = -9999, // a failed statement went through handleSqlError
};

QSqlDatabase database();
QSqlDatabase openFromSettings(const QString &connectionName);
QSqlDatabase open(const QString &connectionName, const QString &driver, const QString &databaseName,
                  const QString &host, int port, const QString &user, const QString &password,
                  bool walMode);
QSqlError addConnection(const QString &connectionName, const QString &driver, const QString &databaseName,
                        const QString &host, const QString &user, const QString &password, int port);

bool isValid();
void close(const QString &connectionName);
void closeDefault();
void reset();
bool retryDeclined();

int commit();
int rollback();
int handleSqlError(const QString &context, const QString &errorText, bool rollbackAlways);

// Where the SQLite file of a database name lives: "/voxenta/<name>" in native separators.
QString sqliteFilePath(const QString &databaseName);
// The folder behind sqliteFilePath(); "/voxenta" unless moved (tests keep their files apart).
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

/*
 * Database access for the till. database() opens the named sale connection from the settings on
 * first use, and open() prepares it per driver: for SQLite a writable-folder check, the WAL
 * journal and a larger cache; for PostgreSQL a retry loop when the server is unreachable. The
 * shared connection is kept inside an open transaction, and commit() and rollback() each end it
 * and start the next. With PostgreSQL, lookupDatabase() clones it into a read-only connection
 * whose prepared queries preparedLookup caches, and closeLookup runs before the sale connection
 * closes. The dialect helpers give SQL fragments in SQLite or PostgreSQL form by driver name.
 */
#include "core/connection.h"

#include "component/dlgquestion.h"
#include "core/datafolder.h"
#include "logging/log.h"
#include "main/appsettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <limits>

namespace Connection {

// Names under which QSqlDatabase keeps the handles: the shared sale connection, a test one and the
// read-only lookup clone.
const char *const SaleConnection = "sale";
const char *const TestConnection = "test";
const char *const LookupConnection = "lookup";

namespace {

const QString Sqlite = QStringLiteral("QSQLITE");
const QString Postgres = QStringLiteral("QPSQL");

// Set when the user declines to retry an unreachable PostgreSQL server; only reset() clears it.
bool s_retryDeclined = false;
// Empty: the data folder.
QString s_sqliteFolder;
// When the lookup connection last failed to open; it is not tried again for a minute.
QElapsedTimer s_lookupFailed;
// The lookup connection's prepared queries by statement. Deleted before the connection closes,
// at the latest when the application object goes (the drivers are still there then).
QHash<QString, QSqlQuery> *s_lookupQueries = nullptr;

// Translations under the "Connection" context, shared by every message here.
QString tr(const char *text) { return QCoreApplication::translate("Connection", text); }

// True only under a QApplication; a console QCoreApplication gets no dialogs and no progress
// window.
bool hasWidgets() { return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr; }

// Shows a problem met while opening; the first one also goes to the caller's problem text.
void showMessage(const QString &title, const QString &text, QString *problem = nullptr)
{
    VX_ERROR << title << text;
    // Only the first problem is kept; later ones are logged and shown but leave it alone.
    if (problem && problem->isEmpty())
        *problem = text;
    if (hasWidgets())
        DlgQuestion::showMessage(nullptr, title, text);
}

void beginTransaction(QSqlDatabase &db, QString *problem)
{
    // Once a retry has been declined, no transaction is started.
    if (s_retryDeclined)
        return;
    if (!db.transaction())
        showMessage(tr("Unable to start transaction"),
                    tr("An error occurred while starting the transaction: ") + db.lastError().text(), problem);
}

void enableWriteAheadLog(const QSqlDatabase &db, QString *problem)
{
    QSqlQuery pragma(db);
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        showMessage(tr("Error"), tr("Unable to activate Write Ahead Log mode. PRAGMA exec error"), problem);
        return;
    }
    if (!pragma.next()) {
        showMessage(tr("Error"), tr("Unable to activate Write Ahead Log mode. PRAGMA fetch error"), problem);
        return;
    }
    const QString mode = pragma.value(0).toString().toUpper();
    if (mode != QLatin1String("WAL"))
        showMessage(tr("Error"), tr("Unable to activate Write Ahead Log mode. PRAGMA read error") +
                                     QLatin1Char(';') + mode, problem);
}

// The error number of the drivers: SQLite's result code; PostgreSQL's SQLSTATE reads as a
// number only when it is all digits.
qint64 errorNumber(const QSqlError &error)
{
    // toLongLong gives 0 for any text that is not a whole number, so SQLSTATE 42P01 reads as 0 and
    // 23505 as 23505.
    return error.nativeErrorCode().toLongLong();
}

// Calls database(), so asking for the dialect can open the sale connection.
QString driverOfShared() { return database().driverName(); }

} // namespace

// An empty override falls back to the data folder each time it is asked.
QString sqliteFolder() { return s_sqliteFolder.isEmpty() ? DataFolder::path() : s_sqliteFolder; }

void setSqliteFolder(const QString &folder) { s_sqliteFolder = folder; }

QString sqliteFilePath(const QString &databaseName)
{
    // SQLite's own name for a database in memory has no folder.
    if (databaseName == QLatin1String(":memory:"))
        return databaseName;
    // A databaseName of voxentadb becomes the folder plus /voxentadb, in the platform's
    // separators.
    return QDir::toNativeSeparators(sqliteFolder() + QLatin1Char('/') + databaseName);
}

QSqlDatabase database() { return openFromSettings(QLatin1String(SaleConnection)); }

QSqlDatabase openFromSettings(const QString &connectionName)
{
    {
        // A connection already registered under that name is returned as is, without reading the
        // settings again.
        QSqlDatabase existing = QSqlDatabase::database(connectionName, false);
        if (existing.isValid())
            return existing;
    }
    AppSettings *s = AppSettings::instance();
    // Defaults for missing settings: SQLite, database voxentadb, localhost port 5432, user
    // postgres, an empty password and WAL on.
    const QString driver = s->textValue(QStringLiteral("databaseType"), Sqlite);
    const QString name = s->textValue(QStringLiteral("databaseName"), QStringLiteral("voxentadb"));
    const QString host = s->textValue(QStringLiteral("databaseHost"), QStringLiteral("localhost"));
    const int port = s->intValue(QStringLiteral("databasePort"), 5432);
    const QString user = s->textValue(QStringLiteral("databaseUser"), QStringLiteral("postgres"));
    const QString password = s->textValue(QStringLiteral("databasePass"));
    const bool wal = s->boolValue(QStringLiteral("databaseWALMode"), true);
    return open(connectionName, driver, name, host, port, user, password, wal);
}

QSqlDatabase open(const QString &connectionName, const QString &driver, const QString &databaseName,
                  const QString &host, int port, const QString &user, const QString &password, bool walMode,
                  QString *problem)
{
    {
        QSqlDatabase existing = QSqlDatabase::database(connectionName, false);
        if (existing.isValid())
            return existing;
    }
    if (driver == Sqlite) {
        const QString path = sqliteFilePath(databaseName);
        // A new till has no folder yet (SQLite cannot create its file without one), and a file it
        // may not write would open read-only and fail only at the first sale.
        const QString writeProblem = path != databaseName ? DataFolder::fileWriteProblem(path) : QString();
        if (!writeProblem.isEmpty()) {
            showMessage(tr("Unable to open database"),
                        tr("An error occurred while opening the connection: ") + writeProblem + QLatin1Char('\n') + path,
                        problem);
            return QSqlDatabase();
        }
        // The empty host and port 0 leave the driver's defaults, which SQLite does not use.
        const QSqlError error = addConnection(connectionName, driver, path, QString(), user, password, 0);
        if (error.type() != QSqlError::NoError) {
            showMessage(tr("Unable to open database"),
                        tr("An error occurred while opening the connection: ") + error.text() +
                            QLatin1Char('\n') + path,
                        problem);
            // addConnection removed the connection on failure, so this returns an invalid handle.
            return QSqlDatabase::database(connectionName, false);
        }
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (walMode)
            enableWriteAheadLog(db, problem);
        // A day's reports group some 100,000 sale lines: with SQLite's default 2 MB page cache
        // the sorter spills to temporary files and the Z report takes twice as long.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size=-16384"));
        beginTransaction(db, problem);
        return db;
    }
    if (driver == Postgres) {
        const QSqlError error = addConnection(connectionName, driver, databaseName, host, user, password, port);
        if (error.type() != QSqlError::NoError) {
            QCoreApplication::processEvents();
            showMessage(tr("Unable to open database"),
                        tr("An error occurred while opening the connection: ") + error.text(), problem);
            return QSqlDatabase::database(connectionName, false);
        }
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        // After a declined retry no connection is registered, so the handle is invalid and no
        // transaction starts.
        if (db.isValid())
            beginTransaction(db, problem);
        return db;
    }
    // Any other driver name gives an invalid handle and no message.
    return QSqlDatabase();
}

namespace {

// A named connection with its parameters, not opened yet; empty ones are left at the driver's
// defaults.
QSqlDatabase registerConnection(const QString &connectionName, const QString &driver, const QString &databaseName,
                                const QString &host, const QString &user, const QString &password, int port)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, connectionName);
    db.setDatabaseName(databaseName);
    if (!host.isEmpty())
        db.setHostName(host);
    if (port > 0)
        db.setPort(port);
    if (!user.isEmpty())
        db.setUserName(user);
    if (!password.isEmpty())
        db.setPassword(password);
    return db;
}

} // namespace

// Registers and opens a connection; on failure it unregisters it and returns the driver's error.
// Any driver but PostgreSQL gets one open() call. PostgreSQL retries until it opens, there is no
// screen, or the user says no; after a no it is not tried at all until reset().
QSqlError addConnection(const QString &connectionName, const QString &driver, const QString &databaseName,
                        const QString &host, const QString &user, const QString &password, int port)
{
    QSqlDatabase db = registerConnection(connectionName, driver, databaseName, host, user, password, port);

    bool opened = false;
    if (driver != Postgres) {
        opened = db.open();
    } else if (!s_retryDeclined) {
        QScopedPointer<QProgressDialog> progress;
        if (hasWidgets()) {
            // Range 0 to 3: steps 1 and 2 on each attempt, and 3 when done.
            progress.reset(new QProgressDialog(tr("Connecting to database"), tr("Cancel"), 0, 3));
            progress->setWindowModality(Qt::ApplicationModal);
            progress->setMinimumDuration(0);
            progress->show();
        }
        auto step = [&progress](int value) {
            if (progress)
                progress->setValue(value);
            QCoreApplication::processEvents();
        };
        for (;;) {
            step(1);
            // libpq gives up on each attempt after 10 seconds.
            db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(10));
            step(2);
            if (db.open()) {
                opened = true;
                break;
            }
            // Without a screen nobody can answer; give up this attempt, as a "no" would.
            if (!hasWidgets()) {
                VX_ERROR << "Couldn't connect to database" << db.lastError().text();
                break;
            }
            const QString question = tr("Couldn't connect to database.\n%1\nTry again?").arg(db.lastError().text());
            if (!DlgQuestion::ask(nullptr, question, true)) {
                // The no is remembered for the whole process: later PostgreSQL opens skip the
                // attempt and beginTransaction does nothing until reset().
                s_retryDeclined = true;
                break;
            }
        }
        if (progress) {
            progress->setValue(3);
            progress->close();
        }
    }
    if (opened)
        return QSqlError();

    const QSqlError error = db.lastError();
    // The last handle is dropped before removeDatabase, which Qt warns about while a handle to the
    // connection is still held.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    return error;
}

namespace {

// Opens a private PostgreSQL connection without the retry question (nobody is asked while the
// page prepares a database); the caller closes it with closePrivate.
QSqlDatabase openPrivate(const QString &name, const QString &databaseName, const QString &host, int port,
                         const QString &user, const QString &password)
{
    QSqlDatabase db = registerConnection(name, Postgres, databaseName, host, user, password, port);
    db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(10));
    // The result is not checked here; callers ask isOpen().
    db.open();
    return db;
}

void closePrivate(QSqlDatabase &db)
{
    const QString name = db.connectionName();
    // The connection is closed and the handle dropped before the name is removed, in the same
    // order as in addConnection.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

// The server's message without the driver's wrapping: "ERROR:  permission denied to create
// database\n(42501)" reads "permission denied to create database".
QString serverWords(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        return error.text();
    // A severity word at the very start and a five-character SQLSTATE in brackets at the very end
    // are cut; an empty server text falls back to the driver's whole message.
    static const QRegularExpression severity(QStringLiteral("^(ERROR|FATAL|PANIC):\\s*"));
    static const QRegularExpression sqlState(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)$"));
    return text.remove(severity).remove(sqlState);
}

QString quotedIdentifier(QString name)
{
    // Embedded quotes are doubled: my"db becomes "my""db".
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

// Returns true when the database opens as it is or has just been created; error is only written on
// failure. Each private connection is closed before returning.
bool createDatabaseIfMissing(const QString &databaseName, const QString &host, int port, const QString &user,
                             const QString &password, QString *error)
{
    QString reason;
    {
        QSqlDatabase target = openPrivate(QStringLiteral("vx-database-check"), databaseName, host, port, user, password);
        const bool opened = target.isOpen();
        // The open failure is kept, because it becomes the answer when the database exists or the
        // server is unreachable.
        reason = target.lastError().text();
        closePrivate(target);
        if (opened)
            return true;
    }
    const QString openFailed = tr("An error occurred while opening the connection: ") + reason;

    // A server without the database still has its maintenance database to connect to.
    QSqlDatabase admin = openPrivate(QStringLiteral("vx-database-create"), QStringLiteral("postgres"), host, port,
                                     user, password);
    if (!admin.isOpen()) {
        closePrivate(admin);
        VX_ERROR << "Database" << databaseName << "cannot be opened:" << reason;
        if (error)
            *error = openFailed;
        return false;
    }
    bool created = false;
    {
        QSqlQuery query(admin);
        query.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
        query.addBindValue(databaseName);
        // A failing existence query also leads on to CREATE DATABASE; TEMPLATE template0 lets the
        // new database be UTF8 whatever the default template's encoding.
        if (query.exec() && query.next()) {
            // It exists, so it failed for another reason (rights, say): that one is the answer.
            VX_ERROR << "Database" << databaseName << "exists but cannot be opened:" << reason;
            if (error)
                *error = openFailed;
        } else if (query.exec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0")
                                  .arg(quotedIdentifier(databaseName)))) {
            VX_INFO << "Database" << databaseName << "created";
            created = true;
        } else {
            VX_ERROR << "CREATE DATABASE" << databaseName << "failed:" << query.lastError().text();
            if (error)
                *error = tr("Veritabanı \"%1\" oluşturulamadı: %2").arg(databaseName, serverWords(query.lastError()));
        }
    }
    closePrivate(admin);
    return created;
}

// Only checks whether the sale connection is registered; nothing is opened.
bool isValid() { return QSqlDatabase::database(QLatin1String(SaleConnection), false).isValid(); }

void close(const QString &connectionName)
{
    {
        // Pending work of the open transaction is rolled back before closing, and the inner block
        // lets the handle go before removeDatabase.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid()) {
            if (db.isOpen())
                db.rollback();
            db.close();
        }
    }
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
}

void closeDefault()
{
    // The lookup clone and its prepared queries go first.
    closeLookup();
    close(QLatin1String(SaleConnection));
}

// Returns the open lookup connection, or an invalid handle, in which case the caller uses the
// shared connection. A new one is cloned only from an open PostgreSQL shared connection, and never
// within 60 seconds of a failed attempt.
QSqlDatabase lookupDatabase()
{
    {
        QSqlDatabase lookup = QSqlDatabase::database(QLatin1String(LookupConnection), false);
        if (lookup.isOpen())
            return lookup;
    }
    // A lookup connection that is registered but not open is dropped with its queries before
    // trying again.
    closeLookup();
    const QSqlDatabase shared = database();
    if (shared.driverName() != Postgres || !shared.isOpen())
        return QSqlDatabase();
    if (s_lookupFailed.isValid() && !s_lookupFailed.hasExpired(60 * 1000))
        return QSqlDatabase();
    QSqlDatabase lookup = QSqlDatabase::cloneDatabase(shared, QLatin1String(LookupConnection));
    // Lookups never write; a mistake that tried would fail rather than commit on its own.
    if (!lookup.open() ||
        !QSqlQuery(lookup).exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"))) {
        VX_WARN << "Lookup connection not opened, lookups use the shared connection:" << lookup.lastError().text();
        lookup = QSqlDatabase();
        closeLookup();
        // Starts the one-minute wait before the next attempt.
        s_lookupFailed.start();
        return QSqlDatabase();
    }
    s_lookupFailed.invalidate();
    // Registered once per process, so closeLookup runs when the application object is destroyed.
    static const bool cleanUpAtExit = [] {
        qAddPostRoutine(closeLookup);
        return true;
    }();
    Q_UNUSED(cleanUpAtExit)
    return lookup;
}

// Prepared queries are cached by their SQL text and are forward-only. A failed prepare is not
// cached, so the next call prepares again. The pointer belongs to the cache and is freed by
// closeLookup, which lookupDatabase itself calls once the lookup connection is no longer open, so
// the pointer is only good until the next call.
QSqlQuery *preparedLookup(const QString &sql)
{
    const QSqlDatabase lookup = lookupDatabase();
    if (!lookup.isValid())
        return nullptr;
    if (!s_lookupQueries)
        s_lookupQueries = new QHash<QString, QSqlQuery>;
    auto it = s_lookupQueries->find(sql);
    if (it == s_lookupQueries->end()) {
        QSqlQuery query(lookup);
        query.setForwardOnly(true);
        if (!query.prepare(sql)) {
            VX_ERROR << "SQL ERROR: lookup prepare" << query.lastError().text() << "; " << sql;
            return nullptr;
        }
        it = s_lookupQueries->insert(sql, query);
    }
    return &it.value();
}

void closeLookup()
{
    // The queries are deleted first, while the connection they use still exists.
    delete s_lookupQueries;
    s_lookupQueries = nullptr;
    // No rollback: the connection is in autocommit, and PostgreSQL would warn of no transaction.
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(LookupConnection), false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(QLatin1String(LookupConnection)))
        QSqlDatabase::removeDatabase(QLatin1String(LookupConnection));
}

// Closes both connections and clears both the one-minute lookup wait and a declined retry, so the
// next open tries afresh.
void reset()
{
    closeDefault();
    s_lookupFailed.invalidate();
    s_retryDeclined = false;
}

bool retryDeclined() { return s_retryDeclined; }

// Commits the shared transaction and starts the next one. Returns TransactionOk on success, and
// CommitNotDone when the driver gives no numeric error (0) or says there was no transaction.
// Otherwise it rolls back and returns the error number times 100000.
int commit()
{
    QSqlDatabase db = database();
    if (db.commit()) {
        // A new transaction starts right away, so later statements never run in autocommit.
        db.transaction();
        return TransactionOk;
    }
    const QSqlError error = db.lastError();
    const qint64 number = errorNumber(error);
    if (number == 0)
        return CommitNotDone;
    if (number == -1 && error.driverText().contains(QLatin1String("no transaction")))
        return CommitNotDone;

    // Numeric SQLSTATEs (23505 and the like) times 100000 do not fit an int; keep the sign
    // and saturate rather than overflow.
    const qint64 wide = number * 100000;
    // SQLite result code 19 gives 1900000; SQLSTATE 23505 gives 2350500000, which is above INT_MAX
    // and becomes 2147483647.
    const int code = wide > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
                     : wide < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                               : int(wide);
    VX_FATAL << "(!!) Rollbacking transaction since coulnt commit. Error : " << error;
    // The failed work is rolled back and a fresh transaction started, as after a success.
    db.rollback();
    db.transaction();
    return code;
}

int rollback()
{
    QSqlDatabase db = database();
    // The outcome of the rollback is not checked; the result is always TransactionOk.
    db.rollback();
    db.transaction();
    return TransactionOk;
}

int handleSqlError(const QString &context, const QString &errorText, bool rollbackAlways)
{
    VX_ERROR << "SQL ERROR:" << context << "; " << errorText << "," << (rollbackAlways ? "true" : "false");
    // On PostgreSQL a failed statement leaves the transaction aborted and refusing every later
    // statement, so it is always rolled back; SQLite rolls back only when asked.
    if (!rollbackAlways && driverOfShared() != Postgres)
        return SqlErrorHandled;
    rollback();
    VX_ERROR << "Transaction rollback completed since the errors above";
    return SqlErrorHandled;
}

// ---- dialect --------------------------------------------------------------------------------

QString currentTimestamp(const QString &driverName)
{
    // SQLite's CURRENT_TIMESTAMP is UTC, hence the localtime modifier; PostgreSQL's is given in
    // the session time zone.
    return driverName == Sqlite ? QStringLiteral("(DATETIME(CURRENT_TIMESTAMP, 'localtime'))")
                                : QStringLiteral("(CURRENT_TIMESTAMP)");
}

QString currentDate(const QString &driverName)
{
    return driverName == Sqlite ? QStringLiteral("(DATE(CURRENT_DATE, 'localtime'))") : QStringLiteral("(CURRENT_DATE)");
}

QString asDateTime(const QString &driverName, const QString &expr)
{
    return driverName == Sqlite ? QStringLiteral("datetime(") + expr + QLatin1Char(')') : expr;
}

QString minutesSince(const QString &driverName, const QString &expr)
{
    // SQLite takes the difference in Unix seconds and integer-divides it by 60, so 119 seconds
    // count as 1 minute.
    if (driverName == Sqlite)
        return QStringLiteral("((strftime('%s',(DATETIME(CURRENT_TIMESTAMP, 'localtime')))-strftime('%s',") + expr +
               QStringLiteral("))/60)");
    // Whole days count too: 1 day 2 hours 5 minutes is 1565 minutes, as under SQLite.
    return QStringLiteral("((EXTRACT(DAY FROM (CURRENT_TIMESTAMP - %1))*1440)"
                          "+(EXTRACT(HOUR FROM (CURRENT_TIMESTAMP - %1))*60)"
                          "+EXTRACT(MINUTE FROM (CURRENT_TIMESTAMP - %1)))")
        .arg(expr);
}

QString greatestFunction(const QString &driverName)
{
    return driverName == Sqlite ? QStringLiteral("max(") : QStringLiteral("greatest(");
}

QString firstValue(const QString &driverName, const QString &expr)
{
    // The PostgreSQL form needs the FIRST aggregate made by createFirstAggregate; SQLite uses
    // min() instead.
    return (driverName == Sqlite ? QStringLiteral("min(") : QStringLiteral("first(")) + expr + QLatin1Char(')');
}

QString datePart(const QString &driverName, const QString &expr)
{
    // SQLite keeps timestamps as text in the form 'YYYY-MM-DD hh:mm:ss': characters 1 to 10 are
    // the date, and in hourPart characters 12 and 13 are the hour.
    return driverName == Sqlite ? QStringLiteral("substr(") + expr + QStringLiteral(",1,10)")
                                : QStringLiteral("to_char(") + expr + QStringLiteral(",'YYYY-MM-DD')");
}

QString hourPart(const QString &driverName, const QString &expr)
{
    return driverName == Sqlite ? QStringLiteral("substr(") + expr + QStringLiteral(",12,2)")
                                : QStringLiteral("to_char(") + expr + QStringLiteral(",'HH24')");
}

// These forms take the driver of the shared connection, opening it if needed.
QString currentTimestamp() { return currentTimestamp(driverOfShared()); }
QString currentDate() { return currentDate(driverOfShared()); }
QString asDateTime(const QString &expr) { return asDateTime(driverOfShared(), expr); }
QString minutesSince(const QString &expr) { return minutesSince(driverOfShared(), expr); }
QString greatestFunction() { return greatestFunction(driverOfShared()); }
QString firstValue(const QString &expr) { return firstValue(driverOfShared(), expr); }
QString datePart(const QString &expr) { return datePart(driverOfShared(), expr); }
QString hourPart(const QString &expr) { return hourPart(driverOfShared(), expr); }

// pg_advisory_xact_lock is held until the transaction ends, so the next commit or rollback
// releases it; SQLite gets an empty statement.
QString schemaLockStatement()
{
    // Any fixed key will do; it only has to be the same on every till.
    return driverOfShared() == Postgres ? QStringLiteral("SELECT pg_advisory_xact_lock(7746)") : QString();
}

bool createFirstAggregate()
{
    QSqlDatabase db = database();
    if (db.driverName() != Postgres)
        return true;
    QSqlQuery query(db);
    // CREATE OR REPLACE lets the function run again without error. Because it is STRICT and the
    // aggregate has no initial state, PostgreSQL skips nulls and starts from the first non-null
    // value, which the function then keeps: FIRST returns the first non-null value of each group.
    if (!query.exec(QStringLiteral("CREATE OR REPLACE FUNCTION first_agg ( anyelement, anyelement ) RETURNS anyelement "
                                   "LANGUAGE SQL IMMUTABLE STRICT AS $$ SELECT $1; $$;")))
        return false;
    // CREATE AGGREGATE has no IF NOT EXISTS; a second run would fail and spoil the open
    // transaction, so an aggregate that is already there counts as done.
    if (query.exec(QStringLiteral("SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                                  "WHERE p.proname = 'first' AND p.prokind = 'a' "
                                  "AND n.nspname = ANY (current_schemas(false))")) &&
        query.next())
        return true;
    return query.exec(QStringLiteral("CREATE AGGREGATE FIRST (sfunc    = first_agg,basetype = anyelement,"
                                     "stype    = anyelement)"));
}

bool tableExists(const QString &name)
{
    QSqlDatabase db = database();
    // SQLite looks the exact name up in sqlite_master, and a null name counts as absent.
    if (db.driverName() == Sqlite) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?"));
        query.bindValue(0, name);
        return query.exec() && query.next() && !query.value(0).isNull();
    }
    const QStringList tables = db.tables(QSql::Tables);
    // With other drivers the name matches in any letter case.
    for (const QString &table : tables) {
        if (table == name || table.toUpper() == name.toUpper() || table.toLower() == name.toLower())
            return true;
    }
    return false;
}

QDateTime serverTime()
{
    QSqlQuery query(database());
    // Returns an invalid QDateTime when the query fails or returns no row.
    if (!query.exec(QStringLiteral("select ") + currentTimestamp()) || !query.next())
        return QDateTime();
    return QDateTime::fromString(query.value(0).toString(), Qt::ISODateWithMs);
}

bool isUniqueViolation(const QSqlError &error)
{
    // Always false on PostgreSQL; on SQLite code 19 alone is not enough, and the text must also
    // start with UNIQUE constraint.
    if (driverOfShared() != Sqlite)
        return false;
    return errorNumber(error) == 19 && error.databaseText().startsWith(QLatin1String("UNIQUE constraint"));
}

} // namespace Connection

/*
 * Reads the connection details of a PostgreSQL test server from environment variables and runs
 * administrative work on its maintenance database "postgres". Every helper that talks to the
 * server goes through withAdmin, which opens a short-lived QPSQL connection under a unique name,
 * runs one callback on it and removes the connection again, so no connection is kept between
 * calls. useInSettings copies the same details into the application's settings so the program
 * itself connects to a database there.
 */
#include "support/pgserver.h"

#include "main/appsettings.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QVariant>

namespace PgServer {

namespace {

// An unset variable gives an empty string, which available() reads as no host and port() turns
// into 0.
QString env(const char *name) { return QString::fromLocal8Bit(qgetenv(name)); }

// Runs one statement on the server's maintenance database through a private connection.
template <class Work> auto withAdmin(Work work) -> decltype(work(std::declval<QSqlDatabase &>()))
{
    // Qt keeps connections in a registry keyed by name, so each call needs its own; the atomic
    // counter keeps names distinct across threads, e.g. the third call uses "pgserver-admin-2".
    static QAtomicInt counter;
    const QString name = QStringLiteral("pgserver-admin-%1").arg(counter.fetchAndAddRelaxed(1));
    // Value-initialised so that a failed open returns false, 0 or an empty value, whatever the
    // callback's return type.
    decltype(work(std::declval<QSqlDatabase &>())) result{};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(host());
        db.setPort(port());
        db.setUserName(user());
        db.setPassword(password());
        db.setDatabaseName(QStringLiteral("postgres"));
        if (db.open())
            result = work(db);
        else
            qWarning("PostgreSQL test server: %s", qPrintable(db.lastError().text()));
        db.close();
    }
    // Runs after the inner block has destroyed db, so no handle to the connection is alive when Qt
    // removes it.
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace

// Both a host and a port that parses to a positive number are needed; e.g. VX_TEST_PG_PORT set to
// "abc" gives 0, and the server counts as absent.
bool available() { return !env("VX_TEST_PG_HOST").isEmpty() && port() > 0; }
QString host() { return env("VX_TEST_PG_HOST"); }
int port() { return env("VX_TEST_PG_PORT").toInt(); }
QString user() { return env("VX_TEST_PG_USER"); }
QString password() { return env("VX_TEST_PG_PASSWORD"); }

QString createDatabase(const QString &prefix)
{
    static int serial = 0;
    // Example: prefix "vxtest", pid 4242, milliseconds modulo 100000000 equal to 12345678, first
    // call: "vxtest_4242_12345678_1". The serial separates calls within one millisecond, and lower
    // case matches how PostgreSQL folds the unquoted name in CREATE DATABASE.
    const QString name = QStringLiteral("%1_%2_%3_%4")
                             .arg(prefix)
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch() % 100000000)
                             .arg(++serial)
                             .toLower();
    const bool ok = withAdmin([&name](QSqlDatabase &db) {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("CREATE DATABASE ") + name))
            return true;
        qWarning("CREATE DATABASE failed: %s", qPrintable(query.lastError().text()));
        return false;
    });
    // An empty string is how callers such as SharedDatabase learn that creation failed.
    return ok ? name : QString();
}

bool createDatabaseNamed(const QString &name)
{
    // The drop comes first so a leftover database of that name does not make CREATE fail; the
    // creation runs only when the drop succeeded, and unlike createDatabase a failing CREATE is
    // not logged.
    return dropDatabase(name) && withAdmin([&name](QSqlDatabase &db) {
               return QSqlQuery(db).exec(QStringLiteral("CREATE DATABASE ") + name);
           });
}

bool dropDatabase(const QString &name)
{
    return withAdmin([&name](QSqlDatabase &db) {
        // IF EXISTS lets dropping an absent database succeed, and WITH (FORCE) ends sessions still
        // connected to it instead of failing on them.
        return QSqlQuery(db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
    });
}

bool databaseExists(const QString &name)
{
    return withAdmin([&name](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
        query.addBindValue(name);
        // True only when the query ran and returned a row for that name.
        return query.exec() && query.next();
    });
}

bool runAsAdmin(const QString &statement)
{
    return withAdmin([&statement](QSqlDatabase &db) {
        QSqlQuery query(db);
        if (query.exec(statement))
            return true;
        qWarning("%s failed: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        return false;
    });
}

bool createRole(const QString &name, const QString &password, const QString &attributes)
{
    // Dropping first replaces any role of that name; the password is placed between single quotes
    // in the statement text.
    return dropRole(name)
           && runAsAdmin(QStringLiteral("CREATE ROLE %1 LOGIN %2 PASSWORD '%3'").arg(name, attributes, password));
}

bool dropRole(const QString &name)
{
    return runAsAdmin(QStringLiteral("DROP ROLE IF EXISTS %1").arg(name));
}

int terminateSessions(const QString &databaseName)
{
    return withAdmin([&databaseName](QSqlDatabase &db) {
        QSqlQuery query(db);
        // Counting the pg_terminate_backend calls gives how many sessions were ended; the admin
        // connection's own backend is excluded so it is not cut off mid-query. A failed query
        // gives 0, as does no session.
        query.prepare(QStringLiteral("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                     "WHERE datname = ? AND pid <> pg_backend_pid()"));
        query.addBindValue(databaseName);
        return query.exec() && query.next() ? query.value(0).toInt() : 0;
    });
}

void useInSettings(const QString &databaseName)
{
    AppSettings *s = AppSettings::instance();
    s->setValue(QStringLiteral("databaseType"), QStringLiteral("QPSQL"));
    s->setValue(QStringLiteral("databaseName"), databaseName);
    s->setValue(QStringLiteral("databaseHost"), host());
    s->setValue(QStringLiteral("databasePort"), port());
    s->setValue(QStringLiteral("databaseUser"), user());
    s->setValue(QStringLiteral("databasePass"), password());
}

int unusedPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free loopback port; if listening fails, serverPort() gives 0.
    probe.listen(QHostAddress::LocalHost, 0);
    const int found = probe.serverPort();
    // The port is released before return, so nothing listens on it afterwards.
    probe.close();
    return found;
}

} // namespace PgServer

/*
 * Races two till processes against one PostgreSQL database and then checks the stored documents.
 * main runs the test unless "--till" is among the arguments. twoTills starts its own program twice
 * with --till, --sales, --product and --database, and each child runs runTill: it opens the shared
 * connection on the named database, builds a Sale for its till, and rings up and pays the given
 * number of one-product sales in cash. The parent waits for both exit codes, then uses SQL to
 * count documents, lines, payments, distinct references and per-till receipt numbers.
 */
#include "core/connection.h"
#include "repository/rpmainpgsql.h"
#include "sale/sale.h"
#include "support/pgserver.h"
#include "support/saledatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <cstdio>

namespace {

// One till: rings up and finishes `sales` sales on the database, in cash. The exit code tells
// how it went (0: all of them).
int runTill(const QStringList &arguments)
{
    // Returns the argument that follows the given option name.
    auto value = [&arguments](const char *name) { return arguments.value(arguments.indexOf(QLatin1String(name)) + 1); };
    const int till = value("--till").toInt();
    const int sales = value("--sales").toInt();
    const qint32 product = value("--product").toInt();
    // The shared connection, opened on the given database (no settings are written).
    if (!Connection::open(QLatin1String(Connection::SaleConnection), QStringLiteral("QPSQL"), value("--database"),
                          PgServer::host(), PgServer::port(), PgServer::user(), PgServer::password(), false)
             .isOpen())
        return 10;
    RPMainPGSql repository;
    SaleSettings settings;
    settings.tillNumber = till;
    settings.cashierName = QStringLiteral("Kasa %1").arg(till);
    Sale sale(&repository, settings);
    // The first payment type returned is used for every payment; an empty list ends the till with
    // exit code 11.
    const RDtoPaymentTypeList types = repository.paymentTypes();
    if (types.isEmpty())
        return 11;
    for (int i = 0; i < sales; ++i) {
        RDtoResult result = sale.addProductById(product);
        if (result.isSuccess())
            result = sale.pay(types.first(), sale.remaining());
        if (!result.isSuccess()) {
            // The message goes to stderr, which the parent forwards to its own.
            std::fprintf(stderr, "till %d sale %d: %s\n", till, i, qPrintable(result.message));
            return 12;
        }
    }
    Connection::closeDefault();
    return 0;
}

} // namespace

// Two tills on one PostgreSQL database finish sales at the same time: no reference or receipt
// number twice, nothing lost.
class TstTillRace : public QObject
{
    Q_OBJECT

private slots:
    void twoTills()
    {
        SaleDatabase db(QStringLiteral("QPSQL"));
        if (!db.ready())
            QSKIP("no PostgreSQL test server");
        const qint32 product = db.addProduct(QStringLiteral("Çay"), 1500, 10);
        const int sales = 500;
        QList<QProcess *> tills;
        for (int till = 1; till <= 2; ++till) {
            auto *process = new QProcess(this);
            // ForwardedErrorChannel passes each child's stderr through, so a till's failure
            // message shows in the test output.
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--till"), QString::number(till), QStringLiteral("--sales"),
                            QString::number(sales), QStringLiteral("--product"), QString::number(product),
                            QStringLiteral("--database"), db.shared().name()});
            tills << process;
        }
        for (QProcess *process : qAsConst(tills)) {
            // Allows up to four minutes per till for its 500 sales.
            QVERIFY(process->waitForFinished(240000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }
        Connection::reset();
        const QString total = QString::number(2 * sales);
        // 2 × 500 = 1000 documents with status 2 and 1000 distinct references, with one line and
        // one payment each.
        QCOMPARE(SaleDatabase::scalar("select count(*) from POS_DOCUMENT where status=2"), total);
        QCOMPARE(SaleDatabase::scalar("select count(distinct reference_no) from POS_DOCUMENT"), total);
        QCOMPARE(SaleDatabase::scalar("select count(*) from POS_DOCUMENT_LINE"), total);
        QCOMPARE(SaleDatabase::scalar("select count(*) from POS_PAYMENT"), total);
        for (int till = 1; till <= 2; ++till) {
            const QString where = QStringLiteral(" from POS_DOCUMENT where till_no=%1").arg(till);
            // Per till, 500 distinct receipt numbers running from exactly 1 to 500 means each
            // number was given once, with no gap.
            QCOMPARE(SaleDatabase::scalar("select count(distinct receipt_no)" + where), QString::number(sales));
            QCOMPARE(SaleDatabase::scalar("select min(receipt_no) || '-' || max(receipt_no)" + where),
                     QStringLiteral("1-%1").arg(sales));
        }
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The same binary serves as both the test and a till.
    if (arguments.contains(QStringLiteral("--till")))
        return runTill(arguments);
    TstTillRace test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tillrace.moc"

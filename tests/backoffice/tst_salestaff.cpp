/*
 * Checks how SaleStaff ties a Sale to the till's staff: which name and id finished documents
 * carry, and which actions ask for a manager's PIN. A manager and a cashier are made once in
 * initTestCase. Each test stores them in a fresh BackofficeTill, logs one of them into the shared
 * CashierSession singleton, and attaches SaleStaff to the till's sale. cleanup logs out afterwards
 * so that no test inherits a login. PinAnswerer answers each PIN pad with the next PIN from its
 * list and counts the pads shown.
 */
#include "backoffice/cashiersession.h"
#include "backoffice/pindigest.h"
#include "backoffice/salestaff.h"
#include "main/appsettings.h"
#include "support/backofficetill.h"
#include "support/pinanswerer.h"

#include <QtTest>

namespace {
// Only this PIN belongs to the manager; the cashier is made with another one.
const QString ManagerPin = QStringLiteral("9753");
} // namespace

// The open sale and the till's staff: whose name its documents carry, and what needs a manager.
class TstSaleStaff : public QObject
{
    Q_OBJECT

private:
    RDtoCashier m_manager;
    RDtoCashier m_cashier;

    void addStaff(IRepository *repository)
    {
        // VX_OK fails the test unless both staff members are stored in this till's repository.
        VX_OK(storeStaff(repository, &m_manager, &m_cashier));
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        makeStaff(&m_manager, ManagerPin, &m_cashier, QStringLiteral("2468"));
    }
    void cleanup()
    {
        // The session is a singleton shared by all tests, so logging out here keeps a login from
        // leaking into the next test.
        CashierSession::instance()->logOut();
    }

    // The documents carry the cashier logged in when they were started, else "cashierName".
    void documentsCarryTheCashier_data()
    {
        // Adds one row per database driver, read below as 'driver'.
        SaleDatabase::addDriverRows();
    }
    void documentsCarryTheCashier()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        // With nobody logged in, this setting is the name that documents carry.
        AppSettings::instance()->setValue(QStringLiteral("cashierName"), QStringLiteral("Kasa 1"));
        addStaff(till.repository());
        Sale &sale = *till.sale();
        SaleStaff::attach(&sale, nullptr, till.repository());
        QVERIFY(till.sellForCash(till.tea) > 0);
        QCOMPARE(sale.lastFinished()->startedBy, QStringLiteral("Kasa 1"));
        // With no login, the cashier id is 0.
        QCOMPARE(sale.lastFinished()->cashierId, 0);
        CashierSession::instance()->logIn(m_cashier);
        QVERIFY(till.sellForCash(till.tea) > 0);
        QCOMPARE(sale.lastFinished()->startedBy, QStringLiteral("Ayşe"));
        QCOMPARE(sale.lastFinished()->cashierId, m_cashier.id);
        // The name is also stored with the document in the database, not only on the sale in
        // memory.
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select cashier_name from POS_DOCUMENT where cashier_id=%1")
                                          .arg(m_cashier.id)),
                 QStringLiteral("Ayşe"));
    }

    // What asks a manager: voids, cancelling, discounts above the limit; a manager logged in is
    // asked nothing.
    void managerActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("managerLoggedIn");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<int>("pads");
        QTest::addColumn<bool>("done");
        // pins gives the answers in order, and an empty string means the pad was left without a
        // PIN. pads is how many pads must appear.
        QTest::newRow("void, approved") << "void" << false << QStringList{ManagerPin} << 1 << true;
        QTest::newRow("void, pad left") << "void" << false << QStringList{QString()} << 1 << false;
        QTest::newRow("void by a manager") << "void" << true << QStringList() << 0 << true;
        QTest::newRow("cancel, approved") << "cancel" << false << QStringList{ManagerPin} << 1 << true;
        QTest::newRow("cancel, pad left") << "cancel" << false << QStringList{QString()} << 1 << false;
        // The limit lies between 10 and 15 percent: 10 goes through without a pad, while 15 asks
        // for one.
        QTest::newRow("discount within the limit") << "discount 10" << false << QStringList() << 0 << true;
        QTest::newRow("discount above, approved") << "discount 15" << false << QStringList{ManagerPin} << 1 << true;
        QTest::newRow("discount above, pad left") << "discount 15" << false << QStringList{QString()} << 1 << false;
        QTest::newRow("discount above by a manager") << "discount 15" << true << QStringList() << 0 << true;
    }
    void managerActions()
    {
        QFETCH(QString, action);
        QFETCH(bool, managerLoggedIn);
        QFETCH(QStringList, pins);
        QFETCH(int, pads);
        QFETCH(bool, done);
        // These rows use SQLite only, so they run without a database server.
        BackofficeTill till(QStringLiteral("QSQLITE"));
        QVERIFY(till.ready());
        addStaff(till.repository());
        CashierSession::instance()->logIn(managerLoggedIn ? m_manager : m_cashier);
        Sale &sale = *till.sale();
        SaleStaff::attach(&sale, nullptr, till.repository());
        VX_OK(sale.addProductById(till.tea));
        VX_OK(sale.addProductById(till.coffee));
        PinAnswerer answerer(pins);
        RDtoResult result;
        if (action == QLatin1String("void"))
            result = sale.voidLines({0});
        else if (action == QLatin1String("cancel"))
            result = sale.cancel();
        else
            result = sale.setSaleDiscount(Discount::percent(action.mid(9).toInt() * 100));
        QCOMPARE(answerer.pads(), pads);
        QCOMPARE(result.isSuccess(), done);
        // A refusal comes back as Sale::ErrorDenied rather than as some other failure.
        if (!done)
            QCOMPARE(result.code, int(Sale::ErrorDenied));
        // Each pad that is shown must give the manager a reason.
        if (pads > 0)
            QVERIFY(!answerer.reasons().at(0).isEmpty());
    }
};

QTEST_MAIN(TstSaleStaff)
#include "tst_salestaff.moc"

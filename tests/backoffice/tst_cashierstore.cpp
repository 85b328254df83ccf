/*
 * Tests the cashier store, the PIN digest and the PIN guard, mostly against real databases, once
 * per driver row from SaleDatabase, each test skipping when its till cannot be made ready.
 * Database tests build their own BackofficeTill; several first write m_manager, whose salt and key
 * are derived once in initTestCase, straight through the repository so the store's first-manager
 * rule is already met. Lock-out tests give PinGuard a ManualClock, so the milliseconds that pass
 * are set exactly rather than waited for. The CashierSession singleton and the demo back end are
 * checked without a database.
 */
#include "backoffice/cashiersession.h"
#include "backoffice/cashierstore.h"
#include "backoffice/pindigest.h"
#include "backoffice/pinguard.h"
#include "repository/rpdemo.h"
#include "support/backofficetill.h"
#include "support/logcapture.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QtTest>

namespace {

// Makes an unsaved cashier with only name and role set; id, active and the PIN fields keep
// RDtoCashier's defaults, so a save decides them.
RDtoCashier person(const QString &name, RDtoCashier::Role role = RDtoCashier::Cashier)
{
    RDtoCashier c;
    c.name = name;
    c.role = role;
    return c;
}

// A guard whose clock the test moves.
struct ManualClock {
    // Milliseconds, as guard() shows: 29001 after the lock leaves one second; starting at 1000
    // keeps the time away from zero.
    qint64 now = 1000;
    // The lambda captures this, so the guard reads now on every call and a change to now moves its
    // time at once; the clock must outlive the guard's use of it, which holds here as both are
    // locals of the same test.
    void attach(PinGuard &guard)
    {
        guard.setClock([this] { return now; });
    }
};

} // namespace

// Cashiers and their PINs on real SQLite and PostgreSQL databases: what is stored, how a PIN
// finds its cashier, the lock-out, and the changes that are refused.
class TstCashierStore : public QObject
{
    Q_OBJECT

private:
    // Serves as the _data function of the database tests, so each runs once per driver row and
    // reads the driver column.
    static void drivers() { SaleDatabase::addDriverRows(); }

    // Manager with PIN 9753, derived once with the full PinDigest::Iterations and copied into each
    // test that needs a stored manager.
    RDtoCashier m_manager;

private slots:
    void initTestCase()
    {
        m_manager = person(QStringLiteral("Müdür"), RDtoCashier::Manager);
        m_manager.pinSalt = PinDigest::newSalt();
        m_manager.pinIterations = PinDigest::Iterations;
        m_manager.pinKey = PinDigest::key(QStringLiteral("9753"), m_manager.pinSalt, m_manager.pinIterations);
    }

    void wellFormedPins_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("wellFormed");
        // Only four to six ASCII digits pass: Arabic-Indic digits, a sign and an inner blank fail
        // even though they could read as numbers.
        QTest::newRow("four digits") << "1234" << true;
        QTest::newRow("six digits") << "000000" << true;
        QTest::newRow("three digits") << "123" << false;
        QTest::newRow("seven digits") << "1234567" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letter") << "12a4" << false;
        QTest::newRow("blank inside") << "12 34" << false;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("١٢٣٤") << false;
        QTest::newRow("sign") << "-1234" << false;
    }
    void wellFormedPins()
    {
        QFETCH(QString, pin);
        QFETCH(bool, wellFormed);
        QCOMPARE(PinDigest::isWellFormed(pin), wellFormed);
    }

    // The key depends on PIN and salt, never contains the PIN, and a fresh salt differs each time.
    void digest()
    {
        // newSalt returns hex text, two characters per byte, hence SaltBytes*2; two calls in a row
        // give different salts.
        const QString salt = PinDigest::newSalt();
        QCOMPARE(salt.size(), PinDigest::SaltBytes * 2);
        QVERIFY(salt != PinDigest::newSalt());
        const QString key = PinDigest::key(QStringLiteral("4711"), salt, 1000);
        QCOMPARE(key.size(), PinDigest::KeyBytes * 2);
        QCOMPARE(PinDigest::key(QStringLiteral("4711"), salt, 1000), key);
        QVERIFY(PinDigest::key(QStringLiteral("4712"), salt, 1000) != key);
        QVERIFY(PinDigest::key(QStringLiteral("4711"), PinDigest::newSalt(), 1000) != key);
        QVERIFY(PinDigest::key(QStringLiteral("4711"), salt, 1001) != key);
        QVERIFY(PinDigest::sameKey(key, key));
        // sameKey is false when either side is empty, so an empty stored key never matches, not
        // even another empty key.
        QVERIFY(!PinDigest::sameKey(key, QString()));
        QVERIFY(!PinDigest::sameKey(QString(), QString()));
        // RFC 7914's PBKDF2-HMAC-SHA256 vector ("passwd", "salt", 1 iteration), first 32 bytes.
        QCOMPARE(PinDigest::key(QStringLiteral("passwd"), QStringLiteral("73616c74"), 1),
                 QStringLiteral("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));
    }

    // The key is QPasswordDigestor's PBKDF2-HMAC-SHA256, whatever the lengths of PIN and salt.
    void sameKeyAsQt_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        // The rows cross SHA-256's 64-byte block: a 60-byte salt plus PBKDF2's 4-byte block index
        // fills one block, 130 bytes spans more, and passwords of 64 and 70 bytes reach HMAC's key
        // at and over the block length.
        QTest::newRow("pin, one iteration") << "1234" << QByteArray(16, 'a') << 1;
        QTest::newRow("pin, a thousand") << "987654" << QByteArray::fromHex("00ff10203040506070809aabbccddeef") << 1000;
        QTest::newRow("salt filling a block") << "5555" << QByteArray(60, 's') << 3;
        QTest::newRow("salt over a block") << "5555" << QByteArray(130, 'z') << 2;
        QTest::newRow("password over a block") << QString(70, QLatin1Char('p')) << QByteArray(16, 'q') << 5;
        QTest::newRow("password of a whole block") << QString(64, QLatin1Char('p')) << QByteArray(8, 'q') << 5;
    }
    void sameKeyAsQt()
    {
        QFETCH(QString, pin);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        const QByteArray qt = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, pin.toUtf8(), salt,
                                                                 iterations, PinDigest::KeyBytes);
        // The salt is handed to PinDigest as hex of the same raw bytes given to Qt, and both keys
        // are compared as hex.
        QCOMPARE(PinDigest::key(pin, QString::fromLatin1(salt.toHex()), iterations), QString::fromLatin1(qt.toHex()));
    }

    // Lock-out after five wrong PINs in a row, for thirty seconds; a right PIN resets the count.
    void guard()
    {
        // Four failures, a success, then four more: none of these locks, so the success reset the
        // count; only the fifth failure in a row returns true.
        PinGuard guard;
        ManualClock clock;
        clock.attach(guard);
        for (int i = 1; i < PinGuard::MaxFailures; ++i)
            QVERIFY(!guard.recordFailure());
        guard.recordSuccess();
        for (int i = 1; i < PinGuard::MaxFailures; ++i)
            QVERIFY(!guard.recordFailure());
        QVERIFY(!guard.isLocked());
        QVERIFY(guard.recordFailure());
        QVERIFY(guard.isLocked());
        // After 29001 ms, 999 ms remain and secondsLeft rounds up to 1; at exactly 30000 ms the
        // lock is over and it reports 0.
        QCOMPARE(guard.secondsLeft(), 30);
        clock.now += 29001;
        QCOMPARE(guard.secondsLeft(), 1);
        clock.now += 999;
        QVERIFY(!guard.isLocked());
        QCOMPARE(guard.secondsLeft(), 0);
        QVERIFY(!guard.recordFailure()); // a new count
    }

    // Stored: the key, salt and iteration count, never the PIN; the PIN finds its cashier, a
    // wrong one nobody, and the cashiers share one salt.
    void storeAndCheck_data() { drivers(); }
    void storeAndCheck()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        // Captures log output during the saves so the loop below can check that neither PIN
        // appears in any logged line.
        LogCapture log;
        CashierStore store(till.repository());
        QVERIFY(!store.hasCashiers());
        // The leading, trailing and inner runs of blanks collapse, giving Ayşe Yılmaz, as the next
        // checks show.
        RDtoCashier ayse = person(QStringLiteral("  Ayşe   Yılmaz "), RDtoCashier::Manager);
        VX_OK(store.save(&ayse, QStringLiteral("482913")));
        QVERIFY(ayse.id > 0);
        QCOMPARE(ayse.name, QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(ayse.pinIterations, PinDigest::Iterations);
        RDtoCashier mehmet = person(QStringLiteral("Mehmet"));
        VX_OK(store.save(&mehmet, QStringLiteral("7305")));
        QVERIFY(store.hasCashiers());
        // Every cashier shares one salt, so equal PINs give equal keys;
        // sameKeyTwiceIsRefusedByTheDatabase relies on that to catch a duplicate PIN.
        QCOMPARE(mehmet.pinSalt, ayse.pinSalt);

        const QString stored = SaleDatabase::scalar(
            QStringLiteral("select name || '|' || pin_key || '|' || pin_salt || '|' || pin_iterations from POS_CASHIER "
                           "where id=%1").arg(ayse.id));
        QVERIFY2(!stored.contains(QLatin1String("482913")), qPrintable(stored));
        // The stored row keeps the key, salt and iteration count, 100000 here, matching
        // PinDigest::Iterations checked above.
        QVERIFY(stored.endsWith(QLatin1String("|100000")));
        for (const QString &line : log.texts()) {
            QVERIFY2(!line.contains(QLatin1String("482913")) && !line.contains(QLatin1String("7305")), qPrintable(line));
        }

        PinGuard guard;
        RDtoCashier found;
        VX_OK(store.check(QStringLiteral("7305"), guard, &found));
        QCOMPARE(found.id, mehmet.id);
        QCOMPARE(found.name, QStringLiteral("Mehmet"));
        QVERIFY(!found.isManager());
        // All these checks share one guard, and the single wrong PIN stays under MaxFailures;
        // checkManager finds the cashier by PIN but refuses a non-manager with ErrorNotManager
        // rather than ErrorWrongPin.
        QCOMPARE(store.check(QStringLiteral("7306"), guard, &found).code, int(CashierStore::ErrorWrongPin));
        QCOMPARE(store.checkManager(QStringLiteral("7305"), guard, &found).code, int(CashierStore::ErrorNotManager));
        VX_OK(store.checkManager(QStringLiteral("482913"), guard, &found));
        QCOMPARE(found.id, ayse.id);

        // A new PIN and a rename; an empty PIN keeps the old one.
        mehmet.name = QStringLiteral("Mehmet Can");
        VX_OK(store.save(&mehmet, QString()));
        VX_OK(store.check(QStringLiteral("7305"), guard, &found));
        QCOMPARE(found.name, QStringLiteral("Mehmet Can"));
        VX_OK(store.save(&mehmet, QStringLiteral("1111")));
        QCOMPARE(store.check(QStringLiteral("7305"), guard, &found).code, int(CashierStore::ErrorWrongPin));
        VX_OK(store.check(QStringLiteral("1111"), guard, &found));

        // An inactive cashier cannot log in, and their PIN is free again.
        mehmet.active = false;
        // Once inactive, Mehmet is no longer found by 1111, and the duplicate check lets Zeynep
        // take the same PIN.
        VX_OK(store.save(&mehmet, QString()));
        QCOMPARE(store.check(QStringLiteral("1111"), guard, &found).code, int(CashierStore::ErrorWrongPin));
        RDtoCashier zeynep = person(QStringLiteral("Zeynep"));
        VX_OK(store.save(&zeynep, QStringLiteral("1111")));

        RDtoCashierList list;
        VX_OK(store.list(&list));
        // The list includes inactive cashiers, three in all.
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).name, QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(list.at(1).name, QStringLiteral("Zeynep"));
        QCOMPARE(list.at(2).name, QStringLiteral("Mehmet Can")); // inactive ones last
    }

    // Each refused change says why in Turkish and stores nothing.
    void refusedChanges_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Each case runs once per driver, with the driver name prefixed so row names stay unique;
        // the lambda returns the new row, so the remaining columns stream onto it.
        for (const char *driver : {"QSQLITE", "QPSQL"}) {
            const QString d = QLatin1String(driver);
            auto row = [&d](const char *name) -> QTestData & { return QTest::newRow(qPrintable(d + QLatin1Char(' ') + QLatin1String(name))) << d; };
            // The two duplicate rows differ only in role, showing the duplicate check does not
            // depend on it; the other rows fail input checks before any lookup.
            row("empty name") << "   " << 0 << true << "2468" << int(CashierStore::ErrorInput) << "Kasiyerin adını yazın.";
            // 101 characters is one over the 100 allowed.
            row("long name") << QString(101, QLatin1Char('a')) << 0 << true << "2468" << int(CashierStore::ErrorInput)
                             << "Ad en çok 100 karakter olabilir.";
            row("short pin") << "Ali" << 0 << true << "123" << int(CashierStore::ErrorInput)
                             << "PIN 4 ile 6 rakamdan oluşmalı.";
            row("long pin") << "Ali" << 0 << true << "1234567" << int(CashierStore::ErrorInput)
                            << "PIN 4 ile 6 rakamdan oluşmalı.";
            row("letters in pin") << "Ali" << 0 << true << "12ab" << int(CashierStore::ErrorInput)
                                  << "PIN 4 ile 6 rakamdan oluşmalı.";
            row("no pin") << "Ali" << 0 << true << "" << int(CashierStore::ErrorInput) << "PIN 4 ile 6 rakamdan oluşmalı.";
            row("same pin as the manager") << "Ali" << 0 << true << "9753" << int(CashierStore::ErrorDuplicate)
                                           << "Bu PIN başka bir kasiyerde kullanılıyor.";
            row("same pin, as manager") << "Ali" << 1 << true << "9753" << int(CashierStore::ErrorDuplicate)
                                        << "Bu PIN başka bir kasiyerde kullanılıyor.";
        }
    }
    void refusedChanges()
    {
        QFETCH(QString, driver);
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(bool, active);
        QFETCH(QString, pin);
        QFETCH(int, code);
        QFETCH(QString, message);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        CashierStore store(till.repository());
        // Saved through the repository with its key already set, so no derivation runs; with a
        // manager present, each row fails only for the reason it tests.
        RDtoCashier manager = m_manager; // PIN 9753, its key made once
        VX_OK(till.repository()->saveCashier(&manager));
        const QString before = SaleDatabase::scalar(QStringLiteral("select count(*) from POS_CASHIER"));

        RDtoCashier cashier = person(name, RDtoCashier::Role(role));
        cashier.active = active;
        const RDtoResult result = store.save(&cashier, pin);
        QCOMPARE(result.code, code);
        QCOMPARE(result.message, message);
        // A refused save leaves the cashier's id at 0 and the row count unchanged.
        QCOMPARE(cashier.id, 0);
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select count(*) from POS_CASHIER")), before);
    }

    // Someone must always be able to approve: the first cashier is a manager, and the last
    // active manager stays one.
    void alwaysAManager_data() { drivers(); }
    void alwaysAManager()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        CashierStore store(till.repository());
        RDtoCashier first = person(QStringLiteral("Ali"));
        // A non-manager as the first cashier is refused; the same object saved again as a manager
        // goes through.
        RDtoResult result = store.save(&first, QStringLiteral("1357"));
        QCOMPARE(result.message, QStringLiteral("İlk kasiyer bir yönetici olmalı."));
        first.role = RDtoCashier::Manager;
        VX_OK(store.save(&first, QStringLiteral("1357")));
        RDtoCashier second = person(QStringLiteral("Veli"));
        VX_OK(store.save(&second, QStringLiteral("2468")));

        // While Veli is still active, demoting or deactivating the only active manager is refused
        // with the same message.
        RDtoCashier demoted = first;
        demoted.role = RDtoCashier::Cashier;
        QCOMPARE(store.save(&demoted, QString()).message, QStringLiteral("En az bir etkin yönetici kalmalı."));
        RDtoCashier gone = first;
        gone.active = false;
        QCOMPARE(store.save(&gone, QString()).message, QStringLiteral("En az bir etkin yönetici kalmalı."));

        // With nobody else active, the last one may go: the till is open to anyone again.
        second.active = false;
        VX_OK(store.save(&second, QString()));
        // Order matters: Veli must be inactive first, then the manager may go; hasCashiers is
        // false with both rows still stored, so it counts only active cashiers.
        VX_OK(store.save(&gone, QString()));
        QVERIFY(!store.hasCashiers());
    }

    // Five wrong PINs lock the pad for thirty seconds, even for the right PIN; malformed ones
    // do not count.
    void lockOut_data() { drivers(); }
    void lockOut()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        CashierStore store(till.repository());
        RDtoCashier manager = m_manager; // PIN 9753
        VX_OK(till.repository()->saveCashier(&manager));
        PinGuard guard;
        ManualClock clock;
        clock.attach(guard);
        RDtoCashier found;
        // Each pass makes one wrong well-formed PIN, which counts, and one two-digit PIN, refused
        // as ErrorInput without counting; after the four passes the guard holds four failures, not
        // eight.
        for (int i = 1; i < PinGuard::MaxFailures; ++i) {
            const RDtoResult wrong = store.check(QStringLiteral("0000"), guard, &found);
            QCOMPARE(wrong.code, int(CashierStore::ErrorWrongPin));
            QCOMPARE(wrong.message, QStringLiteral("PIN yanlış."));
            QCOMPARE(store.check(QStringLiteral("12"), guard, &found).code, int(CashierStore::ErrorInput));
        }
        // The fifth wrong PIN locks, and this result already carries the lock message instead of
        // the wrong-PIN one.
        RDtoResult locked = store.check(QStringLiteral("0000"), guard, &found);
        QCOMPARE(locked.code, int(CashierStore::ErrorLocked));
        QCOMPARE(locked.message, QStringLiteral("5 kez yanlış PIN girildi: PIN girişi 30 saniye kilitlendi."));
        // Twelve seconds into the thirty-second lock, 18 remain; even the manager's right PIN is
        // refused and found keeps id 0.
        clock.now += 12000;
        locked = store.check(QStringLiteral("9753"), guard, &found);
        QCOMPARE(locked.code, int(CashierStore::ErrorLocked));
        QCOMPARE(locked.message, QStringLiteral("Çok fazla yanlış PIN girildi: 18 saniye bekleyin."));
        QCOMPARE(found.id, 0);
        // At exactly 30000 ms the lock has ended, as in guard(), and the right PIN finds the
        // manager.
        clock.now += 18000;
        VX_OK(store.check(QStringLiteral("9753"), guard, &found));
        QCOMPARE(found.id, manager.id);
    }

    // Two tills adding the same PIN at once: the index lets one through.
    void sameKeyTwiceIsRefusedByTheDatabase_data() { drivers(); }
    void sameKeyTwiceIsRefusedByTheDatabase()
    {
        QFETCH(QString, driver);
        BackofficeTill till(driver);
        if (!till.ready())
            QSKIP("no PostgreSQL test server");
        CashierStore store(till.repository());
        RDtoCashier manager = m_manager; // PIN 9753
        VX_OK(till.repository()->saveCashier(&manager));
        // The copy keeps the stored key and salt but has a new name and id 0 and goes straight to
        // the repository, so the refusal comes from the database index, as ErrorConflict with the
        // store's duplicate message, and one row remains.
        RDtoCashier copy = manager; // what the other till would have derived
        copy.id = 0;
        copy.name = QStringLiteral("Kopya");
        const RDtoResult result = till.repository()->saveCashier(&copy);
        QCOMPARE(result.code, int(IRepository::ErrorConflict));
        QCOMPARE(result.message, QStringLiteral("Bu PIN başka bir kasiyerde kullanılıyor."));
        QCOMPARE(SaleDatabase::scalar(QStringLiteral("select count(*) from POS_CASHIER")), QStringLiteral("1"));
    }

    // The session keeps who is logged in, follows changes to that cashier and forgets the key.
    void session()
    {
        // The session is a process-wide singleton and this class has no cleanup, so the test needs
        // nobody logged in when it starts.
        CashierSession *session = CashierSession::instance();
        QSignalSpy changed(session, &CashierSession::cashierChanged);
        QVERIFY(!session->isLoggedIn());
        // name() returns the given fallback while logged out and the cashier's name once logged
        // in.
        QCOMPARE(session->name(QStringLiteral("Kasa 1")), QStringLiteral("Kasa 1"));
        RDtoCashier ali = person(QStringLiteral("Ali"), RDtoCashier::Manager);
        ali.id = 7;
        ali.pinKey = QStringLiteral("abcd");
        session->logIn(ali);
        QVERIFY(session->isManager());
        QCOMPARE(session->name(QStringLiteral("Kasa 1")), QStringLiteral("Ali"));
        // logIn keeps the cashier but clears pinKey, so the session holds no key.
        QVERIFY(session->current().pinKey.isEmpty());
        ali.name = QStringLiteral("Ali Veli");
        ali.role = RDtoCashier::Cashier;
        // The entry is matched by id, since its name has changed, and its new name and role
        // replace the session's; an inactive entry logs the session out.
        session->cashiersChanged({ali});
        QCOMPARE(session->current().name, QStringLiteral("Ali Veli"));
        QVERIFY(!session->isManager());
        ali.active = false;
        session->cashiersChanged({ali});
        QVERIFY(!session->isLoggedIn());
        // Three emissions: the login, the update and the logout.
        QCOMPARE(changed.count(), 3);
    }

    // The demonstration back end keeps no cashiers and says so.
    void demoRefuses()
    {
        // Listing fails with ErrorSchema and the demo-mode message, hasCashiers reports none, and
        // a save is refused with the same message.
        RPDemo demo;
        CashierStore store(&demo);
        RDtoCashierList list;
        const RDtoResult result = store.list(&list);
        QCOMPARE(result.code, int(IRepository::ErrorSchema));
        QCOMPARE(result.message, QStringLiteral("Demo modunda bu işlem gerçekleştirilemez"));
        QVERIFY(!store.hasCashiers());
        RDtoCashier ali = person(QStringLiteral("Ali"), RDtoCashier::Manager);
        QCOMPARE(store.save(&ali, QStringLiteral("1234")).message, QStringLiteral("Demo modunda bu işlem gerçekleştirilemez"));
    }
};

QTEST_MAIN(TstCashierStore)
#include "tst_cashierstore.moc"

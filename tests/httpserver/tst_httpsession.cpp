// Sessions and the session cookie.
#include "httpserver/httprequest.h"
#include "httpserver/httpsessionstore.h"
#include "httpserver/responsewriter.h"

#include <QBuffer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>
#include <vector>

using namespace httpcore;

namespace {

// Builds a parsed GET request for /x with the default server config; the Cookie header is added
// only when cookieHeader is non-empty, and consumeFrom is called until the buffer has no bytes
// left, so the whole request has been read on return.
std::unique_ptr<HttpRequest> requestWithCookie(const QByteArray &cookieHeader)
{
    auto request = std::make_unique<HttpRequest>(HttpServerConfig());
    QBuffer buffer;
    buffer.setData("GET /x HTTP/1.1\r\n" + (cookieHeader.isEmpty() ? QByteArray() : "Cookie: " + cookieHeader + "\r\n") + "\r\n");
    buffer.open(QIODevice::ReadOnly);
    while (buffer.bytesAvailable() > 0)
        request->consumeFrom(&buffer);
    return request;
}

} // namespace

class TestHttpSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void unknownIdWithoutCreateGivesNullAndNoCookie();
    void sameIdSharesValues();
    void cookieCarriesStoreSettings();
    void expiredSessionIsDeletedAndAnnounced();
    void fullStoreDropsLeastRecentlyUsed();
    void renewedSessionReplacesTheOldId();
    void handlesShareDataUntilLastGoes();
    void concurrentUseOfOneSession();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_settings;
};

// Runs before every test function, so each one gets a new temporary directory and settings file
// and no state carries over between tests.
void TestHttpSession::init()
{
    m_dir.reset(new QTemporaryDir);
    m_settings.reset(new QSettings(m_dir->filePath("rest.ini"), QSettings::IniFormat));
    // The group is left open, so the keys below and any setValue a test makes later, such as
    // maxSessions or a shorter expirationTime, all land in the sessions group.
    m_settings->beginGroup("sessions");
    // The expiration is in milliseconds: 1800000 ms is 30 minutes, which shows up as Max-Age=1800
    // in the cookie test.
    m_settings->setValue("expirationTime", 1800000);
    m_settings->setValue("cookieName", "sessionid");
    m_settings->setValue("cookiePath", "/");
}

void TestHttpSession::unknownIdWithoutCreateGivesNullAndNoCookie()
{
    HttpSessionStore store(m_settings.get());
    // The cookie value has the brace form of a real id but names no stored session, so it must be
    // treated like no cookie at all.
    auto request = requestWithCookie("sessionid={not-a-session}");
    ResponseWriter response(nullptr);
    QVERIFY(store.sessionIdOf(*request, response).isEmpty());
    // With create false an unknown id gives a null handle, puts no cookie on the response and adds
    // nothing to the store.
    QVERIFY(store.getSession(*request, response, false).isNull());
    QVERIFY(response.cookies().isEmpty());
    QCOMPARE(store.count(), 0);
}

void TestHttpSession::sameIdSharesValues()
{
    HttpSessionStore store(m_settings.get());
    auto first = requestWithCookie(QByteArray());
    ResponseWriter firstResponse(nullptr);
    HttpSession created = store.getSession(*first, firstResponse, true);
    QVERIFY(!created.isNull());
    // Created ids are wrapped in braces, the same shape the unknown-id test gives its cookie.
    QVERIFY(created.id().startsWith('{') && created.id().endsWith('}'));
    created.set("au", QStringLiteral("kvtoper"));

    // The session cookie is not the first one in the header, so the lookup has to pick it out by
    // name from several cookies.
    auto second = requestWithCookie("other=1; sessionid=" + created.id());
    ResponseWriter secondResponse(nullptr);
    HttpSession found = store.getSession(*second, secondResponse, false);
    QCOMPARE(found.id(), created.id());
    QCOMPARE(found.get("au").toString(), QStringLiteral("kvtoper"));
    // Removing through one handle must be visible through the other, which shows both handles
    // point at the same stored data and not at copies.
    found.remove("au");
    QVERIFY(!created.contains("au"));
    QVERIFY(!created.get("au").isValid());
    // Finding an existing session also puts its cookie on the response, even though create was
    // false.
    QCOMPARE(secondResponse.cookies().value("sessionid").value(), created.id());
}

void TestHttpSession::cookieCarriesStoreSettings()
{
    HttpSessionStore store(m_settings.get());
    auto request = requestWithCookie(QByteArray());
    ResponseWriter response(nullptr);
    const HttpSession session = store.getSession(*request, response, true);
    // The expected cookie text follows from the settings: Max-Age is 1800000 ms divided by 1000,
    // and Path comes from cookiePath.
    QCOMPARE(response.cookies().value("sessionid").toByteArray(),
             "sessionid=" + session.id() + "; Max-Age=1800; Path=/; HttpOnly; SameSite=Lax; Version=1");
    // A cookie already on the response counts before the request's.
    QCOMPARE(store.sessionIdOf(*requestWithCookie("sessionid=stale"), response), session.id());
}

void TestHttpSession::expiredSessionIsDeletedAndAnnounced()
{
    // A 50 ms lifetime with the 120 ms wait below makes the first session expire well before the
    // sweep.
    m_settings->setValue("expirationTime", 50);
    HttpSessionStore store(m_settings.get());
    QSignalSpy deleted(&store, &HttpSessionStore::sessionDeleted);
    auto request = requestWithCookie(QByteArray());
    ResponseWriter response(nullptr);
    HttpSession old = store.getSession(*request, response, true);
    const QByteArray oldId = old.id();
    QTest::qWait(120);
    ResponseWriter other(nullptr);
    // The request has no cookie, so this makes a second, newer session that is still within its
    // lifetime when the sweep runs.
    HttpSession fresh = store.getSession(*request, other, true);

    // The sweep is called directly, so the test does not depend on the store's timer firing.
    store.sessionTimerEvent();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toByteArray(), oldId);
    QCOMPARE(store.count(), 1);
    auto again = requestWithCookie("sessionid=" + oldId);
    ResponseWriter third(nullptr);
    QVERIFY(store.getSession(*again, third, false).isNull());
    // A handle held elsewhere still reads its data.
    QCOMPARE(old.id(), oldId);
}

void TestHttpSession::fullStoreDropsLeastRecentlyUsed()
{
    // With no maxSessions key the store falls back to 10000.
    QCOMPARE(HttpSessionStore(m_settings.get()).maxSessions(), 10000);
    m_settings->setValue("maxSessions", 3);
    HttpSessionStore store(m_settings.get());
    QCOMPARE(store.maxSessions(), 3);
    QSignalSpy deleted(&store, &HttpSessionStore::sessionDeleted);
    auto fresh = requestWithCookie(QByteArray());
    QList<QByteArray> ids;
    for (int i = 0; i < 3; ++i) {
        ResponseWriter response(nullptr);
        ids << store.getSession(*fresh, response, true).id();
        // The waits give each session its own last-access time, so the least recently used one is
        // not decided by a tie.
        QTest::qWait(5); // distinct last-access times
    }
    // The first is used again, so the second is now the least recently used.
    ResponseWriter reuse(nullptr);
    QVERIFY(!store.getSession(*requestWithCookie("sessionid=" + ids.at(0)), reuse, false).isNull());
    QTest::qWait(5);

    ResponseWriter fourth(nullptr);
    // Making a fourth session in a store capped at 3 evicts exactly one: ids[1], whose last access
    // is the oldest once ids[0] has been used again.
    const QByteArray newest = store.getSession(*fresh, fourth, true).id();
    QCOMPARE(store.count(), 3);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toByteArray(), ids.at(1));
    for (const QByteArray &kept : {ids.at(0), ids.at(2), newest}) {
        ResponseWriter check(nullptr);
        QVERIFY(!store.getSession(*requestWithCookie("sessionid=" + kept), check, false).isNull());
    }
    ResponseWriter gone(nullptr);
    QVERIFY(store.getSession(*requestWithCookie("sessionid=" + ids.at(1)), gone, false).isNull());
}

// A session id known before a login must not be the one that carries it afterwards.
void TestHttpSession::renewedSessionReplacesTheOldId()
{
    HttpSessionStore store(m_settings.get());
    QSignalSpy deleted(&store, &HttpSessionStore::sessionDeleted);
    auto first = requestWithCookie(QByteArray());
    ResponseWriter firstResponse(nullptr);
    HttpSession planted = store.getSession(*first, firstResponse, true);
    planted.set("x", 1);

    auto withOld = requestWithCookie("sessionid=" + planted.id());
    ResponseWriter response(nullptr);
    store.getSession(*withOld, response, false); // puts the old id on the response, as service() does
    // Renewing must delete the old session, hand out a new id with none of the old values, and
    // replace the cookie on the response with the new id.
    const HttpSession renewed = store.renewSession(*withOld, response);
    QVERIFY(!renewed.isNull());
    QVERIFY(renewed.id() != planted.id());
    QVERIFY(!renewed.contains("x"));
    QCOMPARE(response.cookies().value("sessionid").value(), renewed.id());
    // The count stays at 1: the new session is added and the old one removed.
    QCOMPARE(store.count(), 1);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toByteArray(), planted.id());
    ResponseWriter later(nullptr);
    QVERIFY(store.getSession(*withOld, later, false).isNull());

    // Without a session before, renewing simply makes one.
    ResponseWriter plain(nullptr);
    // The first request carries no cookie, so there is nothing to delete and renewing only adds a
    // session, which brings the count to 2.
    QVERIFY(!store.renewSession(*first, plain).isNull());
    QCOMPARE(store.count(), 2);
}

void TestHttpSession::handlesShareDataUntilLastGoes()
{
    // Passing true makes a handle with its own data; the default constructor gives a null handle
    // with none.
    HttpSession a(true);
    a.set("k", 1);
    HttpSession b = a;
    HttpSession c;
    QVERIFY(c.isNull());
    QVERIFY(!c.contains("k"));
    c = b;
    // Resetting a leaves the data alive, because b and c still refer to it.
    a = HttpSession();
    QVERIFY(a.isNull());
    QCOMPARE(c.get("k").toInt(), 1);
    // Assigning a handle to itself must keep the shared data intact; the read through b checks
    // this.
    c = c;
    QCOMPARE(b.get("k").toInt(), 1);
    const qint64 before = b.lastAccess();
    QTest::qWait(5);
    // Touching through b updates the last access seen through c, because lastAccess belongs to the
    // shared data and not to the handle.
    b.touch();
    QVERIFY(c.lastAccess() > before);
}

void TestHttpSession::concurrentUseOfOneSession()
{
    HttpSessionStore store(m_settings.get());
    auto request = requestWithCookie(QByteArray());
    ResponseWriter response(nullptr);
    const QByteArray id = store.getSession(*request, response, true).id();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // Each of the 8 threads gets its own copy of id and writes only its own key k0 to k7, so
        // after 300 rounds every key holds 299, the last value written, whatever the interleaving.
        threads.emplace_back([&store, id, t]() {
            auto mine = requestWithCookie("sessionid=" + id);
            for (int i = 0; i < 300; ++i) {
                ResponseWriter reply(nullptr);
                HttpSession session = store.getSession(*mine, reply, false);
                session.set("k" + QByteArray::number(t), i);
                session.get("k0");
                HttpSession copy = session;
                copy.touch();
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
    // This overload looks a session up by id alone, with no request or response.
    const HttpSession session = store.getSession(id);
    for (int t = 0; t < 8; ++t)
        QCOMPARE(session.get("k" + QByteArray::number(t)).toInt(), 299);
}

QTEST_GUILESS_MAIN(TestHttpSession)
#include "tst_httpsession.moc"

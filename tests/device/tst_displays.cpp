/*
 * Drives the display drivers through a PtyPair line, or a TcpPeer, and compares the exact bytes
 * each driver writes against expected sequences built from hex literals and the centring helper
 * c20. factoryFor maps a model key to a constructor, so data-driven rows can build any driver
 * behind the BaseVfd interface. Several drivers write start-up bytes as soon as they are built, so
 * skipStartUp has to run after construction and before the call under test. init runs before every
 * test and fixes the default locale, while m_settings writes the keys a driver reads when its spec
 * is empty. Other tests cover disabled displays, absent ports, status replies, device tests and
 * reconnecting over TCP.
 */
#include "device/keyboardescort.h"
#include "device/keyboardhengyu.h"
#include "device/vfdcd7220.h"
#include "device/vfdibmsurepos500.h"
#include "device/vfdiposwithkeyboard.h"
#include "device/vfdmpos.h"
#include "device/vfdpossifypl100f.h"
#include "repository/rdtoresult.h"
#include "support/ptypair.h"
#include "support/tcppeer.h"
#include "support/testsettings.h"

#include <QtTest>

#include <functional>
#include <memory>

using Factory = std::function<BaseVfd *(const QString &spec)>;
Q_DECLARE_METATYPE(Factory)

namespace {
// Matching is exact and case-sensitive, so any key not listed, including "ESCORT" and an empty
// string, falls through to KeyboardEscort. Each lambda allocates with new and hands the object to
// the caller, which the tests hold in std::unique_ptr.
Factory factoryFor(const QString &model)
{
    if (model == "CD7220")
        return [](const QString &s) -> BaseVfd * { return new VFDCD7220(s); };
    if (model == "IBM")
        return [](const QString &s) -> BaseVfd * { return new VFDIbmSurePos500(s); };
    if (model == "MPOS")
        return [](const QString &s) -> BaseVfd * { return new VFDMPos(s); };
    if (model == "IPOS")
        return [](const QString &s) -> BaseVfd * { return new VFDIPosWithKeyboard(s); };
    if (model == "POSSIFY")
        return [](const QString &s) -> BaseVfd * { return new VFDPossifyPL100F(s); };
    if (model == "HENGYU")
        return [](const QString &s) -> BaseVfd * { return new KeyboardHengyu(s); };
    return [](const QString &s) -> BaseVfd * { return new KeyboardEscort(s); };
}

// Supplies the keys for the per-model rows and loops. Every key except "ESCORT" has its own branch
// in factoryFor, and "ESCORT" reaches KeyboardEscort through the fallback.
const QStringList allModels = {"CD7220", "IBM", "MPOS", "IPOS", "POSSIFY", "HENGYU", "ESCORT"};

QByteArray blanks(int n) { return QByteArray(n, ' '); }
// text centred in 20 columns (text is plain ASCII here)
QByteArray c20(const QByteArray &text)
{
    // Integer division puts the odd blank on the right. "12345" gives before = (20 - 5) / 2 = 7
    // and after = 20 - 7 - 5 = 8, which matches the "5 characters centred" row; "AB" gives 9 and
    // 9.
    const int before = (20 - text.size()) / 2;
    return blanks(before) + text + blanks(20 - before - text.size());
}
QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

// What each model sends as soon as it is built.
QByteArray startUpBytes(const QString &model)
{
    static const QMap<QString, QByteArray> bytes = {{"CD7220", hex("1b3d311b11")},  {"IBM", hex("0111140205")},
                                                    {"MPOS", hex("1b491b53")},       {"IPOS", hex("1b3d301b40")},
                                                    {"POSSIFY", hex("1b401b111b7408")}};
    // value() returns an empty array for a key that has no entry, so skipStartUp then waits for
    // zero bytes.
    return bytes.value(model);
}

// Waits until the start-up bytes of a freshly built display are through, then forgets them.
void skipStartUp(PtyPair &pty, const QString &model)
{
    // The wait has to come first. Clearing before the bytes arrive would let late start-up bytes
    // land in front of the data the test compares next.
    pty.waitForBytes(startUpBytes(model).size());
    pty.clearReceived();
}
} // namespace

class TestDisplays : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startUpChain_data();
    void startUpChain();
    void cd7220Lines_data();
    void cd7220Lines();
    void modelLines_data();
    void modelLines();
    void turkishLetters_data();
    void turkishLetters();
    void controlBytesBlanked_data();
    void controlBytesBlanked();
    void mposCacheAndStatus();
    void mposStatusOfWrongLength();
    void disabledDisplaySendsNothing_data();
    void disabledDisplaySendsNothing();
    void itemAndRateLines();
    void itemRouting();
    void operatorTexts();
    void settingsTexts();
    void setMode();
    void testDevice_data();
    void testDevice();
    void testDeviceFailures();
    void testDeviceLineLost_data();
    void testDeviceLineLost();
    void portThatDoesNotOpen();
    void overTcp();

private:
    // Lets a test store settings that a driver or the registry reads, such as "vfdPort" and the
    // panel message keys.
    TestSettings m_settings;
};

void TestDisplays::init()
{
    // The local object is not used after it is built, so only what TestSettings does on
    // construction and destruction takes effect here.
    TestSettings reset;
    // Set before each test so the drivers run under the same default locale whatever the host's
    // locale is.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

void TestDisplays::startUpChain_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("bytes");
    // One row per model; a model with no start-up entry expects an empty array.
    for (const QString &m : allModels)
        QTest::newRow(qPrintable(m)) << m << startUpBytes(m); // Hengyu and Escort: nothing
}

void TestDisplays::startUpChain()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, bytes);
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    // An empty spec makes the driver read "vfdPort".
    m_settings.set(QStringLiteral("vfdPort"), pty.deviceSpec(9600));
    std::unique_ptr<BaseVfd> display(factoryFor(model)(QString()));
    // The driver is expected to report the stored spec without its leading character.
    QCOMPARE(display->portSpec(), pty.deviceSpec(9600).mid(1));
    QCOMPARE(pty.waitForData(bytes), bytes);
}

void TestDisplays::cd7220Lines_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QByteArray>("bytes");
    // Every expected row starts with head, which is also the first three of the CD7220 start-up
    // bytes. In the single-line rows, a precedes the first line's text and b the second's.
    const QByteArray head = hex("1b3d31");
    const QByteArray a = hex("1b5141"), b = hex("1b5142"), cr = hex("0d");
    QTest::newRow("both empty blanks line 1 only") << "" << "" << head + a + blanks(20) + cr;
    // The ş is folded to s. The folded text has 11 characters, so c20 puts 4 blanks before it and
    // 5 after.
    QTest::newRow("line 1 only") << "Hoşgeldiniz" << "" << head + a + c20("Hosgeldiniz") + cr;
    QTest::newRow("line 2 only") << "" << "Toplam" << head + b + c20("Toplam") + cr;
    QTest::newRow("both") << "AB" << "CD" << head + a + c20("AB") + cr + b + c20("CD") + cr;
    // Text longer than 20 characters keeps its first 20, and no blanks are added because there is
    // no room to centre.
    QTest::newRow("25 characters cut to 20")
        << "ABCDEFGHIJKLMNOPQRSTUVWXY" << "" << head + a + QByteArray("ABCDEFGHIJKLMNOPQRST") + cr;
    QTest::newRow("5 characters centred") << "12345" << "" << head + a + blanks(7) + "12345" + blanks(8) + cr;
    QTest::newRow("GÜNEŞ folded") << "GÜNEŞ" << "" << head + a + c20("GUNES") + cr;
}

void TestDisplays::cd7220Lines()
{
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QByteArray, bytes);
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    VFDCD7220 display(pty.deviceSpec(9600));
    skipStartUp(pty, "CD7220");
    display.showLines(line1, line2);
    QCOMPARE(pty.waitForData(bytes), bytes);
}

void TestDisplays::modelLines_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("IBM both") << "IBM" << "AB" << "CD" << hex("1000") + c20("AB") + hex("1014") + c20("CD");
    QTest::newRow("IBM empty lines still sent")
        << "IBM" << "" << "" << hex("1000") + blanks(20) + hex("1014") + blanks(20);
    QTest::newRow("IBM cut at a zero byte")
        << "IBM" << QString::fromLatin1("AB\0CD", 5) << "" << hex("1000") + c20("AB") + hex("1014") + blanks(20);
    QTest::newRow("POSSIFY both")
        << "POSSIFY" << "AB" << "CD" << hex("1b40") + hex("1f240101") + c20("AB") + hex("1f240102") + c20("CD");
    QTest::newRow("POSSIFY line 2 only") << "POSSIFY" << "" << "CD" << hex("1b40") + hex("1f240102") + c20("CD");
    QTest::newRow("POSSIFY both empty") << "POSSIFY" << "" << "" << hex("1b40") + hex("1f240101") + blanks(20);
    QTest::newRow("IPOS")
        << "IPOS" << "AB" << "CD" << hex("1b3d311f240101") + c20("AB") + hex("1b3d311f240102") + c20("CD");
    QTest::newRow("HENGYU repeats line 1")
        << "HENGYU" << "AB" << "CD"
        << hex("1b3d310b") + c20("AB") + hex("1b3d310b") + c20("AB") + hex("0b0a18") + c20("CD");
    QTest::newRow("HENGYU line 2 only") << "HENGYU" << "" << "CD" << hex("1b3d310b0a18") + c20("CD");
    QTest::newRow("ESCORT") << "ESCORT" << "AB" << "CD"
                            << hex("1b401b6c0101") + c20("AB") + hex("1b6c0102") + c20("CD");
    // An empty second line ends in one byte instead of 20 blanks.
    QTest::newRow("ESCORT empty line is 18") << "ESCORT" << "AB" << ""
                                             << hex("1b401b6c0101") + c20("AB") + hex("1b6c010218");
}

void TestDisplays::modelLines()
{
    QFETCH(QString, model);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QByteArray, bytes);
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    // Passing the spec directly means no settings lookup is involved.
    std::unique_ptr<BaseVfd> display(factoryFor(model)(pty.deviceSpec(9600)));
    skipStartUp(pty, model);
    display->showLines(line1, line2);
    QCOMPARE(pty.waitForData(bytes), bytes);
}

void TestDisplays::turkishLetters_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("line"); // what reaches the glass for "ÇÖŞ ığü"
    // Code page 857 keeps every Turkish letter.
    QTest::newRow("IBM code page") << "IBM" << c20(hex("80999e") + " " + hex("8da781"));
    // Folded to ASCII, except the code page letters of the Escort (Ö ö Ü ü Ç ç).
    QTest::newRow("CD7220 folded") << "CD7220" << c20("COS igu");
    // Letters the Escort cannot show are folded, while the others map to single code-page bytes,
    // keeping the line at 7 columns for c20.
    QTest::newRow("ESCORT code page mode") << "ESCORT" << c20(hex("809953") + " " + hex("696781"));
}

void TestDisplays::turkishLetters()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, line);
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    std::unique_ptr<BaseVfd> display(factoryFor(model)(pty.deviceSpec(9600)));
    skipStartUp(pty, model);
    display->showLines(QStringLiteral("ÇÖŞ ığü"), QString());
    // Only the 20 text columns are checked, because the command bytes around them differ per
    // model. The hex dump of everything received is printed on failure.
    QVERIFY2(pty.waitForContains(line).contains(line), pty.received().toHex().constData());
}

void TestDisplays::controlBytesBlanked_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("bytes"); // what showLines("A<ESC><CR>B", "") sends
    // Each of the two control characters becomes one blank. "A  B" has 4 columns and centres as
    // (20 - 4) / 2 = 8 blanks before and 8 after.
    const QByteArray line = c20("A  B");
    QTest::newRow("CD7220") << "CD7220" << hex("1b3d311b5141") + line + hex("0d");
    QTest::newRow("IBM") << "IBM" << hex("1000") + line + hex("1014") + blanks(20);
    // This row expects nothing at all for the empty second line.
    QTest::newRow("MPOS") << "MPOS" << hex("1b4301") + hex("1b52011b571401") + line;
    QTest::newRow("POSSIFY") << "POSSIFY" << hex("1b401f240101") + line;
    QTest::newRow("IPOS") << "IPOS" << hex("1b3d311f240101") + line + hex("1b3d311f240102") + blanks(20);
    QTest::newRow("HENGYU") << "HENGYU" << hex("1b3d310b") + line;
    QTest::newRow("ESCORT") << "ESCORT" << hex("1b401b6c0101") + line + hex("1b6c010218");
}

// A name with control bytes must not send commands of its own to the display.
void TestDisplays::controlBytesBlanked()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, bytes);
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    std::unique_ptr<BaseVfd> display(factoryFor(model)(pty.deviceSpec(9600)));
    skipStartUp(pty, model);
    // fromLatin1 keeps the two control bytes as single characters between A and B.
    display->showLines(QString::fromLatin1("A\x1b\rB"), QString());
    QCOMPARE(pty.waitForData(bytes), bytes);
}

void TestDisplays::mposCacheAndStatus()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    VFDMPos display(pty.deviceSpec(9600));
    // The start-up bytes are checked here instead of skipped, and they stay in the buffer until
    // the clearReceived below.
    QCOMPARE(pty.waitForData(hex("1b491b53")), hex("1b491b53"));
    // Before any status reply the width is 20.
    QCOMPARE(display.displayWidth(), 20);

    // The status reply (13 bytes, model byte 8) arrives in two pieces while the port is open.
    QByteArray status = hex("1b5301") + char(8) + QByteArray(9, '\0');
    // The 5-byte split and the 30 ms pause check that the driver joins a reply across separate
    // reads instead of parsing each read on its own.
    QVERIFY(pty.writeToDevice(status.left(5)));
    QTest::qWait(30);
    QVERIFY(pty.writeToDevice(status.mid(5)));
    // QTRY polls for up to 10000 ms while the event loop delivers the port data. Model byte 8
    // switches to 15 columns and 4 lines.
    QTRY_COMPARE_WITH_TIMEOUT(display.displayWidth(), 15, 10000);
    QCOMPARE(display.modelByte(), quint8(8));
    QCOMPARE(display.lineCount(), 4);
    QCOMPARE(display.geometryBytes(), hex("ff1000"));

    pty.clearReceived();
    // At width 15, "AB" centres as (15 - 2) / 2 = 6 blanks before and 15 - 6 - 2 = 7 after.
    const QByteArray line1 = blanks(6) + "AB" + blanks(7);
    const QByteArray line2 = blanks(6) + "CD" + blanks(7);
    display.showLines(QStringLiteral("AB"), QStringLiteral("CD"));
    const QByteArray both = hex("1b49") + hex("1b52011b570f01") + line1 + hex("1b52021b570f01") + line2;
    QCOMPARE(pty.waitForData(both), both);
    QCOMPARE(display.lastLine1(), QStringLiteral("AB"));
    QCOMPARE(display.lastLine2(), QStringLiteral("CD"));

    pty.clearReceived();
    // The text is the same as the cached lastLine1 and lastLine2, so nothing should be written;
    // waitForQuiet returning empty confirms this.
    display.showLines(QStringLiteral("AB"), QStringLiteral("CD"));
    QVERIFY(pty.waitForQuiet().isEmpty());

    display.showLines(QStringLiteral("AB"), QStringLiteral("EF"));
    const QByteArray secondOnly = hex("1b4302") + hex("1b52021b570f01") + blanks(6) + "EF" + blanks(7);
    QCOMPARE(pty.waitForData(secondOnly), secondOnly);
    pty.clearReceived();
    // The cache now holds "AB" and "EF", so only the changed first line goes out.
    display.showLines(QStringLiteral("GH"), QStringLiteral("EF"));
    const QByteArray firstOnly = hex("1b4301") + hex("1b52011b570f01") + blanks(6) + "GH" + blanks(7);
    QCOMPARE(pty.waitForData(firstOnly), firstOnly);
}

void TestDisplays::mposStatusOfWrongLength()
{
    // This spec is never opened; readData feeds replies straight in without a port.
    VFDMPos display(QStringLiteral("X-no-port"));
    const QByteArray model6 = hex("1b5301") + char(6) + QByteArray(9, '\0');
    // A 12-byte reply, one short of 13, is ignored.
    QByteArray shortReply = model6.left(12);
    display.readData(shortReply);
    QCOMPARE(display.displayWidth(), 20);
    // A 14-byte reply is ignored too, and the model byte stays 0.
    QByteArray longReply = model6 + "x";
    display.readData(longReply);
    QCOMPARE(display.displayWidth(), 20);
    QCOMPARE(display.modelByte(), quint8(0));
    // A fresh reply after the noise still counts.
    QByteArray good = model6;
    // Exactly 13 bytes with model byte 6 switches the width to 24.
    display.readData(good);
    QCOMPARE(display.displayWidth(), 24);
    QCOMPARE(display.geometryBytes(), hex("7f0800"));
    // An unknown model byte is remembered without touching the geometry.
    QByteArray odd = hex("1b5301") + char(3) + QByteArray(9, '\0');
    display.readData(odd);
    QCOMPARE(display.modelByte(), quint8(3));
    QCOMPARE(display.displayWidth(), 24);
}

void TestDisplays::disabledDisplaySendsNothing_data()
{
    QTest::addColumn<QString>("model");
    for (const QString &m : allModels)
        QTest::newRow(qPrintable(m)) << m;
}

void TestDisplays::disabledDisplaySendsNothing()
{
    QFETCH(QString, model);
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    std::unique_ptr<BaseVfd> display(factoryFor(model)(pty.deviceSpec(9600)));
    skipStartUp(pty, model);
    // Every show call below has to stay silent, and waitForQuiet(200) gives them 200 ms to write
    // anything.
    display->setEnabled(false);
    display->showLines(QStringLiteral("A"), QStringLiteral("B"));
    display->showOperatorLines(QStringLiteral("A"), QStringLiteral("B"));
    display->showWelcome();
    display->showItem(true, QStringLiteral("Su"), QStringLiteral("1"), QStringLiteral("AD"), 0,
                      QStringLiteral("1,00"), 0);
    display->showTotals(100, 0);
    QVERIFY(pty.waitForQuiet(200).isEmpty());
    display->setEnabled(true);
    display->showLines(QStringLiteral("A"), QStringLiteral("B"));
    // Re-enabling takes effect at once: the next showLines writes at least one byte.
    QVERIFY(!pty.waitForBytes(1).isEmpty());
}

void TestDisplays::itemAndRateLines()
{
    // Short names are padded to 20. The 28-character name keeps its first 20 characters, and
    // letters such as ü count as one each.
    QCOMPARE(BaseVfd::itemLine1(QStringLiteral("Ayran")), QStringLiteral("Ayran               "));
    QCOMPARE(BaseVfd::itemLine1(QStringLiteral("Çok uzun bir ürün adı burada")),
             QStringLiteral("Çok uzun bir ürün ad"));
    // This result is exactly 20 characters. The next one is 22, because a long quantity or value
    // widens the line instead of being cut.
    QCOMPARE(BaseVfd::itemLine2(QStringLiteral("2"), QStringLiteral("AD"), QStringLiteral("12,50")),
             QStringLiteral("2     AD    12,50 TL"));
    QCOMPARE(BaseVfd::itemLine2(QStringLiteral("1,250"), QStringLiteral("KG"), QStringLiteral("1.234,50")),
             QStringLiteral("1,250 KG   1.234,50 TL")); // a longer value is not cut
    // With the flag false the line is 20 characters and the name is cut to its first 6, "İndiri".
    // The true flag gives a different, 23-character layout.
    QCOMPARE(BaseVfd::rateLine2(QStringLiteral("10"), QStringLiteral("İndirim"), QStringLiteral("-1,50"), false),
             QStringLiteral("10% İndiri     -1,50"));
    QCOMPARE(BaseVfd::rateLine2(QStringLiteral("5"), QStringLiteral("KDV"), QStringLiteral("0,50"), true),
             QStringLiteral("5   %  KDV         0,50"));
}

void TestDisplays::itemRouting()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    VFDIPosWithKeyboard ipos(pty.deviceSpec(9600));
    skipStartUp(pty, "IPOS");
    // The iPOS shows an item on the operator side first, then to the customer.
    ipos.showItem(false, QStringLiteral("Su"), QStringLiteral("1"), QStringLiteral("AD"), 0,
                  QStringLiteral("1,00"), 0);
    // waitUntil returns once two occurrences of the later prefix have arrived, meaning both sides'
    // lines are in.
    const QByteArray all = pty.waitUntil([](const QByteArray &b) { return b.count(hex("1b3d31")) >= 2; });
    QCOMPARE(all.count(hex("1b3d32")), 2);
    QCOMPARE(all.count(hex("1b3d31")), 2);
    QVERIFY(all.indexOf(hex("1b3d32")) < all.indexOf(hex("1b3d31")));
    pty.clearReceived();
    // A true first argument reaches only the 1b3d32 side, so exactly two of its prefixes and none
    // of the other side's arrive.
    ipos.showRateLine(true, QStringLiteral("Su"), QStringLiteral("8"), QStringLiteral("KDV"),
                      QStringLiteral("0,08"), 0, 0);
    QCOMPARE(pty.waitUntil([](const QByteArray &b) { return b.count(hex("1b3d32")) >= 2; }).count(hex("1b3d32")), 2);

    PtyPair pty2;
    QVERIFY(pty2.isReady());
    VFDCD7220 cd(pty2.deviceSpec(9600));
    skipStartUp(pty2, "CD7220");
    // With true, this model writes nothing.
    cd.showItem(true, QStringLiteral("Su"), QStringLiteral("1"), QStringLiteral("AD"), 0, QStringLiteral("1,00"), 0);
    QVERIFY(pty2.waitForQuiet(200).isEmpty()); // no operator side on this model
    cd.showItem(false, QStringLiteral("Su"), QStringLiteral("1"), QStringLiteral("AD"), 0, QStringLiteral("1,00"), 0);
    // The name is padded to 20, and the quantity line comes out at exactly 20 characters.
    const QByteArray customer = hex("1b3d31") + hex("1b5141") + QByteArray("Su                  ") + hex("0d")
                                + hex("1b5142") + QByteArray("1     AD     1,00 TL") + hex("0d");
    QCOMPARE(pty2.waitForData(customer), customer);
}

void TestDisplays::operatorTexts()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    VFDIPosWithKeyboard ipos(pty.deviceSpec(9600));
    skipStartUp(pty, "IPOS");
    // Amounts are in hundredths: 12345 becomes "123,45", 500 becomes "5,00" and 150000 becomes
    // "1.500,00".
    ipos.showSubtotal(12345);
    // The subtotal goes only to the 1b3d32 side, the same side a true showRateLine targets.
    const QByteArray subtotal = hex("1b3d321f240101") + QByteArray("Aratoplam:   123,45 ") + hex("1b3d321f240102")
                                + QByteArray(" Urun/Hizmet Girisi ");
    QCOMPARE(pty.waitForData(subtotal), subtotal);
    pty.clearReceived();
    ipos.showTotals(12345, 500);
    // Both texts are 18 characters, so c20 adds one blank on each side.
    const QByteArray totals = c20("Aratoplam:  123,45");
    const QByteArray balance = c20("Bakiye   :    5,00");
    const QByteArray bothSides = hex("1b3d311f240101") + totals + hex("1b3d311f240102") + balance
                                 + hex("1b3d321f240101") + totals + hex("1b3d321f240102") + balance;
    QCOMPARE(pty.waitForData(bothSides), bothSides);
    pty.clearReceived();
    // While a payment runs: the amount due on line 1, right-aligned like the other totals.
    ipos.showPaymentInProgress(12345, 0, 0);
    const QByteArray paying = hex("1b3d311f240101") + QByteArray("TOPLAM        123,45") + hex("1b3d311f240102")
                              + c20("Odeme Isleniyor...") + hex("1b3d321f240101") + QByteArray("TOPLAM        123,45")
                              + hex("1b3d321f240102") + c20("Odeme Isleniyor");
    QCOMPARE(pty.waitForData(paying), paying);

    PtyPair pty2;
    QVERIFY(pty2.isReady());
    KeyboardHengyu hengyu(pty2.deviceSpec(9600));
    skipStartUp(pty2, "HENGYU");
    hengyu.showSubtotal(12345);
    // The label here is "Ara Toplam:", while the other model uses "Aratoplam:".
    QVERIFY(pty2.waitForContains("Ara Toplam:   123,45").contains(QByteArray("Ara Toplam:   123,45")));
    pty2.clearReceived();
    hengyu.showPaymentInProgress(150000, 0, 0);
    const QByteArray payment = pty2.waitUntil([](const QByteArray &b) {
        return b.contains(c20("Odeme Isleniyor...")) && b.contains(c20("Odeme Isleniyor"));
    });
    QVERIFY(payment.contains(c20("Odeme Isleniyor...")));
    QVERIFY(payment.contains(c20("Odeme Isleniyor")));
    QVERIFY(payment.contains("TOPLAM      1.500,00"));
    QVERIFY(!payment.contains("todo"));
}

void TestDisplays::settingsTexts()
{
    m_settings.set(QStringLiteral("panelWelcomeMessage1"), QStringLiteral("HOŞGELDİNİZ"));
    m_settings.set(QStringLiteral("panelWelcomeMessage2"), QStringLiteral("Voxenta"));
    m_settings.set(QStringLiteral("panelByeMessage1"), QStringLiteral("Güle güle"));
    m_settings.set(QStringLiteral("panelClosedMessage2"), QStringLiteral("KAPALI"));
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    VFDCD7220 cd(pty.deviceSpec(9600));
    skipStartUp(pty, "CD7220");
    cd.showWelcome();
    // Ş and İ fold to S and I.
    const QByteArray welcome =
        hex("1b3d31") + hex("1b5141") + c20("HOSGELDINIZ") + hex("0d") + hex("1b5142") + c20("Voxenta") + hex("0d");
    QCOMPARE(pty.waitForData(welcome), welcome);
    pty.clearReceived();
    cd.showBye();
    const QByteArray bye = hex("1b3d31") + hex("1b5141") + c20("Gule gule") + hex("0d");
    QCOMPARE(pty.waitForData(bye), bye);
    pty.clearReceived();
    cd.showClosed();
    const QByteArray closed = hex("1b3d31") + hex("1b5142") + c20("KAPALI") + hex("0d");
    QCOMPARE(pty.waitForData(closed), closed);

    // The iPOS says goodbye on both sides, the Hengyu keyboard to the customer only.
    PtyPair pty2;
    QVERIFY(pty2.isReady());
    VFDIPosWithKeyboard ipos(pty2.deviceSpec(9600));
    skipStartUp(pty2, "IPOS");
    ipos.showBye();
    // startsWith is used because the other side's bytes may follow. The lead-in here differs from
    // the one used for showLines.
    const QByteArray iposBye = hex("1b3d301f240101") + c20("Gule gule");
    QVERIFY(pty2.waitForBytes(iposBye.size()).startsWith(iposBye));
    PtyPair pty3;
    QVERIFY(pty3.isReady());
    KeyboardHengyu hengyu(pty3.deviceSpec(9600));
    // No skipStartUp, because this model sends nothing when it is built.
    hengyu.showBye();
    const QByteArray hengyuBye = hex("1b3d310b") + c20("Gule gule");
    QVERIFY(pty3.waitForBytes(hengyuBye.size()).startsWith(hengyuBye));
}

void TestDisplays::setMode()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    VFDMPos mpos(pty.deviceSpec(9600));
    skipStartUp(pty, "MPOS");
    // Only the low byte of 0x102 appears in the output, followed by 3.
    mpos.setMode(0x102, 3);
    QCOMPARE(pty.waitForData(hex("1b440203")), hex("1b440203"));
    // The second driver opens the same line. The 4 mode bytes are still buffered, so 4 + 5
    // start-up bytes are waited for before clearing.
    VFDCD7220 cd(pty.deviceSpec(9600));
    pty.waitForBytes(4 + startUpBytes("CD7220").size());
    pty.clearReceived();
    cd.setMode(1, 2);
    // This model writes nothing for setMode.
    QVERIFY(pty.waitForQuiet(200).isEmpty());
}

void TestDisplays::testDevice_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("sequence");
    QTest::addColumn<QString>("info");
    // testDevice fills %1 with the spec of the port under test.
    const QString transfer = QStringLiteral("Veri aktarımı başarıyla tamamlandı. Port : %1");
    // The sequence opens with the start-up bytes and then shows two centred lines.
    QTest::newRow("CD7220") << "CD7220" << hex("1b3d311b11") + hex("1b3d31") + hex("1b5141") + c20("Voxenta")
                                                  + hex("0d1b5142") + c20("1.0.23") + hex("0d")
                            << transfer;
    QTest::newRow("POSSIFY") << "POSSIFY" << hex("1b401b11") + hex("1b40") << transfer;
    QTest::newRow("IBM") << "IBM" << hex("011114") + hex("1000") + c20("Voxenta")
                         << QStringLiteral("Sıfırlama ve Test Sinyali başarıyla gönderildi. Port : %1");
    // This model sends only two bytes and reports a different info text.
    QTest::newRow("MPOS") << "MPOS" << hex("1b49") << QStringLiteral("Kapatma Sinyali başarıyla gönderildi. Port : %1");
    QTest::newRow("IPOS") << "IPOS" << hex("1b3d301f240101") + c20("Voxenta") + hex("1b3d301f240102") + c20("TEST")
                          << transfer;
    QTest::newRow("HENGYU") << "HENGYU" << hex("1b3d300b") + c20("Voxenta") << transfer;
    QTest::newRow("ESCORT") << "ESCORT" << hex("1b401b6c0101") + c20("Voxenta") << transfer;
}

void TestDisplays::testDevice()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, sequence);
    QFETCH(QString, info);
    // The driver is built on installed but tested on tested, so the sequence is checked on a port
    // other than the one the driver was built with.
    PtyPair installed;
    PtyPair tested;
    QVERIFY(installed.isReady() && tested.isReady());
    std::unique_ptr<BaseVfd> display(factoryFor(model)(installed.deviceSpec(9600)));
    std::unique_ptr<RDtoResult> result(display->testDevice(tested.deviceSpec(9600), false));
    QVERIFY(result);
    // A code of -1 with an empty message is what the success path returns.
    QCOMPARE(result->code, -1);
    QVERIFY(result->message.isEmpty());
    QCOMPARE(result->info, info.arg(tested.deviceSpec(9600)));
    // The sequence is compared as a prefix, since more bytes may follow it.
    const QByteArray sent = tested.waitForBytes(sequence.size());
    QVERIFY2(sent.startsWith(sequence), sent.toHex().constData());
}

void TestDisplays::testDeviceFailures()
{
    VFDCD7220 display(QStringLiteral("X"));
    // An unknown leading letter gives the port-switch message and an empty info.
    std::unique_ptr<RDtoResult> unknown(display.testDevice(QStringLiteral("X1"), false));
    QCOMPARE(unknown->code, -9902);
    QCOMPARE(unknown->message, QStringLiteral("Port geçişi yapılamadı X1"));
    QVERIFY(unknown->info.isEmpty());

    std::unique_ptr<RDtoResult> missing(display.testDevice(QStringLiteral("S/nonexistent/ttyVFD"), false));
    QCOMPARE(missing->code, -9902);
    // For a path that does not exist, the message names the spec and info carries the system error
    // text.
    QCOMPARE(missing->message, QStringLiteral("Can't open S/nonexistent/ttyVFD"));
    QCOMPARE(missing->info, QStringLiteral("No such file or directory"));

    // A baud field that is not a number is rejected as a failed port switch.
    std::unique_ptr<RDtoResult> badBaud(display.testDevice(QStringLiteral("SttyS3|fast"), false));
    QCOMPARE(badBaud->code, -9902);
    QCOMPARE(badBaud->message, QStringLiteral("Port geçişi yapılamadı SttyS3|fast"));
}

namespace {
// The model's own test sequence, run on a line that dies just after the test opened it.
template <class Model>
class LineLostDuringTest : public Model
{
public:
    // The PtyPair is not owned, so it has to outlive this object.
    LineLostDuringTest(const QString &spec, PtyPair *line) : Model(spec), m_line(line) {}

protected:
    QString testSequence() override
    {
        // The line is stopped right before the base class produces its sequence, so the write that
        // follows fails on a port that has just opened.
        m_line->stop();
        return Model::testSequence();
    }

private:
    PtyPair *m_line;
};
using LostFactory = std::function<BaseVfd *(const QString &spec, PtyPair *line)>;
template <class Model>
LostFactory lostFactory()
{
    // Each instantiation gives a factory for one model; the caller owns the object it creates.
    return [](const QString &spec, PtyPair *line) -> BaseVfd * { return new LineLostDuringTest<Model>(spec, line); };
}
} // namespace
// Registered so that LostFactory can be stored in a QTest data column.
Q_DECLARE_METATYPE(LostFactory)

void TestDisplays::testDeviceLineLost_data()
{
    QTest::addColumn<LostFactory>("make");
    QTest::newRow("CD7220") << lostFactory<VFDCD7220>();
    QTest::newRow("IBM") << lostFactory<VFDIbmSurePos500>();
    QTest::newRow("MPOS") << lostFactory<VFDMPos>();
    QTest::newRow("POSSIFY") << lostFactory<VFDPossifyPL100F>();
    QTest::newRow("IPOS") << lostFactory<VFDIPosWithKeyboard>();
    QTest::newRow("HENGYU") << lostFactory<KeyboardHengyu>();
    QTest::newRow("ESCORT") << lostFactory<KeyboardEscort>();
}

// Test bytes that never reached the display are a failure, not "successfully sent".
void TestDisplays::testDeviceLineLost()
{
    QFETCH(LostFactory, make);
    PtyPair tested;
    QVERIFY2(tested.isReady(), qPrintable(tested.errorText()));
    // "X" never opens, so only the tested port takes part.
    std::unique_ptr<BaseVfd> display(make(QStringLiteral("X"), &tested));
    std::unique_ptr<RDtoResult> result(display->testDevice(tested.deviceSpec(9600), false));
    QCOMPARE(result->code, -9902);
    QCOMPARE(result->message, QStringLiteral("Port write error"));
    QVERIFY(result->info.isEmpty());
    QVERIFY(!result->isSuccess());
}

void TestDisplays::portThatDoesNotOpen()
{
    // Every operation is a silent no-op on a display whose port is missing.
    for (const QString &model : allModels) {
        // The spec ends in a baud rate, yet the path does not exist.
        std::unique_ptr<BaseVfd> display(factoryFor(model)(QStringLiteral("S/nonexistent/ttyVFD|9600")));
        display->showWelcome();
        display->showLines(QStringLiteral("A"), QStringLiteral("B"));
        display->showOperatorLines(QStringLiteral("A"), QStringLiteral("B"));
        display->showItem(false, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("AD"), 0,
                          QStringLiteral("1"), 0);
        display->showRateLine(false, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("x"),
                              QStringLiteral("1"), 0, 0);
        display->showSubtotal(1);
        display->showPaymentInProgress(0, 0, 0);
        display->showTotals(1, 2);
        display->showBye();
        display->showClosed();
        display->setMode(1, 1);
        // openPort returning false confirms the calls above all ran against a port that could not
        // open.
        QVERIFY(!display->openPort());
    }
}

void TestDisplays::overTcp()
{
    // A display on a network adapter: every showLines reconnects, since the port is closed after it.
    TcpPeer peer;
    VFDCD7220 display(peer.deviceSpec());
    // The start-up bytes also arrive over TCP.
    QCOMPARE(peer.waitForBytes(5), hex("1b3d311b11"));
    peer.clearReceived();
    display.showLines(QStringLiteral("AB"), QString());
    QCOMPARE(peer.waitForBytes(26), hex("1b3d311b5141") + c20("AB") + hex("0d"));
    peer.clearReceived();
    display.showLines(QString(), QStringLiteral("CD"));
    QCOMPARE(peer.waitForBytes(26), hex("1b3d311b5142") + c20("CD") + hex("0d"));
    // The check is at least 2 rather than an exact count, because the start-up write may have used
    // its own connection too.
    QVERIFY(peer.connectionCount() >= 2);

    // The adapter goes away: nothing is shown, nothing hangs; it comes back and works again.
    const quint16 number = peer.port();
    peer.stop();
    // This call must return without blocking. Its bytes go nowhere, and the buffer is cleared
    // after the peer listens again.
    display.showLines(QStringLiteral("lost"), QString());
    QVERIFY(peer.listen(number));
    peer.clearReceived();
    display.showLines(QStringLiteral("EF"), QString());
    QCOMPARE(peer.waitForBytes(26), hex("1b3d311b5141") + c20("EF") + hex("0d"));
}

QTEST_GUILESS_MAIN(TestDisplays)
#include "tst_displays.moc"

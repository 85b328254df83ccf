/*
 * Round-trips DeviceSettings through AppSettings inside a TestSettings store. It checks the key
 * names and value encodings that save writes, that empty values remove keys, and the single
 * message validate gives for various stored combinations. The first test also reloads
 * DeviceRegistry from the written keys and checks which driver class each kind gets, so cleanup
 * releases all devices after every test. Ports are stored as one string that starts with a
 * transport letter: "T" host;port for TCP and "S" path|baud for serial.
 */
#include "device/deviceregistry.h"
#include "main/appsettings.h"
#include "setup/devicesettings.h"
#include "support/testsettings.h"

#include <QtTest>

using Kind = DeviceRegistry::Kind;
using Settings = QMap<QString, QString>;

class TestDeviceSettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test, so devices created by DeviceRegistry::reload are not carried into the
    // next test.
    void cleanup() { DeviceRegistry::releaseAll(); }
    void savesTheKeysTheDriversRead();
    void emptyValuesLeaveNoKeys();
    void validate_data();
    void validate();
};

void TestDeviceSettings::savesTheKeysTheDriversRead()
{
    TestSettings settings;
    DeviceSettings value;
    value.models[Kind::Printer] = QStringLiteral("EPSON_TMH6000III");
    value.ports[Kind::Printer] = PortSpec::tcp(QStringLiteral("127.0.0.1"), QStringLiteral("9"));
    value.models[Kind::Scale] = QStringLiteral("CAS_ERJR");
    value.ports[Kind::Scale] = PortSpec::serial(QStringLiteral("/nonexistent/ttyScale"), QStringLiteral("9600"));
    value.hwFlowVFD = true;
    value.welcomeLines = QStringList{QStringLiteral("HOŞ GELDİNİZ"), QString()};
    // The in-memory indexes are zero-based and the keys one-based: labelKeys[31] is stored as
    // labelKey32, and receiptHeader[0] as receiptHeader1.
    value.labelKeys[31] = QStringLiteral("Çay");
    value.customerCardNoPrefix = 59;
    value.receiptHeader[0] = QStringLiteral("Voxenta Kafe");
    value.receiptFooter[1] = QStringLiteral("Yine bekleriz");
    // The value has to pass validate before it is saved.
    QVERIFY(value.validate().isEmpty());
    value.save();

    const AppSettings *s = AppSettings::instance();
    QCOMPARE(s->textValue(QStringLiteral("printerModel")), QStringLiteral("EPSON_TMH6000III"));
    QCOMPARE(s->textValue(QStringLiteral("printerPort")), QStringLiteral("T127.0.0.1;9"));
    QCOMPARE(s->textValue(QStringLiteral("scalePort")), QStringLiteral("S/nonexistent/ttyScale|9600"));
    QCOMPARE(s->boolValue(QStringLiteral("hwFlowVFD"), false), true);
    QCOMPARE(s->textValue(QStringLiteral("panelWelcomeMessage1")), QStringLiteral("HOŞ GELDİNİZ"));
    QCOMPARE(s->textValue(QStringLiteral("labelKey32")), QStringLiteral("Çay"));
    QCOMPARE(s->intValue(QStringLiteral("customerCardNoPrefix"), 0), 59);
    QCOMPARE(s->textValue(QStringLiteral("receiptHeader1")), QStringLiteral("Voxenta Kafe"));
    QCOMPARE(s->textValue(QStringLiteral("receiptFooter2")), QStringLiteral("Yine bekleriz"));
    // load must give back an equal value, so every field survives the round trip.
    QCOMPARE(DeviceSettings::load(), value);

    // The registry reads them as written.
    DeviceRegistry::reload();
    // The class name of the object the registry built shows which driver the stored model
    // selected.
    QCOMPARE(QString::fromLatin1(DeviceRegistry::deviceObject(Kind::Printer)->metaObject()->className()),
             QStringLiteral("PrinterEpsonTMH6000III"));
    QCOMPARE(QString::fromLatin1(DeviceRegistry::deviceObject(Kind::Scale)->metaObject()->className()),
             QStringLiteral("ScaleCasERJr"));
}

void TestDeviceSettings::emptyValuesLeaveNoKeys()
{
    TestSettings settings;
    settings.set(QStringLiteral("printerModel"), QStringLiteral("GENERIC_THERMAL"));
    settings.set(QStringLiteral("printerPort"), QStringLiteral("Sx"));
    settings.set(QStringLiteral("labelKey3"), QStringLiteral("Su"));
    DeviceSettings value = DeviceSettings::load();
    // Clearing a model, resetting a port to a default PortSpec and clearing a label key each
    // remove the key on save instead of storing an empty string.
    value.models[Kind::Printer].clear();
    value.ports[Kind::Printer] = PortSpec();
    value.labelKeys[2].clear();
    value.save();
    const AppSettings *s = AppSettings::instance();
    QVERIFY(!s->contains(QStringLiteral("printerModel")));
    QVERIFY(!s->contains(QStringLiteral("printerPort")));
    QVERIFY(!s->contains(QStringLiteral("labelKey3")));
    // labelKey1 was never set and stays absent, so save writes no key for an empty slot.
    QVERIFY(!s->contains(QStringLiteral("labelKey1")));
    QCOMPARE(DeviceSettings::load(), value);
}

void TestDeviceSettings::validate_data()
{
    QTest::addColumn<Settings>("stored");
    QTest::addColumn<QString>("problem"); // a part of the one message expected; empty: none

    // A store with no keys at all is valid.
    QTest::newRow("nothing configured") << Settings{} << "";
    // The 30-character line is reported with its first 20 characters, with "ş" shown as "s".
    QTest::newRow("welcome line longer than the display")
        << Settings{{"panelWelcomeMessage2", "Hoş geldiniz, iyi alışverişler"}}
        << "karşılama satırı 2 30 karakter; gösterge 20 karakter gösterir ve satırı \"Hos geldiniz, iyi al\"";
    // Exactly 20 characters fills the display without a problem.
    QTest::newRow("closed line as wide as the display") << Settings{{"panelClosedMessage1", "12345678901234567890"}}
                                                        << "";
    QTest::newRow("model without a port") << Settings{{"printerModel", "GENERIC_THERMAL"}}
                                          << "Fiş yazıcısı: port seçilmedi.";
    // A bill printer model with no port of its own gives no message, unlike the receipt printer
    // row above.
    QTest::newRow("bill printer on the receipt printer's port") << Settings{{"billPrinterModel", "IBM_4610"}} << "";
    QTest::newRow("keyboard display without that keyboard") << Settings{{"vfdModel", "VFD_HENGYU_WITH_KEYBOARD"}}
                                                            << "POS klavyesi olarak da Hengyu seçin";
    QTest::newRow("keyboard display with its keyboard")
        << Settings{{"vfdModel", "VFD_HENGYU_WITH_KEYBOARD"}, {"keyboardModel", "KEYBOARD_HENGYU_S60D"}} << "";
    QTest::newRow("drawer on a display port that is missing")
        << Settings{{"cashDrawerModel", "CASHDRAWER_IBM_SUREPOS500"}} << "göstergenin portunu girin";
    // A port is checked even when its kind has no model, so a non-numeric baud rate gives the
    // scale's baud-rate message.
    QTest::newRow("bad port of a kind without model") << Settings{{"scalePort", "SttyS0|fast"}}
                                                      << "Terazi: baud hızı";
    // A prefix of 300, more than a byte holds, is refused.
    QTest::newRow("card prefix beyond a byte") << Settings{{"customerCardNoPrefix", "300"}} << "ön eki";
    // A raw device path with the "P" prefix is accepted as stored.
    QTest::newRow("raw device port kept") << Settings{{"printerModel", "IBM_4610"}, {"printerPort", "P/dev/lp0"}}
                                          << "";
}

void TestDeviceSettings::validate()
{
    QFETCH(Settings, stored);
    QFETCH(QString, problem);
    TestSettings settings;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        settings.set(it.key(), it.value());
    const QStringList problems = DeviceSettings::load().validate();
    // A row with an empty problem must produce no messages at all. Any other row must produce
    // exactly one, containing the expected text, so an extra message cannot slip through.
    if (problem.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
    }
}

QTEST_MAIN(TestDeviceSettings)
#include "tst_devicesettings.moc"

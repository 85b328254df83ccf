/*
 * Widget tests for DevicesPage, each building the page over a fresh TestSettings store. Each test
 * drives the model boxes and PortSpecEdit fields of a DeviceSection, then checks one or more
 * outcomes. These are the values saved to AppSettings, the devices DeviceRegistry now holds, the
 * status and result labels, and the bytes a pseudo-terminal or TCP peer received. init gives each
 * test an empty store and no devices, and cleanup destroys the page, then releases the devices,
 * then drops the store. Device tests answer asynchronously with the test button disabled, so
 * checks poll with QTRY up to TestTimeoutMs.
 */
#include "component/vxtouchkeyboard.h"
#include "device/deviceregistry.h"
#include "device/frmprintdocument.h"
#include "main/appsettings.h"
#include "setup/devicesection.h"
#include "setup/devicespage.h"
#include "setup/portspecedit.h"
#include "support/ptypair.h"
#include "support/tcppeer.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QPointer>
#include <QtTest>

#include <memory>

using Kind = DeviceRegistry::Kind;
// Lets Kind be a QTest data column in badInputIsRefused.
Q_DECLARE_METATYPE(DeviceRegistry::Kind)

namespace {

const int TestTimeoutMs = 20000;

// Snapshots every stored key and value; comparing two snapshots shows whether an action wrote
// anything.
QMap<QString, QVariant> storedSettings()
{
    QMap<QString, QVariant> all;
    const AppSettings *s = AppSettings::instance();
    for (const QString &key : s->allKeys())
        all.insert(key, s->value(key));
    return all;
}

// Selects the entry by its item data, the model key, not by its visible text. QVERIFY only returns
// from this helper, so a missing key fails the test but the caller keeps running.
void chooseModel(DeviceSection *section, const QString &key)
{
    const int index = section->modelBox()->findData(key);
    QVERIFY2(index >= 0, qPrintable(key));
    section->modelBox()->setCurrentIndex(index);
}

// Positions in the transport list of the port editor.
enum Transport { NoPort, Serial, Tcp, Bluetooth };

// The transport is set first so its matching fields are the ones in use, then those fields are
// filled. second is the baud rate for Serial and the port for Tcp, and is ignored for Bluetooth
// and NoPort.
void choosePort(DeviceSection *section, Transport transport, const QString &first, const QString &second = QString())
{
    PortSpecEdit *edit = section->portEdit();
    edit->transportBox()->setCurrentIndex(transport);
    switch (transport) {
    case Serial:
        edit->serialPortBox()->setEditText(first);
        edit->baudBox()->setEditText(second);
        break;
    case Tcp:
        edit->hostEdit()->setText(first);
        edit->tcpPortEdit()->setText(second);
        break;
    case Bluetooth:
        edit->addressEdit()->setText(first);
        break;
    case NoPort:
        break;
    }
}

} // namespace

class TestDevicesPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void choosesModelAndPortAndAppliesAtOnce();
    void displayTest_data();
    void displayTest();
    void testSavesChangesFirst();
    void printerTestPageThroughTheProgressDialog();
    void pageGoesAwayWhileATestWaits();
    void failingPortIsReported();
    void badInputIsRefused_data();
    void badInputIsRefused();
    void showsStoredSettings();
    void everyFieldTakesTheOnScreenKeyboard();

private:
    // Owned here so cleanup can tear them down in a fixed order: page first, store last.
    std::unique_ptr<TestSettings> m_settings;
    std::unique_ptr<DevicesPage> m_page;
};

void TestDevicesPage::init()
{
    // A fresh store for each test; releaseAll drops any devices a previous test left behind.
    m_settings.reset(new TestSettings);
    DeviceRegistry::releaseAll();
}

void TestDevicesPage::cleanup()
{
    m_page.reset();
    DeviceRegistry::releaseAll();
    m_settings.reset();
}

void TestDevicesPage::choosesModelAndPortAndAppliesAtOnce()
{
    // The pty supplies the device path the display driver opens, and waitForData reads what the
    // driver writes.
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    m_page.reset(new DevicesPage);
    m_page->show();
    DeviceSection *display = m_page->section(Kind::CustomerDisplay);
    chooseModel(display, QStringLiteral("VFD_CD7220"));
    choosePort(display, Serial, pty.devicePath(), QStringLiteral("9600"));
    QSignalSpy applied(m_page.get(), &DevicesPage::settingsApplied);
    // One click validates, stores and applies the settings: settingsApplied fires once and the
    // registry holds the new driver without a restart.
    m_page->saveButton()->click();

    QCOMPARE(applied.count(), 1);
    QVERIFY2(m_page->statusLabel()->text().startsWith(QStringLiteral("Kaydedildi")),
             qPrintable(m_page->statusLabel()->text()));
    QCOMPARE(AppSettings::instance()->textValue(QStringLiteral("vfdModel")), QStringLiteral("VFD_CD7220"));
    // deviceSpec(9600) gives the stored form of the same path with that baud rate.
    QCOMPARE(AppSettings::instance()->textValue(QStringLiteral("vfdPort")), pty.deviceSpec(9600));
    // Without a restart the registry holds the new driver, which greeted the display.
    QVERIFY(DeviceRegistry::hasCustomerDisplay());
    QCOMPARE(QString::fromLatin1(DeviceRegistry::customerDisplayObject()->metaObject()->className()),
             QStringLiteral("VFDCD7220"));
    // The new driver's opening bytes must reach the pty once the save has applied it.
    QCOMPARE(pty.waitForData("\x1b\x3d\x31\x1b\x11"), QByteArray("\x1b\x3d\x31\x1b\x11"));
}

void TestDevicesPage::displayTest_data()
{
    QTest::addColumn<bool>("peerGone");
    QTest::addColumn<QStringList>("shown"); // "<pty>" stands for the port spec

    QTest::newRow("display answers") << false
                                     << QStringList{"Başarılı\n", "code: -1\n",
                                                    "info: Veri aktarımı başarıyla tamamlandı. Port : <pty>"};
    // With the pty stopped the driver cannot open the port, so the result shows failure and code
    // -9902.
    QTest::newRow("display gone") << true << QStringList{"Başarısız\n", "code: -9902\n", "message: Can't open <pty>"};
}

void TestDevicesPage::displayTest()
{
    QFETCH(bool, peerGone);
    QFETCH(QStringList, shown);
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    m_settings->set(QStringLiteral("vfdModel"), QStringLiteral("VFD_CD7220"));
    m_settings->set(QStringLiteral("vfdPort"), pty.deviceSpec(9600));
    m_page.reset(new DevicesPage);
    m_page->show();
    m_page->showKind(Kind::CustomerDisplay);
    if (peerGone)
        pty.stop();
    DeviceSection *display = m_page->section(Kind::CustomerDisplay);
    display->testButton()->click();
    // The button stays disabled until the asynchronous test answers; QTRY keeps the event loop
    // running while it waits.
    QVERIFY(!display->testButton()->isEnabled()); // until the test has answered
    QTRY_VERIFY_WITH_TIMEOUT(display->testButton()->isEnabled(), TestTimeoutMs);

    const QString result = display->resultLabel()->text();
    // part is a copy of each entry, so replace changes it without touching shown.
    for (QString part : shown)
        QVERIFY2(result.contains(part.replace(QLatin1String("<pty>"), pty.deviceSpec(9600))), qPrintable(result));
    if (peerGone)
        return;
    // The test sequence, then "Voxenta" and the version centred on the two lines.
    const QByteArray expected = QByteArray("\x1b\x3d\x31\x1b\x11") + "\x1b\x3d\x31\x1b\x51\x41" + "      Voxenta       "
                                + "\r\x1b\x51\x42" + "       1.0.23       " + "\r";
    // If the check fails, the message is a hex dump of everything the pty received.
    QVERIFY2(pty.waitForContains(expected).contains(expected), pty.received().toHex().constData());
}

void TestDevicesPage::testSavesChangesFirst()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    m_page.reset(new DevicesPage);
    m_page->show();
    DeviceSection *scale = m_page->section(Kind::Scale);
    chooseModel(scale, QStringLiteral("INTER_ECOLCD"));
    choosePort(scale, Serial, pty.devicePath(), QStringLiteral("9600"));
    // Sets the reply sent back when "$" arrives. The explicit length of 35 keeps the trailing NUL
    // byte, which the plain C-string constructor would cut off: two 17-byte lines plus the NUL.
    pty.addReply("$", QByteArray("NET:    1.250kg\r\nTARE:   0.100kg\r\n\0", 35));
    // The model and port were chosen but not saved; pressing test saves them first, as the
    // scaleModel check below shows.
    scale->testButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(scale->testButton()->isEnabled(), TestTimeoutMs);
    QCOMPARE(AppSettings::instance()->textValue(QStringLiteral("scaleModel")), QStringLiteral("INTER_ECOLCD"));
    // The reply's 1.250 kg and 0.100 kg are shown as 1250 and 100.
    QVERIFY2(scale->resultLabel()->text().contains(QStringLiteral("info: Ölçülen değerler: Net=1250 , Dara=100")),
             qPrintable(scale->resultLabel()->text()));

    // A refused value is neither saved nor tested.
    const auto before = storedSettings();
    // "hızlı" is not a number, so the baud rate is refused. The button never disables, the status
    // names the baud rate and storage is unchanged.
    choosePort(scale, Serial, pty.devicePath(), QStringLiteral("hızlı"));
    scale->testButton()->click();
    QVERIFY(scale->testButton()->isEnabled());
    QVERIFY(m_page->statusLabel()->text().contains(QStringLiteral("baud hızı")));
    QCOMPARE(storedSettings(), before);
}

void TestDevicesPage::printerTestPageThroughTheProgressDialog()
{
    TcpPeer peer;
    // Registers the reply the peer sends back when it receives the first byte sequence.
    peer.addReply(QByteArray::fromHex("100401"), QByteArray::fromHex("16"));
    m_settings->set(QStringLiteral("printerModel"), QStringLiteral("GENERIC_THERMAL"));
    m_settings->set(QStringLiteral("printerPort"), peer.deviceSpec());
    m_page.reset(new DevicesPage);
    m_page->show();

    // Notes the progress dialog while it is up.
    QStringList dialogTexts;
    // The timer polls every 5 ms because the dialog is only up while the test runs, and it records
    // each distinct status text once.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&dialogTexts] {
        if (auto *dialog = qobject_cast<FrmPrintDocument *>(QApplication::activeModalWidget())) {
            if (!dialogTexts.contains(dialog->statusLabel()->text()))
                dialogTexts << dialog->statusLabel()->text();
        }
    });
    watcher.start(5);

    DeviceSection *printer = m_page->section(Kind::Printer);
    printer->testButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(printer->testButton()->isEnabled(), TestTimeoutMs);
    watcher.stop();
    // Once the last page text arrives, the received data must already hold the first two in order.
    QVERIFY(peer.waitForContains("Test C\n\n").contains("Test A\n\nTest B\n\n"));
    // An empty list means the print dialog never became the active modal widget.
    QVERIFY2(!dialogTexts.isEmpty(), "the progress dialog was not shown");
    const QString shown = printer->resultLabel()->text();
    QVERIFY2(shown.startsWith(QStringLiteral("Başarılı")), qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("info: Test sayfası %1 üzerinde yazdırıldı").arg(peer.deviceSpec())));
}

void TestDevicesPage::pageGoesAwayWhileATestWaits()
{
    PtyPair pty; // the scale never answers: its test waits for it with the event loop running
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    m_settings->set(QStringLiteral("scaleModel"), QStringLiteral("INTER_ECOLCD"));
    m_settings->set(QStringLiteral("scalePort"), pty.deviceSpec(9600));
    // The page deletes itself through deleteLater, so it is held by a QPointer, which turns null
    // on deletion, rather than by m_page.
    QPointer<DevicesPage> page = new DevicesPage;
    page->show();
    DevicesPage other; // a second devices page, as the sidebar can open one
    bool otherSaved = true;
    // 200 ms after the click, while the scale test is still waiting, the other page tries to save
    // and this page is scheduled for deletion.
    QTimer::singleShot(200, &other, [&] {
        otherSaved = other.save();
        page->deleteLater(); // as the content stack closes a page
    });
    page->section(Kind::Scale)->testButton()->click();
    // The page must be deleted while its test is still waiting, without blocking.
    QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), TestTimeoutMs);
    // No page rebuilds the devices under a running test.
    QVERIFY(!otherSaved);
    QVERIFY(other.statusLabel()->text().contains(QStringLiteral("aygıt testi sürüyor")));
    // Once the abandoned test ends, saving from the other page works again; QTRY retries save
    // until it returns true.
    QTRY_VERIFY_WITH_TIMEOUT(other.save(), TestTimeoutMs);
}

void TestDevicesPage::failingPortIsReported()
{
    m_page.reset(new DevicesPage);
    m_page->show();
    DeviceSection *printer = m_page->section(Kind::Printer);
    chooseModel(printer, QStringLiteral("IBM_4610"));
    choosePort(printer, Serial, QStringLiteral("/nonexistent/ttyPrinter"), QStringLiteral("19200"));
    // save returns true even though the port cannot be opened; the failure appears only in the
    // status text.
    QVERIFY(m_page->save());
    const QString status = m_page->statusLabel()->text();
    QVERIFY2(status.contains(QStringLiteral("Fiş yazıcısı açılamadı (port S/nonexistent/ttyPrinter|19200)")),
             qPrintable(status));
    // Saved all the same; the sale screen goes on without the printer.
    QCOMPARE(AppSettings::instance()->textValue(QStringLiteral("printerModel")), QStringLiteral("IBM_4610"));
    QVERIFY(DeviceRegistry::hasPrinter());
}

void TestDevicesPage::badInputIsRefused_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("transport");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("welcome");
    QTest::addColumn<QString>("message");

    // Each row enters one bad value into one kind's section; the welcome column is typed into the
    // page's welcome line edit.
    QTest::newRow("baud rate not a number") << Kind::CustomerDisplay << "VFD_MPOS" << int(Serial) << "/dev/ttyS0"
                                            << "9600bps" << ""
                                            << "Müşteri göstergesi: baud hızı 1 ile 4000000 arasında bir sayı olmalı";
    // Port 0 is outside 1 to 65535, and the full message quotes the refused value.
    QTest::newRow("tcp port of zero") << Kind::Printer << "GENERIC_THERMAL" << int(Tcp) << "192.168.1.50" << "0" << ""
                                      << "Fiş yazıcısı: TCP portu 1 ile 65535 arasında bir sayı olmalı, \"0\" değil.";
    QTest::newRow("tcp port above 65535") << Kind::BillPrinter << "IBM_4610" << int(Tcp) << "192.168.1.50" << "65536"
                                          << "" << "Fatura yazıcısı: TCP portu 1 ile 65535 arasında";
    QTest::newRow("malformed bluetooth address") << Kind::Scale << "CAS_ERJR" << int(Bluetooth) << "00:11:22:33:44"
                                                 << "" << ""
                                                 << "Terazi: Bluetooth adresi 00:11:22:33:44:55 biçiminde olmalı";
    // The 24-character line is cut to its first 20 characters, with Turkish letters shown in ASCII
    // as "Magazamiza hos geldi".
    QTest::newRow("welcome line longer than the display")
        << Kind::CustomerDisplay << "VFD_CD7220" << int(Serial) << "/dev/ttyS0" << "9600"
        << "Mağazamıza hoş geldiniz!" << "satırı \"Magazamiza hos geldi\" olarak keser";
    // A model with NoPort chosen is refused for the barcode scanner.
    QTest::newRow("model without a port") << Kind::BarcodeScanner << "PERKON_PS4200" << int(NoPort) << "" << "" << ""
                                          << "Barkod okuyucu: port seçilmedi.";
}

void TestDevicesPage::badInputIsRefused()
{
    QFETCH(Kind, kind);
    QFETCH(QString, model);
    QFETCH(int, transport);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, welcome);
    QFETCH(QString, message);

    // A stored value the page must leave alone; because the snapshot is taken after it, a refused
    // save must keep it and everything else as it was.
    m_settings->set(QStringLiteral("panelWelcomeMessage2"), QStringLiteral("kept"));
    const auto before = storedSettings();
    m_page.reset(new DevicesPage);
    m_page->show();
    DeviceSection *section = m_page->section(kind);
    chooseModel(section, model);
    choosePort(section, Transport(transport), first, second);
    m_page->displayLineEdit(QStringLiteral("welcome"), 1)->setText(welcome);
    QSignalSpy applied(m_page.get(), &DevicesPage::settingsApplied);
    m_page->saveButton()->click();

    QVERIFY2(m_page->statusLabel()->text().contains(message), qPrintable(m_page->statusLabel()->text()));
    QVERIFY(m_page->statusLabel()->text().startsWith(QStringLiteral("Kaydedilmedi")));
    // A refusal emits no settingsApplied, writes nothing and creates no device for the kind.
    QCOMPARE(applied.count(), 0);
    QCOMPARE(storedSettings(), before);
    QVERIFY(!DeviceRegistry::deviceObject(kind));
}

void TestDevicesPage::showsStoredSettings()
{
    m_settings->set(QStringLiteral("printerModel"), QStringLiteral("EPSON_TMH6000III"));
    m_settings->set(QStringLiteral("printerPort"), QStringLiteral("T10.0.0.7;9100"));
    m_settings->set(QStringLiteral("keyboardModel"), QStringLiteral("keyboard_escort")); // hand-written
    m_settings->set(QStringLiteral("scalePort"), QStringLiteral("B00:11:22:33:44:55"));
    m_settings->set(QStringLiteral("hwFlowVFD"), QStringLiteral("true"));
    m_settings->set(QStringLiteral("labelKey7"), QStringLiteral("Simit"));
    m_settings->set(QStringLiteral("customerCardNoPrefix"), 59);
    m_settings->set(QStringLiteral("receiptFooter2"), QStringLiteral("Teşekkürler"));
    m_page.reset(new DevicesPage);

    DeviceSection *printer = m_page->section(Kind::Printer);
    // The model box shows the display text belonging to the stored key.
    QCOMPARE(printer->modelBox()->currentText(), QStringLiteral("Epson TM-H6000III"));
    QCOMPARE(printer->portEdit()->hostEdit()->text(), QStringLiteral("10.0.0.7"));
    QCOMPARE(printer->portEdit()->tcpPortEdit()->text(), QStringLiteral("9100"));
    // The label is found by object name and shows the column count of the chosen printer model.
    QVERIFY(printer->findChild<QLabel *>(QStringLiteral("lbColumns"))->text().contains(QStringLiteral("42")));
    // The hand-written lowercase key comes back unchanged from model().
    QCOMPARE(m_page->section(Kind::Keyboard)->model(), QStringLiteral("keyboard_escort"));
    QCOMPARE(m_page->section(Kind::Scale)->portEdit()->addressEdit()->text(), QStringLiteral("00:11:22:33:44:55"));
    QVERIFY(m_page->hardwareFlowBox()->isChecked());
    QCOMPARE(m_page->labelKeyEdit(7)->text(), QStringLiteral("Simit"));
    QCOMPARE(m_page->cardPrefixBox()->value(), 59);
    QCOMPARE(m_page->receiptFooterEdit(2)->text(), QStringLiteral("Teşekkürler"));
    QCOMPARE(m_page->kindList()->count(), 8);

    // Saving what was shown changes nothing that was stored.
    const auto before = storedSettings();
    // settingsFromUi must equal load both before and after save. Saving the unedited page
    // therefore rewrites the same values, including the lowercase keyboard key and the TCP port
    // string.
    QCOMPARE(m_page->settingsFromUi(), DeviceSettings::load());
    QVERIFY(m_page->save());
    QCOMPARE(DeviceSettings::load(), m_page->settingsFromUi());
    QCOMPARE(AppSettings::instance()->textValue(QStringLiteral("keyboardModel")), QStringLiteral("keyboard_escort"));
    QCOMPARE(AppSettings::instance()->textValue(QStringLiteral("printerPort")), before.value("printerPort").toString());
}

void TestDevicesPage::everyFieldTakesTheOnScreenKeyboard()
{
    // The window owns keyboard and page, so a failed check cleans up as the program would.
    std::unique_ptr<QWidget> window(new QWidget);
    // setInstance makes this the keyboard the page attaches to; after construction its host must
    // be the page's keyboardHost child.
    auto *keyboard = new VxTouchKeyboard(window.get(), 100);
    VxTouchKeyboard::setInstance(keyboard);
    auto *page = new DevicesPage(window.get());
    QCOMPARE(keyboard->host(), page->findChild<QWidget *>(QStringLiteral("keyboardHost")));
    window->show();

    DeviceSection *display = page->section(Kind::CustomerDisplay);
    // Choosing serial brings up the serial port and baud boxes, which are among the fields typed
    // into.
    display->portEdit()->transportBox()->setCurrentIndex(Serial);
    page->showKind(Kind::CustomerDisplay);
    const QList<QWidget *> fields = {display->portEdit()->serialPortBox(), display->portEdit()->baudBox(),
                                     page->displayLineEdit(QStringLiteral("bye"), 2), page->labelKeyEdit(32),
                                     page->receiptHeaderEdit(1), page->cardPrefixBox()};
    for (QWidget *field : fields) {
        // Tells the keyboard that focus moved to the field, types "7" into it, then lets pending
        // events run before moving to the next field.
        keyboard->focusedControlChanged(nullptr, field);
        QCOMPARE(keyboard->control(), field);
        // Selecting all in a spin box makes the typed "7" replace its current value instead of
        // adding to it.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
            spin->selectAll();
        keyboard->onKeyClicked(nullptr, nullptr, QStringLiteral("7"), 0, Qt::NoModifier);
        QCoreApplication::processEvents();
    }
    // Each field must hold exactly "7", which shows each keystroke reached its own field and no
    // other.
    QCOMPARE(display->portEdit()->serialPortBox()->currentText(), QStringLiteral("7"));
    QCOMPARE(display->portEdit()->baudBox()->currentText(), QStringLiteral("7"));
    QCOMPARE(page->displayLineEdit(QStringLiteral("bye"), 2)->text(), QStringLiteral("7"));
    QCOMPARE(page->labelKeyEdit(32)->text(), QStringLiteral("7"));
    QCOMPARE(page->receiptHeaderEdit(1)->text(), QStringLiteral("7"));
    QCOMPARE(page->cardPrefixBox()->value(), 7);
}

QTEST_MAIN(TestDevicesPage)
#include "tst_devicespage.moc"

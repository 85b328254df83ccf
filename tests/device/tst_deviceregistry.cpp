/*
 * Checks DeviceRegistry, the process-wide factory that reads model and port settings, builds one
 * driver per device kind on first request and keeps it until releaseAll. The tests map model keys
 * to concrete classes and check which kinds fall back to a default and which stay empty. They also
 * check that a display built into a keyboard shares one object with it and is deleted once, and
 * that reload rebuilds changed models and reports ports that fail to open. Descriptors listed in
 * /proc/self/fd show whether a driver still holds its pseudo-terminal. init and cleanup release
 * everything, so each test starts from an empty registry.
 */
#include "device/deviceregistry.h"
#include "device/ikeyboarddevice.h"
#include "device/iprinterdevice.h"
#include "device/ivfddevice.h"
#include "device/keyboardmpos.h"
#include "support/ptypair.h"
#include "support/testsettings.h"

#include <QPointer>
#include <QtTest>

namespace {

// Descriptors of this process open on the pseudo-terminal's device end.
int openHandles(const PtyPair &pty)
{
    // Links in /proc/self/fd point at canonical paths, so the device path is resolved first to
    // make the comparison match.
    const QString tty = QFileInfo(pty.devicePath()).canonicalFilePath();
    int count = 0;
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System))
        count += fd.symLinkTarget() == tty ? 1 : 0;
    return count;
}

} // namespace

class TestDeviceRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keyboardModels_data();
    void keyboardModels();
    void mposVariants();
    void displayModels_data();
    void displayModels();
    void displayRetriedAfterNull();
    void keyboardDisplaySharing_data();
    void keyboardDisplaySharing();
    void releaseAfterModelChanged();
    void separateDisplayBesideKeyboardWithDisplay();
    void kindsWithoutModel();
    void releaseAllClosesPorts();
    void everyListedModelIsBuilt();
    void printerModelsCarryTheirWidth();
    void reloadBuildsTheChangedModel();
    void reloadNamesPortsThatDoNotOpen();

private:
    TestSettings m_settings;
};

void TestDeviceRegistry::init()
{
    TestSettings reset;
    // Releasing first drops any device an earlier test left built, so the next request reads the
    // settings written here.
    DeviceRegistry::releaseAll();
    // The serial models must not reach for a real ttyS3.
    m_settings.set(QStringLiteral("vfdPort"), QStringLiteral("S/nonexistent/ttyVFD|9600"));
}

void TestDeviceRegistry::cleanup() { DeviceRegistry::releaseAll(); }

void TestDeviceRegistry::keyboardModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("className");
    // A key the registry does not know, including a lower-case one or an unset value, builds
    // KeyboardPC, so a keyboard is always available.
    QTest::newRow("unset") << QString() << "KeyboardPC";
    QTest::newRow("empty") << "" << "KeyboardPC";
    QTest::newRow("lower case is no model") << "keyboard_escort" << "KeyboardPC";
    QTest::newRow("unknown") << "KEYBOARD_XYZ" << "KeyboardPC";
    QTest::newRow("MPOS 15A") << "KEYBOARD_MPOS_15A" << "KeyboardMPos";
    QTest::newRow("MPOS 16A") << "KEYBOARD_MPOS_16A" << "KeyboardMPos";
    QTest::newRow("iPOS") << "KEYBOARD_IPOS_S78B" << "KeyboardIPos";
    QTest::newRow("Hengyu") << "KEYBOARD_HENGYU_S60D" << "KeyboardHengyu";
    QTest::newRow("Escort") << "KEYBOARD_ESCORT" << "KeyboardEscort";
    QTest::newRow("Toshiba") << "KEYBOARD_TOSHIBA_67" << "KeyboardToshiba67Keys";
}

void TestDeviceRegistry::keyboardModels()
{
    QFETCH(QString, model);
    QFETCH(QString, className);
    // Only the "unset" row, a null QString, skips writing; the "empty" row writes an empty string,
    // and both give KeyboardPC.
    if (!model.isNull())
        m_settings.set(QStringLiteral("keyboardModel"), model);
    // The keyboard is created lazily, so hasKeyboard is false until keyboard() is first called.
    QVERIFY(!DeviceRegistry::hasKeyboard());
    IKeyboardDevice *keyboard = DeviceRegistry::keyboard();
    QVERIFY(keyboard);
    QVERIFY(DeviceRegistry::hasKeyboard());
    QCOMPARE(QString::fromLatin1(DeviceRegistry::keyboardObject()->metaObject()->className()), className);
    QCOMPARE(DeviceRegistry::keyboard(), keyboard); // built once
    DeviceRegistry::releaseAll();
    QVERIFY(!DeviceRegistry::hasKeyboard());
}

void TestDeviceRegistry::mposVariants()
{
    m_settings.set(QStringLiteral("keyboardModel"), QStringLiteral("KEYBOARD_MPOS_16A"));
    DeviceRegistry::keyboard();
    auto *mpos = qobject_cast<KeyboardMPos *>(DeviceRegistry::keyboardObject());
    QVERIFY(mpos);
    // Both MPOS keys build KeyboardMPos and differ only in variant: 16A gives 1 and 15A gives 0.
    QCOMPARE(mpos->variant(), 1);
    // The release is needed because a built keyboard is kept; without it the 15A setting would
    // never be read.
    DeviceRegistry::releaseAll();
    m_settings.set(QStringLiteral("keyboardModel"), QStringLiteral("KEYBOARD_MPOS_15A"));
    DeviceRegistry::keyboard();
    mpos = qobject_cast<KeyboardMPos *>(DeviceRegistry::keyboardObject());
    QVERIFY(mpos);
    QCOMPARE(mpos->variant(), 0);
}

void TestDeviceRegistry::displayModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("className"); // empty: no display
    // Unlike keyboards, displays have no fallback: unset, unknown and lower-case keys leave the
    // slot empty, and customerDisplay returns null.
    QTest::newRow("unset") << QString() << "";
    QTest::newRow("unknown") << "VFD_XYZ" << "";
    QTest::newRow("lower case") << "vfd_mpos" << "";
    QTest::newRow("MPOS") << "VFD_MPOS" << "VFDMPos";
    QTest::newRow("CD7220") << "VFD_CD7220" << "VFDCD7220";
    QTest::newRow("iPOS") << "VFD_IPOS_WITH_KEYBOARD" << "VFDIPosWithKeyboard";
    QTest::newRow("IBM") << "VFD_IBM_SUREPOS500" << "VFDIbmSurePos500";
    QTest::newRow("Possify") << "VFD_POSSIFY_PL100F" << "VFDPossifyPL100F";
}

void TestDeviceRegistry::displayModels()
{
    QFETCH(QString, model);
    QFETCH(QString, className);
    if (!model.isNull())
        m_settings.set(QStringLiteral("vfdModel"), model);
    IVfdDevice *display = DeviceRegistry::customerDisplay();
    QCOMPARE(display != nullptr, !className.isEmpty());
    QCOMPARE(DeviceRegistry::hasCustomerDisplay(), !className.isEmpty());
    if (display) {
        QCOMPARE(QString::fromLatin1(DeviceRegistry::customerDisplayObject()->metaObject()->className()),
                 className);
        QCOMPARE(DeviceRegistry::customerDisplay(), display);
    }
}

void TestDeviceRegistry::displayRetriedAfterNull()
{
    // vfdModel is unset at this point, since init writes only vfdPort.
    QVERIFY(!DeviceRegistry::customerDisplay());
    m_settings.set(QStringLiteral("vfdModel"), QStringLiteral("VFD_CD7220"));
    QVERIFY(DeviceRegistry::customerDisplay()); // an empty slot reads the settings again
    m_settings.set(QStringLiteral("vfdModel"), QStringLiteral("VFD_MPOS"));
    QCOMPARE(QString::fromLatin1(DeviceRegistry::customerDisplayObject()->metaObject()->className()),
             QStringLiteral("VFDCD7220")); // a filled slot keeps its device until releaseAll
}

void TestDeviceRegistry::keyboardDisplaySharing_data()
{
    QTest::addColumn<QString>("vfdModel");
    QTest::addColumn<QString>("keyboardModel");
    QTest::addColumn<bool>("shared");
    // A WITH_KEYBOARD display is shared only with a keyboard of the same maker, Hengyu with Hengyu
    // or Escort with Escort. Any other keyboard, the PC fallback included, leaves no display.
    QTest::newRow("Hengyu display, Hengyu keyboard") << "VFD_HENGYU_WITH_KEYBOARD" << "KEYBOARD_HENGYU_S60D" << true;
    QTest::newRow("Hengyu display, Escort keyboard") << "VFD_HENGYU_WITH_KEYBOARD" << "KEYBOARD_ESCORT" << false;
    QTest::newRow("Escort display, Escort keyboard") << "VFD_ESCORT_WITH_KEYBOARD" << "KEYBOARD_ESCORT" << true;
    QTest::newRow("Escort display, PC keyboard") << "VFD_ESCORT_WITH_KEYBOARD" << "" << false;
    QTest::newRow("Hengyu display, MPOS keyboard") << "VFD_HENGYU_WITH_KEYBOARD" << "KEYBOARD_MPOS_15A" << false;
}

void TestDeviceRegistry::keyboardDisplaySharing()
{
    QFETCH(QString, vfdModel);
    QFETCH(QString, keyboardModel);
    QFETCH(bool, shared);
    m_settings.set(QStringLiteral("vfdModel"), vfdModel);
    m_settings.set(QStringLiteral("keyboardModel"), keyboardModel);
    IVfdDevice *display = DeviceRegistry::customerDisplay();
    QVERIFY(DeviceRegistry::hasKeyboard()); // asked for, to find its display
    QCOMPARE(display != nullptr, shared);
    if (shared) {
        // When shared, one QObject serves as both keyboard and display, reachable by qobject_cast
        // in either direction.
        QCOMPARE(DeviceRegistry::customerDisplayObject(), DeviceRegistry::keyboardObject());
        QCOMPARE(qobject_cast<IVfdDevice *>(DeviceRegistry::keyboardObject()), display);
        QCOMPARE(qobject_cast<IKeyboardDevice *>(display), DeviceRegistry::keyboard());
    }
    // QPointer turns null when its object is deleted, which lets the test see the deletion without
    // touching freed memory.
    QPointer<QObject> keyboard = DeviceRegistry::keyboardObject();
    DeviceRegistry::releaseAll(); // the shared object is deleted once (ASan would object otherwise)
    QVERIFY(keyboard.isNull());
    QVERIFY(!DeviceRegistry::hasKeyboard());
    QVERIFY(!DeviceRegistry::hasCustomerDisplay());
}

void TestDeviceRegistry::releaseAfterModelChanged()
{
    m_settings.set(QStringLiteral("vfdModel"), QStringLiteral("VFD_HENGYU_WITH_KEYBOARD"));
    m_settings.set(QStringLiteral("keyboardModel"), QStringLiteral("KEYBOARD_HENGYU_S60D"));
    QVERIFY(DeviceRegistry::customerDisplay());
    QPointer<QObject> keyboard = DeviceRegistry::keyboardObject();
    // The setting changes while the devices are in use: still one deletion.
    m_settings.set(QStringLiteral("keyboardModel"), QStringLiteral("KEYBOARD_PC"));
    // releaseAll must rely on what it built, not on the changed setting, to know that display and
    // keyboard are one object.
    DeviceRegistry::releaseAll();
    QVERIFY(keyboard.isNull());
    QVERIFY(!DeviceRegistry::hasCustomerDisplay());
}

void TestDeviceRegistry::separateDisplayBesideKeyboardWithDisplay()
{
    // A Hengyu keyboard next to a pole display of its own: both are released.
    m_settings.set(QStringLiteral("keyboardModel"), QStringLiteral("KEYBOARD_HENGYU_S60D"));
    m_settings.set(QStringLiteral("vfdModel"), QStringLiteral("VFD_CD7220"));
    DeviceRegistry::keyboard();
    DeviceRegistry::customerDisplay();
    QPointer<QObject> keyboard = DeviceRegistry::keyboardObject();
    QPointer<QObject> display = DeviceRegistry::customerDisplayObject();
    // Here the display is a separate object, so releaseAll must delete two objects rather than
    // one.
    QVERIFY(keyboard && display && keyboard != display);
    DeviceRegistry::releaseAll();
    QVERIFY(keyboard.isNull());
    QVERIFY(display.isNull());
}

void TestDeviceRegistry::kindsWithoutModel()
{
    // Printer, bill printer, scale, caller ID, cash drawer and barcode scanner have no default
    // model, so each getter returns null. An unknown printer key counts as no model.
    m_settings.set(QStringLiteral("printerModel"), QStringLiteral("NO_SUCH_PRINTER"));
    QVERIFY(!DeviceRegistry::printer());
    QVERIFY(!DeviceRegistry::billPrinter());
    QVERIFY(!DeviceRegistry::scale());
    QVERIFY(!DeviceRegistry::callerId());
    QVERIFY(!DeviceRegistry::cashDrawer());
    QVERIFY(!DeviceRegistry::barcodeScanner());
    QVERIFY(!DeviceRegistry::hasPrinter());
    QVERIFY(!DeviceRegistry::hasBillPrinter());
    QVERIFY(!DeviceRegistry::hasScale());
    QVERIFY(!DeviceRegistry::hasCallerId());
    QVERIFY(!DeviceRegistry::hasCashDrawer());
    QVERIFY(!DeviceRegistry::hasBarcodeScanner());
    QVERIFY(!DeviceRegistry::hasKeyboard()); // the predicates create nothing
    DeviceRegistry::releaseAll();
    DeviceRegistry::releaseAll(); // twice is harmless
}

void TestDeviceRegistry::releaseAllClosesPorts()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    m_settings.set(QStringLiteral("vfdPort"), pty.deviceSpec(9600));
    m_settings.set(QStringLiteral("vfdModel"), QStringLiteral("VFD_IPOS_WITH_KEYBOARD"));
    IVfdDevice *display = DeviceRegistry::customerDisplay();
    QVERIFY(display);
    // The iPOS display writes its start-up bytes as soon as it is built, before any text is shown.
    QCOMPARE(pty.waitForData("\x1b\x3d\x30\x1b\x40"), QByteArray("\x1b\x3d\x30\x1b\x40"));
    display->showLines(QStringLiteral("A"), QStringLiteral("B"));
    // After the start-up sequence, the two one-character lines must produce more than five further
    // bytes.
    QVERIFY(pty.waitForBytes(6).size() > 5);
    QCOMPARE(openHandles(pty), 1); // the display keeps its port open
    DeviceRegistry::releaseAll();
    // Deleting the display closes its port, so no descriptor is left on the terminal.
    QCOMPARE(openHandles(pty), 0);
}

void TestDeviceRegistry::everyListedModelIsBuilt()
{
    // The page offers exactly these keys: each must give a device of its kind.
    for (DeviceRegistry::Kind kind : DeviceRegistry::kinds()) {
        const QVector<DeviceRegistry::Model> models = DeviceRegistry::models(kind);
        // Each kind must list at least one model, and each model a display name; the key is
        // printed when the name is missing.
        QVERIFY(!models.isEmpty());
        for (const DeviceRegistry::Model &model : models) {
            QVERIFY2(!model.name.isEmpty(), qPrintable(model.key));
            // Settings are reset for each model, so keys from the previous iteration cannot leak
            // in; every port is then pointed at a missing serial path.
            TestSettings reset;
            for (const QString &key : {"vfdPort", "printerPort", "scalePort", "barcodePort", "callerIDPort"})
                m_settings.set(key, QStringLiteral("S/nonexistent/ttyTest|9600"));
            m_settings.set(DeviceRegistry::modelSetting(kind), model.key);
            // For a display built into a keyboard, a matching keyboard model is selected too,
            // because such a display is only built beside its own keyboard. When several keyboard
            // keys contain the word, the last one listed wins.
            const QString keyboardWord = DeviceRegistry::keyboardWordOfDisplay(model.key);
            for (const DeviceRegistry::Model &keyboard : DeviceRegistry::models(DeviceRegistry::Kind::Keyboard)) {
                if (!keyboardWord.isEmpty() && keyboard.key.contains(keyboardWord))
                    m_settings.set(QStringLiteral("keyboardModel"), keyboard.key);
            }
            DeviceRegistry::reload();
            // The device must exist even though its port cannot open, so building a driver does
            // not depend on the port.
            QVERIFY2(DeviceRegistry::deviceObject(kind), qPrintable(model.key));
            DeviceRegistry::releaseAll();
        }
    }
}

void TestDeviceRegistry::printerModelsCarryTheirWidth()
{
    m_settings.set(QStringLiteral("printerPort"), QStringLiteral("S/nonexistent/ttyPrinter"));
    for (const DeviceRegistry::Model &model : DeviceRegistry::models(DeviceRegistry::Kind::Printer)) {
        m_settings.set(QStringLiteral("printerModel"), model.key);
        IPrinterDevice *printer = DeviceRegistry::printer();
        QVERIFY(printer);
        // Each model's columns must equal lineWidth(false) and its smallColumns lineWidth(true),
        // although the printer port does not exist.
        QCOMPARE(model.columns, printer->lineWidth(false));
        QCOMPARE(model.smallColumns, printer->lineWidth(true));
        DeviceRegistry::releaseAll();
    }
}

void TestDeviceRegistry::reloadBuildsTheChangedModel()
{
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    m_settings.set(QStringLiteral("vfdPort"), pty.deviceSpec(9600));
    m_settings.set(QStringLiteral("vfdModel"), QStringLiteral("VFD_CD7220"));
    QVERIFY(DeviceRegistry::customerDisplay());
    QPointer<QObject> before = DeviceRegistry::customerDisplayObject();
    // The CD7220 start-up bytes confirm the port is in use before the model changes. clearReceived
    // drops them, so the next wait sees only the new driver's bytes.
    QCOMPARE(pty.waitForData("\x1b\x3d\x31\x1b\x11"), QByteArray("\x1b\x3d\x31\x1b\x11"));
    pty.clearReceived();

    m_settings.set(QStringLiteral("vfdModel"), QStringLiteral("VFD_POSSIFY_PL100F"));
    // reload returns no problems because the port opens, and it deletes the old driver, as the
    // null QPointer shows.
    QVERIFY(DeviceRegistry::reload().isEmpty());
    QVERIFY(before.isNull());
    QCOMPARE(QString::fromLatin1(DeviceRegistry::customerDisplayObject()->metaObject()->className()),
             QStringLiteral("VFDPossifyPL100F"));
    // The new driver's start-up commands reach the same port.
    QCOMPARE(pty.waitForData("\x1b\x40\x1b\x11\x1b\x74\x08"), QByteArray("\x1b\x40\x1b\x11\x1b\x74\x08"));

    // An empty model removes the display on reload, and its port descriptor goes with it.
    m_settings.set(QStringLiteral("vfdModel"), QString());
    QVERIFY(DeviceRegistry::reload().isEmpty());
    QVERIFY(!DeviceRegistry::hasCustomerDisplay());
    QCOMPARE(openHandles(pty), 0);
}

void TestDeviceRegistry::reloadNamesPortsThatDoNotOpen()
{
    PtyPair display;
    PtyPair scale;
    QVERIFY2(display.isReady() && scale.isReady(), qPrintable(display.errorText() + scale.errorText()));
    m_settings.set(QStringLiteral("vfdModel"), QStringLiteral("VFD_CD7220"));
    m_settings.set(QStringLiteral("vfdPort"), display.deviceSpec(9600));
    m_settings.set(QStringLiteral("scaleModel"), QStringLiteral("CAS_ERJR"));
    m_settings.set(QStringLiteral("scalePort"), scale.deviceSpec(9600));
    m_settings.set(QStringLiteral("printerModel"), QStringLiteral("GENERIC_THERMAL"));
    m_settings.set(QStringLiteral("printerPort"), QStringLiteral("S/nonexistent/ttyPrinter|9600"));
    m_settings.set(QStringLiteral("barcodeModel"), QStringLiteral("PERKON_PS4200"));
    m_settings.set(QStringLiteral("barcodePort"), QStringLiteral("X1")); // no such transport

    // Ports that open are not listed. The test expects the printer with its missing path first,
    // then the barcode scanner, whose X letter names no transport.
    const QVector<DeviceRegistry::PortProblem> problems = DeviceRegistry::reload();
    QCOMPARE(problems.size(), 2);
    QCOMPARE(problems.at(0).kind, DeviceRegistry::Kind::Printer);
    QVERIFY(problems.at(0).portSpec.contains(QLatin1String("/nonexistent/ttyPrinter")));
    QCOMPARE(problems.at(1).kind, DeviceRegistry::Kind::BarcodeScanner);
    // The devices stay, so a later use tries their ports again.
    QVERIFY(DeviceRegistry::hasPrinter());
    QVERIFY(DeviceRegistry::hasBarcodeScanner());
    // The check leaves each port as its driver had it: the display keeps its own open, the
    // scale opens its port only while weighing.
    QCOMPARE(openHandles(display), 1);
    QCOMPARE(openHandles(scale), 0);
}

QTEST_MAIN(TestDeviceRegistry)
#include "tst_deviceregistry.moc"

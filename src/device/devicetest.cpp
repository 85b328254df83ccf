/*
 * Maps each device kind to its command-line word and its till-facing label, and runs one kind's
 * test. run() asks DeviceRegistry for the configured device and hands off to that device's own
 * test, passing the port spec and flow setting read from AppSettings. A kind with no device
 * becomes a failing result that names the model setting and its value. Printers open their port
 * first, so a port that will not open reports the system's reason. A keyboard without a display
 * gets an informational success. KindNames is the one table behind every name lookup and every
 * translated label.
 */
#include "device/devicetest.h"

#include "device/basedevice.h"
#include "device/ibarcodedevice.h"
#include "device/icalleriddevice.h"
#include "device/icashdrawerdevice.h"
#include "device/ikeyboarddevice.h"
#include "device/iprinterdevice.h"
#include "device/iscaledevice.h"
#include "device/ivfddevice.h"
#include "main/appsettings.h"
#include "repository/rdtoresult.h"

#include <QCoreApplication>

using Kind = DeviceRegistry::Kind;

namespace {

// One row of KindNames. name is the untranslated command-line word; deviceName is a translation
// source that deviceName() passes through QCoreApplication::translate in the same
// "TestDeviceOption" context.
struct KindName
{
    Kind kind;
    const char *name;
    const char *deviceName; // in the words of the person at the till
};

// The order of the command line's help text.
const KindName KindNames[] = {
    {Kind::CashDrawer, "drawer", QT_TRANSLATE_NOOP("TestDeviceOption", "çekmece")},
    {Kind::CustomerDisplay, "display", QT_TRANSLATE_NOOP("TestDeviceOption", "müşteri ekranı")},
    {Kind::Scale, "scale", QT_TRANSLATE_NOOP("TestDeviceOption", "terazi")},
    {Kind::BarcodeScanner, "barcode", QT_TRANSLATE_NOOP("TestDeviceOption", "barkod okuyucu")},
    {Kind::CallerId, "callerid", QT_TRANSLATE_NOOP("TestDeviceOption", "arayan numara göstergesi")},
    {Kind::Printer, "printer", QT_TRANSLATE_NOOP("TestDeviceOption", "fiş yazıcısı")},
    {Kind::BillPrinter, "billprinter", QT_TRANSLATE_NOOP("TestDeviceOption", "adisyon yazıcısı")},
    {Kind::Keyboard, "keyboard", QT_TRANSLATE_NOOP("TestDeviceOption", "klavye")},
};

// Linear scan of KindNames. A kind missing from the table gives an empty string, which would leave
// the %1 of notConfigured's message blank.
QString deviceName(Kind kind)
{
    for (const KindName &entry : KindNames) {
        if (entry.kind == kind)
            return QCoreApplication::translate("TestDeviceOption", entry.deviceName);
    }
    return QString();
}

QString setting(const QString &key) { return AppSettings::instance()->textValue(key); }

// Builds a failing result whose message names the kind, the model setting's key and that key's
// current value, so the installer sees which setting to change. For example, an unset scale model
// shows the scale's model key followed by an empty value in quotes. The caller owns the new
// result.
RDtoResult *notConfigured(Kind kind)
{
    const QString key = DeviceRegistry::modelSetting(kind);
    return new RDtoResult(-9799, QCoreApplication::translate("TestDeviceOption",
                                                             "Yapılandırılmış %1 yok: \"%2\" değeri \"%3\"")
                                     .arg(deviceName(kind), key, setting(key)));
}

// The port a printer of that kind was given: the bill printer falls back to the receipt printer's.
QString printerPort(Kind kind)
{
    // Only the bill printer falls back, and only when its own port setting is empty; an empty
    // receipt-printer port stays empty.
    const QString own = setting(DeviceRegistry::portSetting(kind));
    if (own.isEmpty() && kind == Kind::BillPrinter)
        return setting(DeviceRegistry::portSetting(Kind::Printer));
    return own;
}

RDtoResult *testPrinter(Kind kind, const DeviceTest::PagePrinter &printPage)
{
    // Only Printer and BillPrinter reach here, so any kind other than Printer is treated as the
    // bill printer.
    IPrinterDevice *printer = kind == Kind::Printer ? DeviceRegistry::printer() : DeviceRegistry::billPrinter();
    if (!printer)
        return notConfigured(kind);
    const QString port = printerPort(kind);
    // A port that does not open is a port problem with the system's reason, as for every other
    // device, not a failed print.
    if (!printer->isDefined() || !printer->openPort()) {
        auto *result = new RDtoResult;
        // isDefined() is checked before openPort(), so an undefined printer never tries to open. A
        // defined printer fills the result from its own open failure; an undefined one goes
        // through BaseDevice's static note with only the configured spec.
        if (printer->isDefined())
            printer->noteOpenFailure(port, result);
        else
            BaseDevice::noteAttachFailure(port, result);
        return result;
    }
    // A caller-supplied PagePrinter replaces the direct test page. Without one, the printer's own
    // test page is printed, in thermal mode when the printer has a thermal station.
    const bool printed = printPage ? printPage(printer) : printer->printTestPage(printer->hasThermalStation());
    if (!printed)
        return new RDtoResult(-9799, QCoreApplication::translate("TestDeviceOption", "Test sayfası %1 üzerinde yazdırılamadı").arg(port));
    auto *result = new RDtoResult;
    result->info = QCoreApplication::translate("TestDeviceOption", "Test sayfası %1 üzerinde yazdırıldı").arg(port);
    return result;
}

// Keyboards with a display answer through their display's test; the others are wired as a PC
// keyboard and have no port to test.
RDtoResult *testKeyboard()
{
    IKeyboardDevice *keyboard = DeviceRegistry::keyboard();
    // A keyboard with a display is one object that is also an IVfdDevice, so this cross-cast finds
    // the display. A null keyboard fails the cast and gets the PC-keyboard answer.
    if (auto *display = dynamic_cast<IVfdDevice *>(keyboard)) {
        QString spec = setting(QStringLiteral("vfdPort"));
        const auto *device = qobject_cast<BaseDevice *>(DeviceRegistry::keyboardObject());
        // With no vfdPort setting, the spec is rebuilt from the built device by putting its type
        // letter before its letterless spec: type letter T and spec P give "TP". A portType() of 0
        // means no port, and the spec is left empty.
        if (spec.isEmpty() && device && device->portType())
            spec = QChar::fromLatin1(device->portType()) + device->portSpec();
        return display->testDevice(spec, AppSettings::instance()->boolValue(QStringLiteral("hwFlowVFD"), false));
    }
    auto *result = new RDtoResult;
    result->info = QCoreApplication::translate(
        "TestDeviceOption", "Bu klavye tuşlarını bilgisayar klavyesi gibi gönderir; test edilecek portu yok");
    return result;
}

} // namespace

QStringList DeviceTest::kindNames()
{
    QStringList names;
    for (const KindName &entry : KindNames)
        names << QLatin1String(entry.name);
    return names;
}

QString DeviceTest::kindName(Kind kind)
{
    for (const KindName &entry : KindNames) {
        if (entry.kind == kind)
            return QLatin1String(entry.name);
    }
    return QString();
}

// Exact, case-sensitive match against the table's names. On false *kind is left unchanged, so
// callers must check the return.
bool DeviceTest::kindForName(const QString &name, Kind *kind)
{
    for (const KindName &entry : KindNames) {
        if (name == QLatin1String(entry.name)) {
            *kind = entry.kind;
            return true;
        }
    }
    return false;
}

// Each branch returns a new result from the device's own test or from notConfigured. The drawer
// test opens drawer -1. The scale and scanner tests pass hwFlow false, while the display test
// reads hwFlowVFD.
RDtoResult *DeviceTest::run(Kind kind, const PagePrinter &printPage)
{
    switch (kind) {
    case Kind::CashDrawer: {
        ICashDrawerDevice *drawer = DeviceRegistry::cashDrawer();
        return drawer ? drawer->openDrawer() : notConfigured(kind);
    }
    case Kind::CustomerDisplay: {
        IVfdDevice *display = DeviceRegistry::customerDisplay();
        if (!display)
            return notConfigured(kind);
        return display->testDevice(setting(QStringLiteral("vfdPort")),
                                   AppSettings::instance()->boolValue(QStringLiteral("hwFlowVFD"), false));
    }
    case Kind::Scale: {
        IScaleDevice *scale = DeviceRegistry::scale();
        return scale ? scale->testDevice(setting(QStringLiteral("scalePort")), false) : notConfigured(kind);
    }
    case Kind::BarcodeScanner: {
        IBarcodeDevice *scanner = DeviceRegistry::barcodeScanner();
        return scanner ? scanner->testDevice(setting(QStringLiteral("barcodePort")), false) : notConfigured(kind);
    }
    case Kind::CallerId: {
        ICallerIDDevice *unit = DeviceRegistry::callerId();
        return unit ? unit->testDevice() : notConfigured(kind);
    }
    case Kind::Printer:
    case Kind::BillPrinter:
        return testPrinter(kind, printPage);
    case Kind::Keyboard:
        return testKeyboard();
    }
    // Reached only for a value outside the enum's listed kinds, since every listed kind returns
    // above.
    return new RDtoResult(-9799, QString());
}

bool DeviceTest::succeeded(const RDtoResult &result)
{
    return result.isSuccess() && result.message.isEmpty();
}

QString DeviceTest::describe(const RDtoResult &result)
{
    // The code is formatted as a number. info and message fill %2 and %3 in one multi-argument
    // call, so a "%1" inside info is not taken as a placeholder.
    return QStringLiteral("code: %1\ninfo: %2\nmessage: %3").arg(result.code).arg(result.info, result.message);
}

/*
 * Holds at most one device of each kind in file-level slots and builds each one lazily from its
 * model setting. Per-kind tables map a model key to a maker function. Two display keys instead
 * reuse the keyboard object as the display, so both slots share one object. releaseAll deletes
 * everything, taking care with that shared object. reload rebuilds every kind with the keyboard
 * first and test-opens each distinct device's port. The tables also supply the key and translated
 * name lists for each kind.
 */
#include "device/deviceregistry.h"

#include "device/basedevice.h"
#include "device/ikeyboarddevice.h"
#include "device/ivfddevice.h"
#include "device/barcodeperkon.h"
#include "device/calleridhugin.h"
#include "device/calleridmodemgeneric.h"
#include "device/cashdrawerfmu.h"
#include "device/cashdraweribmsurepos500.h"
#include "device/cashdrawerprinter.h"
#include "device/keyboardescort.h"
#include "device/keyboardhengyu.h"
#include "device/keyboardipos.h"
#include "device/keyboardmpos.h"
#include "device/keyboardpc.h"
#include "device/keyboardtoshiba67keys.h"
#include "device/vfdcd7220.h"
#include "device/vfdibmsurepos500.h"
#include "device/vfdiposwithkeyboard.h"
#include "device/vfdmpos.h"
#include "device/vfdpossifypl100f.h"
#include "device/printerepsontmh6000iii.h"
#include "device/printergenericthermal.h"
#include "device/printeribm4610.h"
#include "device/printerstarsp298.h"
#include "device/scalecaserjr.h"
#include "device/scaledlmtoledo8300.h"
#include "device/scaleinterecolcd.h"
#include "logging/log.h"
#include "main/appsettings.h"

#include <QCoreApplication>

#include <QObject>
#include <QString>
#include <vector>

namespace {

// A freshly built device: the object that owns it and the interface the slot hands out.
template <class I>
struct Made
{
    // The object to delete later; it is the same instance as device, seen through QObject.
    QObject *object = nullptr;
    // The interface pointer handed to callers.
    I *device = nullptr;
};

// A plain function pointer. The capture-free lambdas in the keyboard table convert to it.
template <class I>
using Maker = Made<I> (*)(const QString &portSpec);

template <class I>
struct ModelEntry
{
    const char *key;
    const char *name; // translated in the context "DeviceRegistry"
    Maker<I> make;
    // Only printer entries fill the column counts; all others keep 0.
    int columns = 0;
    int smallColumns = 0;
};

// Drivers that take a port spec (empty: they read their own port setting).
template <class T, class I>
Made<I> make(const QString &portSpec)
{
    // Built without a parent, so the slot owns it and releaseAll deletes it.
    T *device = new T(portSpec);
    return {device, device};
}

// Drivers without a port.
template <class T, class I>
Made<I> makePlain(const QString &)
{
    // The port spec is ignored.
    T *device = new T();
    return {device, device};
}

template <class I>
struct Slot
{
    QObject *object = nullptr;
    I *device = nullptr;

    // Forgets the device without deleting it. It is used when another slot owns the same object.
    void clear()
    {
        object = nullptr;
        device = nullptr;
    }
    void destroy()
    {
        // Deleting a null object does nothing, so an empty slot can be destroyed safely.
        delete object;
        clear();
    }
};

// Each slot starts empty and is filled only by its getter or by reload.
Slot<IKeyboardDevice> g_keyboard;
Slot<IVfdDevice> g_display;
Slot<IScaleDevice> g_scale;
Slot<ICallerIDDevice> g_callerId;
Slot<ICashDrawerDevice> g_cashDrawer;
Slot<IPrinterDevice> g_printer;
Slot<IPrinterDevice> g_billPrinter;
Slot<IBarcodeDevice> g_barcode;

QString setting(const char *key)
{
    // Reads the setting's text value by its Latin-1 key.
    return AppSettings::instance()->textValue(QString::fromLatin1(key));
}

// Model keys, one table per kind; the first exact (case-sensitive) match is built.
const std::vector<ModelEntry<IKeyboardDevice>> &keyboardModels()
{
    static const std::vector<ModelEntry<IKeyboardDevice>> table = {
        {"KEYBOARD_MPOS_15A", QT_TRANSLATE_NOOP("DeviceRegistry", "MPOS 15A"), [](const QString &) -> Made<IKeyboardDevice> {
             // The two MPOS models differ only in the argument passed to KeyboardMPos.
             auto *k = new KeyboardMPos(0);
             return {k, k};
         }},
        {"KEYBOARD_MPOS_16A", QT_TRANSLATE_NOOP("DeviceRegistry", "MPOS 16A"), [](const QString &) -> Made<IKeyboardDevice> {
             auto *k = new KeyboardMPos(1);
             return {k, k};
         }},
        {"KEYBOARD_IPOS_S78B", QT_TRANSLATE_NOOP("DeviceRegistry", "iPOS S78B"), &makePlain<KeyboardIPos, IKeyboardDevice>},
        {"KEYBOARD_HENGYU_S60D", QT_TRANSLATE_NOOP("DeviceRegistry", "Hengyu S60D (göstergeli)"), &make<KeyboardHengyu, IKeyboardDevice>},
        {"KEYBOARD_ESCORT", QT_TRANSLATE_NOOP("DeviceRegistry", "Escort (göstergeli)"), &make<KeyboardEscort, IKeyboardDevice>},
        {"KEYBOARD_TOSHIBA_67", QT_TRANSLATE_NOOP("DeviceRegistry", "Toshiba 67 tuşlu"), &makePlain<KeyboardToshiba67Keys, IKeyboardDevice>},
    };
    return table;
}

const std::vector<ModelEntry<IVfdDevice>> &displayModels()
{
    // The keyboards' own displays are in keyboardDisplays().
    static const std::vector<ModelEntry<IVfdDevice>> table = {
        {"VFD_MPOS", QT_TRANSLATE_NOOP("DeviceRegistry", "MPOS"), &make<VFDMPos, IVfdDevice>},
        {"VFD_CD7220", QT_TRANSLATE_NOOP("DeviceRegistry", "CD7220"), &make<VFDCD7220, IVfdDevice>},
        {"VFD_IPOS_WITH_KEYBOARD", QT_TRANSLATE_NOOP("DeviceRegistry", "iPOS (klavyeli, iki gösterge)"), &make<VFDIPosWithKeyboard, IVfdDevice>},
        {"VFD_IBM_SUREPOS500", QT_TRANSLATE_NOOP("DeviceRegistry", "IBM SurePOS 500"), &make<VFDIbmSurePos500, IVfdDevice>},
        {"VFD_POSSIFY_PL100F", QT_TRANSLATE_NOOP("DeviceRegistry", "Possify PL100F"), &make<VFDPossifyPL100F, IVfdDevice>},
    };
    return table;
}

const std::vector<ModelEntry<IScaleDevice>> &scaleModels()
{
    static const std::vector<ModelEntry<IScaleDevice>> table = {
        {"INTER_ECOLCD", QT_TRANSLATE_NOOP("DeviceRegistry", "Inter Eco LCD"), &make<ScaleInterEcoLcd, IScaleDevice>},
        {"CAS_ERJR", QT_TRANSLATE_NOOP("DeviceRegistry", "CAS ER Jr"), &make<ScaleCasERJr, IScaleDevice>},
        {"DL_MTOLEDO8300", QT_TRANSLATE_NOOP("DeviceRegistry", "DL / Mettler Toledo 8300"), &make<ScaleDLMToledo8300, IScaleDevice>},
    };
    return table;
}

const std::vector<ModelEntry<ICallerIDDevice>> &callerIdModels()
{
    static const std::vector<ModelEntry<ICallerIDDevice>> table = {
        {"CALLERID_MODEM_GENERIC", QT_TRANSLATE_NOOP("DeviceRegistry", "Genel ses modemi"), &make<CallerIDModemGeneric, ICallerIDDevice>},
        {"CALLERID_HUGIN", QT_TRANSLATE_NOOP("DeviceRegistry", "Hugin"), &make<CallerIDHugin, ICallerIDDevice>},
    };
    return table;
}

const std::vector<ModelEntry<ICashDrawerDevice>> &cashDrawerModels()
{
    static const std::vector<ModelEntry<ICashDrawerDevice>> table = {
        {"CASHDRAWER_FMU", QT_TRANSLATE_NOOP("DeviceRegistry", "FMU (yalnızca kayıt)"), &makePlain<CashDrawerFMU, ICashDrawerDevice>},
        {"CASHDRAWER_PRINTER", QT_TRANSLATE_NOOP("DeviceRegistry", "Yazıcıya bağlı çekmece"), &makePlain<CashDrawerPrinter, ICashDrawerDevice>},
        {"CASHDRAWER_IBM_SUREPOS500", QT_TRANSLATE_NOOP("DeviceRegistry", "IBM SurePOS 500 (göstergenin portunda)"), &make<CashDrawerIbmSurePos500, ICashDrawerDevice>},
    };
    return table;
}

// Every printer the registry builds is the default one of its kind.
template <class T>
Made<IPrinterDevice> makePrinter(const QString &portSpec)
{
    // Built with a null parent and the spec, which is empty for the receipt printer and taken from
    // billPrinterPort for the bill printer.
    T *printer = new T(nullptr, portSpec);
    printer->setCode(QStringLiteral("[DEF]"));
    printer->setDescription(QCoreApplication::translate("DeviceRegistry", "Default / Defined"));
    return {printer, printer};
}

template <class T>
ModelEntry<IPrinterDevice> printerEntry(const char *key, const char *name)
{
    // The column counts come from the printer class's own constants.
    return {key, name, &makePrinter<T>, T::Columns, T::SmallColumns};
}

// Used for both the receipt and the bill printer.
const std::vector<ModelEntry<IPrinterDevice>> &printerModels()
{
    static const std::vector<ModelEntry<IPrinterDevice>> table = {
        printerEntry<PrinterEpsonTMH6000III>("EPSON_TMH6000III", QT_TRANSLATE_NOOP("DeviceRegistry", "Epson TM-H6000III")),
        printerEntry<PrinterIbm4610>("IBM_4610", QT_TRANSLATE_NOOP("DeviceRegistry", "IBM 4610")),
        printerEntry<PrinterGenericThermal>("GENERIC_THERMAL", QT_TRANSLATE_NOOP("DeviceRegistry", "Genel termal yazıcı")),
        printerEntry<PrinterStarSp298>("INTER_INT295", QT_TRANSLATE_NOOP("DeviceRegistry", "Inter INT295 (Star SP298)")),
    };
    return table;
}

const std::vector<ModelEntry<IBarcodeDevice>> &barcodeModels()
{
    static const std::vector<ModelEntry<IBarcodeDevice>> table = {
        {"PERKON_PS4200", QT_TRANSLATE_NOOP("DeviceRegistry", "Perkon PS4200"), &make<BarcodePerkon, IBarcodeDevice>},
    };
    return table;
}

template <class I>
Made<I> build(const std::vector<ModelEntry<I>> &table, const QString &model, const QString &portSpec)
{
    // Compares the raw setting against each key in table order.
    for (const ModelEntry<I> &entry : table) {
        if (model == QLatin1String(entry.key))
            return entry.make(portSpec);
    }
    // An empty setting or an unknown key yields an empty Made, which leaves the slot empty.
    return {};
}

// Fill an empty slot from its model setting; a null result leaves it empty.
template <class I>
I *obtain(Slot<I> &slot, const char *modelKey, const std::vector<ModelEntry<I>> &table,
          const QString &portSpec = QString())
{
    // An empty slot reads its setting again on every call, so a model set later is picked up
    // without a reload.
    if (!slot.device) {
        const Made<I> made = build(table, setting(modelKey), portSpec);
        slot.object = made.object;
        slot.device = made.device;
    }
    return slot.device;
}

// Display models that are the display of a POS keyboard: the keyboard's model must name the word.
struct KeyboardDisplay
{
    const char *key;
    const char *name;
    const char *keyboardWord;
};

const std::vector<KeyboardDisplay> &keyboardDisplays()
{
    static const std::vector<KeyboardDisplay> table = {
        {"VFD_HENGYU_WITH_KEYBOARD", QT_TRANSLATE_NOOP("DeviceRegistry", "Hengyu klavyenin göstergesi"), "HENGYU"},
        {"VFD_ESCORT_WITH_KEYBOARD", QT_TRANSLATE_NOOP("DeviceRegistry", "Escort klavyenin göstergesi"), "ESCORT"},
    };
    return table;
}

// Only the setting is uppercased. A keyboardModel of "KEYBOARD_HENGYU_S60D" contains "HENGYU", so
// the Hengyu keyboard display is accepted.
bool keyboardModelNames(const char *word)
{
    return setting("keyboardModel").toUpper().contains(QLatin1String(word));
}

} // namespace

// Never returns null: when the setting names no listed model, a PC keyboard is built instead.
IKeyboardDevice *DeviceRegistry::keyboard()
{
    if (!g_keyboard.device) {
        Made<IKeyboardDevice> made = build(keyboardModels(), setting("keyboardModel"), QString());
        if (!made.device) {
            auto *pc = new KeyboardPC();
            made = {pc, pc};
        }
        g_keyboard.object = made.object;
        g_keyboard.device = made.device;
    }
    return g_keyboard.device;
}

IVfdDevice *DeviceRegistry::customerDisplay()
{
    if (g_display.device)
        return g_display.device;
    const QString model = setting("vfdModel");
    // Only the keyboard-display keys take this branch; every other key goes through the display
    // table below.
    for (const KeyboardDisplay &shared : keyboardDisplays()) {
        if (model != QLatin1String(shared.key))
            continue;
        // The keyboard carries the display; it stays the keyboard slot's object.
        IKeyboardDevice *kb = keyboard();
        // Returns null when the keyboard model doesn't name the display's word, for example
        // VFD_ESCORT_WITH_KEYBOARD with a Hengyu keyboard. The display slot then stays empty and
        // is tried again on the next call.
        if (!kb || !keyboardModelNames(shared.keyboardWord))
            return nullptr;
        // The cast fails when the keyboard object isn't a display; null is returned and the slot
        // stays empty.
        IVfdDevice *display = qobject_cast<IVfdDevice *>(g_keyboard.object);
        if (display) {
            g_display.object = g_keyboard.object;
            g_display.device = display;
        }
        return display;
    }
    // The display table gets an empty spec, so those drivers read their own port setting.
    return obtain(g_display, "vfdModel", displayModels());
}

IScaleDevice *DeviceRegistry::scale() { return obtain(g_scale, "scaleModel", scaleModels()); }

ICallerIDDevice *DeviceRegistry::callerId() { return obtain(g_callerId, "callerIDModel", callerIdModels()); }

ICashDrawerDevice *DeviceRegistry::cashDrawer()
{
    return obtain(g_cashDrawer, "cashDrawerModel", cashDrawerModels());
}

IPrinterDevice *DeviceRegistry::printer()
{
    return obtain(g_printer, "printerModel", printerModels());
}

IPrinterDevice *DeviceRegistry::billPrinter()
{
    // Only the bill printer gets an explicit spec, from billPrinterPort, because it shares the
    // printer table with the receipt printer.
    return obtain(g_billPrinter, "billPrinterModel", printerModels(), setting("billPrinterPort"));
}

IBarcodeDevice *DeviceRegistry::barcodeScanner()
{
    return obtain(g_barcode, "barcodeModel", barcodeModels());
}

// The has-functions report built devices only and never build one.
bool DeviceRegistry::hasKeyboard() { return g_keyboard.device; }
bool DeviceRegistry::hasCustomerDisplay() { return g_display.device; }
bool DeviceRegistry::hasScale() { return g_scale.device; }
bool DeviceRegistry::hasCallerId() { return g_callerId.device; }
bool DeviceRegistry::hasCashDrawer() { return g_cashDrawer.device; }
bool DeviceRegistry::hasPrinter() { return g_printer.device; }
bool DeviceRegistry::hasBillPrinter() { return g_billPrinter.device; }
bool DeviceRegistry::hasBarcodeScanner() { return g_barcode.device; }

QObject *DeviceRegistry::keyboardObject() { return g_keyboard.object; }
QObject *DeviceRegistry::customerDisplayObject() { return g_display.object; }

void DeviceRegistry::releaseAll()
{
    // A display that is the keyboard itself goes with the keyboard. Compare the objects rather
    // than trusting the current setting, which may have changed since the slots were filled.
    if (g_display.object && g_display.object == g_keyboard.object)
        g_display.clear();
    g_keyboard.destroy();
    g_scale.destroy();
    g_callerId.destroy();
    g_display.destroy();
    g_cashDrawer.destroy();
    g_printer.destroy();
    g_billPrinter.destroy();
    g_barcode.destroy();
}

namespace {

template <class I>
QVector<DeviceRegistry::Model> listed(const std::vector<ModelEntry<I>> &table)
{
    QVector<DeviceRegistry::Model> models;
    for (const ModelEntry<I> &entry : table)
        models.append({QLatin1String(entry.key), QCoreApplication::translate("DeviceRegistry", entry.name),
                       entry.columns, entry.smallColumns});
    return models;
}

// Opens a freshly built device's port once to see that it can be used, and leaves the port as
// the driver had it. Devices without a port of their own (PC keyboard, printer drawer) pass.
bool portOpens(QObject *object, QString *spec)
{
    // Objects that aren't a BaseDevice pass without any check.
    auto *device = qobject_cast<BaseDevice *>(object);
    if (!device)
        return true;
    if (device->port())
        *spec = QChar::fromLatin1(device->portType()) + device->portSpec();
    // A port that is already open is left open.
    if (device->isPortOpen())
        return true;
    if (!device->openPort())
        return false;
    // The port is closed again because it was opened only for this check.
    device->closePort();
    return true;
}

} // namespace

QVector<DeviceRegistry::Kind> DeviceRegistry::kinds()
{
    // reload checks ports in this order, so the keyboard's object is counted under Keyboard before
    // the display that shares it.
    return {Kind::Keyboard, Kind::CustomerDisplay, Kind::Scale, Kind::CallerId,
            Kind::CashDrawer, Kind::Printer, Kind::BillPrinter, Kind::BarcodeScanner};
}

QVector<DeviceRegistry::Model> DeviceRegistry::models(Kind kind)
{
    switch (kind) {
    case Kind::Keyboard:
        return listed(keyboardModels());
    case Kind::CustomerDisplay: {
        QVector<Model> models = listed(displayModels());
        for (const KeyboardDisplay &shared : keyboardDisplays())
            models.append({QLatin1String(shared.key), QCoreApplication::translate("DeviceRegistry", shared.name)});
        return models;
    }
    case Kind::Scale:
        return listed(scaleModels());
    case Kind::CallerId:
        return listed(callerIdModels());
    case Kind::CashDrawer:
        return listed(cashDrawerModels());
    case Kind::Printer:
    case Kind::BillPrinter:
        return listed(printerModels());
    case Kind::BarcodeScanner:
        return listed(barcodeModels());
    }
    // Reached only for a value outside the listed kinds; the same holds for the fallbacks of the
    // switches below.
    return {};
}

QString DeviceRegistry::modelSetting(Kind kind)
{
    switch (kind) {
    case Kind::Keyboard: return QStringLiteral("keyboardModel");
    case Kind::CustomerDisplay: return QStringLiteral("vfdModel");
    case Kind::Scale: return QStringLiteral("scaleModel");
    case Kind::CallerId: return QStringLiteral("callerIDModel");
    case Kind::CashDrawer: return QStringLiteral("cashDrawerModel");
    case Kind::Printer: return QStringLiteral("printerModel");
    case Kind::BillPrinter: return QStringLiteral("billPrinterModel");
    case Kind::BarcodeScanner: return QStringLiteral("barcodeModel");
    }
    return QString();
}

QString DeviceRegistry::portSetting(Kind kind)
{
    switch (kind) {
    case Kind::CustomerDisplay: return QStringLiteral("vfdPort");
    case Kind::Scale: return QStringLiteral("scalePort");
    case Kind::CallerId: return QStringLiteral("callerIDPort");
    case Kind::Printer: return QStringLiteral("printerPort");
    case Kind::BillPrinter: return QStringLiteral("billPrinterPort");
    case Kind::BarcodeScanner: return QStringLiteral("barcodePort");
    // The keyboard and the drawer have no port setting of their own, so they get an empty key.
    case Kind::Keyboard:
    case Kind::CashDrawer:
        break;
    }
    return QString();
}

QString DeviceRegistry::keyboardWordOfDisplay(const QString &displayModel)
{
    for (const KeyboardDisplay &shared : keyboardDisplays()) {
        if (displayModel == QLatin1String(shared.key))
            return QLatin1String(shared.keyboardWord);
    }
    // Any display that isn't a keyboard display gives an empty word.
    return QString();
}

QObject *DeviceRegistry::deviceObject(Kind kind)
{
    switch (kind) {
    case Kind::Keyboard: return g_keyboard.object;
    // For a keyboard display this is the keyboard's own object.
    case Kind::CustomerDisplay: return g_display.object;
    case Kind::Scale: return g_scale.object;
    case Kind::CallerId: return g_callerId.object;
    case Kind::CashDrawer: return g_cashDrawer.object;
    case Kind::Printer: return g_printer.object;
    case Kind::BillPrinter: return g_billPrinter.object;
    case Kind::BarcodeScanner: return g_barcode.object;
    }
    return nullptr;
}

QVector<DeviceRegistry::PortProblem> DeviceRegistry::reload()
{
    releaseAll();
    // The keyboard first: a display may be the keyboard itself.
    keyboard();
    customerDisplay();
    scale();
    callerId();
    cashDrawer();
    printer();
    billPrinter();
    barcodeScanner();

    QVector<PortProblem> problems;
    QVector<QObject *> checked;
    for (Kind kind : kinds()) {
        QObject *object = deviceObject(kind);
        // A shared object, such as a keyboard that is also the display, is checked only once,
        // under the first kind that holds it.
        if (!object || checked.contains(object))
            continue;
        checked.append(object);
        const QString key = portSetting(kind);
        // Kinds without a port setting start with an empty spec, which portOpens may fill from the
        // driver.
        QString spec = key.isEmpty() ? QString() : AppSettings::instance()->textValue(key);
        if (!portOpens(object, &spec)) {
            VX_WARN << "Device port does not open:" << modelSetting(kind)
                    << AppSettings::instance()->textValue(modelSetting(kind)) << spec;
            // Each problem records the kind and the spec that was tried; an empty list means every
            // built port opened.
            problems.append({kind, spec});
        }
    }
    return problems;
}

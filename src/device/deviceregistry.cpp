#include "device/deviceregistry.h"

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
    QObject *object = nullptr;
    I *device = nullptr;
};

template <class I>
using Maker = Made<I> (*)(const QString &portSpec);

template <class I>
struct ModelEntry
{
    const char *key;
    Maker<I> make;
};

// Drivers that take a port spec (empty: they read their own port setting).
template <class T, class I>
Made<I> make(const QString &portSpec)
{
    T *device = new T(portSpec);
    return {device, device};
}

// Drivers without a port.
template <class T, class I>
Made<I> makePlain(const QString &)
{
    T *device = new T();
    return {device, device};
}

template <class I>
struct Slot
{
    QObject *object = nullptr;
    I *device = nullptr;

    void clear()
    {
        object = nullptr;
        device = nullptr;
    }
    void destroy()
    {
        delete object;
        clear();
    }
};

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
    return AppSettings::instance()->textValue(QString::fromLatin1(key));
}

// Model keys, one table per kind; the first exact (case-sensitive) match is built.
const std::vector<ModelEntry<IKeyboardDevice>> &keyboardModels()
{
    static const std::vector<ModelEntry<IKeyboardDevice>> table = {
        {"KEYBOARD_MPOS_15A", [](const QString &) -> Made<IKeyboardDevice> {
             auto *k = new KeyboardMPos(0);
             return {k, k};
         }},
        {"KEYBOARD_MPOS_16A", [](const QString &) -> Made<IKeyboardDevice> {
             auto *k = new KeyboardMPos(1);
             return {k, k};
         }},
        {"KEYBOARD_IPOS_S78B", &makePlain<KeyboardIPos, IKeyboardDevice>},
        {"KEYBOARD_HENGYU_S60D", &make<KeyboardHengyu, IKeyboardDevice>},
        {"KEYBOARD_ESCORT", &make<KeyboardEscort, IKeyboardDevice>},
        {"KEYBOARD_TOSHIBA_67", &makePlain<KeyboardToshiba67Keys, IKeyboardDevice>},
    };
    return table;
}

const std::vector<ModelEntry<IVfdDevice>> &displayModels()
{
    // "VFD_HENGYU_WITH_KEYBOARD" and "VFD_ESCORT_WITH_KEYBOARD" are the keyboard itself.
    static const std::vector<ModelEntry<IVfdDevice>> table = {
        {"VFD_MPOS", &make<VFDMPos, IVfdDevice>},
        {"VFD_CD7220", &make<VFDCD7220, IVfdDevice>},
        {"VFD_IPOS_WITH_KEYBOARD", &make<VFDIPosWithKeyboard, IVfdDevice>},
        {"VFD_IBM_SUREPOS500", &make<VFDIbmSurePos500, IVfdDevice>},
        {"VFD_POSSIFY_PL100F", &make<VFDPossifyPL100F, IVfdDevice>},
    };
    return table;
}

const std::vector<ModelEntry<IScaleDevice>> &scaleModels()
{
    static const std::vector<ModelEntry<IScaleDevice>> table = {
        {"INTER_ECOLCD", &make<ScaleInterEcoLcd, IScaleDevice>},
        {"CAS_ERJR", &make<ScaleCasERJr, IScaleDevice>},
        {"DL_MTOLEDO8300", &make<ScaleDLMToledo8300, IScaleDevice>},
    };
    return table;
}

const std::vector<ModelEntry<ICallerIDDevice>> &callerIdModels()
{
    static const std::vector<ModelEntry<ICallerIDDevice>> table = {
        {"CALLERID_MODEM_GENERIC", &make<CallerIDModemGeneric, ICallerIDDevice>},
        {"CALLERID_HUGIN", &make<CallerIDHugin, ICallerIDDevice>},
    };
    return table;
}

const std::vector<ModelEntry<ICashDrawerDevice>> &cashDrawerModels()
{
    static const std::vector<ModelEntry<ICashDrawerDevice>> table = {
        {"CASHDRAWER_FMU", &makePlain<CashDrawerFMU, ICashDrawerDevice>},
        {"CASHDRAWER_PRINTER", &makePlain<CashDrawerPrinter, ICashDrawerDevice>},
        {"CASHDRAWER_IBM_SUREPOS500", &make<CashDrawerIbmSurePos500, ICashDrawerDevice>},
    };
    return table;
}

// Every printer the registry builds is the default one of its kind.
template <class T>
Made<IPrinterDevice> makePrinter(const QString &portSpec)
{
    T *printer = new T(nullptr, portSpec);
    printer->setCode(QStringLiteral("[DEF]"));
    printer->setDescription(QCoreApplication::translate("DeviceRegistry", "Default / Defined"));
    return {printer, printer};
}

// Used for both the receipt and the bill printer.
const std::vector<ModelEntry<IPrinterDevice>> &printerModels()
{
    static const std::vector<ModelEntry<IPrinterDevice>> table = {
        {"EPSON_TMH6000III", &makePrinter<PrinterEpsonTMH6000III>},
        {"IBM_4610", &makePrinter<PrinterIbm4610>},
        {"GENERIC_THERMAL", &makePrinter<PrinterGenericThermal>},
        {"INTER_INT295", &makePrinter<PrinterStarSp298>},
    };
    return table;
}

const std::vector<ModelEntry<IBarcodeDevice>> &barcodeModels()
{
    static const std::vector<ModelEntry<IBarcodeDevice>> table = {
        {"PERKON_PS4200", &make<BarcodePerkon, IBarcodeDevice>},
    };
    return table;
}

template <class I>
Made<I> build(const std::vector<ModelEntry<I>> &table, const QString &model, const QString &portSpec)
{
    for (const ModelEntry<I> &entry : table) {
        if (model == QLatin1String(entry.key))
            return entry.make(portSpec);
    }
    return {};
}

// Fill an empty slot from its model setting; a null result leaves it empty.
template <class I>
I *obtain(Slot<I> &slot, const char *modelKey, const std::vector<ModelEntry<I>> &table,
          const QString &portSpec = QString())
{
    if (!slot.device) {
        const Made<I> made = build(table, setting(modelKey), portSpec);
        slot.object = made.object;
        slot.device = made.device;
    }
    return slot.device;
}

bool keyboardModelNames(const char *word)
{
    return setting("keyboardModel").toUpper().contains(QLatin1String(word));
}

} // namespace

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
    const char *sharedWith = nullptr;
    if (model == QLatin1String("VFD_HENGYU_WITH_KEYBOARD"))
        sharedWith = "HENGYU";
    else if (model == QLatin1String("VFD_ESCORT_WITH_KEYBOARD"))
        sharedWith = "ESCORT";
    if (sharedWith) {
        // The keyboard carries the display; it stays the keyboard slot's object.
        IKeyboardDevice *kb = keyboard();
        if (!kb || !keyboardModelNames(sharedWith))
            return nullptr;
        IVfdDevice *display = qobject_cast<IVfdDevice *>(g_keyboard.object);
        if (display) {
            g_display.object = g_keyboard.object;
            g_display.device = display;
        }
        return display;
    }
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
    return obtain(g_billPrinter, "billPrinterModel", printerModels(), setting("billPrinterPort"));
}

IBarcodeDevice *DeviceRegistry::barcodeScanner()
{
    return obtain(g_barcode, "barcodeModel", barcodeModels());
}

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

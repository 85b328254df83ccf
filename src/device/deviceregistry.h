#pragma once

#include <QString>
#include <QVector>

class IBarcodeDevice;
class ICallerIDDevice;
class ICashDrawerDevice;
class IKeyboardDevice;
class IPrinterDevice;
class IScaleDevice;
class IVfdDevice;
class QObject;

// The process-wide device slots. Each getter builds its device on first use from the model key
// in the settings ("keyboardModel", "vfdModel", ...) and keeps it until releaseAll(); a key that
// names no model gives null (the keyboard falls back to the PC keyboard). GUI thread only.
class DeviceRegistry
{
public:
    enum class Kind { Keyboard, CustomerDisplay, Scale, CallerId, CashDrawer, Printer, BillPrinter, BarcodeScanner };

    // A model key the registry builds, with the name an installer reads.
    struct Model
    {
        QString key;
        QString name;
        // Printers: characters per line in the normal and the small font (0 for other kinds).
        int columns = 0;
        int smallColumns = 0;
    };

    // A device that was built but whose port could not be opened.
    struct PortProblem
    {
        Kind kind;
        QString portSpec;
    };

    static QVector<Kind> kinds();
    // The kind's model keys in the order the registry tries them.
    static QVector<Model> models(Kind kind);
    // The setting that names the kind's model ("printerModel", ...).
    static QString modelSetting(Kind kind);
    // The setting that holds the kind's own port spec ("printerPort", ...); empty for the kinds
    // without one: the keyboard and the IBM drawer use "vfdPort", the other drawers none.
    static QString portSetting(Kind kind);
    // For a display model that is a POS keyboard's own display, the word the keyboard's model must
    // contain ("HENGYU", "ESCORT"); empty for every other display model.
    static QString keyboardWordOfDisplay(const QString &displayModel);

    static IKeyboardDevice *keyboard();
    static IVfdDevice *customerDisplay();
    static IScaleDevice *scale();
    static ICallerIDDevice *callerId();
    static ICashDrawerDevice *cashDrawer();
    static IPrinterDevice *printer();
    static IPrinterDevice *billPrinter();
    static IBarcodeDevice *barcodeScanner();

    static bool hasKeyboard();
    static bool hasCustomerDisplay();
    static bool hasScale();
    static bool hasCallerId();
    static bool hasCashDrawer();
    static bool hasPrinter();
    static bool hasBillPrinter();
    static bool hasBarcodeScanner();

    // Deletes every device (closing its port) and empties every slot.
    static void releaseAll();
    // Applies changed device settings without a restart: releases every device, builds each
    // configured kind again and opens each new device's port once (a port that was closed is
    // closed again afterwards). Returns the devices whose port did not open; they stay in their
    // slots, so a later use tries again.
    static QVector<PortProblem> reload();

    // The object behind a slot, for tests and diagnostics (null when empty).
    static QObject *keyboardObject();
    static QObject *customerDisplayObject();
    static QObject *deviceObject(Kind kind);

    DeviceRegistry() = delete;
};

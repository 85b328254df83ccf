#pragma once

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

    // The object behind a slot, for tests and diagnostics (null when empty).
    static QObject *keyboardObject();
    static QObject *customerDisplayObject();

    DeviceRegistry() = delete;
};

#pragma once

#include "device/basedevice.h"

#include <QString>

class RDtoResult;

// Customer (pole) display: two lines of 20 characters; some models also drive an operator-side
// display. Every text reaches the glass through showLines / showOperatorLines. A display is a
// device on a byte port; the keyboards with a display are one object with their keyboard.
class IVfdDevice : public BaseDevice
{
    Q_OBJECT
public:
    explicit IVfdDevice(QObject *parent = nullptr) : BaseDevice(parent) {}

    virtual void showWelcome() = 0;
    virtual void showItem(bool toOperator, const QString &name, const QString &quantity,
                          const QString &unit, int, const QString &amount, int) = 0;
    virtual void showRateLine(bool toOperator, const QString &name, const QString &rate,
                              const QString &label, const QString &amount, int, int) = 0;
    virtual void showBye() = 0;
    virtual void showClosed() = 0;
    virtual void showSubtotal(int amount) = 0;
    // The first argument is the amount due in hundredths; the other two are not used.
    virtual void showPaymentInProgress(int amountDue, int, int) = 0;
    virtual void showTotals(int subtotal, int balance) = 0;
    virtual void showLines(const QString &line1, const QString &line2) = 0;
    virtual void showOperatorLines(const QString &line1, const QString &line2) = 0;
    virtual void setMode(int a, int b) = 0;
    virtual void setEnabled(bool on) = 0;
    // The caller owns the returned result.
    virtual RDtoResult *testDevice(const QString &portSpec, bool hwFlow) = 0;
};

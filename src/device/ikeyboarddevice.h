#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;
class QAbstractSpinBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

// A programmable POS keyboard: classifies key events (does this event mean one particular key
// of the model?), translates keys for the focused widget, labels the programmable keys,
// numbers function keys and recognises customer-card swipes. A Qt interface rather than a
// QObject base: a keyboard with a display is one object that is also an IVfdDevice, so
// implementations list it with Q_INTERFACES and holders reach it with qobject_cast.
class IKeyboardDevice
{
public:
    virtual ~IKeyboardDevice() = default;

    // Key translation for the focused widget; true when the event was consumed.
    virtual bool translatePlainTextEditKey(QPlainTextEdit *edit, QKeyEvent *event) = 0;   // 1
    virtual bool translateLineEditKey(QLineEdit *edit, QKeyEvent *event) = 0;             // 2
    virtual bool translateComboBoxKey(QComboBox *combo, QKeyEvent *event) = 0;            // 3
    virtual bool translateSpinBoxKey(QAbstractSpinBox *spin, QKeyEvent *event) = 0;       // 4
    virtual bool translateItemViewKey(QAbstractItemView *view, QKeyEvent *event) = 0;     // 5
    // The character code the key stands for, or 0.
    virtual int translateKey(const QKeyEvent *event, bool numericOnly) = 0;               // 6
    virtual int mainKey() const = 0;                                                      // 7

    virtual bool isMainKey(const QKeyEvent *event) = 0;                                   // 8
    virtual bool isSubtotalKey(const QKeyEvent *event) = 0;                               // 9
    virtual bool isClearKey(const QKeyEvent *event) = 0;                                  // 10
    virtual bool isPriceLookupKey(const QKeyEvent *event) = 0;                            // 11
    virtual bool isTareKey(const QKeyEvent *event) = 0;                                   // 12
    virtual bool isCustomerKey(const QKeyEvent *event) = 0;                               // 13
    virtual bool isQuantityKey(const QKeyEvent *event) = 0;                               // 14
    virtual bool isProductSearchKey(const QKeyEvent *event) = 0;                          // 15
    virtual bool isPriceChangeKey(const QKeyEvent *event) = 0;                            // 16
    virtual bool isCancelKey(const QKeyEvent *event) = 0;                                 // 17
    virtual bool isCloseKey(const QKeyEvent *event) = 0;                                  // 18
    virtual bool isRefundKey(const QKeyEvent *event) = 0;                                 // 19
    virtual bool isNextFieldKey(const QKeyEvent *event) = 0;                              // 20
    virtual bool isNextPageKey(const QKeyEvent *event) = 0;                               // 21
    virtual bool isDeleteLineKey(const QKeyEvent *event) = 0;                             // 22
    virtual bool isDiscountKey(const QKeyEvent *event) = 0;                               // 23
    virtual bool isSurchargeKey(const QKeyEvent *event) = 0;                              // 24
    virtual bool isPreviousFieldKey(const QKeyEvent *event) = 0;                          // 25
    virtual bool isPaymentKey(const QKeyEvent *event) = 0;                                // 26
    virtual bool isEnterKey(const QKeyEvent *event) = 0;                                  // 27
    virtual bool isNextKey(const QKeyEvent *event) = 0;                                   // 28
    virtual bool isLineDownKey(const QKeyEvent *event) = 0;                               // 29
    virtual bool isPreviousKey(const QKeyEvent *event) = 0;                               // 30
    virtual bool isCashKey(const QKeyEvent *event) = 0;                                   // 31
    virtual bool isCreditCardKey(const QKeyEvent *event) = 0;                             // 32
    virtual bool isZeroKey(const QKeyEvent *event) = 0;                                   // 33
    virtual bool isVoidReceiptKey(const QKeyEvent *event) = 0;                            // 34
    virtual bool isTripleZeroKey(const QKeyEvent *event) = 0;                             // 35
    virtual bool isPluKey(const QKeyEvent *event) = 0;                                    // 36
    virtual bool isTripleZeroAppendKey(const QKeyEvent *event) = 0;                       // 37

    virtual QString keyLabel(const QKeyEvent *event) = 0;                                 // 38
    virtual int functionKeyNumber(const QKeyEvent *event) = 0;                            // 39
    virtual bool isCustomerCard(const QString &text) = 0;                                 // 40
    virtual QString customerCardNumber(const QString &text) = 0;                          // 41
    virtual bool isOpenDrawerKey(const QKeyEvent *event) = 0;                             // 42
};

Q_DECLARE_INTERFACE(IKeyboardDevice, "voxenta.device.IKeyboardDevice")

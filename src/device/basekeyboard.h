#pragma once

#include "device/ikeyboarddevice.h"

#include <Qt>
#include <QVector>
#include <QPair>
#include <array>

class QObject;

// Answers the key predicates of IKeyboardDevice from a model's table of key matchers, so a
// model is mostly data. Models override only what really differs (widget translation, ...).
class BaseKeyboard : public IKeyboardDevice
{
public:
    // One key, optionally with a modifier that must (required) or must not (forbidden) be held.
    struct Matcher
    {
        int key = 0; // 0: matches nothing
        Qt::KeyboardModifiers required = Qt::NoModifier;
        Qt::KeyboardModifiers forbidden = Qt::NoModifier;
    };

    enum class CardStyle {
        Prefix,             // prefix, number
        PercentPrefixColon, // "%", prefix, number, ":"
    };

    // A programmable key: its number 1-32 picks the setting "labelKey<number>".
    struct LabelKey
    {
        Matcher key;
        int number = 0;
    };

    struct Layout
    {
        int mainKey = 0;
        std::array<Matcher, 43> keys{}; // indexed by interface position 8..37 and 42
        QVector<QPair<int, int>> functionKeys; // key -> function-key number
        QVector<LabelKey> labelKeys;
        CardStyle cardStyle = CardStyle::Prefix;
    };

    // Sixteen keys as programmable keys 1-16, and with Shift held as 17-32.
    static QVector<LabelKey> shiftedLabelKeys(const QVector<int> &keys);
    // The letter keys A-H and J-Q (I is skipped), with Shift: the PC keyboard and the models
    // wired like one.
    static QVector<LabelKey> letterLabelKeys();

    explicit BaseKeyboard(const Layout &layout);
    ~BaseKeyboard() override;

    bool matches(int position, const QKeyEvent *event) const;
    static bool matches(const Matcher &matcher, const QKeyEvent *event);
    const Layout &layout() const { return m_layout; }

    // Programmable key number 1-32 of the event in this model's table, or 0.
    int labelKeyNumber(const QKeyEvent *event) const;
    // Posts a translated key press (no text, count 1) to the widget.
    static void postKey(QObject *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                        const QString &text = QString());
    static QChar customerCardPrefix();

    bool translatePlainTextEditKey(QPlainTextEdit *edit, QKeyEvent *event) override;
    bool translateLineEditKey(QLineEdit *edit, QKeyEvent *event) override;
    bool translateComboBoxKey(QComboBox *combo, QKeyEvent *event) override;
    bool translateSpinBoxKey(QAbstractSpinBox *spin, QKeyEvent *event) override;
    bool translateItemViewKey(QAbstractItemView *view, QKeyEvent *event) override;
    int translateKey(const QKeyEvent *event, bool numericOnly) override;
    int mainKey() const override { return m_layout.mainKey; }

    bool isMainKey(const QKeyEvent *e) override { return matches(8, e); }
    bool isSubtotalKey(const QKeyEvent *e) override { return matches(9, e); }
    bool isClearKey(const QKeyEvent *e) override { return matches(10, e); }
    bool isPriceLookupKey(const QKeyEvent *e) override { return matches(11, e); }
    bool isTareKey(const QKeyEvent *e) override { return matches(12, e); }
    bool isCustomerKey(const QKeyEvent *e) override { return matches(13, e); }
    bool isQuantityKey(const QKeyEvent *e) override { return matches(14, e); }
    bool isProductSearchKey(const QKeyEvent *e) override { return matches(15, e); }
    bool isPriceChangeKey(const QKeyEvent *e) override { return matches(16, e); }
    bool isCancelKey(const QKeyEvent *e) override { return matches(17, e); }
    bool isCloseKey(const QKeyEvent *e) override { return matches(18, e); }
    bool isRefundKey(const QKeyEvent *e) override { return matches(19, e); }
    bool isNextFieldKey(const QKeyEvent *e) override { return matches(20, e); }
    bool isNextPageKey(const QKeyEvent *e) override { return matches(21, e); }
    bool isDeleteLineKey(const QKeyEvent *e) override { return matches(22, e); }
    bool isDiscountKey(const QKeyEvent *e) override { return matches(23, e); }
    bool isSurchargeKey(const QKeyEvent *e) override { return matches(24, e); }
    bool isPreviousFieldKey(const QKeyEvent *e) override { return matches(25, e); }
    bool isPaymentKey(const QKeyEvent *e) override { return matches(26, e); }
    bool isEnterKey(const QKeyEvent *e) override { return matches(27, e); }
    bool isNextKey(const QKeyEvent *e) override { return matches(28, e); }
    bool isLineDownKey(const QKeyEvent *e) override { return matches(29, e); }
    bool isPreviousKey(const QKeyEvent *e) override { return matches(30, e); }
    bool isCashKey(const QKeyEvent *e) override { return matches(31, e); }
    bool isCreditCardKey(const QKeyEvent *e) override { return matches(32, e); }
    bool isZeroKey(const QKeyEvent *e) override { return matches(33, e); }
    bool isVoidReceiptKey(const QKeyEvent *e) override { return matches(34, e); }
    bool isTripleZeroKey(const QKeyEvent *e) override { return matches(35, e); }
    bool isPluKey(const QKeyEvent *e) override { return matches(36, e); }
    bool isTripleZeroAppendKey(const QKeyEvent *e) override { return matches(37, e); }

    QString keyLabel(const QKeyEvent *event) override;
    int functionKeyNumber(const QKeyEvent *event) override;
    bool isCustomerCard(const QString &text) override;
    QString customerCardNumber(const QString &text) override;
    bool isOpenDrawerKey(const QKeyEvent *e) override { return matches(42, e); }

private:
    Layout m_layout;
};

/*
 * Checks each keyboard model's key predicates, label keys, function-key numbers, customer-card
 * parsing and widget key translation through the IKeyboardDevice interface. makeKeyboard turns a
 * model name into an instance, so data rows can name models as strings, and press builds the
 * synthetic key events that every check feeds in. Keys that a keyboard posts back to a widget
 * arrive later through the event loop, so KeyRecorder catches them and the checks wait with QTRY
 * macros. The second half restates each model's key table position by position, and keyTables
 * checks it exhaustively against every predicate.
 */
#include "device/keyboardescort.h"
#include "device/keyboardhengyu.h"
#include "device/keyboardipos.h"
#include "device/keyboardmpos.h"
#include "device/keyboardpc.h"
#include "device/keyboardtoshiba67keys.h"
#include "support/ptypair.h"
#include "support/testsettings.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStringListModel>
#include <QtTest>

#include <memory>

using Predicate = bool (IKeyboardDevice::*)(const QKeyEvent *);
// Registers the member-pointer type so a predicate can be a QTest data column and be called on any
// model in predicates and keyTables.
Q_DECLARE_METATYPE(Predicate)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {
// Raw Unicode values used as key codes for letters outside Qt's named Latin-1 key constants.
constexpr int Key_Idot = 0x130;     // İ
constexpr int Key_Scedilla = 0x15E; // Ş
// A serial spec naming a device that does not exist, so the serial models HENGYU and ESCORT can be
// built and their tables checked without hardware.
const QString NoPort = QStringLiteral("S/nonexistent/ttyKeys|9600");

// MPOS15 and MPOS16 map to MPOS variants 0 and 1. Any name not listed, "ESCORT" included, yields
// the Escort keyboard.
std::unique_ptr<IKeyboardDevice> makeKeyboard(const QString &model)
{
    if (model == "PC")
        return std::make_unique<KeyboardPC>();
    if (model == "IPOS")
        return std::make_unique<KeyboardIPos>();
    if (model == "MPOS15")
        return std::make_unique<KeyboardMPos>(0);
    if (model == "MPOS16")
        return std::make_unique<KeyboardMPos>(1);
    if (model == "TOSHIBA")
        return std::make_unique<KeyboardToshiba67Keys>();
    if (model == "HENGYU")
        return std::make_unique<KeyboardHengyu>(NoPort);
    return std::make_unique<KeyboardEscort>(NoPort);
}

QKeyEvent press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // A key event with no text and no auto-repeat; only the key code and modifiers matter to the
    // code under test.
    return QKeyEvent(QEvent::KeyPress, key, mods);
}

// Records the key presses posted to a widget.
class KeyRecorder : public QObject
{
public:
    // Captures only key presses delivered to the target, which is how the tests see keys that a
    // keyboard posts instead of handling them directly.
    explicit KeyRecorder(QObject *target) { target->installEventFilter(this); }
    QList<QPair<int, Qt::KeyboardModifiers>> keys;
    QStringList texts;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            keys.append({k->key(), k->modifiers()});
            texts.append(k->text());
        }
        // Returning false lets the widget still handle the key, so a posted Backspace also edits
        // the text.
        return false;
    }
};
} // namespace

class TestKeyboards : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void predicates_data();
    void predicates();
    void mainKey_data();
    void mainKey();
    void labelKeys_data();
    void labelKeys();
    void labelKeyTables_data();
    void labelKeyTables();
    void functionKeyNumber_data();
    void functionKeyNumber();
    void customerCards_data();
    void customerCards();
    void mposTranslateKey_data();
    void mposTranslateKey();
    void mposPlainTextEdit();
    void mposLineEdit();
    void mposComboAndSpin();
    void mposItemView();
    void mposNotTranslating();
    void pcConsumesNothing();
    void toshibaTripleZero();
    void hengyuDecode_data();
    void hengyuDecode();
    void hengyuSerialInputReachesFocusedWidget();
    void keyTables_data();
    void keyTables();
    void readOnlyEditsKeepTheirText();

private:
    TestSettings m_settings;
};

// Runs before each test function, constructing and dropping a TestSettings; the tests write their
// settings through the member m_settings.
void TestKeyboards::init() { TestSettings reset; }

void TestKeyboards::predicates_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<Predicate>("predicate");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<bool>("expected");
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier;
    // Adds one data row; the model string goes through makeKeyboard, so a misspelt model name
    // would test the Escort keyboard.
    auto row = [&](const char *name, const char *model, Predicate p, int key, Qt::KeyboardModifiers m, bool e) {
        QTest::newRow(name) << model << p << key << m << e;
    };
    // The dialog keys of every model.
    row("PC cancel Backspace", "PC", &IKeyboardDevice::isCancelKey, Qt::Key_Backspace, none, true);
    row("PC cancel not Escape", "PC", &IKeyboardDevice::isCancelKey, Qt::Key_Escape, none, false);
    row("PC enter Return", "PC", &IKeyboardDevice::isEnterKey, Qt::Key_Return, none, true);
    row("PC enter not keypad Enter", "PC", &IKeyboardDevice::isEnterKey, Qt::Key_Enter, none, false);
    row("IPOS cancel", "IPOS", &IKeyboardDevice::isCancelKey, Qt::Key_Backspace, none, true);
    row("MPOS cancel", "MPOS15", &IKeyboardDevice::isCancelKey, Qt::Key_Backspace, none, true);
    row("TOSHIBA cancel G", "TOSHIBA", &IKeyboardDevice::isCancelKey, Qt::Key_G, none, true);
    row("TOSHIBA enter", "TOSHIBA", &IKeyboardDevice::isEnterKey, Qt::Key_Enter, none, true);
    row("TOSHIBA enter not Return", "TOSHIBA", &IKeyboardDevice::isEnterKey, Qt::Key_Return, none, false);
    row("HENGYU cancel (", "HENGYU", &IKeyboardDevice::isCancelKey, '(', none, true);
    row("HENGYU enter", "HENGYU", &IKeyboardDevice::isEnterKey, Qt::Key_Return, none, true);
    row("ESCORT enter", "ESCORT", &IKeyboardDevice::isEnterKey, Qt::Key_Return, none, true);
    row("ESCORT cancel never", "ESCORT", &IKeyboardDevice::isCancelKey, Qt::Key_Backspace, none, false);
    row("ESCORT main never", "ESCORT", &IKeyboardDevice::isMainKey, Qt::Key_F6, none, false);
    // Keys told apart by Shift.
    row("PC next field Right", "PC", &IKeyboardDevice::isNextFieldKey, Qt::Key_Right, none, true);
    row("PC next field not Shift+Right", "PC", &IKeyboardDevice::isNextFieldKey, Qt::Key_Right, shift, false);
    row("PC next page Shift+Right", "PC", &IKeyboardDevice::isNextPageKey, Qt::Key_Right, shift, true);
    row("PC next page not Right", "PC", &IKeyboardDevice::isNextPageKey, Qt::Key_Right, none, false);
    row("PC credit F12", "PC", &IKeyboardDevice::isCreditCardKey, Qt::Key_F12, none, true);
    row("PC drawer Shift+F12", "PC", &IKeyboardDevice::isOpenDrawerKey, Qt::Key_F12, shift, true);
    row("PC drawer not F12", "PC", &IKeyboardDevice::isOpenDrawerKey, Qt::Key_F12, none, false);
    row("PC customer Shift+İ", "PC", &IKeyboardDevice::isCustomerKey, Key_Idot, shift, true);
    row("PC customer not İ", "PC", &IKeyboardDevice::isCustomerKey, Key_Idot, none, false);
    row("PC refund İ", "PC", &IKeyboardDevice::isRefundKey, Key_Idot, none, true);
    row("MPOS payment F5", "MPOS15", &IKeyboardDevice::isCreditCardKey, Qt::Key_F5, none, true);
    row("MPOS drawer Shift+F5", "MPOS15", &IKeyboardDevice::isOpenDrawerKey, Qt::Key_F5, shift, true);
    // A sample of the rest of the tables.
    row("PC main F6", "PC", &IKeyboardDevice::isMainKey, Qt::Key_F6, none, true);
    row("PC quantity *", "PC", &IKeyboardDevice::isQuantityKey, Qt::Key_Asterisk, none, true);
    row("PC payment F5", "PC", &IKeyboardDevice::isPaymentKey, Qt::Key_F5, none, true);
    row("PC next Down", "PC", &IKeyboardDevice::isNextKey, Qt::Key_Down, none, true);
    row("PC line down as next", "PC", &IKeyboardDevice::isLineDownKey, Qt::Key_Down, none, true);
    row("PC previous Up", "PC", &IKeyboardDevice::isPreviousKey, Qt::Key_Up, none, true);
    row("PC triple zero Ç", "PC", &IKeyboardDevice::isTripleZeroKey, Qt::Key_Ccedilla, none, true);
    row("PC clear never", "PC", &IKeyboardDevice::isClearKey, Qt::Key_Backspace, none, false);
    row("IPOS payment +", "IPOS", &IKeyboardDevice::isPaymentKey, Qt::Key_Plus, none, true);
    row("IPOS next F1", "IPOS", &IKeyboardDevice::isNextKey, Qt::Key_F1, none, true);
    row("IPOS main End", "IPOS", &IKeyboardDevice::isMainKey, Qt::Key_End, none, true);
    row("MPOS next R", "MPOS15", &IKeyboardDevice::isNextKey, Qt::Key_R, none, true);
    row("MPOS previous S", "MPOS15", &IKeyboardDevice::isPreviousKey, Qt::Key_S, none, true);
    row("MPOS surcharge Ş", "MPOS15", &IKeyboardDevice::isSurchargeKey, Key_Scedilla, none, true);
    // The MPOS variants differ only in which key means zero and which means triple zero, so these
    // rows cover both sides of the swap.
    row("MPOS 15A zero is 0", "MPOS15", &IKeyboardDevice::isZeroKey, Qt::Key_0, none, true);
    row("MPOS 15A triple zero is Ç", "MPOS15", &IKeyboardDevice::isTripleZeroKey, Qt::Key_Ccedilla, none, true);
    row("MPOS 16A zero is Ç", "MPOS16", &IKeyboardDevice::isZeroKey, Qt::Key_Ccedilla, none, true);
    row("MPOS 16A triple zero is 0", "MPOS16", &IKeyboardDevice::isTripleZeroKey, Qt::Key_0, none, true);
    row("MPOS 16A zero not 0", "MPOS16", &IKeyboardDevice::isZeroKey, Qt::Key_0, none, false);
    row("TOSHIBA clear Backspace", "TOSHIBA", &IKeyboardDevice::isClearKey, Qt::Key_Backspace, none, true);
    row("TOSHIBA void receipt Delete", "TOSHIBA", &IKeyboardDevice::isVoidReceiptKey, Qt::Key_Delete, none, true);
    row("TOSHIBA drawer *", "TOSHIBA", &IKeyboardDevice::isOpenDrawerKey, Qt::Key_Asterisk, none, true);
    row("TOSHIBA refund Ş", "TOSHIBA", &IKeyboardDevice::isRefundKey, Key_Scedilla, none, true);
    row("HENGYU main m", "HENGYU", &IKeyboardDevice::isMainKey, 'm', none, true);
    row("HENGYU main not M", "HENGYU", &IKeyboardDevice::isMainKey, Qt::Key_M, none, false);
    // HENGYU tells the same '0' key apart by modifier: Alt makes it the cash key, no modifier the
    // zero key, and group switch the triple-zero predicate's key.
    row("HENGYU cash Alt+0", "HENGYU", &IKeyboardDevice::isCashKey, '0', Qt::AltModifier, true);
    row("HENGYU zero 0", "HENGYU", &IKeyboardDevice::isZeroKey, '0', none, true);
    row("HENGYU zero not Alt+0", "HENGYU", &IKeyboardDevice::isZeroKey, '0', Qt::AltModifier, false);
    row("HENGYU double zero", "HENGYU", &IKeyboardDevice::isTripleZeroKey, '0', Qt::GroupSwitchModifier, true);
}

void TestKeyboards::predicates()
{
    QFETCH(QString, model);
    QFETCH(Predicate, predicate);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(bool, expected);
    auto keyboard = makeKeyboard(model);
    const QKeyEvent event = press(key, mods);
    // The member pointer is called through the interface, so the model's own override decides the
    // result.
    QCOMPARE(((*keyboard).*predicate)(&event), expected);
}

void TestKeyboards::mainKey_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("key");
    QTest::newRow("PC") << "PC" << int(Qt::Key_F6);
    QTest::newRow("IPOS") << "IPOS" << int(Qt::Key_End);
    QTest::newRow("MPOS") << "MPOS15" << int(Qt::Key_Odiaeresis);
    QTest::newRow("TOSHIBA") << "TOSHIBA" << int(Qt::Key_Period);
    QTest::newRow("HENGYU") << "HENGYU" << int('m');
}

void TestKeyboards::mainKey()
{
    QFETCH(QString, model);
    QFETCH(int, key);
    auto keyboard = makeKeyboard(model);
    // mainKey() must report the very key that isMainKey accepts.
    QCOMPARE(keyboard->mainKey(), key);
    const QKeyEvent event = press(key);
    QVERIFY(keyboard->isMainKey(&event));
}

void TestKeyboards::labelKeys_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("label");
    // These four models share a letter layout. Letters from A upward, skipping I, number label
    // keys 1 to 16, and Shift adds 16, so H is 8, J is 9 and Shift+Q is 16 + 16 = 32. R lies past
    // the layout, and digits have no label.
    for (const char *model : {"PC", "IPOS", "MPOS15", "ESCORT"}) {
        QTest::addRow("%s A", model) << model << int(Qt::Key_A) << false << "Çay";
        QTest::addRow("%s Shift+A", model) << model << int(Qt::Key_A) << true << "Kahve";
        QTest::addRow("%s H", model) << model << int(Qt::Key_H) << false << "key8";
        QTest::addRow("%s J follows H", model) << model << int(Qt::Key_J) << false << "key9";
        QTest::addRow("%s Shift+Q", model) << model << int(Qt::Key_Q) << true << "key32";
        QTest::addRow("%s I is skipped", model) << model << int(Qt::Key_I) << false << "";
        QTest::addRow("%s R is no label", model) << model << int(Qt::Key_R) << false << "";
        QTest::addRow("%s digit", model) << model << int(Qt::Key_1) << false << "";
    }
    // TOSHIBA's label letters begin at D, because A is a sale key and F a function key; Shift+F6
    // reaches its label 32.
    QTest::newRow("TOSHIBA D") << "TOSHIBA" << int(Qt::Key_D) << false << "Çay";
    QTest::newRow("TOSHIBA Shift+D") << "TOSHIBA" << int(Qt::Key_D) << true << "Kahve";
    QTest::newRow("TOSHIBA Shift+F6") << "TOSHIBA" << int(Qt::Key_F6) << true << "key32";
    QTest::newRow("TOSHIBA A is a sale key") << "TOSHIBA" << int(Qt::Key_A) << false << "";
    QTest::newRow("TOSHIBA F is a function key") << "TOSHIBA" << int(Qt::Key_F) << false << "";
    // HENGYU rows use character codes from its serial input, so 'A' and 'o' are matched as
    // characters, not as Qt letter keys.
    QTest::newRow("HENGYU A") << "HENGYU" << int('A') << false << "Çay";
    QTest::newRow("HENGYU o") << "HENGYU" << int('o') << false << "key32";
    QTest::newRow("HENGYU m is its main key") << "HENGYU" << int('m') << false << "";
}

void TestKeyboards::labelKeys()
{
    QFETCH(QString, model);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QString, label);
    // Only these five labels are set; a key that maps to no label key yields an empty string.
    m_settings.set(QStringLiteral("labelKey1"), QStringLiteral("Çay"));
    m_settings.set(QStringLiteral("labelKey17"), QStringLiteral("Kahve"));
    m_settings.set(QStringLiteral("labelKey8"), QStringLiteral("key8"));
    m_settings.set(QStringLiteral("labelKey9"), QStringLiteral("key9"));
    m_settings.set(QStringLiteral("labelKey32"), QStringLiteral("key32"));
    auto keyboard = makeKeyboard(model);
    const QKeyEvent event = press(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(keyboard->keyLabel(&event), label);
}

// Every model maps its own keys to all 32 label settings, one key each, and none of them is also
// one of the model's sale keys or function keys.
void TestKeyboards::labelKeyTables_data()
{
    QTest::addColumn<QString>("model");
    for (const char *model : {"PC", "IPOS", "MPOS15", "MPOS16", "TOSHIBA", "HENGYU", "ESCORT"})
        QTest::newRow(model) << model;
}

// Reads the label table from BaseKeyboard, so every model must derive from it. Having 32 distinct
// numbers with minimum 1 and maximum 32 means each of 1 to 32 appears.
void TestKeyboards::labelKeyTables()
{
    QFETCH(QString, model);
    for (int n = 1; n <= 32; ++n)
        m_settings.set(QStringLiteral("labelKey%1").arg(n), QStringLiteral("k%1").arg(n));
    auto keyboard = makeKeyboard(model);
    auto *base = dynamic_cast<BaseKeyboard *>(keyboard.get());
    QVERIFY(base);
    QSet<int> numbers;
    for (const BaseKeyboard::LabelKey &label : base->layout().labelKeys) {
        // Each label key is pressed with exactly the modifiers its entry requires.
        const QKeyEvent event = press(label.key.key, label.key.required);
        QCOMPARE(keyboard->keyLabel(&event), QStringLiteral("k%1").arg(label.number));
        numbers.insert(label.number);
        // Positions 8 to 42 span every predicate index, so a label key may never also trigger a
        // sale or dialog action.
        for (int position = 8; position <= 42; ++position)
            QVERIFY2(!base->matches(position, &event), qPrintable(QStringLiteral("position %1").arg(position)));
        QCOMPARE(keyboard->functionKeyNumber(&event), 0);
    }
    QCOMPARE(numbers.size(), 32);
    QCOMPARE(*std::min_element(numbers.cbegin(), numbers.cend()), 1);
    QCOMPARE(*std::max_element(numbers.cbegin(), numbers.cend()), 32);
}

void TestKeyboards::functionKeyNumber_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("number");
    // PC numbers F7, F9 and F12 by their F number, while F6, its main key, gives 0. IPOS gives 0
    // for F11 and MPOS for F4, and TOSHIBA numbers its F and Ç keys 1 and 6.
    QTest::newRow("PC F9") << "PC" << int(Qt::Key_F9) << 9;
    QTest::newRow("PC F7") << "PC" << int(Qt::Key_F7) << 7;
    QTest::newRow("PC F12") << "PC" << int(Qt::Key_F12) << 12;
    QTest::newRow("PC F6") << "PC" << int(Qt::Key_F6) << 0;
    QTest::newRow("PC letter") << "PC" << int(Qt::Key_A) << 0;
    QTest::newRow("IPOS F5") << "IPOS" << int(Qt::Key_F5) << 5;
    QTest::newRow("IPOS F11") << "IPOS" << int(Qt::Key_F11) << 0;
    QTest::newRow("MPOS F10") << "MPOS15" << int(Qt::Key_F10) << 10;
    QTest::newRow("MPOS F4") << "MPOS15" << int(Qt::Key_F4) << 0;
    QTest::newRow("TOSHIBA F") << "TOSHIBA" << int(Qt::Key_F) << 1;
    QTest::newRow("TOSHIBA Ç") << "TOSHIBA" << int(Qt::Key_Ccedilla) << 6;
    QTest::newRow("TOSHIBA F1") << "TOSHIBA" << int(Qt::Key_F1) << 0;
}

void TestKeyboards::functionKeyNumber()
{
    QFETCH(QString, model);
    QFETCH(int, key);
    QFETCH(int, number);
    auto keyboard = makeKeyboard(model);
    const QKeyEvent event = press(key);
    QCOMPARE(keyboard->functionKeyNumber(&event), number);
}

void TestKeyboards::customerCards_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isCard");
    QTest::addColumn<QString>("number");
    // A PC card read is the configured prefix character, the number and a trailing space, and the
    // number is returned with prefix and spaces stripped. Without the prefix setting nothing
    // counts as a card, and any non-card text is returned unchanged.
    QTest::newRow("PC card") << "PC" << 59 << ";12345 " << true << "12345";
    QTest::newRow("PC plain text") << "PC" << 59 << "12345" << false << "12345";
    QTest::newRow("PC empty") << "PC" << 59 << "" << false << "";
    QTest::newRow("PC no prefix set") << "PC" << 0 << ";12345" << false << ";12345";
    QTest::newRow("MPOS card") << "MPOS15" << 59 << "; 777" << true << "777";
    QTest::newRow("TOSHIBA card") << "TOSHIBA" << 37 << "%9" << true << "9";
    // IPOS, HENGYU and ESCORT cards are framed by a leading "%", the prefix and a trailing ":";
    // missing the colon or the "%" leaves the text as it was.
    QTest::newRow("IPOS card") << "IPOS" << 59 << "%;12345:" << true << "12345";
    QTest::newRow("IPOS without colon") << "IPOS" << 59 << "%;12345" << false << "%;12345";
    QTest::newRow("IPOS prefix alone") << "IPOS" << 59 << ";12345" << false << ";12345";
    QTest::newRow("HENGYU card") << "HENGYU" << 59 << "%; 42 :" << true << "42";
    QTest::newRow("ESCORT card") << "ESCORT" << 59 << "%;42:" << true << "42";
}

void TestKeyboards::customerCards()
{
    QFETCH(QString, model);
    QFETCH(int, prefix);
    QFETCH(QString, text);
    QFETCH(bool, isCard);
    QFETCH(QString, number);
    // A zero prefix leaves the setting unwritten, so the "no prefix set" row tests the keyboard
    // without that setting.
    if (prefix)
        m_settings.set(QStringLiteral("customerCardNoPrefix"), prefix);
    auto keyboard = makeKeyboard(model);
    QCOMPARE(keyboard->isCustomerCard(text), isCard);
    QCOMPARE(keyboard->customerCardNumber(text), number);
}

void TestKeyboards::mposTranslateKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("numericOnly");
    QTest::addColumn<QString>("result"); // empty: 0
    // Letters map through the MPOS letter table, with Shift choosing a second letter for the same
    // key, so Shift+A gives D. In numeric-only mode, letters give 0 and F3 gives a comma whatever
    // the Shift state.
    QTest::newRow("A") << int(Qt::Key_A) << false << false << "A";
    QTest::newRow("Shift+A") << int(Qt::Key_A) << true << false << "D";
    QTest::newRow("D") << int(Qt::Key_D) << false << false << "Ç";
    QTest::newRow("E") << int(Qt::Key_E) << false << false << "Ğ";
    QTest::newRow("H") << int(Qt::Key_H) << false << false << "İ";
    QTest::newRow("L") << int(Qt::Key_L) << false << false << "Ö";
    QTest::newRow("Shift+M") << int(Qt::Key_M) << true << false << "Ş";
    QTest::newRow("P") << int(Qt::Key_P) << false << false << "Ü";
    QTest::newRow("Shift+Q") << int(Qt::Key_Q) << true << false << "Z";
    QTest::newRow("letter numeric") << int(Qt::Key_A) << false << true << "";
    QTest::newRow("F3") << int(Qt::Key_F3) << false << false << ".";
    QTest::newRow("Shift+F3") << int(Qt::Key_F3) << true << false << ":";
    QTest::newRow("F3 numeric") << int(Qt::Key_F3) << false << true << ",";
    QTest::newRow("Shift+F3 numeric") << int(Qt::Key_F3) << true << true << ",";
    QTest::newRow("F4") << int(Qt::Key_F4) << false << false << "*";
    QTest::newRow("Shift+F4") << int(Qt::Key_F4) << true << false << "/";
    QTest::newRow("F4 numeric") << int(Qt::Key_F4) << false << true << "";
    QTest::newRow("R is not a letter key") << int(Qt::Key_R) << false << false << "";
    QTest::newRow("digit") << int(Qt::Key_5) << false << false << "";
}

void TestKeyboards::mposTranslateKey()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(bool, numericOnly);
    QFETCH(QString, result);
    KeyboardMPos keyboard(0);
    const QKeyEvent event = press(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    // 0 means the key is not translated; any other value is a character code.
    const int code = keyboard.translateKey(&event, numericOnly);
    QCOMPARE(code == 0 ? QString() : QString(QChar(code)), result);
    KeyboardPC pc;
    // The PC keyboard never translates, whatever the key or mode.
    QCOMPARE(pc.translateKey(&event, numericOnly), 0);
}

void TestKeyboards::mposPlainTextEdit()
{
    // Both MPOS variants run the same steps; only the meaning of the 0 and Ç keys changes between
    // them.
    for (int variant : {0, 1}) {
        KeyboardMPos keyboard(variant);
        QPlainTextEdit edit;
        QKeyEvent zero = press(Qt::Key_0);
        QKeyEvent cedilla = press(Qt::Key_Ccedilla);
        QKeyEvent d = press(Qt::Key_D);
        QKeyEvent digit = press(Qt::Key_5);
        QVERIFY(keyboard.translatePlainTextEditKey(&edit, &zero));
        QVERIFY(keyboard.translatePlainTextEditKey(&edit, &cedilla));
        QVERIFY(keyboard.translatePlainTextEditKey(&edit, &d));
        // A digit is left to the edit to type, so nothing is added for it here.
        QVERIFY(!keyboard.translatePlainTextEditKey(&edit, &digit));
        QCOMPARE(edit.toPlainText(), QStringLiteral("0000Ç")); // the variants swap "0" and "000"
        edit.clear();
        QVERIFY(keyboard.translatePlainTextEditKey(&edit, &zero));
        // After clearing, the 0 key alone shows the swap: "0" on variant 0, "000" on variant 1.
        QCOMPARE(edit.toPlainText(), variant == 1 ? QStringLiteral("000") : QStringLiteral("0"));

        KeyRecorder recorder(&edit);
        QKeyEvent escape = press(Qt::Key_Escape);
        QKeyEvent next = press(Qt::Key_R);
        QKeyEvent shiftNext = press(Qt::Key_R, Qt::ShiftModifier);
        QKeyEvent previous = press(Qt::Key_S);
        QKeyEvent shiftPrevious = press(Qt::Key_S, Qt::ShiftModifier);
        for (QKeyEvent *e : {&escape, &next, &shiftNext, &previous, &shiftPrevious})
            QVERIFY(keyboard.translatePlainTextEditKey(&edit, e));
        // Navigation keys are posted, not applied, so the check waits for all five: Escape becomes
        // Backspace, R Tab, Shift+R Right, S Shift+Backtab and Shift+S Left. Starting from "0" or
        // "000", the one Backspace leaves 0 or 2 characters.
        QTRY_COMPARE(recorder.keys.size(), 5);
        QCOMPARE(recorder.keys.at(0).first, int(Qt::Key_Backspace));
        QCOMPARE(recorder.keys.at(1).first, int(Qt::Key_Tab));
        QCOMPARE(recorder.keys.at(2).first, int(Qt::Key_Right));
        QCOMPARE(recorder.keys.at(3).first, int(Qt::Key_Backtab));
        QCOMPARE(recorder.keys.at(3).second, Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(recorder.keys.at(4).first, int(Qt::Key_Left));
        // The posted Backspace really edits the text.
        QCOMPARE(edit.toPlainText().size(), variant == 1 ? 2 : 0);
    }
}

void TestKeyboards::mposLineEdit()
{
    // Shift+A types D and F3 a full stop straight into the line edit, giving "D.".
    KeyboardMPos keyboard(0);
    QLineEdit edit;
    QKeyEvent a = press(Qt::Key_A, Qt::ShiftModifier);
    QKeyEvent f3 = press(Qt::Key_F3);
    QVERIFY(keyboard.translateLineEditKey(&edit, &a));
    QVERIFY(keyboard.translateLineEditKey(&edit, &f3));
    QCOMPARE(edit.text(), QStringLiteral("D."));
    QKeyEvent digit = press(Qt::Key_7);
    QVERIFY(!keyboard.translateLineEditKey(&edit, &digit)); // the edit types it itself

    KeyRecorder recorder(&edit);
    QKeyEvent escape = press(Qt::Key_Escape);
    QVERIFY(keyboard.translateLineEditKey(&edit, &escape));
    // Escape is posted as a Backspace, so the text shrinks only once the event loop delivers it.
    QTRY_COMPARE(edit.text(), QStringLiteral("D"));
    QCOMPARE(recorder.keys.at(0).first, int(Qt::Key_Backspace));

    // A numeric edit gets the decimal comma and no letters.
    QLineEdit amount;
    // A Turkish-locale double validator makes the edit numeric: letters are declined and F3 types
    // the locale's comma.
    auto *validator = new QDoubleValidator(&amount);
    validator->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    amount.setValidator(validator);
    QKeyEvent letter = press(Qt::Key_B);
    QVERIFY(!keyboard.translateLineEditKey(&amount, &letter));
    QVERIFY(keyboard.translateLineEditKey(&amount, &f3));
    QCOMPARE(amount.text(), QStringLiteral(","));
}

void TestKeyboards::mposComboAndSpin()
{
    KeyboardMPos keyboard(0);
    QComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
    QKeyEvent escape = press(Qt::Key_Escape);
    // Escape clears the combo's selection directly, leaving no current item (-1).
    QVERIFY(keyboard.translateComboBoxKey(&combo, &escape));
    QCOMPARE(combo.currentIndex(), -1);
    KeyRecorder comboKeys(&combo);
    QKeyEvent shiftNext = press(Qt::Key_R, Qt::ShiftModifier);
    QKeyEvent previous = press(Qt::Key_S);
    QKeyEvent other = press(Qt::Key_A);
    QVERIFY(keyboard.translateComboBoxKey(&combo, &shiftNext));
    QVERIFY(keyboard.translateComboBoxKey(&combo, &previous));
    QVERIFY(!keyboard.translateComboBoxKey(&combo, &other));
    // Shift+R is posted as Down and S as Backtab; A is declined, so exactly two keys arrive.
    QTRY_COMPARE(comboKeys.keys.size(), 2);
    QCOMPARE(comboKeys.keys.at(0).first, int(Qt::Key_Down));
    QCOMPARE(comboKeys.keys.at(1).first, int(Qt::Key_Backtab));

    QSpinBox spin;
    spin.setValue(42);
    // Escape empties the spin box's text immediately, without posting anything.
    QVERIFY(keyboard.translateSpinBoxKey(&spin, &escape));
    QVERIFY(spin.text().isEmpty());
    KeyRecorder spinKeys(&spin);
    QKeyEvent f3 = press(Qt::Key_F3);
    QKeyEvent next = press(Qt::Key_R);
    QVERIFY(keyboard.translateSpinBoxKey(&spin, &f3));
    QVERIFY(keyboard.translateSpinBoxKey(&spin, &next));
    QVERIFY(!keyboard.translateSpinBoxKey(&spin, &other));
    // F3 is posted as a comma key carrying the text ",", so the spin box types it; R becomes Tab.
    QTRY_COMPARE(spinKeys.keys.size(), 2);
    QCOMPARE(spinKeys.keys.at(0).first, int(Qt::Key_Comma));
    QCOMPARE(spinKeys.texts.at(0), QStringLiteral(","));
    QCOMPARE(spinKeys.keys.at(1).first, int(Qt::Key_Tab));
}

void TestKeyboards::mposItemView()
{
    KeyboardMPos keyboard(0);
    QListView view;
    QStringListModel model;
    view.setModel(&model);
    KeyRecorder keys(&view);
    QKeyEvent next = press(Qt::Key_R);
    QKeyEvent shiftPrevious = press(Qt::Key_S, Qt::ShiftModifier);
    QKeyEvent escape = press(Qt::Key_Escape);
    // With no rows, R is still consumed but nothing is posted; Escape is declined either way.
    QVERIFY(keyboard.translateItemViewKey(&view, &next)); // no rows: consumed, nothing posted
    QVERIFY(!keyboard.translateItemViewKey(&view, &escape));
    // Delivers any posted events, so the empty check below cannot pass just because delivery is
    // still pending.
    QCoreApplication::processEvents();
    QVERIFY(keys.keys.isEmpty());
    model.setStringList({QStringLiteral("x"), QStringLiteral("y")});
    QVERIFY(keyboard.translateItemViewKey(&view, &next));
    QVERIFY(keyboard.translateItemViewKey(&view, &shiftPrevious));
    // Once rows exist, R is posted as Down and Shift+S as PageUp.
    QTRY_COMPARE(keys.keys.size(), 2);
    QCOMPARE(keys.keys.at(0).first, int(Qt::Key_Down));
    QCOMPARE(keys.keys.at(1).first, int(Qt::Key_PageUp));
}

void TestKeyboards::mposNotTranslating()
{
    KeyboardMPos keyboard(1);
    // Translation is on from construction; turning it off makes every translate method decline,
    // leaving both edits empty.
    QVERIFY(keyboard.translating());
    keyboard.setTranslating(false);
    QPlainTextEdit text;
    QLineEdit line;
    QComboBox combo;
    QSpinBox spin;
    QListView view;
    QKeyEvent a = press(Qt::Key_A);
    QKeyEvent escape = press(Qt::Key_Escape);
    QVERIFY(!keyboard.translatePlainTextEditKey(&text, &a));
    QVERIFY(!keyboard.translateLineEditKey(&line, &a));
    QVERIFY(!keyboard.translateComboBoxKey(&combo, &escape));
    QVERIFY(!keyboard.translateSpinBoxKey(&spin, &escape));
    QVERIFY(!keyboard.translateItemViewKey(&view, &escape));
    QVERIFY(text.toPlainText().isEmpty() && line.text().isEmpty());
}

void TestKeyboards::pcConsumesNothing()
{
    KeyboardPC keyboard;
    QPlainTextEdit text;
    QLineEdit line;
    QComboBox combo;
    QSpinBox spin;
    QListView view;
    // A letter, Escape, R and a digit cover each kind of key the MPOS translates; PC declines them
    // all for each widget type.
    for (int key : {int(Qt::Key_A), int(Qt::Key_Escape), int(Qt::Key_R), int(Qt::Key_0)}) {
        QKeyEvent e = press(key);
        QVERIFY(!keyboard.translatePlainTextEditKey(&text, &e));
        QVERIFY(!keyboard.translateLineEditKey(&line, &e));
        QVERIFY(!keyboard.translateComboBoxKey(&combo, &e));
        QVERIFY(!keyboard.translateSpinBoxKey(&spin, &e));
        QVERIFY(!keyboard.translateItemViewKey(&view, &e));
    }
}

void TestKeyboards::toshibaTripleZero()
{
    KeyboardToshiba67Keys keyboard;
    QLineEdit line;
    line.setText(QStringLiteral("5"));
    QKeyEvent pause = press(Qt::Key_Pause);
    QKeyEvent other = press(Qt::Key_A);
    // Pause appends three zeros to what the line already holds, turning "5" into "5000"; other
    // keys are declined.
    QVERIFY(keyboard.translateLineEditKey(&line, &pause));
    QVERIFY(!keyboard.translateLineEditKey(&line, &other));
    QCOMPARE(line.text(), QStringLiteral("5000"));
    QPlainTextEdit text;
    QVERIFY(keyboard.translatePlainTextEditKey(&text, &pause));
    QCOMPARE(text.toPlainText(), QStringLiteral("000"));
}

void TestKeyboards::hengyuDecode_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<QString>("text");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // A line holds decimal numbers. The last is the key's character code, and a leading one
    // selects the modifier: in these rows 135 gives Alt and 67 group switch, while 0 and 1 give
    // none.
    QTest::newRow("digit") << QByteArray("49") << true << int('1') << none << "1";
    QTest::newRow("padded") << QByteArray("  50 \r\n") << true << int('2') << none << "2";
    // Spaces and CR LF around the numbers are ignored; 115 alone is Backspace and 13 is Return,
    // yet after a leading number 115 is the letter s.
    QTest::newRow("backspace") << QByteArray("115") << true << int(Qt::Key_Backspace) << none << "";
    QTest::newRow("return") << QByteArray("13") << true << int(Qt::Key_Return) << none << "";
    QTest::newRow("letter after prefix") << QByteArray("0 109") << true << int('m') << none << "m";
    QTest::newRow("alt") << QByteArray("135 48") << true << int('0') << Qt::KeyboardModifiers(Qt::AltModifier)
                         << "00";
    QTest::newRow("group switch") << QByteArray("67 40") << true << int('(')
                                  << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << "(";
    QTest::newRow("s after prefix is a letter") << QByteArray("1 115") << true << int('s') << none << "s";
    // Text that is not numbers, a blank line and a number too large all fail.
    QTest::newRow("not numbers") << QByteArray("abc") << false << 0 << none << "";
    QTest::newRow("empty") << QByteArray("  ") << false << 0 << none << "";
    QTest::newRow("out of range") << QByteArray("99999999") << false << 0 << none << "";
}

void TestKeyboards::hengyuDecode()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, ok);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(QString, text);
    int gotKey = 0;
    Qt::KeyboardModifiers gotMods;
    QString gotText;
    QCOMPARE(KeyboardHengyu::decodeKey(line, &gotKey, &gotMods, &gotText), ok);
    // The outputs are compared only when decoding succeeds.
    if (ok) {
        QCOMPARE(gotKey, key);
        QCOMPARE(gotMods, mods);
        QCOMPARE(gotText, text);
    }
}

void TestKeyboards::hengyuSerialInputReachesFocusedWidget()
{
    // The keyboard opens the pseudo-terminal through its device spec, and writeToDevice feeds it
    // lines the way the hardware would.
    PtyPair pty;
    QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
    KeyboardHengyu keyboard(pty.deviceSpec(9600));
    QWidget window;
    auto *edit = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    // The keys go to the application's focus object, which follows the window activation that
    // the platform reports later than the widget learns of its focus.
    QVERIFY(QTest::qWaitForWindowActive(&window, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusObject(), static_cast<QObject *>(edit), 10000);
    KeyRecorder recorder(edit);
    // One line per key: "49" arrives as '1' in the focused edit.
    QVERIFY(pty.writeToDevice("49\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(edit->text(), QStringLiteral("1"), 10000);
    QVERIFY(pty.writeToDevice("50\r\n51\r\n")); // two keys in one chunk
    QTRY_COMPARE_WITH_TIMEOUT(edit->text(), QStringLiteral("123"), 10000);
    // "115" is Backspace and removes the last digit, leaving "12".
    QVERIFY(pty.writeToDevice("115\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(edit->text(), QStringLiteral("12"), 10000);
    QVERIFY(pty.writeToDevice("0 40\r\n"));
    // Five keys have reached the edit by now: 1, 2, 3, Backspace and the '(' from "0 40".
    QTRY_COMPARE_WITH_TIMEOUT(recorder.keys.size(), 5, 10000);
    // What arrives is classified by the keyboard itself: "(" is its cancel key.
    const QKeyEvent cancel = press(recorder.keys.last().first, recorder.keys.last().second);
    QVERIFY(keyboard.isCancelKey(&cancel));
}

namespace {
// How a key of the model tables is matched: with any modifiers, only without Shift, only with
// Shift, only with Alt, only without Alt and group switch, only with group switch.
enum class Mods { Any, Plain, Shifted, Alt, NoPrefix, Group };
// One table entry; mods defaults to Any, matching the key with or without Shift.
struct Cell
{
    int key;
    Mods mods = Mods::Any;
};
using Column = QMap<int, Cell>; // interface position -> key; a missing position matches nothing

// Maps an interface position to its predicate. Positions 38 to 41 have none, so value() returns a
// null member pointer there, and keyTables skips them.
Predicate predicateAt(int position)
{
    static const QMap<int, Predicate> table = {
        {8, &IKeyboardDevice::isMainKey},          {9, &IKeyboardDevice::isSubtotalKey},
        {10, &IKeyboardDevice::isClearKey},        {11, &IKeyboardDevice::isPriceLookupKey},
        {12, &IKeyboardDevice::isTareKey},         {13, &IKeyboardDevice::isCustomerKey},
        {14, &IKeyboardDevice::isQuantityKey},     {15, &IKeyboardDevice::isProductSearchKey},
        {16, &IKeyboardDevice::isPriceChangeKey},  {17, &IKeyboardDevice::isCancelKey},
        {18, &IKeyboardDevice::isCloseKey},        {19, &IKeyboardDevice::isRefundKey},
        {20, &IKeyboardDevice::isNextFieldKey},    {21, &IKeyboardDevice::isNextPageKey},
        {22, &IKeyboardDevice::isDeleteLineKey},   {23, &IKeyboardDevice::isDiscountKey},
        {24, &IKeyboardDevice::isSurchargeKey},    {25, &IKeyboardDevice::isPreviousFieldKey},
        {26, &IKeyboardDevice::isPaymentKey},      {27, &IKeyboardDevice::isEnterKey},
        {28, &IKeyboardDevice::isNextKey},         {29, &IKeyboardDevice::isLineDownKey},
        {30, &IKeyboardDevice::isPreviousKey},     {31, &IKeyboardDevice::isCashKey},
        {32, &IKeyboardDevice::isCreditCardKey},   {33, &IKeyboardDevice::isZeroKey},
        {34, &IKeyboardDevice::isVoidReceiptKey},  {35, &IKeyboardDevice::isTripleZeroKey},
        {36, &IKeyboardDevice::isPluKey},          {37, &IKeyboardDevice::isTripleZeroAppendKey},
        {42, &IKeyboardDevice::isOpenDrawerKey},
    };
    return table.value(position);
}

// The key tables of the models, column by column.
Column keyColumn(const QString &model)
{
    using M = Mods;
    // On PC, Right and F12 each serve two positions told apart by Shift, while F6 and Down each
    // serve two positions with no modifier rule.
    if (model == "PC")
        return {{8, {Qt::Key_F6}},        {9, {Qt::Key_F6}},          {11, {Qt::Key_Question}},
                {13, {Key_Idot, M::Shifted}}, {14, {Qt::Key_Asterisk}}, {15, {Qt::Key_Space}},
                {16, {Qt::Key_F2}},       {17, {Qt::Key_Backspace}},  {18, {Qt::Key_Escape}},
                {19, {Key_Idot}},         {20, {Qt::Key_Right, M::Plain}}, {21, {Qt::Key_Right, M::Shifted}},
                {22, {Qt::Key_F1}},       {23, {Qt::Key_F3}},         {24, {Qt::Key_F4}},
                {25, {Qt::Key_Left}},     {26, {Qt::Key_F5}},         {27, {Qt::Key_Return}},
                {28, {Qt::Key_Down}},     {29, {Qt::Key_Down}},       {30, {Qt::Key_Up}},
                {31, {Qt::Key_F11, M::Plain}}, {32, {Qt::Key_F12, M::Plain}}, {33, {Qt::Key_0}},
                {35, {Qt::Key_Ccedilla}}, {42, {Qt::Key_F12, M::Shifted}}};
    if (model == "IPOS")
        return {{8, {Qt::Key_End}},       {9, {Qt::Key_End}},         {11, {Qt::Key_Minus}},
                {13, {Qt::Key_F3}},       {14, {Qt::Key_F4}},         {15, {Qt::Key_Space}},
                {16, {Qt::Key_Up}},       {17, {Qt::Key_Backspace}},  {18, {Qt::Key_Escape}},
                {19, {Qt::Key_Home}},     {20, {Qt::Key_Tab}},        {21, {Qt::Key_Right}},
                {22, {Qt::Key_Delete}},   {23, {Qt::Key_PageDown}},   {24, {Qt::Key_PageUp}},
                {25, {Qt::Key_Left}},     {26, {Qt::Key_Plus}},       {27, {Qt::Key_Return}},
                {28, {Qt::Key_F1}},       {29, {Qt::Key_F1}},         {30, {Qt::Key_F2}},
                {31, {Qt::Key_F11, M::Plain}}, {32, {Qt::Key_F12, M::Plain}}, {33, {Qt::Key_0}},
                {35, {Qt::Key_Ccedilla}}, {42, {Qt::Key_F10, M::Shifted}}};
    if (model.startsWith("MPOS")) {
        const bool v16 = model == "MPOS16"; // the 16A swaps the "0" and "000" keys
        // Besides the variant swap, Comma, Escape, İ, Right, 6, Delete, F7 and F5 count only
        // without Shift, and Shift+F5 is the drawer key.
        return {{8, {Qt::Key_Odiaeresis}}, {9, {Qt::Key_Odiaeresis}}, {11, {Qt::Key_Minus}},
                {13, {Qt::Key_Comma, M::Plain}}, {14, {Qt::Key_F4}},   {15, {Qt::Key_Space}},
                {16, {Qt::Key_Up}},       {17, {Qt::Key_Backspace}},  {18, {Qt::Key_Escape, M::Plain}},
                {19, {Key_Idot, M::Plain}}, {20, {Qt::Key_Right, M::Plain}}, {21, {Qt::Key_6, M::Plain}},
                {22, {Qt::Key_Delete, M::Plain}}, {23, {Qt::Key_PageDown}}, {24, {Key_Scedilla}},
                {25, {Qt::Key_Left}},     {26, {Qt::Key_Plus}},       {27, {Qt::Key_Return}},
                {28, {Qt::Key_R}},        {29, {Qt::Key_R}},          {30, {Qt::Key_S}},
                {31, {Qt::Key_F7, M::Plain}}, {32, {Qt::Key_F5, M::Plain}},
                {33, {v16 ? int(Qt::Key_Ccedilla) : int(Qt::Key_0)}},
                {35, {v16 ? int(Qt::Key_0) : int(Qt::Key_Ccedilla)}}, {42, {Qt::Key_F5, M::Shifted}}};
    }
    if (model == "TOSHIBA")
        return {{8, {Qt::Key_Period}},    {9, {Qt::Key_Period}},      {10, {Qt::Key_Backspace}},
                {11, {Qt::Key_U}},        {13, {Qt::Key_H}},          {14, {Qt::Key_C}},
                {15, {Qt::Key_Z}},        {16, {Qt::Key_Y}},          {17, {Qt::Key_G}},
                {18, {Qt::Key_QuoteDbl}}, {19, {Key_Scedilla}},       {21, {Qt::Key_I}},
                {22, {Qt::Key_B}},        {23, {Qt::Key_Alt}},        {24, {Qt::Key_Control}},
                {25, {Qt::Key_Tab}},      {26, {Qt::Key_Enter}},      {27, {Qt::Key_Enter}},
                {28, {Qt::Key_O}},        {29, {Qt::Key_A}},          {30, {Qt::Key_N}},
                {31, {Qt::Key_Minus, M::Plain}}, {32, {Qt::Key_T}},   {33, {Qt::Key_Insert}},
                {34, {Qt::Key_Delete}},   {35, {Qt::Key_Pause}},      {42, {Qt::Key_Asterisk}}};
    if (model == "HENGYU") // the codes of its serial input, not Qt's letter keys
        return {{8, {'m'}},  {9, {'m'}},  {11, {'w'}}, {13, {'r'}}, {14, {'t'}}, {15, {'q'}},
                {16, {'v'}}, {17, {'('}}, {18, {'s'}}, {19, {'D'}}, {20, {'y'}}, {21, {'{'}},
                {22, {'B'}}, {23, {'O'}}, {24, {'P'}}, {25, {'u'}}, {26, {'k'}},
                {27, {Qt::Key_Return}},   {28, {'('}}, {29, {'R'}}, {30, {'S'}},
                {31, {'0', M::Alt}},      {32, {'j'}}, {33, {'0', M::NoPrefix}}, {35, {'0', M::Group}}};
    return {{27, {Qt::Key_Return}}}; // ESCORT
}

// (modifiers, whether the cell's key with them matches)
QList<QPair<Qt::KeyboardModifiers, bool>> probes(Mods mods)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier,
                                group = Qt::GroupSwitchModifier;
    switch (mods) {
    // Any is probed only without and with Shift, never with Alt or group switch.
    case Mods::Any: return {{none, true}, {shift, true}};
    case Mods::Plain: return {{none, true}, {shift, false}};
    case Mods::Shifted: return {{shift, true}, {none, false}};
    case Mods::Alt: return {{alt, true}, {none, false}};
    // NoPrefix must reject both Alt and group switch, the modifiers that give the same HENGYU key
    // other meanings.
    case Mods::NoPrefix: return {{none, true}, {alt, false}, {group, false}};
    case Mods::Group: return {{group, true}, {none, false}};
    }
    // Reached only for a value outside the enum, giving no probes.
    return {};
}
} // namespace

void TestKeyboards::keyTables_data()
{
    QTest::addColumn<QString>("model");
    for (const char *model : {"PC", "IPOS", "MPOS15", "MPOS16", "TOSHIBA", "HENGYU", "ESCORT"})
        QTest::newRow(model) << model;
}

// Every predicate of every model: its own key matches (with the modifiers the table asks for),
// no other key of the model does, and a position the table leaves empty matches nothing.
void TestKeyboards::keyTables()
{
    QFETCH(QString, model);
    auto keyboard = makeKeyboard(model);
    const Column column = keyColumn(model);
    // modelKeys is a set, so a key used at several positions is skipped as a whole at each of them
    // and is told apart only by its cell's probes.
    QSet<int> modelKeys;
    for (const Cell &cell : column)
        modelKeys.insert(cell.key);
    modelKeys.insert(Qt::Key_A); // a key no predicate of any model uses alone
    for (int position = 8; position <= 42; ++position) {
        // predicateAt has no entries for positions 38 to 41.
        if (position > 37 && position < 42)
            continue;
        const Predicate predicate = predicateAt(position);
        QVERIFY(predicate);
        const bool used = column.contains(position);
        const Cell cell = column.value(position);
        if (used) {
            // The cell's key must match with its required modifiers and fail with the others; for
            // example, PC position 21 accepts Shift+Right and rejects plain Right.
            for (const auto &probe : probes(cell.mods)) {
                const QKeyEvent event = press(cell.key, probe.first);
                QVERIFY2(((*keyboard).*predicate)(&event) == probe.second,
                         qPrintable(QStringLiteral("position %1, key %2, modifiers %3")
                                        .arg(position)
                                        .arg(cell.key, 0, 16)
                                        .arg(int(probe.first), 0, 16)));
            }
        }
        for (int key : modelKeys) {
            if (used && key == cell.key)
                continue;
            // Other keys are tried plain and with Shift only; for ESCORT, every predicate except
            // Enter must reject Return as well as A.
            for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier),
                                              Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
                const QKeyEvent event = press(key, mods);
                QVERIFY2(!((*keyboard).*predicate)(&event),
                         qPrintable(QStringLiteral("position %1 matches key %2").arg(position).arg(key, 0, 16)));
            }
        }
    }
}

// Keys typed into a read-only edit leave its text alone; moving on with R still works.
void TestKeyboards::readOnlyEditsKeepTheirText()
{
    KeyboardMPos mpos(1);
    KeyboardToshiba67Keys toshiba;
    QLineEdit line(QStringLiteral("12,50"));
    line.setReadOnly(true);
    QPlainTextEdit text(QStringLiteral("Not"));
    text.setReadOnly(true);
    QKeyEvent letter = press(Qt::Key_A);
    QKeyEvent zero = press(Qt::Key_0);
    QKeyEvent pause = press(Qt::Key_Pause);
    // MPOS declines letters and 0, and TOSHIBA declines Pause, on read-only edits, so neither
    // edit's text changes.
    for (QKeyEvent *e : {&letter, &zero}) {
        QVERIFY(!mpos.translateLineEditKey(&line, e));
        QVERIFY(!mpos.translatePlainTextEditKey(&text, e));
    }
    QVERIFY(!toshiba.translateLineEditKey(&line, &pause));
    QVERIFY(!toshiba.translatePlainTextEditKey(&text, &pause));
    QCOMPARE(line.text(), QStringLiteral("12,50"));
    QCOMPARE(text.toPlainText(), QStringLiteral("Not"));

    KeyRecorder keys(&line);
    QKeyEvent next = press(Qt::Key_R);
    // R is still translated on a read-only line edit and posted as Tab.
    QVERIFY(mpos.translateLineEditKey(&line, &next));
    QTRY_COMPARE(keys.keys.size(), 1);
    QCOMPARE(keys.keys.at(0).first, int(Qt::Key_Tab));
}

QTEST_MAIN(TestKeyboards)
#include "tst_keyboards.moc"

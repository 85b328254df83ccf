/*
 * Common key matching for keyboard drivers, driven by a Layout that the subclass supplies. A
 * Matcher names a Qt key, the modifiers that must be held and those that must not. Positions,
 * label keys and function keys are looked up in the layout's tables. A label key resolves to a
 * number whose text comes from the labelKeyN setting. Customer cards are recognised by the prefix
 * character from customerCardNoPrefix, in one of two card styles. The translate methods are hooks
 * that, here, translate nothing.
 */
#include "device/basekeyboard.h"

#include "main/appsettings.h"

#include <QCoreApplication>
#include <QKeyEvent>

BaseKeyboard::BaseKeyboard(const Layout &layout) : m_layout(layout) {}

BaseKeyboard::~BaseKeyboard() = default;

bool BaseKeyboard::matches(int position, const QKeyEvent *event) const
{
    // An out-of-range position never matches, instead of indexing past the table.
    if (position < 0 || position >= int(m_layout.keys.size()))
        return false;
    return matches(m_layout.keys[size_t(position)], event);
}

bool BaseKeyboard::matches(const Matcher &m, const QKeyEvent *event)
{
    // A key of 0 marks an unused entry and never matches.
    if (!event || m.key == 0 || event->key() != m.key)
        return false;
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Example: required Shift with nothing forbidden matches Shift+A and Ctrl+Shift+A; nothing
    // required with Shift forbidden matches A and Ctrl+A but not Shift+A.
    return (mods & m.required) == m.required && !(mods & m.forbidden);
}

QVector<BaseKeyboard::LabelKey> BaseKeyboard::shiftedLabelKeys(const QVector<int> &keys)
{
    QVector<LabelKey> table;
    for (int i = 0; i < keys.size(); ++i) {
        // Unshifted keys take numbers 1 to n and shifted ones n+1 to 2n. With the 16 letters, A is
        // 1 and Shift+A is 17.
        table.append({{keys.at(i), Qt::NoModifier, Qt::ShiftModifier}, i + 1});
        table.append({{keys.at(i), Qt::ShiftModifier, Qt::NoModifier}, i + 1 + keys.size()});
    }
    return table;
}

QVector<BaseKeyboard::LabelKey> BaseKeyboard::letterLabelKeys()
{
    return shiftedLabelKeys({Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F, Qt::Key_G,
                             Qt::Key_H, Qt::Key_J, Qt::Key_K, Qt::Key_L, Qt::Key_M, Qt::Key_N, Qt::Key_O,
                             Qt::Key_P, Qt::Key_Q});
}

int BaseKeyboard::labelKeyNumber(const QKeyEvent *event) const
{
    // The first match wins, so a later entry for the same key and modifiers is never reached.
    for (const LabelKey &label : m_layout.labelKeys) {
        if (matches(label.key, event))
            return label.number;
    }
    return 0;
}

void BaseKeyboard::postKey(QObject *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Posted rather than sent: the target handles the event later from its event loop, and Qt
    // takes ownership of it.
    if (target)
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text, false, 1));
}

QChar BaseKeyboard::customerCardPrefix()
{
    // The setting is a character code. The default of 0 gives a null QChar, which isCustomerCard
    // reads as no prefix configured.
    return QChar(AppSettings::instance()->intValue(QStringLiteral("customerCardNoPrefix"), 0));
}

bool BaseKeyboard::translatePlainTextEditKey(QPlainTextEdit *, QKeyEvent *) { return false; }
bool BaseKeyboard::translateLineEditKey(QLineEdit *, QKeyEvent *) { return false; }
bool BaseKeyboard::translateComboBoxKey(QComboBox *, QKeyEvent *) { return false; }
bool BaseKeyboard::translateSpinBoxKey(QAbstractSpinBox *, QKeyEvent *) { return false; }
bool BaseKeyboard::translateItemViewKey(QAbstractItemView *, QKeyEvent *) { return false; }
int BaseKeyboard::translateKey(const QKeyEvent *, bool) { return 0; }

QString BaseKeyboard::keyLabel(const QKeyEvent *event)
{
    const int number = labelKeyNumber(event);
    if (number == 0)
        return QString();
    return AppSettings::instance()->textValue(QStringLiteral("labelKey%1").arg(number));
}

int BaseKeyboard::functionKeyNumber(const QKeyEvent *event)
{
    if (!event)
        return 0;
    for (const auto &entry : m_layout.functionKeys) {
        if (entry.first == event->key())
            return entry.second;
    }
    return 0;
}

bool BaseKeyboard::isCustomerCard(const QString &text)
{
    const QChar prefix = customerCardPrefix();
    if (prefix.isNull())
        return false; // no prefix configured: nothing is a card
    if (m_layout.cardStyle == CardStyle::Prefix)
        return text.startsWith(prefix);
    // Bracketed style: a percent sign, the prefix, the number, and a closing colon. With prefix C,
    // "%C1234:" is a card.
    return text.size() >= 3 && text.startsWith(QLatin1Char('%')) && text.at(1) == prefix
           && text.endsWith(QLatin1Char(':'));
}

QString BaseKeyboard::customerCardNumber(const QString &text)
{
    // Text that is not a card comes back unchanged.
    if (!isCustomerCard(text))
        return text;
    // Prefix style drops only the first character: with prefix C, "C1234" gives "1234".
    if (m_layout.cardStyle == CardStyle::Prefix)
        return text.mid(1).trimmed();
    // Drops the first two characters and the last one: "%C1234:" gives "1234".
    return text.mid(2, text.size() - 3).trimmed();
}

#include "device/basekeyboard.h"

#include "main/appsettings.h"

#include <QCoreApplication>
#include <QKeyEvent>

BaseKeyboard::BaseKeyboard(const Layout &layout) : m_layout(layout) {}

BaseKeyboard::~BaseKeyboard() = default;

bool BaseKeyboard::matches(int position, const QKeyEvent *event) const
{
    if (!event || position < 0 || position >= int(m_layout.keys.size()))
        return false;
    const Matcher &m = m_layout.keys[size_t(position)];
    if (m.key == 0 || event->key() != m.key)
        return false;
    const Qt::KeyboardModifiers mods = event->modifiers();
    return (mods & m.required) == m.required && !(mods & m.forbidden);
}

int BaseKeyboard::letterKeyNumber(const QKeyEvent *event)
{
    if (!event)
        return 0;
    const int key = event->key();
    int number = 0;
    if (key >= Qt::Key_A && key <= Qt::Key_H)
        number = key - Qt::Key_A + 1;
    else if (key >= Qt::Key_J && key <= Qt::Key_Q)
        number = key - Qt::Key_J + 9;
    else
        return 0;
    return (event->modifiers() & Qt::ShiftModifier) ? number + 16 : number;
}

void BaseKeyboard::postKey(QObject *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (target)
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text, false, 1));
}

QChar BaseKeyboard::customerCardPrefix()
{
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
    if (!m_layout.letterLabels)
        return QString();
    const int number = letterKeyNumber(event);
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
    return text.size() >= 3 && text.startsWith(QLatin1Char('%')) && text.at(1) == prefix
           && text.endsWith(QLatin1Char(':'));
}

QString BaseKeyboard::customerCardNumber(const QString &text)
{
    if (!isCustomerCard(text))
        return text;
    if (m_layout.cardStyle == CardStyle::Prefix)
        return text.mid(1).trimmed();
    return text.mid(2, text.size() - 3).trimmed();
}

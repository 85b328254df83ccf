#include "component/vxtouchkeyboardkey.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyleOption>
#include <QVBoxLayout>

VxTouchKeyboardKey::VxTouchKeyboardKey(const QString &face, const QString &shiftFace, int sendKey, int shiftSendKey,
                                       Qt::KeyboardModifiers modifiers, int mask, QWidget *parent)
    : QWidget(parent)
    , m_face(face)
    , m_shiftFace(shiftFace)
    , m_sendKey(sendKey)
    , m_shiftSendKey(shiftSendKey)
    , m_modifiers(modifiers)
    , m_mask(mask)
    , m_label(new QLabel(face, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 2, 2, 2);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
}

QString VxTouchKeyboardKey::shownText() const { return m_label->text(); }

void VxTouchKeyboardKey::showColor(const QColor &color)
{
    if (color.red() == 0 && color.green() == 0 && color.blue() == 0)
        setStyleSheet(QString());
    else
        setStyleSheet(QStringLiteral("background-color:rgb(%1,%2,%3);").arg(color.red()).arg(color.green()).arg(color.blue()));
}

void VxTouchKeyboardKey::setColor(const QColor &color)
{
    m_color = color;
    // A running flash shows this colour when it ends (the Shift key is coloured right after
    // its own release).
    if (!isFlashing())
        showColor(color);
}

void VxTouchKeyboardKey::setFlashColor(const QColor &color)
{
    m_flashColor = color;
    showColor(color);
}

void VxTouchKeyboardKey::setShifted(bool on)
{
    if (on) {
        m_label->setText(m_shiftFace.isEmpty() ? m_face : m_shiftFace);
    } else {
        m_label->setText(m_face);
        setColor(QColor(0, 0, 0, 0));
    }
    m_shifted = on;
}

void VxTouchKeyboardKey::mousePressEvent(QMouseEvent *event)
{
    m_pressX = qRound(event->localPos().x());
    m_pressY = qRound(event->localPos().y());
    event->accept();
}

void VxTouchKeyboardKey::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_flash)
        m_flash->stop();
    m_flash = new QPropertyAnimation(this, "flashColor", this);
    m_flash->setDuration(200);
    m_flash->setStartValue(QColor(175, 175, 175));
    m_flash->setEndValue(QColor(0, 0, 0, 0));
    QPropertyAnimation *flash = m_flash;
    connect(flash, &QAbstractAnimation::finished, this, [this, flash] {
        if (m_flash != flash)
            return;
        m_flash.clear();
        showColor(m_color);
    });
    m_flash->start(QAbstractAnimation::DeleteWhenStopped);

    // A finger that slides off the key before lifting does not type (as with any button).
    const bool onKey = rect().contains(event->pos());
    m_pressX = -1;
    m_pressY = -1;
    event->accept();
    if (!onKey)
        return;
    // Keys without a shifted face (Close, Enter, arrows, ...) keep doing their job under Shift.
    const bool useShift = m_shifted && !m_shiftFace.isEmpty();
    emit clicked(this, event, useShift ? m_shiftFace : m_face, useShift ? m_shiftSendKey : m_sendKey, m_modifiers);
}

void VxTouchKeyboardKey::paintEvent(QPaintEvent *)
{
    // Lets the style sheet's background reach a plain widget subclass.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

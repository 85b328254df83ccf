#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;
class QMouseEvent;
class QPropertyAnimation;

// One key of the on-screen keyboard: a face, an optional shifted face, and what it sends.
class VxTouchKeyboardKey : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    // The release flash; when it ends the key shows its colour again.
    Q_PROPERTY(QColor flashColor READ flashColor WRITE setFlashColor)
public:
    // sendKey 0 means the key types its text; mask 1 full layout, 2 numeric, 3 both.
    VxTouchKeyboardKey(const QString &face, const QString &shiftFace, int sendKey, int shiftSendKey,
                       Qt::KeyboardModifiers modifiers, int mask, QWidget *parent = nullptr);

    QString face() const { return m_face; }
    QString shiftFace() const { return m_shiftFace; }
    int sendKey() const { return m_sendKey; }
    int shiftSendKey() const { return m_shiftSendKey; }
    Qt::KeyboardModifiers modifiers() const { return m_modifiers; }
    int mask() const { return m_mask; }
    bool isShifted() const { return m_shifted; }
    QString shownText() const;
    int pressX() const { return m_pressX; }
    int pressY() const { return m_pressY; }

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor flashColor() const { return m_flashColor; }
    void setFlashColor(const QColor &color);
    bool isFlashing() const { return !m_flash.isNull(); }

    void setShifted(bool on);

signals:
    void clicked(VxTouchKeyboardKey *button, QMouseEvent *event, QString text, int sendKey,
                 Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showColor(const QColor &color);

    QString m_face;
    QString m_shiftFace;
    int m_sendKey;
    int m_shiftSendKey;
    Qt::KeyboardModifiers m_modifiers;
    int m_mask;
    bool m_shifted = false;
    int m_pressX = -1;
    int m_pressY = -1;
    QColor m_color = QColor(0, 0, 0, 0);
    QColor m_flashColor = QColor(0, 0, 0, 0);
    QPointer<QPropertyAnimation> m_flash;
    QLabel *m_label;
};

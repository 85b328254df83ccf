#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

class QMouseEvent;
class VxTouchKeyboardKey;

// The on-screen keyboard: shown whenever an input widget gains focus, it posts each tapped key
// as a key press to that widget. A full Turkish Q layout for text, a numeric one for spin boxes.
class VxTouchKeyboard : public QFrame
{
    Q_OBJECT
public:
    enum LayoutMode { FullLayout = 1, NumericLayout = 2 };

    explicit VxTouchKeyboard(QWidget *parent = nullptr, int keyboardWidth = 0, int keyboardHeight = 0);
    ~VxTouchKeyboard() override;

    // Start-up: when "osdKeyboardEnabled" (default true) is set, builds the process-wide keyboard
    // as a child of the main window, as wide as the primary screen, following the focus.
    // Returns it, or null when disabled.
    static VxTouchKeyboard *install(QWidget *mainWindow);
    // The process-wide keyboard, null when start-up did not create one.
    static VxTouchKeyboard *instance();
    static void setInstance(VxTouchKeyboard *keyboard);
    // setHost on the process-wide keyboard, when there is one.
    static void attachToHost(QWidget *host, bool closeWhenDone);

    void setHost(QWidget *host, bool closeWhenDone);
    void finishEditing(bool cancel);
    void showFor(QWidget *widget);
    void setLayoutMode(int mode);
    void setShift(bool on);

    QWidget *control() const { return m_control; }
    QWidget *host() const { return m_host; }
    bool closeWhenDone() const { return m_closeWhenDone; }
    int keyboardWidth() const { return m_keyboardWidth; }
    int keyboardHeight() const { return m_keyboardHeight; }
    int layoutMode() const { return m_layoutMode; }
    bool isShiftActive() const { return m_shiftActive; }
    const QList<int> &specialKeys() const { return m_specialKeys; }
    const QList<VxTouchKeyboardKey *> &keys() const { return m_keys; }
    VxTouchKeyboardKey *shiftKey() const { return m_shiftKey; }
    // The key with that face, or null.
    VxTouchKeyboardKey *key(const QString &face) const;

signals:
    void editingFinished(QWidget *control, bool shouldCommit);

public slots:
    void onKeyClicked(VxTouchKeyboardKey *button, QMouseEvent *clickEvent, QString text, int sendKey,
                      Qt::KeyboardModifiers modifiers);
    void focusedControlChanged(QWidget *from, QWidget *to);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void addKey(QLayout *row, const QString &face, const QString &shiftFace, int sendKey, int shiftSendKey,
                Qt::KeyboardModifiers modifiers, int mask);
    bool wantsKeyboard(QWidget *widget) const;
    // The widget before `widget` in the focus chain that can take the focus (not one of ours).
    QWidget *focusBefore(QWidget *widget) const;

    QPointer<QWidget> m_control;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_homeParent;
    bool m_closeWhenDone = false;
    int m_keyboardWidth;
    int m_keyboardHeight;
    int m_layoutMode = 0;
    bool m_shiftActive = false;
    bool m_leavingControl = false; // "Close" is moving the focus away
    QList<int> m_specialKeys;
    QList<VxTouchKeyboardKey *> m_keys;
    VxTouchKeyboardKey *m_shiftKey = nullptr;
};

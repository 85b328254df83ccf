#pragma once

#include "device/basekeyboard.h"

#include <QObject>

// MPOS programmable keyboard (15A: variant 0, 16A: variant 1), wired as a PC keyboard. Each
// letter key carries two Turkish letters (Shift picks the second); R and S are its "next" and
// "previous" keys. The two variants swap the "0" and "000" keys.
class KeyboardMPos : public QObject, public BaseKeyboard
{
    Q_OBJECT
    Q_INTERFACES(IKeyboardDevice)
public:
    explicit KeyboardMPos(int variant = 0, QObject *parent = nullptr);

    int variant() const { return m_variant; }
    bool translating() const { return m_translating; }
    void setTranslating(bool on) { m_translating = on; }

    bool translatePlainTextEditKey(QPlainTextEdit *edit, QKeyEvent *event) override;
    bool translateLineEditKey(QLineEdit *edit, QKeyEvent *event) override;
    bool translateComboBoxKey(QComboBox *combo, QKeyEvent *event) override;
    bool translateSpinBoxKey(QAbstractSpinBox *spin, QKeyEvent *event) override;
    bool translateItemViewKey(QAbstractItemView *view, QKeyEvent *event) override;
    int translateKey(const QKeyEvent *event, bool numericOnly) override;

private:
    // Shared by the edits: R moves on, S moves back (Shift: by character).
    bool moveInEdit(QObject *edit, const QKeyEvent *event);

    int m_variant;
    bool m_translating = true;
};

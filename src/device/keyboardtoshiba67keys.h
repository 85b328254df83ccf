#pragma once

#include "device/basekeyboard.h"

#include <QObject>

// Toshiba 67-key POS keyboard, wired as a PC keyboard; its "000" key (Pause) types "000".
class KeyboardToshiba67Keys : public QObject, public BaseKeyboard
{
    Q_OBJECT
    Q_INTERFACES(IKeyboardDevice)
public:
    explicit KeyboardToshiba67Keys(QObject *parent = nullptr);

    bool translatePlainTextEditKey(QPlainTextEdit *edit, QKeyEvent *event) override;
    bool translateLineEditKey(QLineEdit *edit, QKeyEvent *event) override;
};

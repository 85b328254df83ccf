#pragma once

#include "device/basekeyboard.h"

#include <QObject>

// iPOS S78B programmable keyboard, wired as a PC keyboard.
class KeyboardIPos : public QObject, public BaseKeyboard
{
    Q_OBJECT
    Q_INTERFACES(IKeyboardDevice)
public:
    explicit KeyboardIPos(QObject *parent = nullptr);
};

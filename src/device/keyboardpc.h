#pragma once

#include "device/basekeyboard.h"

#include <QObject>

// An ordinary PC keyboard: the fallback when no POS keyboard model is configured.
class KeyboardPC : public QObject, public BaseKeyboard
{
    Q_OBJECT
    Q_INTERFACES(IKeyboardDevice)
public:
    explicit KeyboardPC(QObject *parent = nullptr);
    static const Layout &pcLayout();
};

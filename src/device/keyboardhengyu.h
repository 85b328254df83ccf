#pragma once

#include "device/basekeyboard.h"
#include "device/operatorvfd.h"

// Hengyu S60D keyboard with a built-in two-sided display. Its keys arrive over the serial line
// as numbers ("135 109"): they are posted to the focused widget as ordinary key presses.
class KeyboardHengyu : public OperatorVfd, public BaseKeyboard
{
    Q_OBJECT
    Q_INTERFACES(IKeyboardDevice)
public:
    static constexpr int AltPrefix = 135;
    static constexpr int GroupSwitchPrefix = 67;

    explicit KeyboardHengyu(const QString &portSpec = QString(), QObject *parent = nullptr);

    static const BaseKeyboard::Layout &hengyuLayout();
    static const OperatorVfd::Texts &hengyuTexts();

    // The key press one line of serial input stands for; false when it is not a key.
    static bool decodeKey(const QByteArray &line, int *key, Qt::KeyboardModifiers *modifiers, QString *text);

    void setMode(int, int) override { openPort(); }

public slots:
    void readData(QByteArray &data) override;

protected:
    bool writeLines(Glass glass, const QString &line1, const QString &line2) override;
};

#pragma once

#include "device/basekeyboard.h"
#include "device/operatorvfd.h"

// Escort keyboard with a built-in display; of its keys only Return is classified.
class KeyboardEscort : public OperatorVfd, public BaseKeyboard
{
    Q_OBJECT
    Q_INTERFACES(IKeyboardDevice)
public:
    explicit KeyboardEscort(const QString &portSpec = QString(), QObject *parent = nullptr);

    static const BaseKeyboard::Layout &escortLayout();
    static const OperatorVfd::Texts &escortTexts();
    // A line in the display's code page, centred; an empty line is the single byte 18.
    static QByteArray escortLine(const QString &text);

    void setMode(int, int) override { openPort(); }

protected:
    bool writeLines(Glass glass, const QString &line1, const QString &line2) override;
};

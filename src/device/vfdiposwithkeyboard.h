#pragma once

#include "device/operatorvfd.h"

// iPOS display with customer and operator sides (the iPOS keyboard's companion).
class VFDIPosWithKeyboard : public OperatorVfd
{
    Q_OBJECT
public:
    explicit VFDIPosWithKeyboard(const QString &portSpec = QString(), QObject *parent = nullptr);

    static const CommandList &startUpChain();
    static const Texts &iposTexts();

protected:
    bool writeLines(Glass glass, const QString &line1, const QString &line2) override;
};

/*
 * Declares the PL100F display driver; its start-up chain is public and static, so the same
 * commands serve construction and the test sequence.
 */
#pragma once

#include "device/basevfd.h"

// Possify PL100F pole display (cursor-positioned rows, Turkish code page).
class VFDPossifyPL100F : public BaseVfd
{
    Q_OBJECT
public:
    explicit VFDPossifyPL100F(const QString &portSpec = QString(), QObject *parent = nullptr);

    static const CommandList &startUpChain();

    void showItem(bool toOperator, const QString &name, const QString &quantity, const QString &unit, int,
                  const QString &amount, int) override;
    void showLines(const QString &line1, const QString &line2) override;

protected:
    QString testSequence() override;
};

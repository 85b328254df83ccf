#pragma once

#include "device/basevfd.h"

// CD7220 pole display (ESC Q A / ESC Q B line commands).
class VFDCD7220 : public BaseVfd
{
    Q_OBJECT
public:
    explicit VFDCD7220(const QString &portSpec = QString(), QObject *parent = nullptr);

    static const CommandList &startUpChain();

    void showItem(bool toOperator, const QString &name, const QString &quantity, const QString &unit, int,
                  const QString &amount, int) override;
    void showLines(const QString &line1, const QString &line2) override;

protected:
    QString testSequence() override;
};

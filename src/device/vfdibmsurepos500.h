#pragma once

#include "device/basevfd.h"

// IBM SurePOS 500 integrated customer display (its port also drives the IBM cash drawer).
class VFDIbmSurePos500 : public BaseVfd
{
    Q_OBJECT
public:
    explicit VFDIbmSurePos500(const QString &portSpec = QString(), QObject *parent = nullptr);

    static const CommandList &startUpChain();

    void showLines(const QString &line1, const QString &line2) override;
    void setMode(int, int) override {}

protected:
    QString testSequence() override;
};

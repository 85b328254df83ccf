#pragma once

#include "data/baseentity.h"

#include <QString>

// One row of POS_PARAMETER.
class ParameterEntity : public BaseEntity
{
    Q_OBJECT
public:
    explicit ParameterEntity(QObject *parent = nullptr)
        : BaseEntity(parent)
    {
    }

    QString code;
    QString value;
    QString issuedAt; // the stored timestamp as the driver returns it as text
};

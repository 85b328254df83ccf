#pragma once

#include "repository/rdtoproduct.h"

#include <QList>
#include <QMetaType>
#include <QString>

// A product group; owns its products.
class RDtoProductGroup
{
public:
    RDtoProductGroup() = default;
    ~RDtoProductGroup() { qDeleteAll(products); }
    RDtoProductGroup(const RDtoProductGroup &) = delete;
    RDtoProductGroup &operator=(const RDtoProductGroup &) = delete;

    QString name;
    QString id;
    QList<RDtoProduct *> products;
    // False while the products have not been read (a database catalogue's outline): the
    // navigator has them filled when the group is first shown.
    bool productsLoaded = true;
};

// Travels in the navigator's signals.
Q_DECLARE_METATYPE(RDtoProductGroup *)

#pragma once

#include "repository/rdtoproductgroup.h"

#include <QList>
#include <QMetaType>
#include <QString>

// A product category; owns its groups and, through them, their products.
class RDtoProductCategory
{
public:
    RDtoProductCategory() = default;
    ~RDtoProductCategory() { qDeleteAll(groups); }
    RDtoProductCategory(const RDtoProductCategory &) = delete;
    RDtoProductCategory &operator=(const RDtoProductCategory &) = delete;

    QString name;
    QString id;
    QList<RDtoProductGroup *> groups;
};

Q_DECLARE_METATYPE(RDtoProductCategory *)

using RDtoProductCategoryList = QList<RDtoProductCategory *>;

// Deletes a catalogue as returned by IRepository::productCategories (null is fine).
inline void deleteCategories(RDtoProductCategoryList *list)
{
    if (!list)
        return;
    qDeleteAll(*list);
    delete list;
}

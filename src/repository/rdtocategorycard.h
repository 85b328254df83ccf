#pragma once

#include <QList>
#include <QString>

// A product category as the catalogue editor sees it, active or not.
class RDtoCategoryCard
{
public:
    qint32 id = 0; // 0: not stored yet
    QString name;
    qint32 sortOrder = 0;
    bool active = true;
    int activeGroups = 0; // read only
};

using RDtoCategoryCardList = QList<RDtoCategoryCard>;

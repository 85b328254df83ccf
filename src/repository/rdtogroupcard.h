#pragma once

#include <QList>
#include <QString>

// A product group as the catalogue editor sees it, active or not.
class RDtoGroupCard
{
public:
    qint32 id = 0; // 0: not stored yet
    qint32 categoryId = 0;
    QString name;
    qint32 sortOrder = 0;
    bool active = true;
    int activeProducts = 0; // read only
};

using RDtoGroupCardList = QList<RDtoGroupCard>;

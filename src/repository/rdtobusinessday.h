#pragma once

#include <QString>

// A till's business day, from its opening to the Z report that closed it.
class RDtoBusinessDay
{
public:
    bool isOpen() const { return closedAt.isEmpty(); }

    qint32 id = 0;
    qint32 tillNumber = 1;
    QString openedAt; // yyyy-MM-dd hh:mm:ss
    QString closedAt; // empty while open
    qint32 lastReceiptNumber = 0;
};

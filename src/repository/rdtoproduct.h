#pragma once

#include <QString>

class RDtoProduct
{
public:
    QString name;
    QString id;
    QString picture;    // "data:image/jpeg;base64,..." or empty
    QString pictureKey; // key of the decoded picture in the picture cache; empty without a picture
    qint32 price = 0;   // hundredths
};

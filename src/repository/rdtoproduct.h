#pragma once

#include <QMetaType>
#include <QString>

class RDtoProduct
{
public:
    QString name;
    QString id;
    QString picture;    // "data:image/jpeg;base64,..." or empty
    QString pictureKey; // key of the decoded picture in the picture cache; empty without a picture
    qint32 price = 0;   // hundredths, VAT included
    // Filled by the database back ends; the demonstration leaves the defaults.
    QString code;
    QString barcode;    // the first of the product's barcodes, if any
    QString unit;       // "Adet", "Kg", "Lt", "Porsiyon"
    qint32 vatRate = 0; // percent
    bool weighed = false;
};

Q_DECLARE_METATYPE(RDtoProduct)

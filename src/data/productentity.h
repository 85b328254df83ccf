#pragma once

#include "data/baseentity.h"

#include <QString>
#include <QStringList>

// One row of POS_PRODUCT with its barcodes (POS_PRODUCT_BARCODE). The price is in hundredths,
// VAT included; the VAT rate in percent.
class ProductEntity : public BaseEntity
{
    Q_OBJECT
public:
    using BaseEntity::BaseEntity;

    qint32 id = 0;
    qint32 groupId = 0;
    QString code;
    QString name;
    QString unit = QStringLiteral("Adet");
    qint32 price = 0;
    qint32 vatRate = 0;
    bool weighed = false;
    qint32 pictureId = 0; // 0: no picture (POS_PICTURE)
    bool active = true;
    qint32 sortOrder = 0;
    QStringList barcodes;
};

#pragma once

#include <QTypeInfo>
#include <QString>
#include <QVector>

// A product as the product page's list shows it: what a row draws, searches and filters by,
// without the rest of the card. The price is in hundredths, VAT included.
class RDtoProductRow
{
public:
    qint32 id = 0;
    QString code;
    QString name;
    QString barcodes; // separated by single spaces (a barcode holds no blank)
    qint32 groupId = 0;
    qint32 categoryId = 0;
    qint32 price = 0;
    qint32 vatRate = 0;
    qint32 pictureId = 0; // 0: no picture
    bool active = true;
};

Q_DECLARE_TYPEINFO(RDtoProductRow, Q_MOVABLE_TYPE);

using RDtoProductRowList = QVector<RDtoProductRow>;

#pragma once

#include <QByteArray>
#include <QTypeInfo>
#include <QVector>
#include <QString>
#include <QStringList>

// A product as the catalogue pages, the import and the export see it, active or not.
// The price is in hundredths, VAT included; the VAT rate in percent.
class RDtoProductCard
{
public:
    qint32 id = 0; // 0: not stored yet
    QString code;
    QString name;
    QStringList barcodes;
    qint32 groupId = 0;
    // Read with the card. The import finds (or makes) the group by these two names instead of
    // groupId.
    qint32 categoryId = 0;
    QString categoryName;
    QString groupName;
    QString unit = QStringLiteral("Adet");
    qint32 price = 0;
    qint32 vatRate = 0;
    bool weighed = false;
    bool active = true;
    qint32 sortOrder = 0; // the place in its group; kept by the import
    qint32 pictureId = 0; // 0: no picture
    // The picture's PNG or JPEG bytes: read with a single card, not with the whole list. On
    // saving, a changed picture is stored anew (empty bytes clear it).
    QByteArray picture;
    bool pictureChanged = false;
};

// Its members are all relocatable: a list of 40,000 cards grows without copying them.
Q_DECLARE_TYPEINFO(RDtoProductCard, Q_MOVABLE_TYPE);

using RDtoProductCardList = QVector<RDtoProductCard>;

// What an import did.
class RDtoImportCounts
{
public:
    int added = 0;
    int updated = 0;
    int unchanged = 0;
};

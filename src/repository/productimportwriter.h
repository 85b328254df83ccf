#pragma once

#include "repository/rdtoproductcard.h"

#include <QCoreApplication>
#include <QString>

// Writes imported product cards inside the shared connection's open transaction: categories
// and groups are found by name or made, products with a known code are updated (only when
// something differs), the others added in batches with their barcodes. The caller has checked
// the cards against the product rules, and commits or rolls back.
class ProductImportWriter
{
    Q_DECLARE_TR_FUNCTIONS(ProductImportWriter)

public:
    // False with *error (a Turkish sentence) when a barcode belongs to another product or a
    // statement fails; what was written must then be rolled back.
    bool write(const RDtoProductCardList &cards, RDtoImportCounts *counts, QString *error);

private:
    bool readCatalogue();
    // The id of the group of that category and group name, made when missing; 0 on failure.
    qint32 groupFor(const QString &categoryName, const QString &groupName);
    // Whether every barcode of the card is free or already the product's own.
    bool barcodesFree(const RDtoProductCard &card, qint32 productId, QString *error) const;
    static bool sameAs(const RDtoProductCard &stored, const RDtoProductCard &card, qint32 groupId);

    QHash<QString, qint32> m_categoryIds;
    qint32 m_nextCategoryOrder = 1;
    QHash<QString, qint32> m_groupIds; // category id and group name
    QHash<qint32, qint32> m_nextGroupOrder;
    QHash<QString, RDtoProductCard> m_products; // the stored ones, by code
    QHash<qint32, QString> m_codeOfId;
    QHash<QString, qint32> m_barcodeOwner;
};

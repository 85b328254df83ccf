/*
 * Copies product fields between a stored product row and a product card, one field at a time. The
 * same pair serves reading the catalogue and writing imported cards.
 */
#include "repository/productcards.h"

#include "data/productentity.h"
#include "repository/rdtoproductcard.h"

namespace ProductCards {

// The card's category and group names are left unset; only the group id is copied.
RDtoProductCard fromEntity(const ProductEntity &p)
{
    RDtoProductCard card;
    card.id = p.id;
    card.code = p.code;
    card.name = p.name;
    card.barcodes = p.barcodes;
    card.groupId = p.groupId;
    card.unit = p.unit;
    card.price = p.price;
    card.vatRate = p.vatRate;
    card.weighed = p.weighed;
    card.active = p.active;
    card.sortOrder = p.sortOrder;
    card.pictureId = p.pictureId;
    return card;
}

// The card's category and group names are not stored; the row keeps only the group id.
void toEntity(const RDtoProductCard &card, ProductEntity &p)
{
    p.id = card.id;
    p.groupId = card.groupId;
    p.code = card.code;
    p.name = card.name;
    p.unit = card.unit;
    p.price = card.price;
    p.vatRate = card.vatRate;
    p.weighed = card.weighed;
    p.active = card.active;
    p.sortOrder = card.sortOrder;
    p.pictureId = card.pictureId;
    p.barcodes = card.barcodes;
}

} // namespace ProductCards

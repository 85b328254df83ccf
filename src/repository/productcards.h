#pragma once

class ProductEntity;
class RDtoProductCard;

// Product rows and product cards, converted field by field in one place for the repository and
// the import.
namespace ProductCards {

// The card of a row, without its category and group names.
RDtoProductCard fromEntity(const ProductEntity &product);
// Every stored field of the card into the row (id, group, texts, numbers, flags, picture id,
// place in the group and barcodes).
void toEntity(const RDtoProductCard &card, ProductEntity &product);

} // namespace ProductCards

/*
 * Writes imported product cards into the catalogue. write first loads every category, group and
 * product into hashes through readCatalogue. It then walks the cards: each one's group is found by
 * category and group name or inserted, its barcodes are checked against the products that own
 * them, and a known code is updated in place or counted as unchanged. Cards with new codes are
 * collected and inserted in one batch; their ids are then read back by code so their barcodes can
 * be inserted last. Any failure returns false with a message in error.
 */
#include "repository/productimportwriter.h"

#include "data/autodisposerlist.h"
#include "data/categorydao.h"
#include "data/categoryentity.h"
#include "data/productdao.h"
#include "data/productentity.h"
#include "data/productgroupdao.h"
#include "data/productgroupentity.h"
#include "repository/productcards.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

// A group name is only unique within its category, so the key joins the category id and the name,
// e.g. 3 and "Drinks" give "3\nDrinks".
QString groupKey(qint32 categoryId, const QString &groupName)
{
    return QString::number(categoryId) + QLatin1Char('\n') + groupName;
}

} // namespace

bool ProductImportWriter::readCatalogue()
{
    AutoDisposerList categories;
    AutoDisposerList groups;
    // A negative count from either list means the read failed.
    if (CategoryDao().listAll(&categories) < 0 || ProductGroupDao().listAll(&groups) < 0)
        return false;
    for (int i = 0; i < categories.count(); ++i) {
        const auto *c = categories.itemAt<CategoryEntity>(i);
        // When two categories share a name, the first one read keeps it.
        if (!m_categoryIds.contains(c->name))
            m_categoryIds.insert(c->name, c->id);
        // New categories go after the highest stored order, e.g. orders 1, 2 and 7 make the next
        // 8.
        m_nextCategoryOrder = qMax(m_nextCategoryOrder, c->sortOrder + 1);
    }
    for (int i = 0; i < groups.count(); ++i) {
        const auto *g = groups.itemAt<ProductGroupEntity>(i);
        const QString key = groupKey(g->categoryId, g->name);
        if (!m_groupIds.contains(key))
            m_groupIds.insert(key, g->id);
        // Tracked per category and never below 1, e.g. groups ordered 2 and 5 in category 3 make
        // its next group 6.
        m_nextGroupOrder[g->categoryId] = qMax(m_nextGroupOrder.value(g->categoryId, 1), g->sortOrder + 1);
    }
    // Products are keyed by code, so a code that appears twice keeps the product read last;
    // barcodes map to their owner's id.
    return ProductDao().forEachProduct([this](const ProductEntity &p) {
        m_products.insert(p.code, ProductCards::fromEntity(p));
        m_codeOfId.insert(p.id, p.code);
        for (const QString &barcode : p.barcodes)
            m_barcodeOwner.insert(barcode, p.id);
    });
}

qint32 ProductImportWriter::groupFor(const QString &categoryName, const QString &groupName)
{
    // QHash gives 0 for a missing name, so 0 stands for a category not yet in the catalogue.
    qint32 categoryId = m_categoryIds.value(categoryName);
    if (categoryId == 0) {
        CategoryEntity category;
        category.name = categoryName;
        // The counter moves on before the insert; a failed insert ends the import anyway.
        category.sortOrder = m_nextCategoryOrder++;
        if (!CategoryDao().insert(category))
            return 0;
        categoryId = category.id;
        m_categoryIds.insert(categoryName, categoryId);
    }
    const QString key = groupKey(categoryId, groupName);
    qint32 groupId = m_groupIds.value(key);
    if (groupId == 0) {
        ProductGroupEntity group;
        group.categoryId = categoryId;
        group.name = groupName;
        // A category without groups gets an entry of 0 here, and qMax raises its first group's
        // order to 1.
        qint32 &order = m_nextGroupOrder[categoryId];
        group.sortOrder = qMax(order, 1);
        order = group.sortOrder + 1;
        if (!ProductGroupDao().insert(group))
            return 0;
        groupId = group.id;
        m_groupIds.insert(key, groupId);
    }
    return groupId;
}

bool ProductImportWriter::barcodesFree(const RDtoProductCard &card, qint32 productId, QString *error) const
{
    for (const QString &barcode : card.barcodes) {
        const qint32 owner = m_barcodeOwner.value(barcode);
        // A barcode is free when nobody owns it or the product being imported already owns it.
        if (owner != 0 && owner != productId) {
            // The owner's card is found through id, then code, so the message can name it.
            const RDtoProductCard other = m_products.value(m_codeOfId.value(owner));
            *error = tr("Barkod %1 zaten \"%2\" (kod %3) ürününde; ürün %4 içe aktarılamaz.")
                         .arg(barcode, other.name, other.code, card.code);
            return false;
        }
    }
    return true;
}

bool ProductImportWriter::sameAs(const RDtoProductCard &e, const RDtoProductCard &card, qint32 groupId)
{
    return e.groupId == groupId && e.name == card.name && e.unit == card.unit && e.price == card.price &&
           e.vatRate == card.vatRate && e.weighed == card.weighed && e.barcodes == card.barcodes;
}

bool ProductImportWriter::write(const RDtoProductCardList &cards, RDtoImportCounts *counts, QString *error)
{
    // Every database failure returns the same message; barcode clashes bring their own.
    const QString failed = tr("Ürünler veritabanına yazılamadı.");
    if (!readCatalogue()) {
        *error = failed;
        return false;
    }
    ProductDao dao;
    std::vector<std::unique_ptr<ProductEntity>> fresh;
    QVector<const ProductEntity *> freshRows;
    for (const RDtoProductCard &card : cards) {
        // A card that already carries a group id keeps it; otherwise its names pick or create the
        // group, and 0 means that failed.
        const qint32 groupId = card.groupId > 0 ? card.groupId : groupFor(card.categoryName, card.groupName);
        if (groupId == 0) {
            *error = failed;
            return false;
        }
        // Products are matched by code only.
        const auto existing = m_products.constFind(card.code);
        if (!barcodesFree(card, existing == m_products.constEnd() ? 0 : existing->id, error))
            return false;
        // What the file carries; a product in the catalogue keeps its picture, its place and
        // whether it is active.
        RDtoProductCard row = card;
        // These are a new product's values: active, no place in its group and no picture.
        row.groupId = groupId;
        row.active = true;
        row.sortOrder = 0;
        row.pictureId = 0;
        if (existing == m_products.constEnd()) {
            row.id = 0;
            auto entity = std::make_unique<ProductEntity>();
            ProductCards::toEntity(row, *entity);
            freshRows.append(entity.get());
            fresh.push_back(std::move(entity));
            ++counts->added;
            continue;
        }
        // Compares group, name, unit, price, VAT rate, weighing and barcodes; barcodes must match
        // in the same order.
        if (sameAs(*existing, card, groupId)) {
            ++counts->unchanged;
            continue;
        }
        row.id = existing->id;
        row.pictureId = existing->pictureId;
        row.sortOrder = existing->sortOrder;
        // The file has no active column: a deactivated product stays deactivated.
        row.active = existing->active;
        ProductEntity entity;
        ProductCards::toEntity(row, entity);
        // Barcodes are rewritten only when they differ from the stored ones.
        if (!dao.update(entity) || (existing->barcodes != card.barcodes && !dao.replaceBarcodes(entity.id, card.barcodes))) {
            *error = failed;
            return false;
        }
        ++counts->updated;
    }
    // With no new products nothing is left to insert.
    if (fresh.empty())
        return true;
    // The batch insert returns no ids, hence the lookup by code below.
    if (!dao.insertMany(freshRows)) {
        *error = failed;
        return false;
    }
    // The new products' ids, by code, for their barcodes.
    QHash<QString, qint32> ids;
    // Each new code starts at id 0 until the scan below finds it.
    for (const auto &entity : fresh)
        ids.insert(entity->code, 0);
    // Goes through every stored code and fills in the ids of the new ones.
    if (!dao.forEachCode([&ids](qint32 productId, const QString &code) {
            auto id = ids.find(code);
            if (id != ids.end())
                *id = productId;
        })) {
        *error = failed;
        return false;
    }
    // Each barcode of a new product is paired with that product's id.
    QVector<QPair<qint32, QString>> barcodes;
    for (const auto &entity : fresh) {
        for (const QString &barcode : qAsConst(entity->barcodes))
            barcodes.append({ids.value(entity->code), barcode});
    }
    if (!dao.insertBarcodes(barcodes)) {
        *error = failed;
        return false;
    }
    return true;
}

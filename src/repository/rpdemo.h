#pragma once

#include "repository/rpwithoutsales.h"

// The demonstration back end: a generated catalogue and one sample sale document. The catalogue
// pages can read the catalogue as cards; every change is refused.
class RPDemo : public RPWithoutSales
{
    Q_OBJECT
public:
    explicit RPDemo(QObject *parent = nullptr);

    bool isDatabaseBacked() override;
    RDtoRepositoryState *state() override;
    RDtoResult *prepareSchema() override;
    RDtoProductCategoryList *productCategories() override;
    RDtoSale *document(int documentId) override;

    RDtoCategoryCardList categoryCards() override;
    RDtoGroupCardList groupCards() override;
    RDtoProductCardList productCards() override;
    RDtoProductRowList productRows() override;
    RDtoProductCard *productCard(qint32 productId) override;
    // 1 and 2: the two demonstration pictures.
    QByteArray picture(qint32 pictureId) override;

    // The two demonstration pictures as "data:image/jpeg;base64,..." texts (built once).
    static QString demoPicture(int which);

protected:
    RDtoResult refusal() const override;
};

#pragma once

#include "repository/rpwithoutsales.h"

// The demonstration back end: a generated catalogue and one sample sale document.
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

    // The two demonstration pictures as "data:image/jpeg;base64,..." texts (built once).
    static QString demoPicture(int which);

protected:
    RDtoResult refusal() const override;
};

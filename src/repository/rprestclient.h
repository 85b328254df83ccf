#pragma once

#include "repository/rpwithoutsales.h"

// The back end of a client terminal, which would get its data from a main terminal's REST
// interface. It offers no operation yet: data calls answer null, schema preparation -9901.
class RPRestClient : public RPWithoutSales
{
    Q_OBJECT
public:
    explicit RPRestClient(QObject *parent = nullptr);

    bool isDatabaseBacked() override;
    RDtoRepositoryState *state() override;
    RDtoResult *prepareSchema() override;
    RDtoProductCategoryList *productCategories() override;
    RDtoSale *document(int documentId) override;

protected:
    RDtoResult refusal() const override;
};

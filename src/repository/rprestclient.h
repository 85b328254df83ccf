#pragma once

#include "repository/irepository.h"

#include <QObject>

// The back end of a client terminal, which would get its data from a main terminal's REST
// interface. It offers no operation yet: data calls answer null, schema preparation -9901.
class RPRestClient : public QObject, public IRepository
{
    Q_OBJECT
public:
    explicit RPRestClient(QObject *parent = nullptr);

    bool isDatabaseBacked() override;
    RDtoRepositoryState *state() override;
    RDtoResult *prepareSchema() override;
    RDtoProductCategoryList *productCategories() override;
    RDtoSale *document(int documentId) override;
};

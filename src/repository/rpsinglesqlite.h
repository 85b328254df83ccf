#pragma once

#include "repository/rpbase.h"

// The back end of a single terminal with its own SQLite file.
// The catalogue and documents are not fed from the database in this design.
class RPSingleSQLite : public RPBase
{
    Q_OBJECT
public:
    explicit RPSingleSQLite(QObject *parent = nullptr);

    RDtoProductCategoryList *productCategories() override;
    RDtoSale *document(int documentId) override;
};

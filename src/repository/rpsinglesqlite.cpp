#include "repository/rpsinglesqlite.h"

RPSingleSQLite::RPSingleSQLite(QObject *parent)
    : RPBase(parent)
{
}

RDtoProductCategoryList *RPSingleSQLite::productCategories() { return nullptr; }

RDtoSale *RPSingleSQLite::document(int documentId)
{
    Q_UNUSED(documentId)
    return nullptr;
}

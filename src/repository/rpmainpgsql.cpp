#include "repository/rpmainpgsql.h"

RPMainPGSql::RPMainPGSql(QObject *parent)
    : RPBase(parent)
{
}

RDtoProductCategoryList *RPMainPGSql::productCategories() { return nullptr; }

RDtoSale *RPMainPGSql::document(int documentId)
{
    Q_UNUSED(documentId)
    return nullptr;
}

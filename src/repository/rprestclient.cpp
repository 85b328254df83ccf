/*
 * Answers the REST client's repository calls with nothing. Data queries return null, the state
 * reports no database, and schema preparation returns a new copy of refusal().
 */
#include "repository/rprestclient.h"

RPRestClient::RPRestClient(QObject *parent)
    : RPWithoutSales(parent)
{
}

bool RPRestClient::isDatabaseBacked() { return false; }

RDtoRepositoryState *RPRestClient::state() { return new RDtoRepositoryState(false, false, -1); }

RDtoResult *RPRestClient::prepareSchema()
{
    return new RDtoResult(refusal());
}

RDtoProductCategoryList *RPRestClient::productCategories() { return nullptr; }

RDtoSale *RPRestClient::document(int documentId)
{
    Q_UNUSED(documentId)
    return nullptr;
}

RDtoResult RPRestClient::refusal() const
{
    // The error that every write inherited from RPWithoutSales returns for this back end.
    return RDtoResult(ErrorNotAvailable, QStringLiteral("This method cannot be used with REST API"));
}

#pragma once

#include "repository/rdtoproductcategory.h"
#include "repository/rdtorepositorystate.h"
#include "repository/rdtoresult.h"
#include "repository/rdtosale.h"

// Where the screens get the catalogue and sale documents from. Every record returned is
// newly allocated and belongs to the caller.
class IRepository
{
public:
    // Error codes of the repositories.
    enum ErrorCode {
        ErrorSchema = -9799,      // schema preparation failed, or not possible in demo mode
        ErrorNotAvailable = -9901 // not offered by the REST client back end
    };

    virtual ~IRepository() = default;

    virtual bool isDatabaseBacked() = 0;
    virtual RDtoRepositoryState *state() = 0;
    virtual RDtoResult *prepareSchema() = 0;
    // A new catalogue (free it with deleteCategories) or null.
    virtual RDtoProductCategoryList *productCategories() = 0;
    // A new document or null.
    virtual RDtoSale *document(int documentId) = 0;
};

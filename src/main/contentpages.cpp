/*
 * Runs each capability folder's page registration once, in a fixed order; the flag is set before
 * those calls, so any later call returns at once.
 */
#include "main/contentpages.h"

// One registration function per capability folder, in <folder>/<folder>pages.cpp.
void registerCataloguePages();
void registerRepositoryPages();
void registerSalePages();
void registerSetupPages();
void registerBackofficePages();

void registerContentPages()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerCataloguePages();
    registerRepositoryPages();
    registerSalePages();
    registerSetupPages();
    registerBackofficePages();
}

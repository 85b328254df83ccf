#pragma once

#include "data/basedao.h"

class AutoDisposerList;
class DocumentEntity;

// Sale documents in POS_DOCUMENT.
class DocumentDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    // Stores a new document and sets its id.
    bool insert(DocumentEntity &document);
    // Writes what a sale changes: totals, discounts, customer, table, cashier.
    bool updateHeader(const DocumentEntity &document);
    // Moves the document from the status `from` to `to`; false when it was not in `from`.
    bool changeStatus(qint32 id, qint32 from, qint32 to);
    // Marks an open document finished with its receipt number, business day and paid amounts;
    // false when it was not open (so a document is finished once).
    bool finish(const DocumentEntity &document);
    // Owned by the caller; null when absent (or on failure).
    DocumentEntity *find(qint32 id);
    // The newest document of the till in that status, 0 when there is none (or on failure).
    qint32 newestId(qint32 tillNumber, qint32 status);
    // The till's documents in that status, oldest first; -1 on failure.
    int list(qint32 tillNumber, qint32 status, AutoDisposerList *list);
    // The business day's documents in that status, newest first; -1 on failure.
    int listForDay(qint32 businessDayId, qint32 status, AutoDisposerList *list);
};

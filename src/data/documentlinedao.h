#pragma once

#include "data/basedao.h"

class AutoDisposerList;
class DocumentLineEntity;

// The lines of sale documents in POS_DOCUMENT_LINE. Voided lines stay, flagged.
class DocumentLineDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    // Stores a new line and sets its id.
    bool insert(DocumentLineEntity &line);
    // Writes every changeable field of a stored line.
    bool update(const DocumentLineEntity &line);
    // The document's lines (voided ones too) in line order; -1 on failure.
    int listForDocument(qint32 documentId, AutoDisposerList *list);
};

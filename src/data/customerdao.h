#pragma once

#include "data/basedao.h"

#include <functional>

class CustomerEntity;

// Customer cards in POS_CUSTOMER. A failed statement is logged; the repository operation rolls
// its transaction back.
class CustomerDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    // Stores a new customer and sets its id.
    bool insert(CustomerEntity &customer);
    bool update(const CustomerEntity &customer);
    bool remove(qint32 id);
    bool setActive(qint32 id, bool active);
    // Every customer by name, one row at a time (the entity is reused). False on failure.
    bool forEach(const std::function<void(const CustomerEntity &)> &visit);
    // The customer (active or not), or null; owned by the caller.
    CustomerEntity *find(qint32 id);
    // The active customer with that cleaned phone, or null; owned by the caller.
    CustomerEntity *findByPhone(const QString &phone);
    // The id of the customer with that code, 0 when none (-1 on failure).
    qint32 idOfCode(const QString &code);
    // Whether any document names the customer (-1 on failure).
    int isOnDocuments(qint32 id);
};

#pragma once

#include <QCoreApplication>

#include "repository/rdtocashier.h"
#include "repository/rdtoresult.h"

class IRepository;
class PinGuard;

// The till's cashiers and their PINs, on top of the repository. Checks every change before
// anything is stored: a refused change returns a result with a Turkish message and stores
// nothing. PINs are kept as PinDigest keys; all cashiers of a database share one salt, so that
// finding a cashier by PIN costs one key derivation.
class CashierStore
{
    Q_DECLARE_TR_FUNCTIONS(CashierStore)

public:
    // Result codes of refused input (a failed store keeps the repository's own code).
    enum Error {
        ErrorInput = -9820,     // a name or PIN that cannot be taken
        ErrorWrongPin = -9821,  // no active cashier has that PIN
        ErrorLocked = -9822,    // too many wrong PINs: the pad waits
        ErrorDuplicate = -9823, // another active cashier has that PIN
        ErrorNotManager = -9824 // a right PIN, but not a manager's
    };
    static constexpr int MaxNameLength = 100;

    explicit CashierStore(IRepository *repository);

    // Every cashier, active ones first, each group by name.
    RDtoResult list(RDtoCashierList *cashiers);
    // Whether any active cashier exists; false also when the back end keeps none.
    bool hasCashiers();

    // Stores a new cashier (id 0) or changes one. pin is required for a new cashier; for a
    // stored one an empty pin keeps the PIN. The last active manager cannot be demoted or
    // deactivated, and the first cashier must be a manager, so that someone can always approve.
    RDtoResult save(RDtoCashier *cashier, const QString &pin);

    // The active cashier with that PIN, counting wrong PINs on the guard (its lock-out applies
    // first). A PIN that is not 4 to 6 digits is refused without counting.
    RDtoResult check(const QString &pin, PinGuard &guard, RDtoCashier *found);
    // The same, for a manager only.
    RDtoResult checkManager(const QString &pin, PinGuard &guard, RDtoCashier *found);

private:
    // The active cashier (other than exceptId) whose key matches pin, or id 0.
    static RDtoCashier findByPin(const RDtoCashierList &cashiers, const QString &pin, qint32 exceptId = 0);

    IRepository *m_repository;
};

#pragma once

#include <QCoreApplication>

#include "repository/rdtocashmovement.h"
#include "repository/rdtoresult.h"

class IRepository;

// "Kasa Giriş" and "Kasa Çıkış": cash put into or taken out of the drawer outside a sale.
// Input is checked before anything is stored; a refused movement stores nothing.
class CashMovements
{
    Q_DECLARE_TR_FUNCTIONS(CashMovements)

public:
    enum Error {
        ErrorInput = -9830,    // an amount or reason that cannot be taken
        ErrorAboveCash = -9831 // a withdrawal above the expected cash, without a manager's approval
    };
    static constexpr int MaxReasonLength = 200;

    explicit CashMovements(IRepository *repository);

    // The amount as typed ("150", "12,50"): above 0 and within 32 bits, at most two decimals.
    static RDtoResult parseAmount(const QString &text, qint32 *amount);
    // The reason trimmed, control characters as blanks, at most MaxReasonLength characters.
    static RDtoResult checkReason(const QString &text, QString *reason);

    // What the drawer of the till should hold now (cash payments - change + in - out since the
    // last Z).
    RDtoResult expectedCash(qint32 tillNumber, qint64 *expected);
    // Whether a withdrawal of amount needs a manager's approval beyond the usual one: it takes
    // more than the drawer should hold.
    static bool exceedsCash(qint32 amount, qint64 expected) { return amount > expected; }

    // Stores the movement (its amount and reason checked again). A withdrawal above the expected
    // cash is refused unless aboveCashApproved.
    RDtoResult record(RDtoCashMovement *movement, bool aboveCashApproved);

private:
    IRepository *m_repository;
};

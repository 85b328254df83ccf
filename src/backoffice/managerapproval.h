#pragma once

#include <QString>

class IRepository;
class QWidget;

// Whether the person at the till may do what only a manager ("Yönetici") may: yes when no
// cashiers are defined (the till is open to anyone), when a manager is logged in, or when a
// manager enters their PIN now, on a pad that says why.
namespace ManagerApproval {

enum Outcome {
    Refused,     // the pad was left without a manager's PIN
    NoCashiers,  // nobody to ask: the till has no cashiers
    ByCashier,   // the logged-in cashier is a manager
    ByPin        // a manager entered their PIN
};

Outcome obtain(QWidget *parent, IRepository *repository, const QString &reason);
inline bool approved(Outcome outcome) { return outcome != Refused; }

} // namespace ManagerApproval

#pragma once

#include "backoffice/pinguard.h"
#include "repository/rdtocashier.h"

#include <QObject>

// Who works the till now: the process-wide current cashier, chosen at the PIN pad. Nobody is
// logged in at start; with no cashiers defined nobody ever is, and documents carry the setting
// "cashierName" as before. It also holds the till's PIN lock-out, shared by every pad.
// GUI thread only.
class CashierSession : public QObject
{
    Q_OBJECT
public:
    static CashierSession *instance();

    bool isLoggedIn() const { return m_cashier.id > 0; }
    // The logged-in cashier; an empty record (id 0) when nobody is.
    const RDtoCashier &current() const { return m_cashier; }
    bool isManager() const { return isLoggedIn() && m_cashier.isManager(); }
    // The name for documents and the screen: the cashier's, else fallback.
    QString name(const QString &fallback) const { return isLoggedIn() ? m_cashier.name : fallback; }

    void logIn(const RDtoCashier &cashier);
    void logOut();
    PinGuard &pinGuard() { return m_guard; }

    // Called by whoever changed the cashiers; the current one is refreshed from the list (and
    // logged out when no longer active).
    void cashiersChanged(const RDtoCashierList &cashiers);

signals:
    // Someone logged in or out, or the current cashier's name or role changed.
    void cashierChanged();
    // The list of cashiers was changed (one added, renamed, deactivated ...).
    void cashierListChanged();

private:
    CashierSession() = default;

    RDtoCashier m_cashier;
    PinGuard m_guard;
};

/*
 * Keeps the single process-wide current cashier and tells the screens when it changes. logIn keeps
 * a copy without the PIN key and salt, and logOut resets to the empty record. cashiersChanged
 * reconciles the current cashier with a newly stored list.
 */
#include "backoffice/cashiersession.h"

#include "logging/log.h"

CashierSession *CashierSession::instance()
{
    // A function-local static, built on first use and kept until exit.
    static CashierSession session;
    return &session;
}

void CashierSession::logIn(const RDtoCashier &cashier)
{
    m_cashier = cashier;
    // The key stays with the store; the session only needs who it is.
    m_cashier.pinKey.clear();
    m_cashier.pinSalt.clear();
    VX_INFO << "Cashier logged in:" << cashier.id << cashier.name;
    emit cashierChanged();
}

void CashierSession::logOut()
{
    // Logging out when nobody is logged in emits nothing.
    if (!isLoggedIn())
        return;
    VX_INFO << "Cashier logged out:" << m_cashier.id << m_cashier.name;
    m_cashier = RDtoCashier();
    emit cashierChanged();
}

void CashierSession::cashiersChanged(const RDtoCashierList &cashiers)
{
    if (isLoggedIn()) {
        bool found = false;
        for (const RDtoCashier &cashier : cashiers) {
            if (cashier.id != m_cashier.id)
                continue;
            // A missing or inactive record leaves found false, which logs the cashier out. For
            // example, deactivating the current cashier ends their session.
            found = cashier.active;
            if (found && (cashier.name != m_cashier.name || cashier.role != m_cashier.role)) {
                m_cashier.name = cashier.name;
                m_cashier.role = cashier.role;
                emit cashierChanged();
            }
        }
        if (!found)
            logOut();
    }
    emit cashierListChanged();
}

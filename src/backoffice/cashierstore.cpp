/*
 * Validates and stores cashiers and checks PINs, reading the full list from the repository on
 * every call. save simplifies the name, checks its length and the PIN's shape, and finds the
 * stored record. It then keeps an active manager, refuses a PIN another active cashier holds, and
 * derives the key with a shared salt before writing. check and checkManager apply the PinGuard
 * lock-out, look up the PIN among active cashiers and report failure or success to the guard.
 */
#include "backoffice/cashierstore.h"

#include "backoffice/pindigest.h"
#include "backoffice/pinguard.h"
#include "logging/log.h"
#include "repository/irepository.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {

// Shaped like QObject::tr, so that the counted texts are collected with their plural forms.
RDtoResult refused(int code, const QString &message)
{
    VX_INFO << "Cashier change refused:" << message; // never the PIN itself
    return RDtoResult(code, message);
}

bool countsManager(const RDtoCashier &c)
{
    // Only active managers count toward the manager that must remain.
    return c.active && c.isManager();
}

} // namespace

CashierStore::CashierStore(IRepository *repository)
    : m_repository(repository)
{
}

RDtoResult CashierStore::list(RDtoCashierList *cashiers)
{
    // Without a repository the result is ErrorNotAvailable with an empty message.
    RDtoResult result = m_repository ? m_repository->cashiers(cashiers) : RDtoResult(IRepository::ErrorNotAvailable, QString());
    if (!result.isSuccess())
        return result;
    QCollator collator(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Active cashiers sort before inactive ones, then by Turkish collation so that letters such as
    // Ç and Ş fall in place. stable_sort keeps the repository's order for names that compare
    // equal.
    std::stable_sort(cashiers->begin(), cashiers->end(), [&collator](const RDtoCashier &a, const RDtoCashier &b) {
        if (a.active != b.active)
            return a.active;
        return collator.compare(a.name, b.name) < 0;
    });
    return result;
}

bool CashierStore::hasCashiers()
{
    RDtoCashierList cashiers;
    if (!m_repository || !m_repository->cashiers(&cashiers).isSuccess())
        return false;
    // A list with only inactive cashiers counts as none, and so does a failed read.
    return std::any_of(cashiers.cbegin(), cashiers.cend(), [](const RDtoCashier &c) { return c.active; });
}

RDtoCashier CashierStore::findByPin(const RDtoCashierList &cashiers, const QString &pin, qint32 exceptId)
{
    // One derivation per salt in use: normally one for the whole list.
    QHash<QString, QString> keys;
    for (const RDtoCashier &c : cashiers) {
        if (!c.active || c.id == exceptId)
            continue;
        // The cache key joins the salt and the iteration count, because both change the derived
        // key. Five cashiers on one salt and count cost one derivation.
        const QString salt = c.pinSalt + QLatin1Char('/') + QString::number(c.pinIterations);
        auto key = keys.find(salt);
        if (key == keys.end())
            key = keys.insert(salt, PinDigest::key(pin, c.pinSalt, c.pinIterations));
        // The first active cashier whose key matches is returned.
        if (PinDigest::sameKey(key.value(), c.pinKey))
            return c;
    }
    return RDtoCashier();
}

RDtoResult CashierStore::save(RDtoCashier *cashier, const QString &pin)
{
    RDtoCashier changed = *cashier;
    // simplified trims the name and collapses inner whitespace, so "  Ali   Can " is stored as
    // "Ali Can" and a blank name is refused.
    changed.name = changed.name.simplified();
    if (changed.name.isEmpty())
        return refused(ErrorInput, tr("Kasiyerin adını yazın."));
    if (changed.name.size() > MaxNameLength)
        return refused(ErrorInput, tr("Ad en çok %n karakter olabilir.", nullptr, MaxNameLength));
    // The PIN's shape is checked for a new cashier or when a PIN is given; a stored cashier with
    // an empty PIN skips the check.
    if ((changed.id == 0 || !pin.isEmpty()) && !PinDigest::isWellFormed(pin))
        return refused(ErrorInput, tr("PIN 4 ile 6 rakamdan oluşmalı."));

    RDtoCashierList cashiers;
    RDtoResult result = m_repository ? m_repository->cashiers(&cashiers)
                                     : RDtoResult(IRepository::ErrorNotAvailable, QString());
    if (!result.isSuccess())
        return result;
    const RDtoCashier *stored = nullptr;
    int managers = 0;
    // stored points into cashiers, which lives until the function returns. managers counts only
    // cashiers other than the changed one.
    for (const RDtoCashier &c : qAsConst(cashiers)) {
        if (c.id == changed.id)
            stored = &c;
        else if (countsManager(c))
            ++managers;
    }
    if (changed.id != 0 && !stored)
        return refused(IRepository::ErrorConflict, tr("Bu kasiyer artık kayıtlı değil."));
    // Example: demoting the only active manager gives managers 0 and a changed record that does
    // not count, so it is refused with the second text. A new cashier on an empty list gets the
    // first text. Deactivating the last manager passes only when no other active cashier remains.
    if (managers == 0 && !countsManager(changed)) {
        const bool anyoneElse = std::any_of(cashiers.cbegin(), cashiers.cend(), [&changed](const RDtoCashier &c) {
            return c.active && c.id != changed.id;
        });
        if (changed.active || anyoneElse)
            return refused(ErrorInput, changed.id == 0 && !anyoneElse
                                           ? tr("İlk kasiyer bir yönetici olmalı.")
                                           : tr("En az bir etkin yönetici kalmalı."));
    }

    if (!pin.isEmpty()) {
        // Only an active cashier is checked for a duplicate, leaving itself out, so an inactive
        // cashier may share a PIN.
        if (changed.active && findByPin(cashiers, pin, changed.id).id != 0)
            return refused(ErrorDuplicate, tr("Bu PIN başka bir kasiyerde kullanılıyor."));
        // The salt the other cashiers use, so that a PIN check stays one derivation.
        changed.pinSalt.clear();
        for (const RDtoCashier &c : qAsConst(cashiers)) {
            // Only a salt at the current iteration count is reused. If none is found, a new salt
            // is made.
            if (c.id != changed.id && c.pinIterations == PinDigest::Iterations && !c.pinSalt.isEmpty()) {
                changed.pinSalt = c.pinSalt;
                break;
            }
        }
        if (changed.pinSalt.isEmpty())
            changed.pinSalt = PinDigest::newSalt();
        changed.pinIterations = PinDigest::Iterations;
        changed.pinKey = PinDigest::key(pin, changed.pinSalt, changed.pinIterations);
    } else {
        // An empty PIN keeps the repository's key, salt and iterations, whatever the caller's copy
        // holds.
        changed.pinKey = stored->pinKey;
        changed.pinSalt = stored->pinSalt;
        changed.pinIterations = stored->pinIterations;
    }
    result = m_repository->saveCashier(&changed);
    if (!result.isSuccess())
        return result;
    *cashier = changed;
    VX_INFO << "Cashier stored:" << changed.id << changed.name << (changed.isManager() ? "manager" : "cashier")
            << (changed.active ? "active" : "inactive");
    return result;
}

RDtoResult CashierStore::check(const QString &pin, PinGuard &guard, RDtoCashier *found)
{
    // The lock-out is checked first, so a locked pad refuses even a right PIN.
    if (guard.isLocked())
        return refused(ErrorLocked, tr("Çok fazla yanlış PIN girildi: %n saniye bekleyin.", nullptr, guard.secondsLeft()));
    // A malformed PIN is refused before any counting, so wrong-length input never adds to the
    // lock-out.
    if (!PinDigest::isWellFormed(pin))
        return refused(ErrorInput, tr("PIN 4 ile 6 rakamdan oluşmalı."));
    RDtoCashierList cashiers;
    const RDtoResult result = m_repository ? m_repository->cashiers(&cashiers)
                                           : RDtoResult(IRepository::ErrorNotAvailable, QString());
    if (!result.isSuccess())
        return result;
    const RDtoCashier cashier = findByPin(cashiers, pin);
    if (cashier.id == 0) {
        // When recordFailure returns true, this failure started the lock-out and the lock message
        // is returned; otherwise the refusal is a plain wrong PIN.
        if (guard.recordFailure())
            return refused(ErrorLocked, tr("%n kez yanlış PIN girildi: PIN girişi %1 saniye kilitlendi.", nullptr,
                                           PinGuard::MaxFailures)
                                            .arg(PinGuard::LockSeconds));
        return refused(ErrorWrongPin, tr("PIN yanlış."));
    }
    // A right PIN is reported to the guard as a success.
    guard.recordSuccess();
    *found = cashier;
    return result;
}

RDtoResult CashierStore::checkManager(const QString &pin, PinGuard &guard, RDtoCashier *found)
{
    RDtoCashier cashier;
    const RDtoResult result = check(pin, guard, &cashier);
    if (!result.isSuccess())
        return result;
    // A right PIN that is not a manager's has already been recorded as a success by check before
    // this refusal.
    if (!cashier.isManager())
        return refused(ErrorNotManager, tr("Bu işlem için bir yöneticinin PIN'i gerekiyor."));
    *found = cashier;
    return result;
}

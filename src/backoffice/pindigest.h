#pragma once

#include <QString>

// How a cashier's PIN is kept: PBKDF2-HMAC-SHA256 with a random salt and many iterations,
// written as hex; the key is the one QPasswordDigestor::deriveKeyPbkdf2 gives, computed here in
// a fraction of its time (see pindigest.cpp). The PIN itself is never stored or logged.
//
// The till identifies a cashier by the PIN alone, so a check must not derive one key per
// cashier: the cashiers of a database share their salt (see CashierStore), and a PIN check
// costs one derivation, which is also what makes "two cashiers, one PIN" detectable.
namespace PinDigest {

constexpr int Iterations = 100000;
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;

// 4 to 6 digits 0-9, nothing else.
bool isWellFormed(const QString &pin);
// A fresh random salt from the system's generator, as hex.
QString newSalt();
// The PIN's key with that salt (hex) and iteration count, as hex; empty for a bad salt.
QString key(const QString &pin, const QString &salt, int iterations);
// Compares two keys in a time that does not depend on where they differ.
bool sameKey(const QString &a, const QString &b);

} // namespace PinDigest

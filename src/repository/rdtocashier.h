#pragma once

#include <QList>
#include <QString>

// A person who works the till. The PIN itself is never kept: only its PBKDF2-SHA256 key, with
// the salt and iteration count it was made with (see backoffice/pindigest.h).
class RDtoCashier
{
public:
    // Stored as these numbers.
    enum Role { Cashier = 0, Manager = 1 };

    bool isManager() const { return role == Manager; }

    qint32 id = 0; // 0 until stored
    QString name;
    Role role = Cashier;
    bool active = true;
    QString pinKey;  // hex
    QString pinSalt; // hex
    qint32 pinIterations = 0;
};

using RDtoCashierList = QList<RDtoCashier>;

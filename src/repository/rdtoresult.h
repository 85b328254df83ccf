#pragma once

#include <QString>

// The outcome of an operation: code -1 is success, anything else a negative error code.
class RDtoResult
{
public:
    RDtoResult() = default;
    RDtoResult(int code, const QString &message) : code(code), message(message) {}

    bool isSuccess() const { return code == -1; }

    int code = -1;
    QString info;    // what a successful operation found (readings, the port used ...)
    QString message; // why it failed
    QString extra1;
    QString extra2;
};

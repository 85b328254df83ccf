#pragma once

#include "logging/logmessage.h"

#include <QSharedPointer>

namespace vxlog {

// Where log records go.
class Destination
{
public:
    virtual ~Destination() = default;
    virtual void write(const LogMessage &message) = 0;
    virtual bool isValid() = 0;
    virtual QString typeName() const = 0;

    // The logger's two steps for one record: append it (under the lock, in order) and then flush
    // (under the lock again). Records that other threads append in between go out in the same
    // flush, so busy threads share one file write instead of queueing for one each; every
    // statement still returns only after a flush that carried its line. A sink without
    // buffering writes in append and has nothing to flush.
    virtual void append(const LogMessage &message) { write(message); }
    virtual void flush() {}
};

using DestinationPtr = QSharedPointer<Destination>;

} // namespace vxlog

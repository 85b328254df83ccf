/*
 * Interface for log sinks: LogCore passes each finished record to write() of every sink, and sinks
 * are shared through DestinationPtr.
 */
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
};

using DestinationPtr = QSharedPointer<Destination>;

} // namespace vxlog

#pragma once

#include "logging/destination.h"

#include <QStringList>

// Collects the log lines written while it lives (at the given level and above); with
// VX_TEST_LOG set in the environment it also echoes them to stderr.
class LogCapture
{
public:
    explicit LogCapture(int level = vxlog::TraceLevel);
    ~LogCapture();

    QStringList texts() const;
    // Whether some line contains all the given pieces.
    bool contains(const QStringList &pieces) const;

private:
    class Sink;
    QSharedPointer<Sink> m_sink;
    int m_previousLevel;
};

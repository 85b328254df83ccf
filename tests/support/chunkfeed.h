#pragma once

#include <QByteArray>
#include <QList>

class BaseDevice;
class PtyPair;

// The peer end of the line writes each chunk as the device's UART would; the next chunk goes
// out only once the driver has taken this one, so the driver really sees them one at a time.
// A failure is reported to the running test.
void feedChunks(PtyPair &pty, BaseDevice &device, const QList<QByteArray> &chunks);

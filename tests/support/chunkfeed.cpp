/*
 * Writes the chunks through the pseudo-terminal one at a time, counting the bytes the SerialPort
 * reports in port_read, and waits until each chunk has been delivered before writing the next.
 */
#include "support/chunkfeed.h"

#include "device/basedevice.h"
#include "device/serialport.h"
#include "support/ptypair.h"

#include <QtTest>

void feedChunks(PtyPair &pty, BaseDevice &device, const QList<QByteArray> &chunks)
{
    auto *serial = dynamic_cast<SerialPort *>(device.port());
    QVERIFY(serial);
    int delivered = 0;
    const QMetaObject::Connection counting =
        QObject::connect(serial, &SerialPort::port_read, [&delivered](QByteArray &bytes) { delivered += bytes.size(); });
    // The guard disconnects before delivered goes out of scope, also when a failing check returns
    // early.
    const auto stopCounting = qScopeGuard([&counting] { QObject::disconnect(counting); });
    int written = 0;
    for (const QByteArray &chunk : chunks) {
        QVERIFY(pty.writeToDevice(chunk));
        written += chunk.size();
        QTRY_COMPARE_WITH_TIMEOUT(delivered, written, 10000);
    }
}

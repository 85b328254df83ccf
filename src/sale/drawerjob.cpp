/*
 * Opens the drawer on the next event-loop turn, so finished() always comes after start() has
 * returned and the caller has had a chance to connect. A missing drawer reports success, and a
 * driver result counts as success only when its message is empty and its code is a success.
 */
#include "sale/drawerjob.h"

#include "device/icashdrawerdevice.h"
#include "logging/log.h"
#include "repository/rdtoresult.h"

#include <QTimer>

#include <memory>

DrawerJob::DrawerJob(ICashDrawerDevice *drawer, QObject *parent)
    : QObject(parent)
    , m_drawer(drawer)
{
}

void DrawerJob::start()
{
    QTimer::singleShot(0, this, [this] {
        if (!m_drawer) {
            VX_INFO << "No cash drawer configured";
            emit finished(true, QString());
            return;
        }
        std::unique_ptr<RDtoResult> result(m_drawer->openDrawer());
        // Drivers report a failure by a message, some also by the code.
        const bool ok = result && result->message.isEmpty() && result->isSuccess();
        // A null result gets a fixed message; otherwise the driver's own message is passed on.
        const QString error = !result ? tr("Çekmece açılamadı") : result->message;
        if (!ok)
            VX_ERROR << "Cash drawer did not open:" << error;
        emit finished(ok, ok ? QString() : error);
    });
}

#include "main/screenshotoption.h"

#include "logging/log.h"
#include "main/salescreen.h"
#include "main/vxmainwindow.h"

#include <QApplication>
#include <QBackingStore>
#include <QFileInfo>
#include <QImageWriter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

ScreenshotOption ScreenshotOption::fromArguments(const QStringList &arguments)
{
    ScreenshotOption option;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (arg == QLatin1String("--screenshot")) {
            if (!hasValue) {
                option.problem = QStringLiteral("--screenshot needs a file name");
                break;
            }
            option.file = arguments.at(++i);
        } else if (arg == QLatin1String("--document")) {
            bool ok = false;
            option.document = hasValue ? arguments.at(++i).toInt(&ok) : 0;
            if (!ok) {
                option.problem = QStringLiteral("--document needs a document number");
                break;
            }
        } else if (arg == QLatin1String("--menu")) {
            option.menu = true;
        } else if (arg == QLatin1String("--tap") || arg == QLatin1String("--scan")) {
            if (!hasValue) {
                option.problem = arg + QStringLiteral(" needs a value");
                break;
            }
            (arg == QLatin1String("--tap") ? option.taps : option.scans) << arguments.at(++i);
        } else if (arg == QLatin1String("--payment")) {
            option.payment = true;
        }
    }
    return option;
}

namespace {

// What the window last painted, as the screen shows it: the backing store's image when it is one
// (no second painting of every widget), else the window painted afresh. The picture is opaque, as
// the window is: an alpha channel would only make the file larger and slower to write. It is
// valid until the window paints again.
QImage paintedPicture(QWidget *window)
{
    // Whatever waits to be painted is painted first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QBackingStore *store = window->isWindow() && window->isVisible() ? window->backingStore() : nullptr;
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (device && device->devType() == QInternal::Image) {
        const QImage *image = static_cast<const QImage *>(device);
        const QRect area(QPoint(), window->size() * window->devicePixelRatioF());
        if (image->rect().contains(area)) {
            // The 32-bit formats keep a pixel alike (an opaque premultiplied pixel is the pixel):
            // the store's own memory is read as opaque pixels, without copying 8 MB.
            const QImage::Format format = image->format();
            if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                format == QImage::Format_ARGB32_Premultiplied)
                return QImage(image->constBits(), area.width(), area.height(), image->bytesPerLine(),
                              QImage::Format_RGB32);
            return image->copy(area);
        }
    }
    QImage picture = window->grab().toImage();
    if (picture.format() == QImage::Format_ARGB32_Premultiplied)
        picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

} // namespace

bool ScreenshotOption::save(QWidget *window, const QString &file, QString *error)
{
    QImageWriter writer(file, "png");
    writer.setQuality(80); // quick zlib level: a screenshot is taken once and looked at
    if (!writer.write(paintedPicture(window))) {
        if (error)
            *error = QStringLiteral("Cannot write screenshot %1: %2").arg(file, writer.errorString());
        return false;
    }
    return true;
}

void ScreenshotOption::arm(VxMainWindow *window) const
{
    const ScreenshotOption option = *this;
    auto take = [window, option] {
        if (option.document != -1)
            window->showDocument(option.document);
        if (SaleScreen *sale = window->saleScreen()) {
            for (const QString &id : option.taps)
                window->on_productNavigator_productAdded(QString(), QString(), id);
            for (const QString &code : option.scans)
                sale->barcodeRead(code);
            if (option.payment)
                sale->pay();
        }
        if (option.menu) {
            if (auto *menu = window->findChild<QPushButton *>(QStringLiteral("btMenu")))
                menu->setChecked(true);
        }
        // Let the window paint (the group row learns its height) and its layouts settle, then
        // shoot what it painted.
        QTimer::singleShot(0, window, [window, option] {
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QString error;
            if (!save(window, option.file, &error)) {
                VX_ERROR << error;
                std::fprintf(stderr, "%s\n", qPrintable(error));
                QCoreApplication::exit(1);
                return;
            }
            VX_INFO << "Screenshot saved" << option.file;
            QCoreApplication::exit(0);
        });
    };
    QObject::connect(window, &VxMainWindow::ready, window, [take] { QTimer::singleShot(0, take); });
}

/*
 * Turns a picture file or its bytes into the bytes a product stores: size and type are checked
 * first, then the picture is decoded, shrunk when a side exceeds MaxSide and encoded again. Every
 * failure returns an empty array and writes its reason to *problem, which is written on every path
 * and so must not be null; success clears it.
 */
#include "catalogue/productpicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace ProductPicture {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ProductPicture", text); }

QString tooLarge()
{
    return tr("Resim dosyası çok büyük (en çok %1 MB).").arg(MaxFileBytes / (1024 * 1024));
}

} // namespace

QByteArray fromFile(const QString &path, QString *problem)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        *problem = tr("Resim dosyası bulunamadı.");
        return QByteArray();
    }
    if (info.size() > MaxFileBytes) {
        *problem = tooLarge();
        return QByteArray();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = tr("Resim dosyası açılamadı: %1").arg(file.errorString());
        return QByteArray();
    }
    // Reading one byte beyond the limit lets fromBytes refuse a file that grew after the size
    // check instead of storing a cut-off picture.
    return fromBytes(file.read(MaxFileBytes + 1), problem);
}

QByteArray fromBytes(const QByteArray &bytes, QString *problem)
{
    if (bytes.size() > MaxFileBytes) {
        *problem = tooLarge();
        return QByteArray();
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QString notPicture = tr("Dosya bir PNG ya da JPEG resmi değil.");
    // The reader was given no format, so the format is detected from the bytes themselves and a
    // renamed file of another kind is refused.
    if (format != "png" && format != "jpeg" && format != "jpg") {
        *problem = notPicture;
        return QByteArray();
    }
    // A small file may still unpack to a huge picture.
    const QSize size = reader.size();
    // The size from the header is tested before decoding: at most 50 million pixels, computed in
    // 64 bits so the product cannot overflow.
    if (size.isValid() && qint64(size.width()) * size.height() > 50LL * 1000 * 1000) {
        *problem = tr("Resim çok büyük (%1 × %2 nokta).").arg(size.width()).arg(size.height());
        return QByteArray();
    }
    QImage image = reader.read();
    if (image.isNull()) {
        *problem = notPicture;
        return QByteArray();
    }
    // Both sides are fitted into MaxSide keeping the shape, so 1024 × 512 becomes 256 × 128;
    // smaller pictures keep their size.
    if (image.width() > MaxSide || image.height() > MaxSide)
        image = image.scaled(MaxSide, MaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray stored;
    QBuffer out(&stored);
    out.open(QIODevice::WriteOnly);
    const bool written = image.hasAlphaChannel() ? image.save(&out, "PNG") : image.save(&out, "JPEG", 85);
    if (!written) {
        *problem = tr("Resim kaydedilemedi.");
        return QByteArray();
    }
    problem->clear();
    return stored;
}

} // namespace ProductPicture

/*
 * A process-wide cache of product pictures. pictureFor returns the pixmap stored under a key, or
 * decodes the base64 after the first comma of a data URL, scales it and stores it under a
 * non-empty key. The PictureCache functions read the same static state.
 */
#include "component/picturecache.h"

#include <QHash>
#include <QImage>

namespace {
struct Cache {
    QHash<QString, QPixmap> pictures;
    int decodes = 0;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}
} // namespace

QPixmap pictureFor(const QString &key, const QString &dataUrl)
{
    Cache &c = cache();
    if (!key.isEmpty()) {
        const auto it = c.pictures.constFind(key);
        if (it != c.pictures.constEnd())
            return it.value();
    }
    // Counts every miss, including empty keys and pictures that fail to decode.
    ++c.decodes;
    // With no comma, indexOf gives -1, so the whole string is decoded as base64.
    const int comma = dataUrl.indexOf(QLatin1Char(','));
    const QByteArray bytes = QByteArray::fromBase64(dataUrl.midRef(comma + 1).toLatin1());
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
        return QPixmap();
    // The picture is scaled to cover 96x96 while keeping its proportions: a 200x100 image becomes
    // 192x96.
    const QPixmap picture = QPixmap::fromImage(
        image.scaled(96, 96, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation));
    if (!key.isEmpty())
        c.pictures.insert(key, picture);
    return picture;
}

namespace PictureCache {
int decodeCount()
{
    return cache().decodes;
}

bool contains(const QString &key)
{
    return cache().pictures.contains(key);
}

int size()
{
    return cache().pictures.size();
}
} // namespace PictureCache

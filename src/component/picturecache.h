#pragma once

#include <QPixmap>
#include <QString>

// Product pictures decoded once per key and kept for the life of the process.
// An empty key decodes every time and stores nothing; a picture that does not decode
// yields an empty pixmap and stores nothing.
QPixmap pictureFor(const QString &key, const QString &dataUrl);

namespace PictureCache {
// How many data URLs have been decoded so far (the cache's hit rate shows in it).
int decodeCount();
bool contains(const QString &key);
int size();
} // namespace PictureCache

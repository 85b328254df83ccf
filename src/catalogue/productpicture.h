#pragma once

#include <QByteArray>
#include <QString>

// A product's picture as it is stored: a PNG or JPEG file, checked and scaled down to at most
// 256 pixels a side. Pictures with transparency stay PNG, the others become JPEG.
namespace ProductPicture {

constexpr qint64 MaxFileBytes = 5 * 1024 * 1024;
constexpr int MaxSide = 256;

// The bytes to store, or empty with *problem (a Turkish sentence) when the file cannot be read,
// is larger than 5 MB, or is not a PNG or JPEG picture.
QByteArray fromFile(const QString &path, QString *problem);
QByteArray fromBytes(const QByteArray &bytes, QString *problem);

} // namespace ProductPicture

/*
 * A label with scaled contents whose pixmap comes from pictureFor, so equal keys share one decode.
 */
#include "component/vximage.h"

#include "component/picturecache.h"

VxImage::VxImage(QWidget *parent) : QLabel(parent)
{
    setScaledContents(true);
}

void VxImage::setPicture(const QString &dataUrl, const QString &key)
{
    setPixmap(pictureFor(key, dataUrl));
}

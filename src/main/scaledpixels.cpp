/*
 * Scales a pixel count designed for 160 dpi. For example, 10 px at 96 dpi and ratio 2 gives
 * round(10·96·2/160) = 12. With no primary screen, 96 dpi and ratio 1 are assumed.
 */
#include "main/scaledpixels.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

int scaledPixels(int n, double logicalDpi, double devicePixelRatio)
{
    return int(std::round(n * logicalDpi * devicePixelRatio / 160.0));
}

int scaledPixels(int n)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return scaledPixels(n, 96, 1);
    return scaledPixels(n, screen->logicalDotsPerInchX(), screen->devicePixelRatio());
}

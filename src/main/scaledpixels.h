#pragma once

// n pixels designed for a 160-dpi screen, scaled to the primary screen
// (logical dpi x device pixel ratio / 160, rounded half away from zero).
int scaledPixels(int n);
int scaledPixels(int n, double logicalDpi, double devicePixelRatio);

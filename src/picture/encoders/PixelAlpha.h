#pragma once
// The transparent picture's pixels: how much of a pixel the text and shadow
// cover (its alpha) and the colour they give it, not premultiplied. A pixel
// laid over the background colour gives back the opaque picture's pixel
// within one step a channel; over any other colour it shows the text without
// the box of the background.

#include <QImage>
#include <QRgb>

// The least alpha (0..255) whose ink can give `opaque` over `background`:
// every channel that moved away from the background needs at least the
// share of the way to black or white it went.
int leastAlpha(QRgb opaque, QRgb background);

// The non-premultiplied pixel with this alpha that gives `opaque` over
// `background`. With alpha 0 it is the background colour, fully clear.
QRgb uncomposite(QRgb opaque, QRgb background, int alpha);

// The pixel laid over an opaque colour, rounded to the nearest step.
QRgb compositeOver(QRgb pixel, QRgb background);

// The transparent picture (Format_ARGB32) from the opaque one and the
// coverage picture (the same label drawn white on black): each pixel's
// alpha is its coverage, raised where needed to the least alpha that gives
// the opaque pixel back. Both pictures must be of the same size.
QImage transparentPicture(const QImage& opaque, const QImage& coverage, QRgb background);

// The same in place: `picture` (Format_RGB32, the opaque picture) becomes the
// transparent one (Format_ARGB32) without a third picture's memory.
void makeTransparent(QImage& picture, const QImage& coverage, QRgb background);

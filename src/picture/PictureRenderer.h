#pragma once
// The one renderer of the picture: the sizing rule and the drawing rule of the
// label. The preview paints with it and the export encodes what it draws, so a
// saved file is the preview pixel for pixel.

#include "picture/LabelLook.h"
#include "picture/TextBlock.h"

#include <QImage>
#include <QSize>

class QPainter;

// The label's size for a text block of extent tw x th and the shadow at the
// moment of sizing: the union of the text box (1,0)-(1+tw,th) and the shadow
// box, plus one pixel at the right.
QSize labelSizeFor(QSize textExtent, int shadowSize, ShadowPosition shadowPos);

// Draws the label of size W x H with its top-left corner at the painter's
// origin: background, then the shadow copy of the text, then the text, laid
// out in the rectangle one pixel in from the left and right edges.
void drawLabel(QPainter& painter, const LabelLook& look, const TextBlock& block, QSize size);

// The largest picture the program will allocate, in pixels.
inline constexpr qint64 MaxPicturePixels = qint64(1) << 28;  // 1 GiB at 32 bits a pixel

// True when a picture of this size can be allocated and encoded.
bool pictureSizeAllowed(QSize size);

// The label drawn into an opaque 32-bit image of exactly its size. Returns a
// null image when the size is empty or too large to allocate.
QImage renderLabel(const LabelLook& look, const TextBlock& block, QSize size);

// The look whose drawing is the coverage of the text and shadow: both in
// white on black, so a pixel's brightness is how much of it they cover.
LabelLook coverageLook(const LabelLook& look);

// The size of the picture drawn `scale` times larger; empty when it overflows.
QSize scaledPictureSize(QSize size, int scale);

// The picture as it is written: the label of design size `size` drawn `scale`
// times larger, opaque (Format_RGB32) or, for a transparent look that the
// format can keep, with its background clear (Format_ARGB32, not
// premultiplied; see transparentPicture). Returns a null image when the
// scaled size is empty or too large to allocate.
QImage renderPicture(const LabelLook& look, const TextBlock& block, QSize size, int scale = 1, bool keepTransparency = true);

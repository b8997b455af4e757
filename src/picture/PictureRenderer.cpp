/*
 * Sizes, draws and renders the label. renderPicture refuses a scale outside 1 to MaxPictureScale
 * or a size over the limits, and draws the label opaque through drawScaled and drawLabel. For a
 * transparent look that the format can keep, it draws the label a second time with coverageLook at
 * the same scale. makeTransparent then works from the two drawings and the background colour.
 */
#include "picture/PictureRenderer.h"

#include "picture/ColorConversion.h"
#include "picture/encoders/PixelAlpha.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <limits>

QSize labelSizeFor(QSize textExtent, int shadowSize, ShadowPosition shadowPos)
{
    const ShadowOffset offset = shadowOffset(shadowPos, shadowSize);
    // The shadow offset only grows the size where it is positive: an offset of (3, 2) on a 100 x
    // 20 extent gives 105 x 22, while a negative part adds nothing.
    return QSize(textExtent.width() + 2 + std::max(offset.dx, 0),
                 textExtent.height() + std::max(offset.dy, 0));
}

void drawLabel(QPainter& painter, const LabelLook& look, const TextBlock& block, QSize size)
{
    const QRect bounds(QPoint(0, 0), size);
    // save and restore leave the caller's painter unchanged, and the clip keeps the shadow inside
    // W x H.
    painter.save();
    painter.setClipRect(bounds, Qt::IntersectClip);
    painter.fillRect(bounds, toQColor(look.background));

    const int left = 1;
    const int right = size.width() - 1;
    const int alignment = int(look.alignment);
    const ShadowOffset offset = shadowOffset(look.shadowPos, look.shadowSize);

    // The shadow copy is drawn even at size 0, where it lies under the text.
    painter.setPen(toQColor(look.shadowColor));
    painter.translate(offset.dx, offset.dy);
    block.draw(painter, left, right, 0, alignment);
    painter.translate(-offset.dx, -offset.dy);

    painter.setPen(toQColor(look.fontColor));
    block.draw(painter, left, right, 0, alignment);
    painter.restore();
}

bool pictureSizeAllowed(QSize size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    // A scan line must stay addressable with an int, and the whole picture within bounds.
    if (qint64(size.width()) * 4 > std::numeric_limits<int>::max())
        return false;
    // With MaxPicturePixels at 2^28, 16384 x 16384 is allowed and 16385 x 16384 is refused.
    return qint64(size.width()) * size.height() <= MaxPicturePixels;
}

QImage renderLabel(const LabelLook& look, const TextBlock& block, QSize size) { return renderPicture(look, block, size, 1, false); }

LabelLook coverageLook(const LabelLook& look)
{
    LabelLook ink = look;
    ink.fontColor = ink.shadowColor = 0xFFFFFF;
    ink.background = 0x000000;
    return ink;
}

QSize scaledPictureSize(QSize size, int scale)
{
    const qint64 width = qint64(size.width()) * scale;
    const qint64 height = qint64(size.height()) * scale;
    // For example, 300 x 100 at scale 4 gives 1200 x 400; an overflow gives an invalid QSize,
    // which pictureSizeAllowed refuses.
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        return {};
    return QSize(int(width), int(height));
}

namespace {

// The label drawn opaque at `scale` times its size: the painter scales the
// design, so the layout is the design's and only the glyphs gain detail.
QImage drawScaled(const LabelLook& look, const TextBlock& block, QSize size, int scale)
{
    QImage image(scaledPictureSize(size, scale), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    QPainter painter(&image);
    if (scale != 1)
        painter.scale(scale, scale);
    drawLabel(painter, look, block, size);
    painter.end();
    return image;
}

}  // namespace

QImage renderPicture(const LabelLook& look, const TextBlock& block, QSize size, int scale, bool keepTransparency)
{
    if (scale < 1 || scale > MaxPictureScale || !pictureSizeAllowed(scaledPictureSize(size, scale)))
        return {};
    QImage opaque = drawScaled(look, block, size, scale);
    if (opaque.isNull() || !look.transparent || !keepTransparency)
        return opaque;
    const QImage coverage = drawScaled(coverageLook(look), block, size, scale);
    if (coverage.isNull())
        return {};
    makeTransparent(opaque, coverage, qRgb(redOf(look.background), greenOf(look.background), blueOf(look.background)));
    return opaque;
}

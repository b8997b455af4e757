/*
 * Splits the gradient's span evenly into CaptionGradientSteps bands, interpolating each channel
 * linearly.
 */
#include "kit/CaptionGradient.h"

QList<CaptionBand> CaptionGradientBands(int barWidth, const QColor& start, const QColor& end)
{
    QList<CaptionBand> bands;
    if (barWidth <= 0)
        return bands;
    // For barWidth 400: origin -100 and span 500, so band 0 covers -100..-93 and the last band
    // ends exactly at 400.
    const int origin = -(barWidth / 4);
    const qint64 span = qint64(barWidth) - origin;
    bands.reserve(CaptionGradientSteps);
    // Divides by steps - 1, so band 0 is exactly the start colour and the last band exactly the
    // end colour.
    const auto mix = [](int from, int to, int step) { return from + (to - from) * step / (CaptionGradientSteps - 1); };
    for (int i = 0; i < CaptionGradientSteps; ++i) {
        CaptionBand band;
        band.left = origin + int(span * i / CaptionGradientSteps);
        band.right = origin + int(span * (i + 1) / CaptionGradientSteps);
        band.color = QColor(mix(start.red(), end.red(), i), mix(start.green(), end.green(), i), mix(start.blue(), end.blue(), i));
        bands.append(band);
    }
    return bands;
}

#pragma once
// The active title bar's gradient: 64 vertical bands from the window's start
// colour to the desktop's caption colour. The bands begin a quarter of the
// bar's width to the left of the bar, so the bar's left edge already shows a
// step of the gradient rather than the pure start colour.

#include <QColor>
#include <QList>

inline constexpr int CaptionGradientSteps = 64;

struct CaptionBand {
    int left = 0;   // may be negative: the bands left of the bar are not seen
    int right = 0;  // one past the band's last column
    QColor color;
};

QList<CaptionBand> CaptionGradientBands(int barWidth, const QColor& start, const QColor& end);

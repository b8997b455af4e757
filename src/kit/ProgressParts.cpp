/*
 * Paints the parts of the progress window by hand: a shadowed, wrapping title, a percentage gauge,
 * a bar that moves in steps, and a bevelled black frame. Each setter stores or clamps its value
 * and asks for a repaint, and each paintEvent draws from the stored state alone. The gauge and the
 * bar keep their value between 0 and the maximum and scale it to pixels in floating point. The
 * title reports a height for each width, so a layout makes it taller as its text wraps.
 */
#include "kit/ProgressParts.h"

#include <QEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr int TitleFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

// ---------------------------------------------------------------------------

ShadowTitleLabel::ShadowTitleLabel(QWidget* parent)
    : QWidget(parent)
{
    // Minimum vertically: the label may grow past its hint but not shrink below the wrapped text.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ShadowTitleLabel::setText(const QString& text)
{
    // The same text again skips the new layout and the repaint.
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void ShadowTitleLabel::setColors(const QColor& text, const QColor& shadow)
{
    m_textColor = text;
    m_shadowColor = shadow;
    update();
}

QString ShadowTitleLabel::shownText() const
{
    QString shown = m_text;
    // CRLF is replaced first so that it makes one break and not two; lone CRs are replaced after.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QRect ShadowTitleLabel::textBounds(int width) const
{
    // One pixel is kept free on the left and top for the shadow.
    const QRect room(1, 1, qMax(1, width - 1), 100000);
    // The text is measured top-aligned in a very tall room, so the only limit on wrapping is the
    // width.
    return fontMetrics().boundingRect(room, TitleFlags & ~Qt::AlignVCenter, shownText());
}

int ShadowTitleLabel::lineCount() const
{
    const QString shown = shownText();
    if (shown.isEmpty())
        return 0;
    // The wrapped height is divided by the line spacing and rounded; for example, 46 pixels at a
    // spacing of 15 gives 3 lines.
    return qMax(1, qRound(qreal(textBounds(width()).height()) / fontMetrics().lineSpacing()));
}

int ShadowTitleLabel::heightForWidth(int width) const
{
    if (shownText().isEmpty())
        return DesignHeight;
    // The extra pixel is the shadow row. A text 30 pixels high gives 31, so the label stays at 42;
    // a text 60 pixels high gives 61.
    return qMax(DesignHeight, textBounds(width).height() + 1);
}

QSize ShadowTitleLabel::sizeHint() const
{
    // Until the label has a width, it measures itself as if it were 400 pixels wide.
    return {width() > 0 ? width() : 400, heightForWidth(width() > 0 ? width() : 400)};
}

QSize ShadowTitleLabel::minimumSizeHint() const
{
    // A width of 0 lets a layout narrow the label freely, while the height still holds the wrapped
    // text.
    return {0, heightForWidth(width() > 0 ? width() : 400)};
}

void ShadowTitleLabel::changeEvent(QEvent* event)
{
    // A new font changes the wrapping, so the layout is asked to fetch the heights again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void ShadowTitleLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    // The area leaves one pixel free at the left and top. The shadow, drawn one pixel up and left,
    // fills that pixel, and the text drawn after it covers the rest of the shadow.
    const QRect area = rect().adjusted(1, 1, 0, 0);
    const QString shown = shownText();
    painter.setPen(m_shadowColor);
    painter.drawText(area.translated(-1, -1), TitleFlags, shown);
    painter.setPen(m_textColor);
    painter.drawText(area, TitleFlags, shown);
}

// ---------------------------------------------------------------------------

PercentGauge::PercentGauge(QWidget* parent)
    : QWidget(parent)
{
}

void PercentGauge::setMaximum(qint64 maximum)
{
    // A negative maximum becomes 0, and the progress is clamped along with it, so it never passes
    // the maximum.
    m_maximum = qMax<qint64>(0, maximum);
    m_progress = qBound<qint64>(0, m_progress, m_maximum);
    update();
}

void PercentGauge::setProgress(qint64 progress)
{
    m_progress = qBound<qint64>(0, progress, m_maximum);
    update();
}

int PercentGauge::percentDone() const
{
    // A zero maximum would divide by zero, so it reads 0. Otherwise the cast rounds down: 2 of 3
    // gives 66.
    if (m_maximum <= 0)
        return 0;
    // In floating point: a count near the top of its range times 100 would
    // not fit an integer.
    return int(double(m_progress) * 100.0 / double(m_maximum));
}

QString PercentGauge::percentText() const
{
    return QString::number(percentDone()) + QLatin1Char('%');
}

void PercentGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, QColor(255, 0, 0));
    // The green width is the full width scaled by progress over maximum: 250 of 1000 on a
    // 200-pixel gauge gives 50 pixels, and the red rest shows what is left.
    const int done = m_maximum > 0 ? int(double(area.width()) * double(m_progress) / double(m_maximum)) : 0;
    painter.fillRect(QRect(area.left(), area.top(), done, area.height()), QColor(0, 255, 0));
    painter.setFont(font());
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(area, Qt::AlignCenter, percentText());
}

// ---------------------------------------------------------------------------

StepBar::StepBar(QWidget* parent)
    : QWidget(parent)
{
}

void StepBar::setMaximum(qint64 maximum)
{
    m_maximum = qMax<qint64>(0, maximum);
    m_position = qBound<qint64>(0, m_position, m_maximum);
    update();
}

void StepBar::setPosition(qint64 position)
{
    m_position = qBound<qint64>(0, position, m_maximum);
    update();
}

// Past the maximum the bar starts again at 0 instead of stopping there. With a maximum of 100 and
// a step of 30 it runs 30, 60, 90, 0; exactly 100 is kept.
void StepBar::stepIt()
{
    const qint64 next = m_position + m_step;
    setPosition(next > m_maximum ? 0 : next);
}

void StepBar::setColors(const QColor& bar, const QColor& background)
{
    m_barColor = bar;
    m_backgroundColor = background;
    update();
}

void StepBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    // A sunken panel one pixel wide, which is why the fills below are inset by one pixel.
    qDrawShadePanel(&painter, area, palette(), true, 1, nullptr);
    const QRect inside = area.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, m_backgroundColor);
    const int done = m_maximum > 0 ? int(double(inside.width()) * double(m_position) / double(m_maximum)) : 0;
    painter.fillRect(QRect(inside.left(), inside.top(), done, inside.height()), m_barColor);
}

// ---------------------------------------------------------------------------

DarkFramePanel::DarkFramePanel(QWidget* parent)
    : QFrame(parent)
{
}

void DarkFramePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0));
    // A raised bevel in dark shades: lit from the upper left, so the frame
    // reads as a thick moulding rather than a flat line.
    QPalette dark = palette();
    dark.setColor(QPalette::Light, QColor(112, 112, 112));
    dark.setColor(QPalette::Dark, QColor(16, 16, 16));
    dark.setColor(QPalette::Mid, QColor(48, 48, 48));
    // Raised shading BevelWidth pixels deep, drawn over the black fill with the three shades set
    // above.
    qDrawShadePanel(&painter, rect(), dark, false, BevelWidth, nullptr);
}

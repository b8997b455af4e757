/*
 * Draws a group box as an etched rectangle whose top edge runs through the middle of the caption
 * line, with the caption drawn over it in its own font and colour. setCaption stores the text,
 * gives its trimmed form as the accessible name and asks for a repaint. captionRight and
 * captionHeight measure with the same font that paintEvent draws with, so fixed layouts can place
 * controls beside or below the caption.
 */
#include "mainwindow/GroupPanel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int CaptionLeft = 8;
}

GroupPanel::GroupPanel(const QString& name, const QFont& captionFont, const QColor& captionColor, QWidget* parent)
    : QWidget(parent)
    , m_captionFont(captionFont)
    , m_captionColor(captionColor)
{
    setObjectName(name);
}

void GroupPanel::setCaption(const QString& caption)
{
    m_caption = caption;
    setAccessibleName(caption.trimmed());
    update();
}

// A caption 60 pixels wide ends at 68, CaptionLeft included.
int GroupPanel::captionRight() const { return CaptionLeft + QFontMetrics(m_captionFont).horizontalAdvance(m_caption); }

int GroupPanel::captionHeight() const { return QFontMetrics(m_captionFont).height(); }

void GroupPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(m_captionFont);
    // With a caption font 14 pixels high, the frame's top line sits at y 7, the middle of the
    // caption line.
    const int lineY = metrics.height() / 2;
    const QRect frame(0, lineY, width() - 1, height() - lineY - 1);
    // An etched line: dark, then light one pixel right and down.
    painter.setPen(palette().color(QPalette::Light));
    // The light rectangle goes first, one pixel right and down and one pixel smaller. The mid
    // rectangle is drawn over it, which gives the etched look.
    painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (m_caption.isEmpty())
        return;
    const QRect text(CaptionLeft, 0, metrics.horizontalAdvance(m_caption), metrics.height());
    // The caption's rectangle is filled with the window colour so the frame line does not run
    // through the text.
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setFont(m_captionFont);
    painter.setPen(m_captionColor);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

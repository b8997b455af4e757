/*
 * Draws a block of plain text line by line and keeps the widget's size equal to that text's
 * measured size. Every change of text, width limit or font runs fitToText, which recomputes the
 * shown lines through the message rules and resizes the widget to sizeHint. paintEvent then lays
 * out each stored line without wrapping, each one font height below the one before.
 */
#include "kit/VornMessageText.h"

#include "kit/VornMessageRules.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

MessageTextLabel::MessageTextLabel(QWidget* parent)
    : QWidget(parent)
{
    fitToText();
}

void MessageTextLabel::setText(const QString& text)
{
    m_text = text;
    fitToText();
    update();
}

void MessageTextLabel::setWidthLimit(int width)
{
    m_widthLimit = width;
    fitToText();
    update();
}

void MessageTextLabel::setTextColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize MessageTextLabel::sizeHint() const { return MessageTextSize(font(), m_lines); }

void MessageTextLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only a font change alters the measured lines; other change events keep the current size.
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void MessageTextLabel::fitToText()
{
    m_lines = MessageLinesWithin(font(), MessageLines(m_text), m_widthLimit);
    resize(sizeHint());
}

void MessageTextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(m_color);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(MessageTabStop(font()));
    const int lineHeight = QFontMetrics(font()).height();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // An empty line draws nothing but still takes its row, because the y offset comes from the
        // index i.
        if (m_lines[i].isEmpty())
            continue;
        QTextLayout layout(m_lines[i], font());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setNumColumns(int(m_lines[i].size()));
        layout.endLayout();
        layout.draw(&painter, QPointF(0, qreal(i * lineHeight)));
    }
}

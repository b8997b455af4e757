#pragma once
// A caption drawn with a copy of itself as its shadow, by the same drawing
// rule as the picture: the About window's title, the busy text of the fonts
// viewer and the splash window's word. It is transparent around its text and
// places the text inside itself by its alignment.

#include "picture/TextBlock.h"
#include "picture/TextImageParams.h"

#include <QColor>
#include <QWidget>

class ShadowedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ShadowedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setTextColor(const QColor& color);
    QColor textColor() const { return m_textColor; }
    void setShadow(const QColor& color, int size, ShadowPosition position);
    QColor shadowColor() const { return m_shadowColor; }
    int shadowSize() const { return m_shadowSize; }
    ShadowPosition shadowPosition() const { return m_shadowPosition; }
    // Horizontal and vertical placement of the text block (Qt::AlignCenter, ...).
    void setAlignment(Qt::Alignment alignment);

    // The size of the text with its shadow: what the label takes when it is
    // sized to its text.
    QSize textSize() const;
    QSize sizeHint() const override { return textSize(); }
    void adjustSizeToText() { resize(textSize()); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The text is laid out again when it is next measured or painted, once
    // for any number of changes (a new label gets its font, shadow and text
    // one after another).
    void relayout();
    const TextBlock& block() const;

    QString m_text;
    QColor m_textColor{0, 0, 0};
    QColor m_shadowColor{128, 128, 128};
    int m_shadowSize = 0;
    ShadowPosition m_shadowPosition = ShadowPosition::RightBottom;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    mutable TextBlock m_block;
    mutable bool m_blockStale = true;
};

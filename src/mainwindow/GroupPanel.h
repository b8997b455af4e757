#pragma once
// A group box of the main window: an etched frame with its caption on the top
// line, in a font and colour of its own. Its controls sit at fixed places.

#include <QColor>
#include <QWidget>

class GroupPanel : public QWidget {
    Q_OBJECT
public:
    GroupPanel(const QString& name, const QFont& captionFont, const QColor& captionColor, QWidget* parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // Where the caption's text ends, from the group's left edge.
    int captionRight() const;

    // Height of the caption line; the frame's top line runs through its middle.
    int captionHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QFont m_captionFont;
    QColor m_captionColor;
};

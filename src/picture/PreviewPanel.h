#pragma once
// The picture panel of the view window (pnlViewing): its own colour, and the
// preview label drawn at (edge width, edge width). Only the part that falls
// inside the panel is painted, so a picture of any size costs no more than the
// panel.

#include "picture/PreviewLabel.h"

#include <QWidget>

class PreviewPanel : public QWidget {
    Q_OBJECT
public:
    PreviewPanel(const PreviewLabel& label, QWidget* parent = nullptr);

    Color panelColor() const { return m_color; }
    void setPanelColor(Color color);

    // Where the label's top-left corner sits in the panel.
    QPoint labelPosition() const { return m_labelPosition; }
    void setLabelPosition(QPoint position);

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const PreviewLabel& m_label;
    Color m_color = 0xFFFFFF;
    QPoint m_labelPosition;
};

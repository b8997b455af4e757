#pragma once
// A label whose text wraps at word boundaries and, where one word is wider
// than the label (a long file name), inside the word; the text is centred
// vertically. The label never grows: a caller fits its text beforehand.

#include <QLabel>

class WrappedTitleLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedTitleLabel(QWidget* parent = nullptr);

    // The height a text takes in this font, wrapped to this width.
    static int wrappedHeight(const QString& text, const QFont& font, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
};

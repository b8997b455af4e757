#pragma once
// The message label of the kit's message box: plain text in one colour, lines
// broken at CR, LF or CR LF, tabs at every eight average character widths, no
// word wrap within its width limit, where long lines break at blanks and long
// words are cut in the middle. It sizes itself to its text whenever the text,
// the font or the limit changes.

#include <QColor>
#include <QStringList>
#include <QWidget>

class MessageTextLabel : public QWidget {
    Q_OBJECT
public:
    explicit MessageTextLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // The lines as shown.
    QStringList lines() const { return m_lines; }
    // The widest the text may be; 0 for no limit.
    void setWidthLimit(int width);

    void setTextColor(const QColor& color);
    QColor textColor() const { return m_color; }

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToText();

    QString m_text;
    QStringList m_lines;
    int m_widthLimit = 0;
    QColor m_color{Qt::black};
};

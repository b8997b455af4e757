#pragma once
// The message label of the kit's message box: plain text in one colour, lines
// broken at CR, LF or CR LF, tabs at every eight average character widths, no
// word wrap. It sizes itself to its text whenever the text or font changes.

#include <QColor>
#include <QStringList>
#include <QWidget>

class MessageTextLabel : public QWidget {
    Q_OBJECT
public:
    explicit MessageTextLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    QStringList lines() const { return m_lines; }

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
    QColor m_color{Qt::black};
};

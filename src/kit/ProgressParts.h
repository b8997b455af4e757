#pragma once
// The painted parts of the progress window: its title with a drop shadow, the
// percentage gauge, the stepping bar and the thick dark frame.

#include <QFrame>
#include <QWidget>

// A centred, word-wrapped text with a one-pixel shadow towards the upper left.
// A CR in the text starts a new line. The label is at least its design height
// and grows with its text.
class ShadowTitleLabel : public QWidget {
    Q_OBJECT
public:
    explicit ShadowTitleLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    // The text as given, with the CRs of the caller.
    QString text() const { return m_text; }
    void setColors(const QColor& text, const QColor& shadow);
    QColor textColor() const { return m_textColor; }
    QColor shadowColor() const { return m_shadowColor; }

    static constexpr int DesignHeight = 42;
    // How many lines the text takes at the label's width.
    int lineCount() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString shownText() const;
    QRect textBounds(int width) const;

    QString m_text;
    QColor m_textColor{128, 0, 128};
    QColor m_shadowColor{0, 255, 255};
};

// A horizontal percentage gauge: the done part in the fore colour over the
// back colour, the percentage written across it.
class PercentGauge : public QWidget {
    Q_OBJECT
public:
    explicit PercentGauge(QWidget* parent = nullptr);

    void setMaximum(qint64 maximum);
    qint64 maximum() const { return m_maximum; }
    void setProgress(qint64 progress);
    qint64 progress() const { return m_progress; }
    // Whole percent done, rounded down; 0 while the maximum is 0.
    int percentDone() const;
    QString percentText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_maximum = 100;
    qint64 m_progress = 0;
};

// A progress bar that advances by a step.
class StepBar : public QWidget {
    Q_OBJECT
public:
    explicit StepBar(QWidget* parent = nullptr);

    void setMaximum(qint64 maximum);
    qint64 maximum() const { return m_maximum; }
    void setPosition(qint64 position);
    qint64 position() const { return m_position; }
    void setStep(qint64 step) { m_step = step; }
    qint64 step() const { return m_step; }
    // Advances by the step; past the maximum the bar starts again from 0.
    void stepIt();

    void setColors(const QColor& bar, const QColor& background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_maximum = 100;
    qint64 m_position = 0;
    qint64 m_step = 10;
    QColor m_barColor{128, 0, 128};
    QColor m_backgroundColor{0, 255, 0};
};

// The black panel with a raised bevel that frames the progress window's face;
// its contents sit inside the bevel and the border.
class DarkFramePanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int BevelWidth = 7;
    static constexpr int BorderWidth = 2;

    explicit DarkFramePanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

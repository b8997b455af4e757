#pragma once
// The view window's status line: a two-page notebook (the hint page shows the
// long part of tooltip texts, the info page the picture's size and whether the
// whole picture is visible) with the size grip at its right end.

#include <QFrame>

class QLabel;
class QStackedWidget;
class QSizeGrip;

class ViewStatusLine : public QFrame {
    Q_OBJECT
public:
    explicit ViewStatusLine(QWidget* parent = nullptr);

    static constexpr int Height = 18;

    void setCaptions(const QString& title, const QString& width, const QString& height);
    // The size read-out; an indicator of -1 shows none, 0 "not whole", 1 "whole".
    void setSize(const QString& width, const QString& height, int indicator, const QString& indicatorTip);
    // A non-empty long hint shows the hint page; an empty one returns to the info page.
    void showHint(const QString& longHint);

    // The note after the size read-out that the picture's background is
    // clear; an empty text hides it.
    void setTransparencyNote(const QString& note);
    QString transparencyNote() const;

    // The warning mark at the right end of the size read-out; an empty tooltip hides it.
    void setGlyphWarning(const QString& tooltip);
    bool glyphWarningShown() const;
    QString glyphWarningTip() const;

    bool hintPageShown() const;
    QString widthValue() const;
    QString heightValue() const;
    int indicator() const { return m_indicatorState; }
    // The indicator's whole hint text; its tooltip is the part before the bar.
    QString indicatorTip() const;

private:
    QStackedWidget* m_pages = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_indicator = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_widthCaption = nullptr;
    QLabel* m_widthValue = nullptr;
    QLabel* m_heightCaption = nullptr;
    QLabel* m_heightValue = nullptr;
    QLabel* m_transparency = nullptr;
    QLabel* m_glyphMark = nullptr;
    QSizeGrip* m_grip = nullptr;
    int m_indicatorState = -1;
    QString m_indicatorTip;
};

#pragma once
// The fonts viewer: every font of the main window's font list as one line,
// its name and a sample written in it. A right click on a line offers to
// paste that font into the main window. Building the lines takes a while for
// many fonts, so the window first shows a busy text, painted before the
// building starts.

#include "kit/KitWindow.h"

#include <QStringList>

class TVornBitBtn;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QSizeGrip;
class QStackedWidget;
class QTextEdit;
class ShadowedLabel;

class TfrmFont : public KitWindow {
    Q_OBJECT
public:
    // `fonts` are the main window's font list in its order; the line of
    // `startIndex` is selected when the list shows; `mainWindowWidth` is what
    // the viewer leaves free beside it.
    TfrmFont(const QStringList& fonts, const QString& longestName, int startIndex, int mainWindowWidth);

    // The chosen font's index, or -1.
    int result() const { return m_result; }
    bool listBuilt() const { return m_built; }

    QStackedWidget* layers = nullptr;
    QWidget* pnlStarting = nullptr;
    ShadowedLabel* lblStarting = nullptr;
    QWidget* pnlViewer = nullptr;
    QFrame* pnlBorder = nullptr;
    QTextEdit* RichEdit = nullptr;
    QWidget* pnlButtons = nullptr;
    TVornBitBtn* btnHelp = nullptr;
    TVornBitBtn* btnClose = nullptr;
    QSizeGrip* imgResize = nullptr;
    QLabel* Label_Font_Title = nullptr;
    QLabel* Label_Font_Color = nullptr;
    QMenu* pmFonts = nullptr;
    QAction* pmFontName = nullptr;
    QAction* pmSeparator = nullptr;
    QAction* pmPaste = nullptr;

    // The line the popup was last opened for (the paste item's tag).
    int popupLine() const { return m_popupLine; }
    // Opens the popup for the caret's line at a screen position, as a right
    // click does; false when no line is there to offer.
    bool popupAtCaret(const QPoint& globalPos);
    void pmPasteClick();

signals:
    // The list is about to be built: the busy text is on the screen.
    void buildingStarted();
    void listShown();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void FormCreate();
    void ApplyTexts();
    void FormShow();
    void FormActivate();
    void btnHelpClick();

    QStringList m_fonts;
    QString m_longestName;
    int m_startIndex = -1;
    int m_mainWindowWidth = 0;
    int m_result = -1;
    int m_popupLine = -1;
    bool m_activated = false;
    bool m_built = false;
};

// Shows the viewer modally over the work area beside `mainWindow` for its
// font list and returns the index the user pasted, or -1.
int ShowFontsViewer(QWidget* mainWindow, const QStringList& fonts, const QString& longestName, int startIndex);

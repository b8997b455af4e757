#pragma once
// The text viewer: shows a saved parameter file as read-only text and prints
// it. It is created once at start-up, hidden, and lives until the program
// ends; closing it only hides it, so its text stays for Show parameters.

#include "kit/KitWindow.h"

#include <functional>

class TVornBitBtn;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPrinter;

class TfrmText : public KitWindow {
    Q_OBJECT
public:
    explicit TfrmText(QWidget* parent = nullptr);

    // Size and place from the main window's outer size and the work area.
    void placeAtCreation(QSize mainWindowSize);

    // Reads the file (Windows-1251 text), shows its lines with the tab stops
    // set, updates the path line and shows the window. A file that cannot be
    // read raises an error and leaves the viewer as it was.
    void LoadParameterText(const QString& path);
    // Title, captions, tooltips and widths of the buttons, the popup's items,
    // in the interface language.
    void ApplyViewerLanguage();

    // True once a file has been loaded.
    bool holdsText() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }

    // Runs the print dialog; the printer the user confirmed, or null. The main
    // window gives its own dialog; until then nothing is printed.
    std::function<QPrinter*()> PrintDialog;
    // Loads a parameter file into the main window's editor; the main window
    // gives it. Until then the Load button does nothing.
    std::function<void(const QString& path)> LoadParameters;

    void btnPrintClick();
    // The file shown goes into the editor.
    void btnLoadClick();
    void btnHelpClick();

    QFrame* pnlTools = nullptr;
    TVornBitBtn* btnClose = nullptr;
    QFrame* bvlClose = nullptr;
    TVornBitBtn* btnPrint = nullptr;
    QFrame* bvlPrint = nullptr;
    TVornBitBtn* btnLoad = nullptr;
    QFrame* bvlLoad = nullptr;
    QFrame* pnlHelp = nullptr;
    QFrame* bvlHelpLeft = nullptr;
    TVornBitBtn* btnHelp = nullptr;
    QFrame* bvlHelp = nullptr;
    QPlainTextEdit* Texting = nullptr;
    QFrame* pnlStatus = nullptr;
    QLabel* lblPath = nullptr;
    QMenu* pmTexting = nullptr;
    QAction* pmCopy = nullptr;
    QAction* pmSelect = nullptr;
    QAction* pmLoad = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildToolBar();
    void buildPopup();
    void updatePathLine();
    void placeHelpPanel();

    QString m_path;
    bool m_activatedOnce = false;
};

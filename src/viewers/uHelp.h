#pragma once
// The help window: one picture in the interface language, framed in white,
// telling the user that saving a picture also saves its parameters in a file
// of the same name. The save dialog's Help button opens it, modally, centred
// over the main window; Esc or the title bar's close button closes it.

#include "kit/KitWindow.h"
#include "kit/VornPlacement.h"
#include "localisation/LangText.h"

#include <QImage>
#include <QSize>

class QFrame;
class QLabel;

// The pictures' sizes: English (and any language but Russian) and Russian.
inline constexpr QSize HelpPictureSizeEnglish{303, 136};
inline constexpr QSize HelpPictureSizeRussian{440, 136};
QSize HelpPictureSize(LanguageIndex language);

// The help picture of a language, drawn at its size: four lines of blue
// italic serif text on white.
QImage HelpPicture(LanguageIndex language);

class TfrmHelp : public KitWindow {
    Q_OBJECT
public:
    // The white frame around the picture.
    static constexpr int PanelBorder = 7;

    // An owner rectangle whose left is -1 means no owner: the window is
    // centred on the work area.
    explicit TfrmHelp(const OwnerRect& owner);

    QFrame* pnlPanel = nullptr;
    QLabel* Image = nullptr;

    bool activated() const { return m_activated; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();

    bool m_activated = false;
};

// Opens the help window modally over `owner` (or on the work area without
// one) and returns when it is closed.
void ShowHelpWindow(QWidget* owner);

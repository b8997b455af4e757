// Every push button of the program's windows is the hover button, with its
// hand cursor; none is the toolkit's plain push button.

#include "MainWindowFixture.h"

#include "kit/VornAbout.h"
#include "kit/VornBitBtn.h"
#include "kit/VornCursor.h"
#include "kit/VornFileAlreadyExists.h"
#include "kit/VornFormProgress.h"
#include "kit/VornMessageWindow.h"
#include "kit/VornMessages.h"
#include "viewers/uFonts.h"
#include "viewers/uHelp.h"
#include "viewers/uTexting.h"

#include <QPushButton>

namespace {

// The outcome of one window's walk: hoverButtons collects the object names of buttons that pass
// the check below, and others collects "name: class" for every push button that fails it.
struct Walk {
    QStringList hoverButtons;
    QStringList others;
};

// The push buttons of a window, by kind.
Walk pushButtonsOf(QWidget* window)
{
    Walk walk;
    // findChildren searches recursively by default, so buttons inside panels and group boxes of
    // the window are found too.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // A button counts only if it is a TVornBitBtn and also carries the cur3DHand program
        // cursor, so a TVornBitBtn whose cursor was changed still lands in others, named by its
        // class.
        if (qobject_cast<TVornBitBtn*>(button) && ProgramCursorOf(button) == cur3DHand)
            walk.hoverButtons << button->objectName();
        else
            walk.others << button->objectName() + QStringLiteral(": ") + QLatin1String(button->metaObject()->className());
    }
    // Sorting makes the comparison independent of child order, so each expected list below is
    // written sorted; others needs no sorting because it is expected to be empty.
    walk.hoverButtons.sort();
    return walk;
}

TEST_F(MainWindowTest, EveryPushButtonOfEveryWindowIsAHoverButton)
{
    // Each window is a local constructed with the arguments its constructor takes, and the message
    // box and progress window also get their prepare calls before being walked.
    TfrmText text;
    TfrmHelp help(OwnerRect{});
    TfrmFileExists exists(OwnerRectOf(window.get()), QStringLiteral("Hello.gif"), false);
    TfrmAbout about(AboutRequest{OwnerRectOf(window.get()), QStringLiteral("1.0"), QStringLiteral("2026"), false});
    const QStringList fonts{window->params().FontName};
    TfrmFont fontsViewer(fonts, fonts.first(), 0, window->width());
    TfrmVornMsg box;
    box.prepare(QStringLiteral("Message"), 9, false, OwnerRect{});
    TfrmProgress progress;
    progress.Prepare(100, true);

    struct Window {
        QWidget* window;
        QStringList buttons;
    };
    // An empty expected list, together with an empty others, means the window has no push button
    // at all.
    const Window windows[] = {
        {window.get(), {"btnExit", "btnSave"}},
        {view.get(), {}},
        {&text, {"btnClose", "btnHelp", "btnLoad", "btnPrint"}},
        {&help, {}},
        {&exists, {"btnCancel", "btnOk"}},
        {&about, {"btnClose", "btnSysInfo"}},
        {&fontsViewer, {"btnClose", "btnHelp"}},
        {&box, {"btnClose", "btnNo", "btnOk"}},
        {&progress, {}},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.window->objectName().toStdString());
        const Walk walk = pushButtonsOf(w.window);
        EXPECT_EQ(walk.hoverButtons, w.buttons);
        EXPECT_EQ(walk.others, QStringList());
    }
}

}  // namespace

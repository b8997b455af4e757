#include "app/GlimmersetApp.h"

#include "app/DesignFonts.h"
#include "app/InstalledLayout.h"
#include "app/GlimmersetApplication.h"
#include "app/uData.h"
#include "app/uUnit.h"
#include "commandline/FontConfigWarmUp.h"
#include "commandline/MessageLanguage.h"
#include "commandline/WindowCommandLine.h"
#include "localisation/CommandLineTexts.h"
#include "kit/AfterFirstPaint.h"
#include "kit/DeferredToolkitIcons.h"
#include "kit/ProgramIcon.h"
#include "kit/TooltipLook.h"
#include "kit/VornCursor.h"
#include "kit/VornLoading.h"
#include "mainwindow/WindowPictures.h"
#include "mainwindow/uGlimmerset.h"
#include "picture/uViewing.h"
#include "viewers/uTexting.h"

#include <QApplication>

#include <memory>

int runGlimmerset(int argc, char** argv, FontConfigWarmUp& fontConfiguration)
{
    // Answered before the window system is asked for anything.
    const LanguageIndex messages = messageLanguage();
    const WindowCommandLine line = readWindowCommandLine(argc, argv, messages);
    if (const std::optional<int> answered = answerWithoutWindow(line, messages))
        return *answered;

    // Errors that escape an event handler are logged and reported there; the program goes on.
    GlimmersetApplication app(argc, argv);
    fontConfiguration.wait();
    QApplication::setApplicationName(ProductName);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId()));
    // Before any widget, so no window reads a toolkit picture it does not show.
    InstallDeferredToolkitIcons();
    // Drawn beside the font set-up, ready when the splash shows.
    StartDrawingProgramIcon();
    // Drawn while the splash and the main window are built, ready for its first drawing.
    StartDrawingWindowPictures();
    RegisterDesignFonts();
    // The language and the stored window places, before any window exists.
    ReadSettings();
    // The program's cursors exist before any window.
    InstallCursors();
    // The splash is on the screen while the windows are built; the main
    // window's first activation takes it away.
    ShowSplash();
    InstallTooltipLook();

    // The main window comes first and so is the application's main window.
    // Its companions do not show in its first drawing: the view window shows
    // beside it at its first activation and the text viewer stays hidden until
    // a text is opened. Each is built at its first need, at the latest once
    // the main window has been drawn, so the first sight of the program waits
    // for neither; both are placed by the main window's size.
    TfrmGlm frmGlm;
    const QSize mainWindowSize = frmGlm.frameGeometry().size();
    std::unique_ptr<TfrmView> frmView;
    std::unique_ptr<TfrmText> frmText;
    frmGlm.setCompanionMakers(
        [&frmView, mainWindowSize] {
            frmView = std::make_unique<TfrmView>();
            frmView->placeAtCreation(mainWindowSize);
            return frmView.get();
        },
        [&frmText, mainWindowSize] {
            frmText = std::make_unique<TfrmText>();
            frmText->placeAtCreation(mainWindowSize);
            return frmText.get();
        });
    AfterFirstPaint(&frmGlm, [&frmGlm] {
        // The window system gets the program's icon for every window now, not
        // at each window's creation: the toolkit sends it there twice per
        // window, some 90 KB each time. The title bars draw it meanwhile
        // (KitTitleBar), so nothing on the screen changes.
        QApplication::setWindowIcon(ProgramIcon());
        frmGlm.viewWindow();
        frmGlm.textViewer();
    });

    if (!line.file.isEmpty())
        frmGlm.loadAtFirstActivation(line.file);
    frmGlm.show();
    const int exitCode = app.exec();
    CloseSplash();
    RestoreCursors();
    return exitCode;
}

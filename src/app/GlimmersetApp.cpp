#include "app/GlimmersetApp.h"

#include "app/DesignFonts.h"
#include "app/InstalledLayout.h"
#include "app/GlimmersetApplication.h"
#include "app/uData.h"
#include "app/uUnit.h"
#include "kit/TooltipLook.h"
#include "mainwindow/uGlimmerset.h"
#include "picture/uViewing.h"
#include "viewers/uTexting.h"

#include <QApplication>

int runGlimmerset(int argc, char** argv)
{
    // Errors that escape an event handler are logged and reported there; the program goes on.
    GlimmersetApplication app(argc, argv);
    QApplication::setApplicationName(ProductName);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId()));
    RegisterDesignFonts();
    // The language and the stored window places, before any window exists.
    ReadSettings();
    InstallTooltipLook();

    // The main window comes first and so is the application's main window; the
    // view window and the text viewer stay hidden until they are needed.
    TfrmGlm frmGlm;
    TfrmView frmView;
    TfrmText frmText;
    frmView.placeAtCreation(frmGlm.frameGeometry().size());
    frmText.placeAtCreation(frmGlm.frameGeometry().size());
    frmGlm.setCompanions(&frmView, &frmText);

    frmGlm.show();
    return app.exec();
}

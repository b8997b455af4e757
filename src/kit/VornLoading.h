#pragma once
// The splash window: the program's icon and the word "Loading..." in a thick
// teal frame, on top of other windows, from start-up until the main window
// is first activated.

#include "localisation/LangText.h"

#include <QWidget>

class QLabel;
class ShadowedLabel;

inline constexpr int LoadingClientWidth = 446;
inline constexpr int LoadingClientHeight = 134;
// Russian's word needs this much more room.
inline constexpr int LoadingRussianExtra = 21;

// The splash's width in a language.
constexpr int LoadingWidthFor(LanguageIndex language)
{
    return LoadingClientWidth + (language != English ? LoadingRussianExtra : 0);
}

class TfrmLoading : public QWidget {
    Q_OBJECT
public:
    TfrmLoading();

    QWidget* pnlGeneralPanel = nullptr;
    QWidget* pnlWorkingPanel = nullptr;
    QLabel* imgIcon = nullptr;
    ShadowedLabel* lblLoading = nullptr;
};

// How long start-up waits at most for the window system to put the splash on
// the screen before it goes on building the windows.
inline constexpr int SplashShowWaitMs = 250;

// Lets events run until the window system has put the shown widget's window
// on the screen (a window manager maps a new window only after a round trip),
// at most `limitMs`; whether it is there.
bool WaitUntilOnScreen(QWidget* widget, int limitMs);

// Start-up shows the splash and lets it paint before the windows are built;
// the main window's first activation closes it. Closing when none is shown
// does nothing.
void ShowSplash();
void CloseSplash();
TfrmLoading* SplashWindow();

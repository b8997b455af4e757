#pragma once
// Helpers for driving the kit's windows in tests: finding a window that a
// blocking call has opened, and acting on it from inside that call.

#include "localisation/LanguageState.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// The visible top-level window of this class, or null.
template <typename Window>
Window* findTopLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Runs `act` on the window of this class once the modal call that opens it is
// waiting; `act` gets null when no such window has appeared. The call itself
// must be made right after this.
template <typename Window>
void whenShown(std::function<void(Window*)> act)
{
    QTimer::singleShot(0, [act] { act(findTopLevel<Window>()); });
}

// Sets the interface language for one test and puts English back after it.
class LanguageForTest {
public:
    explicit LanguageForTest(LanguageIndex language) { setCurrentLanguage(language); }
    ~LanguageForTest() { setCurrentLanguage(English); }
};

/*
 * Finds the visible message box among the top-level windows by polling from timers, runs the
 * test's action on it, then keeps a watchdog that fails the test and closes the box if the action
 * left it open. onNextMessageBox goes before the call that shows the box, since polling only runs
 * while an event loop turns, such as the box's own modal one.
 */
#include "support/MessageBoxDriver.h"

#include "kit/VornBitBtn.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

TfrmVornMsg* shownMessageBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<TfrmVornMsg*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

namespace {

void tryAction(std::shared_ptr<BoxAction> action, int attemptsLeft)
{
    if (TfrmVornMsg* box = shownMessageBox()) {
        // The guard turns null if the box is deleted before the watchdog fires.
        QPointer<TfrmVornMsg> guard(box);
        (*action)(*box);
        // A box the action failed to end would block the test for good.
        QTimer::singleShot(3000, [guard] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "the message box was left open";
                guard->close();
            }
        });
        return;
    }
    if (attemptsLeft == 0) {
        ADD_FAILURE() << "no message box was shown";
        return;
    }
    // Each retry waits 5 ms; counting down from 600 gives about three seconds before the test
    // fails.
    QTimer::singleShot(5, [action, attemptsLeft] { tryAction(action, attemptsLeft - 1); });
}

}  // namespace

void onNextMessageBox(BoxAction action)
{
    auto shared = std::make_shared<BoxAction>(std::move(action));
    QTimer::singleShot(0, [shared] { tryAction(shared, 600); });
}

void clickBoxButton(TfrmVornMsg& box, const char* buttonName)
{
    auto* button = box.findChild<TVornBitBtn*>(QLatin1String(buttonName));
    ASSERT_NE(button, nullptr) << buttonName;
    ASSERT_TRUE(button->isVisible()) << buttonName;
    QTest::mouseClick(button, Qt::LeftButton);
}

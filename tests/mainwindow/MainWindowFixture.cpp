/*
 * Sets up each test with a main window and its preview, shown and active, in English, with
 * settings files redirected into the test's own temporary folder. It also resets the shared
 * settings on both sides of a test, and gives helpers that imitate a user on lists and scroll bars
 * and count preview pixels.
 */
#include "MainWindowFixture.h"

#include "app/uUnit.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

void MainWindowTest::SetUp()
{
    setCurrentLanguage(English);
    ASSERT_TRUE(settingsFolder.isValid());
    // Resetting the shared settings keeps state from an earlier test out of this one.
    Settings() = SettingsState{};
    SettingsSetup() = {settingsFolder.filePath(QStringLiteral("glimmerset")), settingsFolder.filePath(QStringLiteral("config"))};
    window = std::make_unique<TfrmGlm>();
    view = std::make_unique<TfrmView>();
    window->setCompanions(view.get(), nullptr);
    window->show();
    window->FormActivate();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(window->FormReady);
    ASSERT_TRUE(view->isPlaceholder());
}

void MainWindowTest::TearDown()
{
    // The window goes first because it holds the view pointer handed to setCompanions.
    window.reset();
    view.reset();
    setCurrentLanguage(English);
    Settings() = SettingsState{};
    SettingsSetup() = {};
}

void MainWindowTest::choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    // setCurrentIndex alone emits no activated signal, so it is emitted by hand.
    emit list->activated(index);
}

QAbstractItemView* MainWindowTest::dropDown(QComboBox* list)
{
    list->showPopup();
    QApplication::processEvents();
    EXPECT_TRUE(list->view()->isVisible());
    return list->view();
}

void MainWindowTest::drag(QScrollBar* bar, int value)
{
    // With the slider held down, the move is reported as a drag.
    bar->setSliderDown(true);
    bar->setSliderPosition(value);
    bar->setSliderDown(false);
}

int MainWindowTest::picturePixels(Color color) const
{
    const QImage image = label().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = qRgb(redOf(color), greenOf(color), blueOf(color));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
    return count;
}

// The view window and the text viewer built when first needed: the main
// window starts without them, and whatever the user can do from the first
// moment on finds them there.

#include "app/uUnit.h"
#include "localisation/LanguageState.h"
#include "mainwindow/uGlimmerset.h"
#include "picture/ParameterFile.h"
#include "picture/uViewing.h"
#include "support/ReportedErrors.h"
#include "viewers/uTexting.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The main window is given makers that count every view window and text viewer built and keep them
// owned by the fixture, so tests can check what was built and when.
class Companions : public ::testing::Test {
protected:
    void SetUp() override
    {
        setCurrentLanguage(English);
        ASSERT_TRUE(folder.isValid());
        Settings() = SettingsState{};
        // Settings and their files go into the temporary folder, and TearDown clears both again.
        SettingsSetup() = {folder.filePath(QStringLiteral("glimmerset")), folder.filePath(QStringLiteral("config"))};
        window = std::make_unique<TfrmGlm>();
        window->setCompanionMakers(
            [this] {
                ++viewsMade;
                view = std::make_unique<TfrmView>();
                return view.get();
            },
            [this] {
                ++viewersMade;
                viewer = std::make_unique<TfrmText>();
                return viewer.get();
            });
        // Open gets its path from `chosen` instead of showing a dialog; it stays empty until a
        // test sets it.
        window->setOpenChooser([this] { return chosen; });
    }
    void TearDown() override
    {
        // The window goes first, while the companions it was handed as raw pointers still exist.
        window.reset();
        view.reset();
        viewer.reset();
        Settings() = SettingsState{};
        SettingsSetup() = {};
    }

    // A parameter file of the picture "Hello" as Save writes it.
    QString helloFile()
    {
        TextImageParams params = window->params();
        params.Text = QStringLiteral("Hello");
        const QString path = folder.filePath(QStringLiteral("Hello-GIF.glm"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Written with a 60×29 picture size in English, starting from the window's current
        // parameters with only the text changed.
        file.write(parameterFileBytes(parameterFileLines(params, QSize(60, 29), English)));
        return path;
    }

    void activate()
    {
        window->show();
        window->activateWindow();
        // The ASSERT ends only this helper, not the test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QTemporaryDir folder;
    std::unique_ptr<TfrmGlm> window;
    std::unique_ptr<TfrmView> view;
    std::unique_ptr<TfrmText> viewer;
    int viewsMade = 0;
    int viewersMade = 0;
    QString chosen;
    // Collects error texts reported during the test; a case checks that it stays empty.
    ReportedErrors errors;
};

TEST_F(Companions, TheFirstActivationBuildsAndShowsTheViewWindowOnly)
{
    // Nothing is built before the first activation, and activation builds exactly one view window.
    EXPECT_EQ(viewsMade, 0);
    activate();
    EXPECT_EQ(viewsMade, 1);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isPlaceholder());
    EXPECT_EQ(viewersMade, 0);
    // Asking for the view window again returns the one already built.
    EXPECT_EQ(window->viewWindow(), view.get());
    EXPECT_EQ(viewsMade, 1);

    // Typing reaches the window that was built, not a second one.
    QTest::keyClicks(window->Memo, QStringLiteral("Hi"));
    EXPECT_EQ(view->lblViewing.look().text, QStringLiteral("Hi"));
    EXPECT_EQ(viewsMade, 1);
}

TEST_F(Companions, OpenBeforeTheViewerWasBuiltBuildsItOnceAndShowsTheFile)
{
    activate();
    chosen = helloFile();
    // Ctrl+O builds the viewer on demand and shows the chosen file in it.
    QTest::keyClick(window->Memo, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(viewersMade, 1);
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->path(), chosen);
    EXPECT_TRUE(errors.texts.isEmpty());

    viewer->hide();
    // The Params item shows the same hidden viewer again rather than building a second one.
    window->mnParams->trigger();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewersMade, 1);
}

TEST_F(Companions, AFileFromTheCommandLineReachesTheViewWindowBuiltForIt)
{
    // The file waits until the first activation. Loading happens after that, so the text is polled
    // for up to 2 s.
    window->loadAtFirstActivation(helloFile());
    activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->params().Text, QStringLiteral("Hello"), 2000);
    EXPECT_EQ(viewsMade, 1);
    EXPECT_EQ(view->lblViewing.look().text, QStringLiteral("Hello"));
    EXPECT_FALSE(view->isPlaceholder());
}

TEST_F(Companions, ClosingBeforeEitherWasNeededBuildsNeitherToHideIt)
{
    // The window is shown and closed without being waited on for activation, and no viewer is
    // built just to be hidden.
    window->show();
    window->close();
    EXPECT_EQ(viewersMade, 0);
}

}  // namespace

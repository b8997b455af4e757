// Tooltip windows show only the part of a hint text before its first bar; what
// follows the bar belongs to the preview's status line. Checked on every
// control of every window, in both languages.

#include "MainWindowFixture.h"

#include "kit/VornAbout.h"
#include "kit/VornFileAlreadyExists.h"
#include "kit/VornFormProgress.h"
#include "kit/VornMessages.h"
#include "kit/VornMessageWindow.h"
#include "viewers/uFonts.h"
#include "viewers/uHelp.h"
#include "viewers/uTexting.h"

#include <QApplication>

namespace {

// Every tooltip of a window and of everything inside it that carries a bar.
QStringList tooltipsWithABar(QWidget* window)
{
    QStringList found;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (const QWidget* widget : widgets) {
        if (widget->toolTip().contains(QLatin1Char('|')))
            found << widget->objectName() + QStringLiteral(": ") + widget->toolTip();
    }
    return found;
}

class TooltipTest : public MainWindowTest, public ::testing::WithParamInterface<LanguageIndex> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        setCurrentLanguage(GetParam());
        window->ApplyMainWindowLanguage();
        // The preview past its placeholder, with the whole-picture indicator and a shadow.
        QTest::keyClicks(window->Memo, QStringLiteral("Tip"));
        choose(shadow().cmbShadow_Size, 2);
        previousSound = MessageSoundSlot();
        MessageSoundSlot() = [](MessageSound) {};
    }
    void TearDown() override
    {
        MessageSoundSlot() = previousSound;
        MainWindowTest::TearDown();
    }
    std::function<void(MessageSound)> previousSound;
};

TEST_P(TooltipTest, NoTooltipOfAnyWindowShowsItsBar)
{
    ASSERT_FALSE(view->stbViewing->indicatorTip().isEmpty());
    EXPECT_EQ(tooltipsWithABar(window.get()), QStringList());
    EXPECT_EQ(tooltipsWithABar(view.get()), QStringList());

    TfrmText text;
    EXPECT_EQ(tooltipsWithABar(&text), QStringList());
    TfrmHelp help(OwnerRect{});
    EXPECT_EQ(tooltipsWithABar(&help), QStringList());
    TfrmFileExists exists(OwnerRectOf(window.get()), QStringLiteral("/tmp/Hello.gif"), false);
    EXPECT_EQ(tooltipsWithABar(&exists), QStringList());
    TfrmAbout about(AboutRequest{OwnerRectOf(window.get()), QStringLiteral("1.0"), QStringLiteral("2026"), true});
    EXPECT_EQ(tooltipsWithABar(&about), QStringList());
    const QStringList fonts{window->params().FontName};
    TfrmFont fontsViewer(fonts, fonts.first(), 0, window->width());
    EXPECT_EQ(tooltipsWithABar(&fontsViewer), QStringList());

    for (int kind = 0; kind < 10; ++kind) {
        SCOPED_TRACE(kind);
        TfrmVornMsg box;
        box.prepare(QStringLiteral("Message"), kind, false, OwnerRect{});
        EXPECT_EQ(tooltipsWithABar(&box), QStringList());
    }

    TfrmProgress progress;
    progress.Prepare(100, true);
    for (int mode = 0; mode < ProgressModeCount; ++mode) {
        SCOPED_TRACE(mode);
        progress.SetMode(mode, 100, QStringLiteral("Title"), 10);
        EXPECT_EQ(tooltipsWithABar(&progress), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TooltipTest, ::testing::Values(English, Russian));

}  // namespace

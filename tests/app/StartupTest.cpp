// The program from start-up to the first typed text: the three windows, the
// first activation with the preview in its prompt look, and the live preview.

#include "mainwindow/uGlimmerset.h"
#include "picture/ScreenMetrics.h"
#include "picture/ViewStatusLine.h"
#include "picture/uViewing.h"
#include "support/QtPrinters.h"
#include "viewers/uTexting.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The view window is placed from the main window's frame size before the companions are
        // linked and the main window is shown, so it is ready when that first show makes it
        // visible.
        frmView.placeAtCreation(frmGlm.frameGeometry().size());
        frmGlm.setCompanions(&frmView, &frmText);
        frmGlm.show();
        frmGlm.activateWindow();
        // A failed assert here ends the test before its body runs, since every test checks what
        // the first activation left behind.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frmGlm));
    }

    // frmGlm is declared first, so it is built first and destroyed last. setCompanions hands it
    // the addresses of the other two, which it shows and hides.
    TfrmGlm frmGlm;
    TfrmView frmView;
    TfrmText frmText;
};

TEST_F(Startup, FirstActivationShowsThePromptAndFocusesTheMemo)
{
    EXPECT_TRUE(frmGlm.FormReady);
    EXPECT_TRUE(frmView.isVisible());
    EXPECT_FALSE(frmText.isVisible());
    // Before any text is typed, the view holds the prompt rather than a picture, and its status
    // line reads zero by zero.
    EXPECT_TRUE(frmView.isPlaceholder());
    // The "\r" breaks the prompt into two lines in the label.
    EXPECT_EQ(frmView.lblViewing.look().text, QStringLiteral(" Please input text\r for processing"));
    EXPECT_EQ(frmView.stbViewing->widthValue(), QStringLiteral("0"));
    EXPECT_EQ(frmView.stbViewing->heightValue(), QStringLiteral("0"));
    EXPECT_EQ(QApplication::focusWidget(), frmGlm.Memo);
    EXPECT_FALSE(frmGlm.mnSave->isEnabled());
    EXPECT_FALSE(frmView.PictureModified);
}

TEST_F(Startup, TypingShowsTheTextLiveInTheInitialLook)
{
    QTest::keyClicks(frmGlm.Memo, QStringLiteral("Hello"));
    EXPECT_FALSE(frmView.isPlaceholder());
    EXPECT_EQ(frmGlm.params().Text, QStringLiteral("Hello"));
    const LabelLook& look = frmView.lblViewing.look();
    EXPECT_EQ(look.text, QStringLiteral("Hello"));
    EXPECT_EQ(look.font.family(), QStringLiteral("Tahoma"));
    // The expected size is derived from 22 and the screen's own dots per inch, so the test holds
    // on any screen.
    EXPECT_EQ(look.font.pixelSize(), fontPixelHeight(22, screenDotsPerInch()));
    EXPECT_EQ(look.fontColor, 0x000000u);
    EXPECT_EQ(look.background, 0xFFFFFFu);
    EXPECT_EQ(look.shadowSize, 0);
    // After text arrives, the status line reports the label's real size in pixels, compared as the
    // decimal text QString::number gives.
    EXPECT_EQ(frmView.stbViewing->widthValue(), QString::number(frmView.lblViewing.width()));
    EXPECT_EQ(frmView.stbViewing->heightValue(), QString::number(frmView.lblViewing.height()));
    EXPECT_TRUE(frmGlm.mnSave->isEnabled());
    EXPECT_TRUE(frmGlm.mnClear->isEnabled());
    EXPECT_TRUE(frmView.PictureModified);
}

TEST_F(Startup, LinesAreJoinedByCrLfAndDeletingAllTextReadsZero)
{
    QTest::keyClicks(frmGlm.Memo, QStringLiteral("ab"));
    QTest::keyClick(frmGlm.Memo, Qt::Key_Return);
    QTest::keyClicks(frmGlm.Memo, QStringLiteral("c"));
    // Return in the memo comes back in params().Text as "\r\n" between the lines, so "ab", Return,
    // "c" reads "ab\r\nc".
    EXPECT_EQ(frmGlm.params().Text, QStringLiteral("ab\r\nc"));

    // Emptying the memo by select-all and Delete returns the status line to zero and disables Save
    // and Clear again, as in the first-activation test.
    frmGlm.Memo->selectAll();
    QTest::keyClick(frmGlm.Memo, Qt::Key_Delete);
    EXPECT_TRUE(frmGlm.params().Text.isEmpty());
    EXPECT_EQ(frmView.stbViewing->widthValue(), QStringLiteral("0"));
    EXPECT_EQ(frmView.stbViewing->heightValue(), QStringLiteral("0"));
    EXPECT_FALSE(frmGlm.mnSave->isEnabled());
    EXPECT_FALSE(frmGlm.mnClear->isEnabled());
}

TEST_F(Startup, ClosingTheMainWindowHidesTheOthers)
{
    // The text window is shown first, so the test proves that close hides it and does not merely
    // leave it hidden.
    frmText.show();
    frmGlm.close();
    EXPECT_FALSE(frmGlm.FormReady);
    EXPECT_FALSE(frmView.isVisible());
    EXPECT_FALSE(frmText.isVisible());
}

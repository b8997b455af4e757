// The Initial command: every parameter but the text back to its initial
// value, every control showing it, the shadow controls hidden.

#include "MainWindowFixture.h"

#include "picture/LabelLook.h"
#include "picture/ScreenMetrics.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Many parameters are changed first, so Initial has something to undo in every group of controls,
// with the shadow showing.
TEST_F(MainWindowTest, InitialWhileTheShadowIsOnHidesEverythingAndDisablesInitial)
{
    QTest::keyClicks(window->Memo, QStringLiteral("Some text"));
    // A shadow size other than index 0 makes the shadow controls visible and puts the shadow into
    // the picture.
    choose(shadow().cmbShadow_Size, 3);
    choose(shadow().cmbShadow_Pos, 1);
    choose(editor(ColorEditorKind::Text)->list, 13);
    drag(editor(ColorEditorKind::Background)->bars[0], 10);
    QTest::mouseClick(font().btnItalic, Qt::LeftButton);
    QTest::mouseClick(font().btnRight, Qt::LeftButton);
    choose(font().cmbCharset, 15);
    font().edSize->selectAll();
    // Large enough that the slanted shadow strokes have pixels of the full shadow colour.
    QTest::keyClicks(font().edSize, QStringLiteral("29"));
    ASSERT_TRUE(window->mnInitial->isEnabled());
    ASSERT_GT(picturePixels(Teal), 0);

    window->mnInitial->trigger();

    // Initial resets every parameter except the text, so the expectation is the initial set with
    // only Text taken from the memo.
    TextImageParams expected = initialParams();
    expected.Text = QStringLiteral("Some text");
    EXPECT_EQ(window->params(), expected);
    // Once everything is at its initial value, the command is disabled.
    EXPECT_FALSE(window->mnInitial->isEnabled());
    EXPECT_TRUE(window->Memo->hasFocus());
    // The Resetting flag must be cleared again once the command has finished.
    EXPECT_FALSE(window->Resetting);

    // The controls show the initial values.
    EXPECT_EQ(shadow().cmbShadow_Size->currentIndex(), 0);
    EXPECT_EQ(shadow().cmbShadow_Pos->currentIndex(), 0);
    // Shadow size 0 hides the position list and every part of the shadow colour editor.
    EXPECT_FALSE(shadow().cmbShadow_Pos->isVisible());
    ColorEditor* sw = editor(ColorEditorKind::Shadow);
    EXPECT_FALSE(sw->list->isVisible());
    EXPECT_FALSE(sw->scrollBlock->isVisible());
    EXPECT_FALSE(sw->valueLabel->isVisible());
    EXPECT_EQ(sw->list->currentText(), QStringLiteral("Teal"));
    EXPECT_EQ(editor(ColorEditorKind::Text)->list->currentText(), QStringLiteral("Black"));
    EXPECT_EQ(editor(ColorEditorKind::Background)->list->currentText(), QStringLiteral("White"));
    EXPECT_EQ(editor(ColorEditorKind::Background)->bars[0]->value(), 255);
    // White shown as a decimal number: 0xFFFFFF is 16777215.
    EXPECT_EQ(editor(ColorEditorKind::Background)->valueLabel->text(), QStringLiteral("16777215"));
    EXPECT_EQ(font().edSize->text(), QStringLiteral("22"));
    // The size field's tag holds the same number as its text.
    EXPECT_EQ(font().edSize->tag, 22);
    EXPECT_FALSE(font().btnItalic->isChecked());
    EXPECT_TRUE(font().btnLeft->isChecked());
    EXPECT_FALSE(font().btnRight->isChecked());
    EXPECT_EQ(font().cmbCharset->currentIndex(), DefaultCharsetIndex);

    // The picture loses its shadow and takes the initial look.
    EXPECT_EQ(picturePixels(Teal), 0);
    const LabelLook& look = label().look();
    EXPECT_EQ(look.shadowSize, 0);
    // The position list shows index 0 while the picture keeps RightBottom, so list and parameter
    // differ after Initial.
    EXPECT_EQ(look.shadowPos, ShadowPosition::RightBottom);
    EXPECT_EQ(look.font, pictureFont(expected, screenDotsPerInch()));
    EXPECT_EQ(look.text, expected.Text);
    EXPECT_EQ(view->pnlViewing->panelColor(), White);
}

// This relies on that difference: after Initial the list shows index 0 but the parameter is
// RightBottom.
TEST_F(MainWindowTest, NextShadowAfterInitialFallsToTheListsPosition)
{
    QTest::keyClicks(window->Memo, QStringLiteral("x"));
    window->mnInitialClick();
    choose(shadow().cmbShadow_Size, 4);
    // Choosing a size takes the position from the list, index 0, which gives LeftTop, not the
    // RightBottom held before.
    EXPECT_EQ(window->params().ShadowPos, ShadowPosition::LeftTop);
    EXPECT_EQ(label().look().shadowPos, ShadowPosition::LeftTop);
}

}  // namespace

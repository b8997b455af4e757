// The colour editors: list, scroll bars and read-outs follow each other; the
// custom entry runs the colour dialog.

#include "MainWindowFixture.h"

#include "localisation/StandardColorTable.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

namespace {

// Adds a replaceable colour dialog to the main-window fixture.
class ColorEditorTest : public MainWindowTest {
protected:
    // A colour dialog that records its starting colour and answers as told.
    void answerDialog(std::optional<Color> answer)
    {
        // Each call records the colour the dialog would start on. A nullopt answer is what the
        // tests treat as a cancelled dialog.
        window->ColorDialog = [this, answer](Color start) {
            dialogStarts.push_back(start);
            return answer;
        };
    }
    std::vector<Color> dialogStarts;
};

TEST_F(ColorEditorTest, ScrollBarsToPureRedSelectRedAndShowEveryReadout)
{
    ColorEditor* fg = editor(ColorEditorKind::Text);
    // Bar 0 is red, the low byte, so 255 gives 0x0000FF, which is the named entry Red.
    drag(fg->bars[0], 255);
    EXPECT_EQ(fg->list->currentText(), QStringLiteral("Red"));
    EXPECT_EQ(fg->valueLabel->text(), QStringLiteral("255"));
    EXPECT_EQ(fg->hexLabels[0]->text(), QStringLiteral("FF"));
    EXPECT_EQ(fg->decLabels[0]->text(), QStringLiteral("255"));
    for (int channel : {1, 2}) {
        EXPECT_EQ(fg->hexLabels[channel]->text(), QStringLiteral("00"));
        EXPECT_EQ(fg->decLabels[channel]->text(), QStringLiteral("0"));
    }
    // The change reaches the parameters and the label, enables the Initial menu item and returns
    // focus to the memo.
    EXPECT_EQ(window->params().FontColor, 0x0000FFu);
    EXPECT_EQ(label().look().fontColor, 0x0000FFu);
    EXPECT_TRUE(window->mnInitial->isEnabled());
    EXPECT_TRUE(window->Memo->hasFocus());
}

TEST_F(ColorEditorTest, AColourWithoutANameShowsTheCustomEntry)
{
    ColorEditor* bg = editor(ColorEditorKind::Background);
    // The background starts white, so green at 0xFE gives 0xFFFEFF, which has no name.
    drag(bg->bars[1], 0xFE);
    EXPECT_EQ(bg->list->currentIndex(), CustomColorIndex);
    EXPECT_EQ(bg->list->currentText(), QStringLiteral("Custom…"));
    EXPECT_EQ(bg->hexLabels[1]->text(), QStringLiteral("FE"));
    // The value label shows the whole colour in decimal.
    EXPECT_EQ(bg->valueLabel->text(), QString::number(0xFFFEFF));
    EXPECT_EQ(view->pnlViewing->panelColor(), 0xFFFEFFu);
}

TEST_F(ColorEditorTest, ThePictureFollowsADraggedThumb)
{
    QScrollBar* blue = editor(ColorEditorKind::Text)->bars[2];
    // With the slider held down, each position reaches the picture while the thumb is still being
    // dragged, not only on release.
    blue->setSliderDown(true);
    for (int value : {10, 80, 200}) {
        blue->setSliderPosition(value);
        EXPECT_EQ(label().look().fontColor, composeColor(0, 0, value));
    }
    blue->setSliderDown(false);
}

TEST_F(ColorEditorTest, ValueLabelsShowTheInitialColoursInDecimal)
{
    // Initial colours: background white (16777215), shadow 0x808000 (8421376, Teal) and text black
    // (0).
    EXPECT_EQ(editor(ColorEditorKind::Background)->valueLabel->text(), QStringLiteral("16777215"));
    EXPECT_EQ(editor(ColorEditorKind::Shadow)->valueLabel->text(), QStringLiteral("8421376"));
    EXPECT_EQ(editor(ColorEditorKind::Text)->valueLabel->text(), QStringLiteral("0"));
    EXPECT_EQ(editor(ColorEditorKind::Shadow)->list->currentText(), QStringLiteral("Teal"));
    EXPECT_EQ(editor(ColorEditorKind::Background)->hexLabels[2]->text(), QStringLiteral("FF"));
}

TEST_F(ColorEditorTest, CustomEntryStartsTheDialogOnPinkForBlackAndWhiteAndOnTheColourOtherwise)
{
    answerDialog(std::nullopt);
    // Black and white open the dialog on 0x8080FF; any other colour opens it on itself.
    choose(editor(ColorEditorKind::Text)->list, CustomColorIndex);        // black
    choose(editor(ColorEditorKind::Background)->list, CustomColorIndex);  // white
    choose(editor(ColorEditorKind::Shadow)->list, CustomColorIndex);      // teal
    EXPECT_EQ(dialogStarts, (std::vector<Color>{0x8080FF, 0x8080FF, Teal}));
}

TEST_F(ColorEditorTest, CancelledDialogChangesNothing)
{
    // Typing and then Initial resets the parameters and disables Initial again, so the cancel
    // starts from initial values.
    QTest::keyClicks(window->Memo, QStringLiteral("a"));
    window->mnInitialClick();
    answerDialog(std::nullopt);
    ColorEditor* fg = editor(ColorEditorKind::Text);
    choose(fg->list, CustomColorIndex);
    // The list stays on the custom entry, while the colour, the label and the readout keep black
    // and Initial stays disabled.
    EXPECT_EQ(fg->list->currentText(), QStringLiteral("Custom…"));
    EXPECT_EQ(window->params().FontColor, Black);
    EXPECT_EQ(label().look().fontColor, Black);
    EXPECT_EQ(fg->valueLabel->text(), QStringLiteral("0"));
    EXPECT_FALSE(window->mnInitial->isEnabled());
    EXPECT_TRUE(window->Memo->hasFocus());
}

TEST_F(ColorEditorTest, DialogColourShowsItsNameWhenItHasOne)
{
    ColorEditor* fg = editor(ColorEditorKind::Text);
    // A colour returned by the dialog that has a name moves the list to it. As a first change, it
    // also leaves the placeholder.
    answerDialog(Color(0x00FF00));
    choose(fg->list, CustomColorIndex);
    EXPECT_EQ(fg->list->currentText(), QStringLiteral("Lime"));
    EXPECT_EQ(window->params().FontColor, 0x00FF00u);
    EXPECT_FALSE(view->isPlaceholder());

    // An unnamed answer keeps the custom entry, and the bars split it by bytes: red 0x56, green
    // 0x34, blue 0x12.
    answerDialog(Color(0x123456));
    choose(fg->list, CustomColorIndex);
    EXPECT_EQ(fg->list->currentIndex(), CustomColorIndex);
    EXPECT_EQ(window->params().FontColor, 0x123456u);
    EXPECT_EQ(fg->bars[0]->value(), 0x56);
    EXPECT_EQ(fg->bars[1]->value(), 0x34);
    EXPECT_EQ(fg->bars[2]->value(), 0x12);
    EXPECT_EQ(fg->hexLabels[0]->text(), QStringLiteral("56"));
    EXPECT_EQ(fg->valueLabel->text(), QString::number(0x123456));
}

TEST_F(ColorEditorTest, ListChoiceMovesScrollBarsAndReadouts)
{
    ColorEditor* bg = editor(ColorEditorKind::Background);
    // Teal is 0x808000: red 0, green 0x80, blue 0x80. Both the panel and the label background
    // follow.
    choose(bg->list, 7);  // Teal
    EXPECT_EQ(bg->bars[0]->value(), 0x00);
    EXPECT_EQ(bg->bars[1]->value(), 0x80);
    EXPECT_EQ(bg->bars[2]->value(), 0x80);
    EXPECT_EQ(bg->decLabels[1]->text(), QStringLiteral("128"));
    EXPECT_EQ(bg->valueLabel->text(), QStringLiteral("8421376"));
    EXPECT_EQ(view->pnlViewing->panelColor(), Teal);
    EXPECT_EQ(label().look().background, Teal);
}

}  // namespace

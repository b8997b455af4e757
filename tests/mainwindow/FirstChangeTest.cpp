// The first change of any control after start-up: the preview leaves its
// placeholder, every parameter takes its initial value except the one the
// user changed, which the control keeps showing.

#include "MainWindowFixture.h"

#include "app/uData.h"
#include "picture/LabelLook.h"
#include "picture/ScreenMetrics.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// One first-change case: its name becomes the test name. change acts on the control, expect edits
// the initial parameters to what must result, and two flags give the expected Initial state and
// whether focus goes back to the memo.
struct FirstChange {
    const char* name;
    // Makes the change as a user would and checks that the control still shows it.
    std::function<void(MainWindowTest& test, TfrmGlm& window)> change;
    // The change to the initial parameters it must leave.
    std::function<void(TextImageParams& expected)> expect;
    bool enablesInitial;
    bool focusToMemo;
};

// The using declarations make the fixture's helpers reachable as FirstChangeTest::choose and so on
// from the lambdas in Cases, which run outside the class.
class FirstChangeTest : public MainWindowTest, public ::testing::WithParamInterface<FirstChange> {
public:
    using MainWindowTest::choose;
    using MainWindowTest::drag;
    using MainWindowTest::editor;
};

TEST_P(FirstChangeTest, AppliesInitialValuesAndKeepsTheChangedValue)
{
    const FirstChange& c = GetParam();
    c.change(*this, *window);

    // Only the one field a case changes may differ from the initial parameters.
    TextImageParams expected = initialParams();
    c.expect(expected);
    EXPECT_EQ(window->params(), expected);
    EXPECT_FALSE(view->isPlaceholder());
    EXPECT_TRUE(view->PictureModified);
    // The memo case leaves Initial disabled; every other control enables it.
    EXPECT_EQ(window->mnInitial->isEnabled(), c.enablesInitial);
    // Only the size edit keeps focus, because typing continues there.
    if (c.focusToMemo) {
        EXPECT_TRUE(window->Memo->hasFocus());
    }

    // The picture is drawn from the parameters, not from the placeholder look.
    const LabelLook& look = label().look();
    // The font is rebuilt from the parameters at the screen's dots per inch, not taken from the
    // placeholder.
    EXPECT_EQ(look.font, pictureFont(expected, screenDotsPerInch()));
    EXPECT_EQ(look.fontColor, expected.FontColor);
    EXPECT_EQ(look.alignment, expected.Alignment);
    EXPECT_EQ(look.background, expected.BackgroundColor);
    EXPECT_EQ(view->pnlViewing->panelColor(), expected.BackgroundColor);
    EXPECT_EQ(look.text, expected.Text);
    // A shadow is drawn only when the user switched one on.
    EXPECT_EQ(look.shadowSize, expected.ShadowSize);
    EXPECT_EQ(look.shadowColor, expected.ShadowColor);
}

const FirstChange Cases[] = {
    {"Memo",
     [](MainWindowTest&, TfrmGlm& w) {
         // Typing text enables Save, its button and Clear.
         QTest::keyClicks(w.Memo, QStringLiteral("Hi"));
         EXPECT_EQ(w.Memo->toPlainText(), QStringLiteral("Hi"));
         EXPECT_TRUE(w.mnSave->isEnabled());
         EXPECT_TRUE(w.btnSave->isEnabled());
         EXPECT_TRUE(w.mnClear->isEnabled());
     },
     [](TextImageParams& p) { p.Text = QStringLiteral("Hi"); }, false, true},
    {"TextColorList",
     [](MainWindowTest&, TfrmGlm& w) {
         // Entry 10 is Red, 0x0000FF, so the red bar moves to 255.
         FirstChangeTest::choose(w.colorEditor(ColorEditorKind::Text)->list, 10);
         EXPECT_EQ(w.colorEditor(ColorEditorKind::Text)->list->currentText(), QStringLiteral("Red"));
         EXPECT_EQ(w.colorEditor(ColorEditorKind::Text)->bars[0]->value(), 255);
     },
     [](TextImageParams& p) { p.FontColor = 0x0000FF; }, true, true},
    {"BackgroundScrollBar",
     [](MainWindowTest&, TfrmGlm& w) {
         ColorEditor* bg = w.colorEditor(ColorEditorKind::Background);
         // Green 0 on the white background gives 0xFF00FF, which the list names Fuchsia.
         FirstChangeTest::drag(bg->bars[1], 0);
         EXPECT_EQ(bg->bars[1]->value(), 0);
         EXPECT_EQ(bg->list->currentText(), QStringLiteral("Fuchsia"));
         EXPECT_EQ(bg->decLabels[1]->text(), QStringLiteral("0"));
     },
     [](TextImageParams& p) { p.BackgroundColor = 0xFF00FF; }, true, true},
    {"SizeEdit",
     [](MainWindowTest&, TfrmGlm& w) {
         SizeEdit* edit = w.font->edSize;
         edit->setFocus();
         // Selecting everything first makes the typed "40" replace the old size; the edit's tag
         // holds the number.
         edit->selectAll();
         QTest::keyClicks(edit, QStringLiteral("40"));
         EXPECT_EQ(edit->text(), QStringLiteral("40"));
         EXPECT_EQ(edit->tag, 40);
         EXPECT_TRUE(edit->hasFocus());
     },
     [](TextImageParams& p) { p.FontSize = 40; }, true, false},
    {"StyleButton",
     [](MainWindowTest&, TfrmGlm& w) {
         QTest::mouseClick(w.font->btnBold, Qt::LeftButton);
         EXPECT_TRUE(w.font->btnBold->isChecked());
     },
     [](TextImageParams& p) { p.FontStyle = FontStyleBits::Bold; }, true, true},
    {"Alignment",
     [](MainWindowTest&, TfrmGlm& w) {
         QTest::mouseClick(w.font->btnCenter, Qt::LeftButton);
         EXPECT_TRUE(w.font->btnCenter->isChecked());
         EXPECT_FALSE(w.font->btnLeft->isChecked());
     },
     [](TextImageParams& p) { p.Alignment = TextAlignment::Center; }, true, true},
    {"Charset",
     [](MainWindowTest&, TfrmGlm& w) {
         FirstChangeTest::choose(w.font->cmbCharset, 15);
         // Entry 15 is RUSSIAN_CHARSET; the list texts start with a space.
         EXPECT_EQ(w.font->cmbCharset->currentText(), QStringLiteral(" RUSSIAN_CHARSET"));
     },
     [](TextImageParams& p) { p.FontCharset = RussianCharset; }, true, true},
    {"ShadowSize",
     [](MainWindowTest&, TfrmGlm& w) {
         FirstChangeTest::choose(w.shadow->cmbShadow_Size, 3);
         EXPECT_EQ(w.shadow->cmbShadow_Size->currentIndex(), 3);
         // A non-zero shadow size makes the position list visible.
         EXPECT_TRUE(w.shadow->cmbShadow_Pos->isVisible());
     },
     // The position list's entry 0 becomes the stored position.
     [](TextImageParams& p) {
         p.ShadowSize = 3;
         p.ShadowPos = ShadowPosition::LeftTop;
     },
     true, true},
    {"FontName",
     [](MainWindowTest&, TfrmGlm& w) {
         FontNameBox* list = w.font->cmbFontName;
         const int index = list->findText(QStringLiteral("DejaVu Serif"));
         // The ASSERT ends only this lambda if the font is not installed.
         ASSERT_GE(index, 0);
         FirstChangeTest::choose(list, index);
         EXPECT_EQ(list->currentText(), QStringLiteral("DejaVu Serif"));
     },
     [](TextImageParams& p) { p.FontName = QStringLiteral("DejaVu Serif"); }, true, true},
};

// Each instance is named after its case instead of a number.
INSTANTIATE_TEST_SUITE_P(EveryControl, FirstChangeTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<FirstChange>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, NothingHappensBeforeTheFirstActivation)
{
    // This window is never activated, so the typing and the colour choice leave the parameters,
    // the menus and the view untouched. It gets no text viewer.
    TfrmGlm fresh;
    TfrmView freshView;
    fresh.setCompanions(&freshView, nullptr);
    QTest::keyClicks(fresh.Memo, QStringLiteral("x"));
    choose(fresh.colorEditor(ColorEditorKind::Text)->list, 10);
    EXPECT_EQ(fresh.params(), initialParams());
    EXPECT_FALSE(fresh.mnSave->isEnabled());
    EXPECT_FALSE(fresh.mnInitial->isEnabled());
    EXPECT_FALSE(freshView.PictureModified);
}

TEST_F(MainWindowTest, EmptyingTheMemoDisablesSaveAndClearAndEmptiesThePicture)
{
    QTest::keyClicks(window->Memo, QStringLiteral("ab"));
    ASSERT_TRUE(window->mnClear->isEnabled());
    // Clearing empties the memo, so Save, its button and Clear turn off, and the status bar shows
    // width 0.
    window->mnClear->trigger();
    EXPECT_FALSE(window->mnSave->isEnabled());
    EXPECT_FALSE(window->btnSave->isEnabled());
    EXPECT_FALSE(window->mnClear->isEnabled());
    EXPECT_TRUE(window->params().Text.isEmpty());
    EXPECT_FALSE(label().hasText());
    EXPECT_EQ(view->stbViewing->widthValue(), QStringLiteral("0"));
}

TEST_F(MainWindowTest, MemoLinesReachThePictureJoinedByCrLf)
{
    QTest::keyClicks(window->Memo, QStringLiteral("one"));
    // Return splits the memo into lines, which reach the picture joined by CR LF; the tab is kept
    // as it is.
    QTest::keyClick(window->Memo, Qt::Key_Return);
    QTest::keyClicks(window->Memo, QStringLiteral("two\tthree"));
    EXPECT_EQ(window->params().Text, QStringLiteral("one\r\ntwo\tthree"));
    EXPECT_EQ(label().look().text, window->params().Text);
}

TEST_F(MainWindowTest, AColourChangeAloneDoesNotEnableSave)
{
    // Save depends on there being text; a colour change alone does not enable it.
    choose(editor(ColorEditorKind::Text)->list, 10);
    EXPECT_FALSE(window->mnSave->isEnabled());
    EXPECT_FALSE(window->btnSave->isEnabled());
}

TEST_F(MainWindowTest, ExitClosesTheWindowAndHidesThePreview)
{
    // Nothing typed, so the close asks no question.
    QTest::mouseClick(window->btnExit, Qt::LeftButton);
    // Closing leaves the window not ready and hides the preview along with it.
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->FormReady);
    EXPECT_FALSE(view->isVisible());
}

}  // namespace

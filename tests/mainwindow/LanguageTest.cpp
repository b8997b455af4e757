// Switching the language: every caption and tooltip from the tables, the Save
// and Exit buttons sized to their captions and flush right, selections kept.

#include "MainWindowFixture.h"

#include "kit/VornBitBtn.h"
#include "localisation/VornLanguageEx.h"
#include "localisation/VornUnitEx.h"
#include "mainwindow/GroupPanel.h"
#include "mainwindow/HintText.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Picks the text of a table entry in the given language.
QString tr(const LangText& text, LanguageIndex language) { return text.in(language); }

// Runs each test once per language, through the instantiation below.
class LanguageTest : public MainWindowTest, public ::testing::WithParamInterface<LanguageIndex> {
protected:
    // Sets the current language and then has the window apply it, in the same order as the Russian
    // test further down.
    void switchTo(LanguageIndex language)
    {
        setCurrentLanguage(language);
        window->ApplyMainWindowLanguage();
    }
    // Every control's tooltip is the short part of its whole hint.
    static void expectHint(QWidget* widget, const QString& hint)
    {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_EQ(controlHint(widget), hint);
        // The tooltip is the hint's short part, with carriage returns turned into newlines.
        EXPECT_EQ(widget->toolTip(), shortHint(hint).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
};

TEST_P(LanguageTest, EveryCaptionAndTooltipComesFromTheTables)
{
    const LanguageIndex l = GetParam();
    // Switching to the other language first means every caption is really rewritten. A caption
    // left over from start-up cannot pass the check by chance.
    switchTo(l == English ? Russian : English);
    switchTo(l);
    FontControls& f = font();

    EXPECT_EQ(window->grbText->caption(), tr(lt::grbTextCaption, l));
    EXPECT_EQ(f.grbFontParam->caption(), tr(lt::grbFontParamCaption, l));
    EXPECT_EQ(window->grbFontColor->caption(), tr(lt::grbFontColorCaption, l));
    EXPECT_EQ(window->grbShadow->caption(), tr(lt::grbShadowCaption, l));
    EXPECT_EQ(window->grbBackground->caption(), tr(lt::grbBackgroundCaption, l));
    EXPECT_EQ(f.btnFontName->text(), tr(lt::btnFontNameCaption, l));
    EXPECT_EQ(f.lblSize->text(), tr(lt::lblSizeCaption, l));
    EXPECT_EQ(f.lblStyle->text(), tr(lt::lblStyleCaption, l));
    EXPECT_EQ(f.lblAlignment->text(), tr(lt::lblAlignmentCaption, l));
    EXPECT_EQ(window->btnSave->text(), tr(lt::btnSaveCaption, l));
    EXPECT_EQ(window->btnExit->text(), tr(lt::ExitCaption, l));
    EXPECT_EQ(window->windowTitle(), tr(lt::ProgramTitle, l));
    EXPECT_EQ(view->windowTitle(), tr(lt::PreviewTitle, l));

    // Most hints are built as a leading space, the text, and this ending.
    const QString blankBar = QStringLiteral(" |");
    expectHint(f.btnFontName, tr(lt::ClickHereTo, l) + tr(lt::btnFontNameHintEnd, l));
    expectHint(f.cmbFontName, tr(lt::cmbFontNameHintStart, l) + tr(lt::btnFontNameCaption, l)
                                  + tr(lt::cmbFontNameHintMiddle, l) + tr(lt::cmbFontNameHintEnd, l));
    // The size label, field and button share one hint.
    for (QWidget* size : {static_cast<QWidget*>(f.lblSize), static_cast<QWidget*>(f.edSize), static_cast<QWidget*>(f.btnSize)})
        expectHint(size, tr(lt::lblSizeHint, l));
    expectHint(f.lblStyle, QLatin1Char(' ') + tr(lt::lblStyleHint, l) + QLatin1Char('|'));
    // Each style button's hint starts with the style label's hint and a colon.
    const QString style = tr(lt::lblStyleHint, l) + QStringLiteral(": ");
    expectHint(f.btnBold, style + tr(lt::btnBoldHint, l) + blankBar);
    expectHint(f.btnItalic, style + tr(lt::btnItalicHint, l) + blankBar);
    expectHint(f.btnUnderline, style + tr(lt::btnUnderlineHint, l) + blankBar);
    expectHint(f.btnStrikeout, style + tr(lt::btnStrikeoutHint, l) + blankBar);
    expectHint(f.lblAlignment, QLatin1Char(' ') + tr(lt::lblAlignmentHint, l) + QLatin1Char('|'));
    expectHint(f.btnLeft, QLatin1Char(' ') + tr(lt::btnLeftHint, l) + blankBar);
    expectHint(f.btnCenter, QLatin1Char(' ') + tr(lt::btnCenterHint, l) + blankBar);
    expectHint(f.btnRight, QLatin1Char(' ') + tr(lt::btnRightHint, l) + blankBar);
    expectHint(f.cmbCharset, QLatin1Char(' ') + tr(lt::cmbCharsetHint, l) + blankBar);
    expectHint(editor(ColorEditorKind::Text)->valueLabel, QLatin1Char(' ') + tr(lt::lblFG_DecimalHint, l) + blankBar);
    expectHint(editor(ColorEditorKind::Shadow)->valueLabel, QLatin1Char(' ') + tr(lt::lblSW_DecimalHint, l) + blankBar);
    expectHint(editor(ColorEditorKind::Background)->valueLabel, QLatin1Char(' ') + tr(lt::lblBG_DecimalHint, l) + blankBar);
    expectHint(shadow().cmbShadow_Size, tr(lt::cmbShadow_SizeHint, l));
    expectHint(shadow().cmbShadow_Pos, tr(lt::cmbShadow_PosHint, l));
    // The Open and Save hints carry their keyboard shortcut inside the hint text.
    expectHint(window->btnOpen, QLatin1Char(' ') + tr(lt::mnOpen.hint, l) + QStringLiteral("   (Ctrl+O) |"));
    expectHint(window->btnSave, QLatin1Char(' ') + tr(lt::btnSaveHint, l) + QStringLiteral("   (Ctrl+S) |"));
    expectHint(window->btnExit, tr(lt::btnExitHint, l));

    // The four shadow positions each show with a leading space.
    for (int pos = 0; pos < 4; ++pos)
        EXPECT_EQ(shadow().cmbShadow_Pos->itemText(pos), QLatin1Char(' ') + tr(lt::ShadowPositionNames[pos], l));
    // Each of the three colour lists holds 17 entries, all taken from the colour name table.
    for (ColorEditorKind kind : {ColorEditorKind::Text, ColorEditorKind::Background, ColorEditorKind::Shadow})
        for (int entry = 0; entry < 17; ++entry)
            EXPECT_EQ(editor(kind)->list->itemText(entry), tr(lt::ColorNames[entry], l));
}

TEST_P(LanguageTest, SaveAndExitTakeTheirCaptionsWidthAndStayFlushRight)
{
    const LanguageIndex l = GetParam();
    switchTo(l);
    TVornBitBtn* save = window->btnSave;
    TVornBitBtn* exit = window->btnExit;
    // Each button is as wide as its caption in its own font plus 32 pixels.
    EXPECT_EQ(save->width(), TextWidthIn(save->text(), save->font()) + 32);
    EXPECT_EQ(exit->width(), TextWidthIn(exit->text(), exit->font()) + 32);
    // Exit sits 5 pixels right of Save, and the button panel ends at Exit's right edge.
    EXPECT_EQ(exit->x(), save->x() + save->width() + 5);
    EXPECT_EQ(window->pnlButtons->width(), exit->x() + exit->width());
    // The button panel ends flush with the bottom panel's right edge, which lines up with the
    // background group's right edge.
    EXPECT_EQ(window->pnlButtons->geometry().right(), window->pnlBottom->width() - 1);
    EXPECT_EQ(window->pnlBottom->geometry().right(), window->grbBackground->geometry().right());
    // The caption is shown whole.
    EXPECT_GE(exit->width() - 32, exit->fontMetrics().horizontalAdvance(exit->text()));
}

TEST_P(LanguageTest, SelectionsSurviveAndCustomColoursStayCustom)
{
    const LanguageIndex l = GetParam();
    QTest::keyClicks(window->Memo, QStringLiteral("text"));
    // After the drag, the text colour matches no entry name.
    drag(editor(ColorEditorKind::Text)->bars[1], 7);  // no named colour
    choose(editor(ColorEditorKind::Background)->list, 5);  // Navy
    choose(shadow().cmbShadow_Size, 2);
    choose(shadow().cmbShadow_Pos, 2);
    const TextImageParams before = window->params();

    switchTo(l == English ? Russian : English);
    switchTo(l);

    // A colour without a name shows entry 0, and that entry's caption follows the language too.
    EXPECT_EQ(editor(ColorEditorKind::Text)->list->currentIndex(), 0);
    EXPECT_EQ(editor(ColorEditorKind::Text)->list->currentText(), tr(lt::ColorNames[0], l));
    EXPECT_EQ(editor(ColorEditorKind::Background)->list->currentIndex(), 5);
    // The shadow list was never touched and keeps its starting entry, 7.
    EXPECT_EQ(editor(ColorEditorKind::Shadow)->list->currentIndex(), 7);
    EXPECT_EQ(shadow().cmbShadow_Pos->currentIndex(), 2);
    EXPECT_EQ(shadow().cmbShadow_Pos->currentText(), QLatin1Char(' ') + tr(lt::ShadowPositionNames[2], l));
    EXPECT_EQ(editor(ColorEditorKind::Text)->bars[1]->value(), 7);
    // The switches back and forth change no parameter.
    EXPECT_EQ(window->params(), before);
    EXPECT_EQ(window->Memo->toPlainText(), QStringLiteral("text"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LanguageTest, ::testing::Values(Russian, English),
                         [](const ::testing::TestParamInfo<LanguageIndex>& info) {
                             // Names each instance by its language, so results read "Russian" or
                             // "English" instead of an index.
                             return std::string(info.param == Russian ? "Russian" : "English");
                         });

TEST_F(MainWindowTest, RussianCaptionsWidenSaveAndExit)
{
    // The widths are read while the window still shows its starting language, taken here as
    // English.
    const int englishSave = window->btnSave->width();
    const int englishExit = window->btnExit->width();
    setCurrentLanguage(Russian);
    window->ApplyMainWindowLanguage();
    EXPECT_EQ(window->btnSave->text(), QStringLiteral("Сохранить"));
    // The longer Russian captions make both buttons wider, by the width rule checked above.
    EXPECT_GT(window->btnSave->width(), englishSave);
    EXPECT_GT(window->btnExit->width(), englishExit);
    // In Russian, entries 6 and 14 of the colour list read the same.
    EXPECT_EQ(editor(ColorEditorKind::Text)->list->itemText(6), editor(ColorEditorKind::Text)->list->itemText(14));
}

TEST_F(MainWindowTest, LanguageBeforeTheFirstChangePutsThePromptOfTheNewLanguage)
{
    setCurrentLanguage(Russian);
    window->ApplyMainWindowLanguage();
    // No text has been typed yet, so the preview still shows its prompt.
    ASSERT_TRUE(view->isPlaceholder());
    // The prompt is replaced by the one in the newly set language.
    EXPECT_EQ(label().look().text, lt::PreviewPrompt.in(Russian));
}

}  // namespace

// The main window's language routine: every caption and tooltip from the text
// tables in the interface language. Selections stay as they are; no change
// handler runs and no parameter changes.

#include "mainwindow/uGlimmerset.h"

#include "kit/VornBitBtn.h"
#include "localisation/LanguageState.h"
#include "localisation/VornLanguageEx.h"
#include "localisation/VornUnitEx.h"
#include "mainwindow/ColorBox.h"
#include "mainwindow/FontControls.h"
#include "mainwindow/FontNameBox.h"
#include "mainwindow/GroupPanel.h"
#include "mainwindow/HintText.h"
#include "mainwindow/ShadowControls.h"
#include "mainwindow/SizeEdit.h"
#include "mainwindow/SpinButton.h"
#include "picture/uViewing.h"
#include "viewers/uTexting.h"
#include "app/uUnit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

// Added to a caption's measured text width to size the control that shows it: a caption 40 pixels
// wide gives Save or Exit a width of 72, and the font-name row gets the same sum.
constexpr int CaptionExtra = 32;
// Pixels between Save's right edge and Exit's left edge.
constexpr int ButtonGap = 5;
// Height shared by Save, Exit and the panel that holds them, so the panel's vertical centring
// below uses the same value.
constexpr int ButtonHeight = 25;
// The White entry: a background list with no selection gets it.
constexpr int WhiteIndex = 16;

// The lead marker is put before the entry's text, which is read from the table in the current
// language at each call.
QString lead(const LangText& text) { return QLatin1String(hint::Lead) + text(); }

// The caption goes to setControlHint along with the tooltip, not only to the button.
void setCaptionedButton(QAbstractButton* button, const QString& caption, const QString& tooltip)
{
    button->setText(caption);
    setControlHint(button, tooltip, caption);
}

// A row label keeps its design width, or grows to show the whole caption.
void setLabel(QLabel* label, int designWidth, const QString& caption, const QString& tooltip)
{
    label->setText(caption);
    // Worked case: a design width of 60 and a caption measuring 70 give a label 71 wide, while a
    // caption measuring 40 leaves it at 60; a label never shrinks below its design width.
    label->resize(qMax(designWidth, TextWidthIn(caption, label->font()) + 1), label->height());
    setControlHint(label, tooltip, caption);
}

// A menu item's caption and its hint; the hint has no bar, so all of it also
// goes to the status line.
void setMenuTexts(QAction* item, const QString& caption, const QString& hint)
{
    item->setText(caption);
    item->setToolTip(hint);
    // HighlightedMenuHint returns the status tip, so the menu hint shown while an item is
    // highlighted is exactly this text.
    item->setStatusTip(hint);
}
// Caption and hint both come from one text table entry.
void setMenuTexts(QAction* item, const lt::MenuTexts& texts) { setMenuTexts(item, texts.caption(), texts.hint()); }

}  // namespace

void TfrmGlm::setSettingsHint()
{
    // The hint ends with the NoYes entry for the setting's current state: index 1 while
    // SaveWindowSettings is on, 0 while off. mnSettingsClick calls this after each toggle so the
    // hint follows the state.
    setMenuTexts(mnSettings, lt::mnSettings.caption(),
                 lt::mnSettings.hint() + lt::NoYes[Settings().SaveWindowSettings ? 1 : 0]());
}

void TfrmGlm::ApplyMainWindowLanguage()
{
    // The title, and the companion windows at the end, are touched only once FormReady is set; the
    // menus and controls are named on every call.
    if (FormReady)
        setTitleText(lt::ProgramTitle());

    // A submenu's menuAction carries the bar title, so its texts go on the title.
    setMenuTexts(mnFile->menuAction(), lt::mnFile);
    setMenuTexts(mnOpen, lt::mnOpen);
    setMenuTexts(mnLoad, lt::mnLoad);
    setMenuTexts(mnSave, lt::mnSave);
    setMenuTexts(mnExit, lt::mnExit);
    setMenuTexts(mnEdit->menuAction(), lt::mnEdit);
    setMenuTexts(mnUndo, lt::mnUndo);
    setMenuTexts(mnCut, lt::mnCut);
    setMenuTexts(mnCopy, lt::mnCopy);
    setMenuTexts(mnPaste, lt::mnPaste);
    setMenuTexts(mnDelete, lt::mnDelete);
    setMenuTexts(mnSelectAll, lt::mnSelectAll);
    setMenuTexts(mnClear, lt::mnClear);
    setMenuTexts(mnOptions->menuAction(), lt::mnOptions);
    setMenuTexts(mnInitial, lt::mnInitial);
    setMenuTexts(mnFonts, lt::mnFonts);
    setMenuTexts(mnTransparent, lt::mnTransparent);
    setMenuTexts(mnHighDensity, lt::mnHighDensity);
    setMenuTexts(mnTools->menuAction(), lt::mnTools);
    setMenuTexts(mnLanguage->menuAction(), lt::mnLanguage);
    // Each language item: the language heading, a colon and the item's caption.
    for (QAction* item : {mnEnglish, mnRussian}) {
        const QString caption = (item == mnEnglish ? lt::mnEnglish : lt::mnRussian).caption();
        setMenuTexts(item, caption, lt::mnLanguage.hint() + QLatin1String(hint::Colon) + caption);
        // The item for the language now in use is disabled, because its data matches
        // CurrentLanguage. LanguageClick also returns early when the chosen language is the
        // current one.
        item->setEnabled(item->data().toInt() != int(CurrentLanguage()));
    }
    setMenuTexts(mnParams, lt::mnParams);
    setSettingsHint();
    setMenuTexts(mnHelp->menuAction(), lt::mnHelp);
    setMenuTexts(mnFirstAid, lt::mnFirstAid);
    setMenuTexts(mnAbout, lt::mnAbout);

    // The memo's popup items read as their main-menu items.
    const std::pair<QAction*, QAction*> popupItems[] = {
        {pmCopy, mnCopy}, {pmPaste, mnPaste}, {pmDelete, mnDelete}, {pmSelect, mnSelectAll}};
    // The popup items copy the text and status tip that the main-menu items hold now. This loop
    // must run after those items were set above, or the popup would keep the previous language.
    for (const auto& [popup, item] : popupItems)
        setMenuTexts(popup, item->text(), item->statusTip());

    grbText->setCaption(lt::grbTextCaption());

    const QString fontNameCaption = lt::btnFontNameCaption();
    setCaptionedButton(font->btnFontName, fontNameCaption, lt::ClickHereTo() + lt::btnFontNameHintEnd());
    // The row is laid out from the new caption's width plus CaptionExtra, so a longer translation
    // widens the button rather than clipping it.
    font->placeFontNameRow(TextWidthIn(fontNameCaption, font->btnFontName->font()) + CaptionExtra);
    // The list's hint embeds the button's caption, so it names the button in the same language.
    setControlHint(font->cmbFontName,
                   lt::cmbFontNameHintStart() + fontNameCaption + lt::cmbFontNameHintMiddle() + lt::cmbFontNameHintEnd());

    font->grbFontParam->setCaption(lt::grbFontParamCaption());
    setLabel(font->lblSize, FontControls::SizeLabelWidth, lt::lblSizeCaption(), lt::lblSizeHint());
    setControlHint(font->edSize, lt::lblSizeHint());
    setControlHint(font->btnSize, lt::lblSizeHint());

    setLabel(font->lblStyle, FontControls::StyleLabelWidth, lt::lblStyleCaption(), lead(lt::lblStyleHint) + QLatin1String(hint::Bar));
    // Each style button's hint starts with the style label's hint and a colon, so all four read as
    // parts of one row.
    const QString stylePrefix = lt::lblStyleHint() + QLatin1String(hint::Colon);
    setControlHint(font->btnBold, stylePrefix + lt::btnBoldHint() + QLatin1String(hint::BlankBar));
    setControlHint(font->btnItalic, stylePrefix + lt::btnItalicHint() + QLatin1String(hint::BlankBar));
    setControlHint(font->btnUnderline, stylePrefix + lt::btnUnderlineHint() + QLatin1String(hint::BlankBar));
    setControlHint(font->btnStrikeout, stylePrefix + lt::btnStrikeoutHint() + QLatin1String(hint::BlankBar));

    setLabel(font->lblAlignment, FontControls::AlignmentLabelWidth, lt::lblAlignmentCaption(), lead(lt::lblAlignmentHint) + QLatin1String(hint::Bar));
    setControlHint(font->btnLeft, lead(lt::btnLeftHint) + QLatin1String(hint::BlankBar));
    setControlHint(font->btnCenter, lead(lt::btnCenterHint) + QLatin1String(hint::BlankBar));
    setControlHint(font->btnRight, lead(lt::btnRightHint) + QLatin1String(hint::BlankBar));
    // The charset entries read the same in both languages.
    setControlHint(font->cmbCharset, lead(lt::cmbCharsetHint) + QLatin1String(hint::BlankBar));

    grbFontColor->setCaption(lt::grbFontColorCaption());
    setControlHint(m_fgEditor->valueLabel, lead(lt::lblFG_DecimalHint) + QLatin1String(hint::BlankBar));
    // The caption is set first so that nameControls receives the new group caption through
    // caption(); the same order is kept for the shadow and background editors.
    m_fgEditor->refillList();
    m_fgEditor->nameControls(grbFontColor->caption());

    grbShadow->setCaption(lt::grbShadowCaption());
    setControlHint(m_swEditor->valueLabel, lead(lt::lblSW_DecimalHint) + QLatin1String(hint::BlankBar));
    setControlHint(shadow->cmbShadow_Size, lt::cmbShadow_SizeHint());
    // renamePositions keeps the selected position, so the language change does not alter the
    // shadow parameters.
    shadow->renamePositions();
    setControlHint(shadow->cmbShadow_Pos, lt::cmbShadow_PosHint());
    m_swEditor->refillList();
    m_swEditor->nameControls(grbShadow->caption());

    grbBackground->setCaption(lt::grbBackgroundCaption());
    setControlHint(m_bgEditor->valueLabel, lead(lt::lblBG_DecimalHint) + QLatin1String(hint::BlankBar));
    m_bgEditor->refillList(WhiteIndex);
    m_bgEditor->nameControls(grbBackground->caption());

    // The Open button shares the menu item's hint, with the item's shortcut passed alongside.
    setControlHint(btnOpen, MenuItemTooltip(lt::mnOpen.hint(), mnOpen->shortcut()));

    const QString saveCaption = lt::btnSaveCaption();
    setCaptionedButton(btnSave, saveCaption, MenuItemTooltip(lt::btnSaveHint(), mnSave->shortcut()));
    const int saveWidth = TextWidthIn(saveCaption, btnSave->font()) + CaptionExtra;
    // Save sits at the panel's origin and Exit follows it, so Save's width decides where Exit
    // starts.
    btnSave->setGeometry(0, 0, saveWidth, ButtonHeight);

    const QString exitCaption = lt::ExitCaption();
    setCaptionedButton(btnExit, exitCaption, lt::btnExitHint());
    const int exitWidth = TextWidthIn(exitCaption, btnExit->font()) + CaptionExtra;
    btnExit->setGeometry(saveWidth + ButtonGap, 0, exitWidth, ButtonHeight);

    // The panel ends at btnExit's right edge and stays flush right in its row.
    const int panelWidth = btnExit->x() + btnExit->width();
    // Worked case: Save 72 wide and Exit 60 wide put Exit at x 77 and make the panel 137 wide. In
    // a bottom panel 500 wide and 40 high, it lands at x 363 and y 7, since (40 - 25) / 2 is 7.
    pnlButtons->setGeometry(pnlBottom->width() - panelWidth, (pnlBottom->height() - ButtonHeight) / 2, panelWidth,
                            ButtonHeight);

    // A companion built later puts on its texts itself (the view window at
    // the first activation, the text viewer when it is made).
    if (FormReady && m_view)
        m_view->applyLanguage();
    if (FormReady && m_text)
        m_text->ApplyViewerLanguage();
}

// The main menu and its commands: the tree in both languages, the edit
// commands on the focused edit control, the language switch with its
// settings file, Saving settings, First Aid, Show parameters and the memo's popup.

#include "MainWindowFixture.h"

#include "app/GlimmersetApplication.h"
#include "app/IniFile.h"
#include "app/SettingsValues.h"
#include "app/uUnit.h"
#include "localisation/VornLanguageEx.h"
#include "mainwindow/EditCommands.h"
#include "kit/VornMenuRules.h"
#include "kit/VornMessageText.h"
#include "kit/VornMessages.h"
#include "support/MessageBoxDriver.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace {

// Reads a whole file. A missing or unopenable file yields an empty array, which never equals the
// non-empty contents the tests expect.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Table test of EditCommandsEnabled: each row pairs a target state with the expected command
// flags, and an empty brace pair means all flags false.
TEST(EditCommandRules, EachCommandEnabledOnlyWhileItCanAct)
{
    struct Case {
        EditTargetState target;
        EditCommandStates expected;
    };
    // Going by the row comments, the first target field says whether an edit control has the focus
    // and the second whether it is read-only; with the focus elsewhere, every command stays off
    // whatever the other fields say.
    const Case cases[] = {
        {{false, false, true, true, true, true}, {}},  // no edit control has the focus
        {{true, false, false, false, false, false}, {}},
        {{true, false, false, true, false, false}, {false, false, false, false, false, true}},
        {{true, false, true, true, false, false}, {false, true, true, false, true, true}},
        {{true, false, false, false, true, true}, {true, false, false, true, false, false}},
        {{true, true, true, true, true, true}, {false, false, true, false, false, true}},  // read-only
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditCommandsEnabled(c.target), c.expected);
}

TEST_F(MainWindowTest, MenuBarReadsFileEditOptionsThenToolsHelpAtTheRightEnd)
{
    // Each language is set and then applied, so the titles and the bar geometry are checked as
    // they stand after a real switch.
    for (LanguageIndex language : {English, Russian}) {
        setCurrentLanguage(language);
        window->ApplyMainWindowLanguage();
        const QMenuBar* bar = window->mnMain;
        EXPECT_EQ(window->mnFile->title(), lt::mnFile.caption.in(language));
        EXPECT_EQ(window->mnEdit->title(), lt::mnEdit.caption.in(language));
        EXPECT_EQ(window->mnOptions->title(), lt::mnOptions.caption.in(language));
        EXPECT_EQ(window->mnTools->title(), lt::mnTools.caption.in(language));
        EXPECT_EQ(window->mnHelp->title(), lt::mnHelp.caption.in(language));
        const QRect options = bar->actionGeometry(window->mnOptions->menuAction());
        const QRect tools = bar->actionGeometry(window->mnTools->menuAction());
        const QRect help = bar->actionGeometry(window->mnHelp->menuAction());
        // A gap of more than 40 pixels after Options sets Tools and Help apart, and Help must end
        // within 12 pixels of the bar's right edge.
        EXPECT_LT(options.right() + 40, tools.left());
        EXPECT_LT(tools.right(), help.left());
        EXPECT_GE(help.right(), bar->width() - 12);
    }
    // The menu sits outside the client area, which keeps its design size.
    EXPECT_GE(window->mnMain->height(), window->mnMain->fontMetrics().height());
    // The client area keeps its design size and starts on the row right under the bar, so the bar
    // adds height instead of taking it from the client area.
    EXPECT_EQ(window->clientArea()->size(), TfrmGlm::DesignClientSize);
    EXPECT_EQ(window->mnMain->geometry().bottom() + 1, window->clientArea()->y());
}

TEST_F(MainWindowTest, ItemsCarryTheirShortcutsPicturesAndHints)
{
    struct Item {
        QAction* action;
        QKeySequence key;
    };
    // Each listed item must carry exactly this shortcut and a non-null icon; Exit is the only one
    // with an Alt combination.
    const Item items[] = {{window->mnOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
                          {window->mnLoad, QKeySequence(Qt::CTRL | Qt::Key_L)},
                          {window->mnSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
                          {window->mnExit, QKeySequence(Qt::ALT | Qt::Key_F4)},
                          {window->mnUndo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
                          {window->mnCut, QKeySequence(Qt::CTRL | Qt::Key_X)},
                          {window->mnCopy, QKeySequence(Qt::CTRL | Qt::Key_C)},
                          {window->mnPaste, QKeySequence(Qt::CTRL | Qt::Key_V)},
                          {window->mnDelete, QKeySequence(Qt::Key_Delete)},
                          {window->mnSelectAll, QKeySequence(Qt::CTRL | Qt::Key_A)},
                          {window->mnClear, QKeySequence(Qt::CTRL | Qt::Key_N)}};
    for (const Item& item : items) {
        // The object name is streamed into each failure so the failing item is named.
        EXPECT_EQ(item.action->shortcut(), item.key) << item.action->objectName().toStdString();
        EXPECT_FALSE(item.action->icon().isNull()) << item.action->objectName().toStdString();
    }
    EXPECT_EQ(window->mnFirstAid->statusTip(), lt::mnFirstAid.hint.in(English));
    EXPECT_EQ(window->mnEnglish->statusTip(), QStringLiteral("choice of interface language: English"));
    // In a fresh English window the English item, as the language in effect, is disabled, and
    // Save, Clear and Initial also start disabled.
    EXPECT_FALSE(window->mnEnglish->isEnabled());
    EXPECT_TRUE(window->mnRussian->isEnabled());
    EXPECT_FALSE(window->mnSave->isEnabled());
    EXPECT_FALSE(window->mnClear->isEnabled());
    EXPECT_FALSE(window->mnInitial->isEnabled());
}

TEST_F(MainWindowTest, EditCommandsActOnTheFocusedEditControlOnly)
{
    // The clipboard is emptied first so Paste depends only on what this test copies, and again at
    // the end so later tests start with it empty.
    QGuiApplication::clipboard()->clear();
    QTest::keyClicks(window->Memo, QStringLiteral("hello"));
    EXPECT_TRUE(window->mnSelectAll->isEnabled());
    // Typing leaves nothing selected, so Copy is off while Select All and Undo are on.
    EXPECT_FALSE(window->mnCopy->isEnabled());
    EXPECT_TRUE(window->mnUndo->isEnabled());

    // Ctrl+A selects all five characters, which turns on Cut and Delete; Ctrl+C then puts them on
    // the clipboard and enables Paste.
    QTest::keyClick(window->Memo, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(window->mnCut->isEnabled());
    EXPECT_TRUE(window->mnDelete->isEnabled());
    QTest::keyClick(window->Memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
    EXPECT_TRUE(window->mnPaste->isEnabled());

    // On the size edit the commands act there and leave the memo alone.
    font().edSize->setFocus();
    // The command target follows the focus; here Cut empties the size edit and leaves the memo's
    // text as typed.
    EXPECT_EQ(window->editCommands().target(), font().edSize);
    font().edSize->selectAll();
    window->mnCut->trigger();
    EXPECT_TRUE(font().edSize->text().isEmpty());
    EXPECT_EQ(window->Memo->toPlainText(), QStringLiteral("hello"));

    // With the focus on a list no edit command can act, and none does.
    font().cmbCharset->setFocus();
    // A list is no edit target, so the target is null and all six edit commands are disabled.
    EXPECT_EQ(window->editCommands().target(), nullptr);
    for (QAction* command : {window->mnUndo, window->mnCut, window->mnCopy, window->mnPaste, window->mnDelete,
                             window->mnSelectAll})
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    // Ctrl+V sent to the list must not paste the clipboard's text into the memo.
    QTest::keyClick(font().cmbCharset, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Memo->toPlainText(), QStringLiteral("hello"));

    // Ctrl+N clears the memo like the Clear item, and both are then disabled.
    window->Memo->setFocus();
    // After Ctrl+N the memo is empty, so Clear has nothing left to act on and turns off.
    QTest::keyClick(window->Memo, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(window->Memo->toPlainText().isEmpty());
    EXPECT_FALSE(window->mnClear->isEnabled());
    QGuiApplication::clipboard()->clear();
}

// The clipboard is first looked at once the window has been drawn; text that
// was there before the program started is then offered to Paste.
TEST_F(MainWindowTest, PasteOffersTextTheClipboardHeldBeforeTheWindowWasDrawn)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The fixture's window is replaced so that the clipboard already holds text before the new
    // window exists.
    window.reset();
    window = std::make_unique<TfrmGlm>();
    window->setCompanions(view.get(), nullptr);
    // Before the window is shown, Paste is off even though the clipboard holds text.
    EXPECT_FALSE(window->mnPaste->isEnabled());
    window->show();
    window->FormActivate();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Memo->setFocus();
    // Polling for up to two seconds allows for the clipboard being looked at only after the window
    // is drawn.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->mnPaste->isEnabled(); }, 2000));
    QGuiApplication::clipboard()->clear();
    // Emptying the clipboard must turn Paste off again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->mnPaste->isEnabled(); }, 2000));
}

TEST_F(MainWindowTest, RussianRelabelsEverythingKeepsSelectionsAndIsWrittenToTheSettings)
{
    QTest::keyClicks(window->Memo, QStringLiteral("text"));
    // The second bar of the text colour editor, dragged to 7, gives a custom colour, whose list
    // entry is later checked in Russian.
    drag(editor(ColorEditorKind::Text)->bars[1], 7);  // a custom colour
    choose(shadow().cmbShadow_Size, 2);
    choose(shadow().cmbShadow_Pos, 1);
    // The parameters are captured so the switch can be shown to leave them unchanged.
    const TextImageParams before = window->params();

    window->mnRussian->trigger();
    EXPECT_EQ(CurrentLanguage(), Russian);
    // The settings file then holds just the Language key under Parameters with CRLF line ends;
    // Russian is stored as 1, and English as 0 further down.
    EXPECT_EQ(fileBytes(settingsPath()), QByteArray("[Parameters]\r\nLanguage=1\r\n"));
    EXPECT_EQ(window->mnFile->title(), QStringLiteral("Файл"));
    // The Russian hint joins its words with non-breaking spaces.
    EXPECT_EQ(window->mnRussian->statusTip(), QStringLiteral("выбор\u00A0языка\u00A0интерфейса: Русский (Russian)"));
    EXPECT_FALSE(window->mnRussian->isEnabled());
    EXPECT_TRUE(window->mnEnglish->isEnabled());
    EXPECT_EQ(window->pmCopy->text(), QStringLiteral("Копировать"));
    EXPECT_EQ(window->btnSave->text(), QStringLiteral("Сохранить"));
    EXPECT_EQ(view->windowTitle(), lt::PreviewTitle.in(Russian));
    EXPECT_EQ(editor(ColorEditorKind::Text)->list->currentText(), QStringLiteral("Пользовательский…"));
    EXPECT_EQ(shadow().cmbShadow_Pos->currentIndex(), 1);
    // Relabelling keeps the custom colour entry, the shadow position index and every picture
    // parameter.
    EXPECT_EQ(window->params(), before);

    // The item of the language in effect does nothing, not even a write.
    QFile::remove(settingsPath());
    // The file is deleted first, so any write, even of the same value, would bring it back.
    window->LanguageClick(window->mnRussian);
    EXPECT_FALSE(QFile::exists(settingsPath()));

    window->mnEnglish->trigger();
    EXPECT_EQ(fileBytes(settingsPath()), QByteArray("[Parameters]\r\nLanguage=0\r\n"));
    EXPECT_EQ(window->mnFile->title(), QStringLiteral("File"));
}

TEST_F(MainWindowTest, ALanguageThatCannotBeStoredIsStillAppliedAndReported)
{
    // A settings file is written by hand and made read-only for the owner, so storing the language
    // cannot succeed.
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Parameters]\r\nLanguage=0\r\n");
    file.close();
    ASSERT_TRUE(QFile::setPermissions(settingsPath(), QFile::ReadOwner));
    QStringList reports;
    // The error report slot is swapped for one that collects texts, and the old slot is put back
    // right after the trigger.
    auto& slot = ErrorReportSlot();
    const auto previous = slot;
    slot = [&reports](const QString& text) { reports.append(text); };
    window->mnRussian->trigger();
    slot = previous;
    // Permissions are restored before the checks, so a failing expectation does not leave the file
    // read-only.
    QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
    // The language is applied anyway, exactly one error is reported, and the file keeps
    // Language=0.
    EXPECT_EQ(window->mnFile->title(), QStringLiteral("Файл"));
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(fileBytes(settingsPath()), QByteArray("[Parameters]\r\nLanguage=0\r\n"));
}

TEST_F(MainWindowTest, SavingSettingsTwiceReturnsThePictureAndTheTooltip)
{
    // The hint and a 16 by 16 rendering of the icon in the off state are kept to compare after two
    // toggles.
    const QString offHint = window->mnSettings->statusTip();
    EXPECT_EQ(offHint, QStringLiteral("saving window settings after the program is finished: No"));
    const QImage offPicture = window->mnSettings->icon().pixmap(16, 16).toImage();
    window->mnSettings->trigger();
    EXPECT_TRUE(Settings().SaveWindowSettings);
    EXPECT_EQ(window->mnSettings->statusTip(), QStringLiteral("saving window settings after the program is finished: Yes"));
    EXPECT_NE(window->mnSettings->icon().pixmap(16, 16).toImage(), offPicture);
    window->mnSettings->trigger();
    EXPECT_FALSE(Settings().SaveWindowSettings);
    EXPECT_EQ(window->mnSettings->statusTip(), offHint);
    EXPECT_EQ(window->mnSettings->icon().pixmap(16, 16).toImage(), offPicture);
}

TEST_F(MainWindowTest, ClosingWithSavingOnWritesThePlacesOfBothWindows)
{
    // Triggering the item turns saving on, so closing writes the window places.
    window->mnSettings->trigger();
    window->move(100, 50);
    view->move(0, 0);
    view->resize(800, 600);
    window->close();
    // The places are read back from the Parameters key in the Parameters section of the written
    // file.
    const auto places = WindowPlacesFromSetting(IniFile(fileBytes(settingsPath())).value("Parameters", "Parameters"));
    ASSERT_TRUE(places.has_value());
    // The main window's position is compared with its own coordinates after closing rather than
    // with the values passed to move.
    EXPECT_EQ(places->mainPosition, PackPlace(window->x(), window->y()));
    EXPECT_EQ(places->viewPosition, PackPlace(view->x(), view->y()));
    EXPECT_EQ(places->viewSize, PackPlace(800, 600));
}

TEST_F(MainWindowTest, FirstAidShowsItsNineLinesInTheMessageBox)
{
    for (LanguageIndex language : {English, Russian}) {
        setCurrentLanguage(language);
        QStringList lines;
        int kind = -1;
        // The handler runs on the next message box: it records the lines and the message kind,
        // then clicks btnClose to close the box.
        onNextMessageBox([&](TfrmVornMsg& box) {
            lines = box.lblTitle->lines();
            kind = CurrentMessageKind();
            clickBoxButton(box, "btnClose");
        });
        window->mnFirstAid->trigger();
        EXPECT_EQ(kind, int(MessageInformation));
        // Nine lines: the seventh empty, the eighth with a single tab, the ninth starting with two
        // tabs; joined with CR they must equal the stored message for that language.
        ASSERT_EQ(lines.size(), 9);
        EXPECT_TRUE(lines[6].isEmpty());
        EXPECT_EQ(lines[7].count(QLatin1Char('\t')), 1);
        EXPECT_TRUE(lines[8].startsWith(QStringLiteral("\t\t")));
        EXPECT_EQ(lines.join(QLatin1Char('\r')), lt::FirstAidMessage.in(language));
    }
}

TEST_F(MainWindowTest, MemoPopupOpensOnlyWhenOneOfItsItemsCanAct)
{
    QGuiApplication::clipboard()->clear();
    window->Memo->setFocus();
    // With an empty memo and an empty clipboard no popup item can act, so the popup stays hidden.
    window->MemoMouseUp(window->Memo->mapToGlobal(QPoint(5, 5)));
    EXPECT_FALSE(window->pmMemo->isVisible());

    QTest::keyClicks(window->Memo, QStringLiteral("abc"));
    // After typing, a right click on the viewport opens the popup; Select can act, but Copy cannot
    // with nothing selected.
    QTest::mouseClick(window->Memo->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    ASSERT_TRUE(window->pmMemo->isVisible());
    EXPECT_TRUE(window->pmSelect->isEnabled());
    EXPECT_FALSE(window->pmCopy->isEnabled());
    // Popup items are 22 pixels high.
    EXPECT_EQ(window->pmMemo->actionGeometry(window->pmSelect).height(), 22);
    window->pmSelect->trigger();
    // The popup is closed before the selection is read, so the memo shows the result of Select.
    window->pmMemo->close();
    EXPECT_EQ(window->Memo->textCursor().selectedText(), QStringLiteral("abc"));
    // Both edit controls block the standard context menu, so only the program's own popup can
    // appear for the memo.
    EXPECT_EQ(window->Memo->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_EQ(font().edSize->contextMenuPolicy(), Qt::PreventContextMenu);
}

}  // namespace

namespace {

// A drop-down opened with a click and closed with one Esc leaves its bar item
// highlighted and the bar holding the keyboard; the edit commands still act on
// the memo, and typing still reaches it.
TEST_F(MainWindowTest, AfterOneEscTheEditMenuStillServesTheMemo)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    QTest::keyClicks(window->Memo, QStringLiteral("hello"));
    window->Memo->selectAll();
    QMenuBar* bar = window->mnMain;
    // Clicking at the centre of the Edit title opens its drop-down; the wait allows for the menu
    // to appear asynchronously.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window->mnEdit->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->mnEdit->isVisible(); }, 2000));
    // One Esc closes the drop-down but leaves the Edit item active and the keyboard on the bar.
    QTest::keyClick(window->mnEdit, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->mnEdit->isVisible(); }, 2000));
    ASSERT_EQ(bar->activeAction(), window->mnEdit->menuAction());
    ASSERT_EQ(QApplication::focusWidget(), bar);

    // Down reopens Edit from the bar. The memo's selection and the clipboard text still count, so
    // all six commands are enabled.
    QTest::keyClick(bar, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->mnEdit->isVisible(); }, 2000));
    for (QAction* command : {window->mnUndo, window->mnCut, window->mnCopy, window->mnPaste, window->mnDelete,
                             window->mnSelectAll})
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
    // Cut removes the whole selected text, leaving the memo empty.
    window->mnCut->trigger();
    window->mnEdit->close();
    EXPECT_TRUE(window->Memo->toPlainText().isEmpty());
    // The focus is given back to the memo before the second round.
    window->Memo->setFocus();

    // Once more one Esc, then typing: the characters land in the memo.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window->mnEdit->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->mnEdit->isVisible(); }, 2000));
    QTest::keyClick(window->mnEdit, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->mnEdit->isVisible(); }, 2000));
    for (char typed : {'o', 'k'})
        QTest::keyClick(QApplication::focusWidget(), typed);
    EXPECT_EQ(window->Memo->toPlainText(), QStringLiteral("ok"));
    EXPECT_EQ(QApplication::focusWidget(), window->Memo);
    // Typing also ends the bar's highlight, so no bar item stays active.
    EXPECT_EQ(bar->activeAction(), nullptr);
    QGuiApplication::clipboard()->clear();
}

}  // namespace

namespace {

// Each drop-down is as wide as its widest item by the menu measure (caption
// and shortcut together), the shortcut counted once; each bar title has room
// around its caption, so a hot or open title's frame does not touch it.
TEST_F(MainWindowTest, DropDownsAreAsWideAsTheirWidestMeasuredItem)
{
    for (LanguageIndex language : {English, Russian}) {
        setCurrentLanguage(language);
        window->ApplyMainWindowLanguage();
        // Each drop-down, including the Language submenu, is measured in both languages.
        for (QMenu* menu : {window->mnFile, window->mnEdit, window->mnOptions, window->mnTools, window->mnLanguage,
                            window->mnHelp}) {
            const QFontMetrics metrics(menu->font());
            // The expected width comes from MeasurePopupMenuItem with pictures on, the height of W
            // as the text height and a 50-pixel minimum, fed the advance of caption and shortcut
            // text measured as one string.
            MenuMeasureInput input;
            input.hasPictures = true;
            input.textHeightW = metrics.boundingRect(QLatin1Char('W')).height();
            input.minItemWidth = 50;
            int widest = 0;
            // Separators are skipped, so they never set the width.
            for (const QAction* item : menu->actions())
                if (!item->isSeparator())
                    widest = qMax(widest, MeasurePopupMenuItem(input, false,
                                                               metrics.horizontalAdvance(item->text() + item->shortcut().toString(QKeySequence::NativeText)))
                                              .width());
            // adjustSize makes the geometry follow the captions of the language just applied.
            menu->adjustSize();
            // Only the first item is checked, as the measure of the menu's width.
            EXPECT_EQ(menu->actionGeometry(menu->actions().constFirst()).width(), widest)
                << menu->objectName().toStdString() << " " << int(language);
        }
        const QFontMetrics barMetrics(window->mnMain->font());
        // A bar title is its caption's advance plus two average character widths; a 30-pixel
        // caption with 7-pixel characters gives 44.
        for (QMenu* menu : {window->mnFile, window->mnEdit, window->mnOptions, window->mnTools, window->mnHelp})
            EXPECT_EQ(window->mnMain->actionGeometry(menu->menuAction()).width(),
                      barMetrics.horizontalAdvance(menu->title()) + 2 * barMetrics.averageCharWidth())
                << menu->objectName().toStdString();
    }
}

}  // namespace

namespace {

// The status line shows the hint of whatever is highlighted in the menus: a
// hot bar title, a disabled item as much as an enabled one, and the parent's
// next item after a submenu has closed.
class MenuHintTest : public MainWindowTest {
protected:
    // Reads the hint label only while the status line shows its hint page; otherwise it gives an
    // empty string, which the tests take as the picture's read-out being back.
    QString shown() const
    {
        const ViewStatusLine* status = view->stbViewing;
        return status->hintPageShown() ? status->findChild<QLabel*>(QStringLiteral("lblHint"))->text() : QString();
    }
    bool shows(const QString& hint) const
    {
        // Polls for up to two seconds, since hints reach the status line after events are
        // processed.
        return QTest::qWaitFor([&] { return shown() == hint; }, 2000);
    }
    void point(QWidget* widget, const QRect& at) { QTest::mouseMove(widget, at.center()); }
    void open(QMenu* dropDown)
    {
        // Opens a drop-down by a left click at the centre of its bar title and requires it to
        // appear within two seconds.
        QTest::mouseClick(window->mnMain, Qt::LeftButton, {},
                          window->mnMain->actionGeometry(dropDown->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return dropDown->isVisible(); }, 2000));
    }
};

TEST_F(MenuHintTest, BarTitlesShowTheirHintsInBothLanguages)
{
    const std::pair<QMenu*, const lt::MenuTexts*> titles[] = {{window->mnFile, &lt::mnFile},
                                                               {window->mnEdit, &lt::mnEdit},
                                                               {window->mnOptions, &lt::mnOptions},
                                                               {window->mnTools, &lt::mnTools},
                                                               {window->mnHelp, &lt::mnHelp}};
    for (LanguageIndex language : {English, Russian}) {
        setCurrentLanguage(language);
        window->ApplyMainWindowLanguage();
        for (const auto& [menu, texts] : titles) {
            // The mouse comes to rest on the title, no button down.
            const QPoint at = window->mnMain->actionGeometry(menu->menuAction()).center();
            // A button-free move, sent straight to the bar, makes the title hot without opening
            // its drop-down.
            QMouseEvent move(QEvent::MouseMove, at, window->mnMain->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(window->mnMain, &move);
            EXPECT_TRUE(shows(texts->hint.in(language))) << menu->objectName().toStdString() << ": "
                                                         << shown().toStdString();
        }
        // Off the bar, the picture's read-out again.
        QEvent leave(QEvent::Leave);
        // A Leave event takes the mouse off the bar, which must clear the hint.
        QApplication::sendEvent(window->mnMain, &leave);
        EXPECT_TRUE(shows(QString()));
    }
}

TEST_F(MenuHintTest, ADisabledItemIsHighlightedAndShowsItsHint)
{
    // The check needs Save disabled, which a fresh window guarantees.
    ASSERT_FALSE(window->mnSave->isEnabled());
    open(window->mnFile);
    EXPECT_TRUE(shows(lt::mnFile.hint.in(English)));
    point(window->mnFile, window->mnFile->actionGeometry(window->mnOpen));
    EXPECT_TRUE(shows(lt::mnOpen.hint.in(English)));
    point(window->mnFile, window->mnFile->actionGeometry(window->mnSave));
    // Pointing at the disabled Save item still makes it the active action.
    EXPECT_EQ(window->mnFile->activeAction(), window->mnSave);
    EXPECT_TRUE(shows(lt::mnSave.hint.in(English))) << shown().toStdString();
    window->mnFile->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->mnFile->isVisible(); }, 2000));
}

TEST_F(MenuHintTest, AfterTheLanguageSubmenuTheNextItemShowsItsOwnHint)
{
    open(window->mnTools);
    point(window->mnTools, window->mnTools->actionGeometry(window->mnLanguage->menuAction()));
    EXPECT_TRUE(shows(lt::mnLanguage.hint.in(English)));
    // The submenu opens only after hovering, so the wait runs to three seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->mnLanguage->isVisible(); }, 3000));
    // The current language's item is disabled, and still speaks.
    point(window->mnLanguage, window->mnLanguage->actionGeometry(window->mnEnglish));
    EXPECT_EQ(window->mnLanguage->activeAction(), window->mnEnglish);
    EXPECT_TRUE(shows(window->mnEnglish->statusTip())) << shown().toStdString();

    // Pointing at Params closes the submenu; after a short 50-millisecond wait the hint must be
    // Params' own, not one left over from the submenu.
    point(window->mnTools, window->mnTools->actionGeometry(window->mnParams));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->mnLanguage->isVisible(); }, 3000));
    QTest::qWait(50);
    EXPECT_EQ(shown(), lt::mnParams.hint.in(English));
    window->mnTools->close();
}

}  // namespace
